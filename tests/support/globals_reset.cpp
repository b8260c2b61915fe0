// Every subsystem's global records back to their state at program entry.
#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/serial_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "link/link_globals.h"
#include "platform/file_faults.h"
#include "report/report_globals.h"
#include "support/fixture.h"
#include "voice/voice_globals.h"

namespace testsupport {

void ResetAllGlobals() {
  ResetAppGlobals();
  ResetConfigRecord();
  ResetSerialRecord();
  ResetDayGlobals();
  ResetDrawGlobals();
  ResetLinkGlobals();
  ResetVoiceGlobals();
  ResetReportGlobals();
  plat::ResetFileFaults();
}

}  // namespace testsupport
