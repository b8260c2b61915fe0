// The start hook of the graphic ticket views.
#pragma once

// Called by the allocation of the run's blocks; the views need nothing prepared.
void uGraf_Ini();
