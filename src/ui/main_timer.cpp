/*
 * Steps the shared blink tick and clears the new-day flag once play has begun.
 */
#include "ui/main_timer.h"

#include "day/day_globals.h"
#include "voice/voice_globals.h"

void AdvanceTick() {
  nMainTimer_Tick = (nMainTimer_Tick + 1) % 1000;
  Blink = nMainTimer_Tick % 2 == 0;
}

void ClearNewDayFlag() {
  if (DG && (DG->Kolo > 1 || (DG->Kolo == 1 && DG->BrLop > 0))) DG->bNoviDan = 0;
}
