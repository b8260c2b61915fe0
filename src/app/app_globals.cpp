#include "app/app_globals.h"

#include "app/file_names.h"

std::string sDayKey;
std::string sToday;
bool bTkChkCancel = false;
std::int32_t WAV_ID = 0;
TDateSnap Dates_Snap{};

void ResetAppGlobals() {
  sDayKey.clear();
  sToday.clear();
  bTkChkCancel = false;
  WAV_ID = 0;
  Dates_Snap = TDateSnap{};
  ResetFileNames();
}
