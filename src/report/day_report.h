// The day report: reload the day file, then write every section into the report file in one pass.
#pragma once
#include "report/report_file.h"

// The F6 command's routine: DG_LoadDay, then on success the report. Returns the load's result; a
// failed load leaves the report file untouched. Throws EInOutError when the report cannot be written.
bool Rep_LoadDGAndReport();
// The report run on the day record in memory: the day sums recomputed, the fund additions as the
// last recalculation left them.
void Rep_MakeDayReport();
// The heading line with the day key's date, the city, the stored date and the key, then a rule.
void Rep_WriteHead(TRepFile& file);
