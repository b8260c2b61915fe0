// Every subsystem's state back to program entry, each through its own reset. Built into every
// test program: TIVARRO_TEST_QT where it links the platform's Qt side, TIVARRO_TEST_UI the window.
#include "app/app_globals.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/link_globals.h"
#include "platform/platform_globals.h"
#include "report/report_globals.h"
#include "support/fixture.h"
#include "voice/voice_globals.h"
#ifdef TIVARRO_TEST_UI
#include "ui/ui_globals.h"
#endif

namespace testsupport {

void ResetAllGlobals() {
  const plat::TPlatformSetup setup = plat::PlatformSetup;
  plat::ResetPlatformGlobals();
  plat::PlatformSetup = setup;
#ifdef TIVARRO_TEST_QT
  plat::ResetPlatformQtGlobals();
#endif
  ResetAppGlobals();
  ResetDayGlobals();
  ResetDrawGlobals();
  ResetLinkGlobals();
  ResetVoiceGlobals();
  ResetReportGlobals();
#ifdef TIVARRO_TEST_UI
  ResetUiGlobals();
#endif
}

}  // namespace testsupport
