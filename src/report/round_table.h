// The round table: one line per closed round in the order played, then the sum line of the day.
#pragma once
#include "report/report_file.h"

// Head, the round lines 1 .. Kolo - 1, the sum line.
void RepTabel_Write(TRepFile& file);
// The section box and the four head lines.
void RepTabel_WriteHeader(TRepFile& file);
// The line of closed round r.
void RepTabel_WriteRound(TRepFile& file, int r);
// The day's sums between two rules.
void RepTabel_WriteSuma(TRepFile& file);
