/*
 * Defines the shared state; resetting assigns default-built structs, dropping installed callbacks
 * too.
 */
#include "platform/platform_globals.h"

namespace plat {

TPlatformSetup PlatformSetup;
TFileFaultState FileFaultState;

void ResetPlatformGlobals() {
  PlatformSetup = TPlatformSetup{};
  FileFaultState = TFileFaultState{};
}

}  // namespace plat
