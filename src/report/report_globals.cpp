/*
 * Holds the rule buffer RepLine, empty until FillRuleLine fills it.
 */
#include "report/report_globals.h"

std::string RepLine;

void ResetReportGlobals() { RepLine.clear(); }
