#include "day/day_globals.h"

#include "day/day_sums.h"
#include "day/fund_additions.h"

#include <cstring>
#include <new>

TDG* DG = nullptr;
TVIName VI_Names[VI_Cnt];
std::string DaySave_FailedPath;

void DG_Alloc() {
  if (DG == nullptr) DG = new TDG;  // default-initialised: not cleared
}

void DG_Free() {
  delete DG;
  DG = nullptr;
}

void ResetDayGlobals() {
  DG_Alloc();
  std::memset(static_cast<void*>(DG), 0, sizeof(TDG));
  ResetFundAdditions();
  ResetDaySums();
  for (TVIName& n : VI_Names) n = TVIName{};
  DaySave_FailedPath.clear();
}
