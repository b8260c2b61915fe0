/*
 * Runs the recalculation in a fixed order: balls, ticket evaluation and round money in the normal
 * mode, then fund additions and day sums, then the saves outside the report mode.
 */
#include "day/recalc.h"

#include "app/app_type.h"
#include "app/config_record.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/day_sums.h"
#include "day/fund_additions.h"
#include "day/stake_split.h"
#include "draw/draw_globals.h"
#include "draw/drawn_balls.h"
#include "draw/ticket_eval.h"

void RecalcWithoutSave() {
  if (AppType_Get() == AppType_BINGO) {
    KUG_LopUpd();
    // Has to be read before App_DaySum, which sets KugJoker back to 0.
    const std::uint8_t j = KugJoker;
    KUG_TkEval(j);
    const std::uint8_t j2 = J91_Chk();
    // The tickets are evaluated again only when J91_Chk, run after the first evaluation, gives
    // another value.
    if (j2 != j) KUG_TkEval(j2);
    AppMain_KoloFix();
  }
  Dodat_Compute();
  App_DaySum();
}

void SaveAfterRecalc() {
  DG_SaveDay();
  CFG_SaveIfValid();
}

bool AppMain_Calc() {
  RecalcWithoutSave();
  if (AppType_Get() != AppType_REPORT) SaveAfterRecalc();
  return true;
}

void AppMain_KoloFix() {
  TKolo& k = DG->KoloTek;
  const TVIParam& t = DG->IgreTek[GameTypeInPlay(*DG)];
  Kolo_Obracun();
  CFG.ShowTablLast = 1;
  CFG.ShowLast = 0;
  if (DG->bLin == 0 && t.MxL[Kat_LIN] < DG->BrLop) DG->bLin = 1;  // the line's maximum ball has passed
  // While CntChk is 0 the ball is a placeholder: 90 once bLin is set, 0 before that.
  if (k.DobCnt[Faza_Lin].CntChk == 0) k.DobLop[Faza_Lin] = DG->bLin != 0 ? 90 : 0;
  if (k.DobCnt[Faza_Ln2].CntChk == 0) k.DobLop[Faza_Ln2] = DG->bLn2 != 0 ? 90 : 0;
  // A ball taken back below the line maximum reopens the line phase; DobLop follows next time.
  if (DG->bLin != 0 && k.DobCnt[Faza_Lin].CntChk == 0 && t.MxL[Kat_LIN] >= DG->BrLop) DG->bLin = 0;
}

void App_DaySum() { DaySum_Compute(); }
