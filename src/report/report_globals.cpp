#include "report/report_globals.h"

void Report_ResetGlobals() {
}
