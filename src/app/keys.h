// The state of the shift keys now, for the hold after a shown ticket; neither query blocks.
#pragma once

bool uKeyPres_ShiftR();
bool uKeyPres_ShiftL();
