#include "report/report_globals.h"

std::string RepLine;

void Report_ResetGlobals() {
  RepLine.clear();
}
