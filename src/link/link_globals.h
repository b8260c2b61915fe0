// The global records of this subsystem, declared in one place.
#pragma once

// Back to the state at program entry (tests).
void Link_ResetGlobals();
