#include "app/app_globals.h"

#include "app/dates.h"
#include "app/file_names.h"

std::string sDayKey;
std::string sToday;
bool bTkChkCancel = false;
std::int32_t WAV_ID = 0;

void App_ResetGlobals() {
  sDayKey.clear();
  sToday.clear();
  bTkChkCancel = false;
  WAV_ID = 0;
  Dates_Snap = TDateSnap{};
  FileNames_Reset();
}
