// The day start of every run (fourteen logged steps), the first start without a day file, and
// the new day or shift with its day reset.
#pragma once

// The application start's sixth step: uDGStart_Ini.
void uDGStart_Run();
// Each step logged with "Ucitava se: " before and "Ucitan  je: " after; the day-file search and
// the drawn-ball update are skipped when the program file's name begins with C.
void uDGStart_Ini();

// No usable day file: a fresh day of today under shift '0' with the default rules.
void DG_FirstStart();
void DG_FirstStartInit();
// Sig, Ver and the day key fields from sDayKey.
void DG_InitHeader();

// The new-day command's step (after its own refusal and question): the day after the record's
// date when that is before today, else (confirmed) the next shift; then DG_ResetDay.
void DG_NoviDan();
// Clears the day's per-round history and carries the funds of the last closed round forward.
void DG_ResetDay();

// The shift character after c: '0'..'8' -> next digit, '9' -> 'A', then by character code.
char NextShiftChar(char c);
