// The command core of the Bubanj (drum) menu: the drum's command flags in BubTepor, the turbine
// switch and the drum tests. The serial cycle carries the flags to the drum on its next ticks; the
// flag commands do not ask for a recalculation. The Alt-G flip lives in ac_core_day.h (F8 uses it).
#pragma once

// The two pulses: flag and request of the serial cycle set, logged with 1.
void AcCore_Bub_Cmd_AltS();
void AcCore_Bub_Cmd_AltI();
// The flips, each logged with the byte's new value.
void AcCore_Bub_Cmd_AltN();
void AcCore_Bub_Cmd_AltK();
void AcCore_Bub_Cmd_AltR();
void AcCore_Bub_Cmd_AltV();
// The flap: flipped only while the board's ball list is empty; otherwise held up (0) with a box.
void AcCore_Bub_Cmd_AltU();

// The turbine pair: v (Tag reduced) 1 keeps the turbine on, 0 lets it switch off. Refresh flag set,
// so the next recalculation saves CfgC2.cfg.
void AcCore_Bub_OffOn_Change(int v);

// The drum tests: log line, preset balls marked, refresh flag set.
void AcCore_Bub_Sila_Napuni();
void AcCore_Bub_Sila_RND();
void AcCore_Bub_Sila_Lin();
void AcCore_Bub_Sila_Bin();
void AcCore_Bub_Sila_Test();  // marks no ball

// F3: the log line of the focus to the ball field.
void LogBallFieldFocus();
