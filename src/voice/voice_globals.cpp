#include "voice/voice_globals.h"

void Voice_ResetGlobals() {
}
