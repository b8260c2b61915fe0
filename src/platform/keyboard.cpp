/*
 * Gives access to the one keyboard state held in PlatformSetup.
 */
#include "platform/keyboard.h"

#include "platform/platform_globals.h"

namespace plat {

KeyboardState& Keyboard() { return PlatformSetup.keyboard; }

}  // namespace plat
