/*
 * Holds the day's shared state and the routines that reserve and clear it. The record sits on the
 * heap behind DG, so DG_Alloc must run before DG is dereferenced. ResetDayGlobals chains the other
 * clearing routines after reserving the record.
 */
#include "day/day_globals.h"

#include "day/day_sums.h"
#include "day/fund_additions.h"

#include <cstring>
#include <new>

TDG* DG = nullptr;
TVIName VI_Names[VI_Cnt];
std::string DaySave_FailedPath;

RangeArray<TDaySumAB, 0, 14> DaySumIgra;
std::array<std::array<std::int32_t, DaySum_Cene>, 4> DaySumTkCnt;
std::array<std::array<std::int32_t, DaySum_Cene>, 4> DaySumTkUpl;
RangeArray<TPKL, 0, 14> DaySumPKL;
std::array<std::int32_t, 5> DaySumDeo;
std::array<std::int32_t, 2> DaySumSUP;
std::int32_t DaySumKLB;
std::int32_t DaySumJocker;
std::int32_t DaySumJckKolo;
std::array<std::int32_t, 15> DaySumFnd;
std::array<std::int32_t, 5> DaySumDeoIgre;
std::array<std::int32_t, 5> DaySumIsplIgre;
std::array<std::int32_t, 5> DaySumKlbIgre;
std::array<TDaySumAB, 4> DaySumTkB;
std::array<std::int32_t, 16> DaySumKatTot;
std::array<std::int32_t, 11> DaySumIsplTot;
std::array<std::int32_t, 4> DaySumTkCntB;
std::array<std::int32_t, 4> DaySumTkUplB;

std::array<std::int32_t, 8> DodatSum{};
std::array<std::int32_t, 15> DodatIgra{};
TDodatFnd* DodatFnd = nullptr;

void DG_Alloc() {
  if (DG == nullptr) DG = new TDG;  // default-initialised: not cleared
}

// Clearing DG lets a later DG_Alloc reserve a new block; a repeated call deletes nullptr, which
// does nothing.
void DG_Free() {
  delete DG;
  DG = nullptr;
}

namespace {
// T must be the table itself: for a pointer, sizeof would cover only the pointer.
template <typename T>
void Zero(T& table) {
  std::memset(static_cast<void*>(&table), 0, sizeof(T));
}
}  // namespace

// The tables are listed by hand, so a new one needs its own line here.
void ZeroDaySumTables() {
  Zero(DaySumIgra);
  Zero(DaySumTkCnt);
  Zero(DaySumTkUpl);
  Zero(DaySumPKL);
  Zero(DaySumDeo);
  Zero(DaySumSUP);
  DaySumKLB = DaySumJocker = DaySumJckKolo = 0;
  Zero(DaySumFnd);
  Zero(DaySumDeoIgre);
  Zero(DaySumIsplIgre);
  Zero(DaySumKlbIgre);
  Zero(DaySumTkB);
  Zero(DaySumKatTot);
  Zero(DaySumIsplTot);
  Zero(DaySumTkCntB);
  Zero(DaySumTkUplB);
}

void ZeroFundAdditionTables() {
  DodatSum.fill(0);
  DodatIgra.fill(0);
  Dodat_AllocBufs();
  // Dereferenced to clear the whole block, 3 x 151 x 15 entries; the reservation above must come
  // first.
  Zero(*DodatFnd);
}

void ResetDayGlobals() {
  DG_Alloc();
  std::memset(static_cast<void*>(DG), 0, sizeof(TDG));
  // Assigned one by one because the entries hold std::string, which memset would corrupt.
  for (TVIName& n : VI_Names) n = TVIName{};
  DaySave_FailedPath.clear();
  ZeroDaySumTables();
  ZeroFundAdditionTables();
}
