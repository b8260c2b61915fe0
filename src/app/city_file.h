// The city (hall) of the run: GradW.txt's first line into DG->Grad, held in upper case.
#pragma once

// The city used when GradW.txt cannot be read.
inline constexpr char cGrad_Default[] = "Gorvica";

// Loads the city; true when it came from the file, false when the built-in city was taken.
bool uGrad_Find();
// Grad := the built-in city, then uGrad_Save.
void uGrad_Default();
// Writes Grad to GradW.txt, without a line break; failures are not reported.
void uGrad_Save();
