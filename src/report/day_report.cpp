/*
 * Runs the day report from loading to the closed file. The day sums are computed before any
 * section is written, because the closing sections print them as they find them. One open file
 * then passes through heading, table, detail and closing sections in turn.
 */
#include "report/day_report.h"

#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/day_sums.h"
#include "report/closing_sections.h"
#include "report/report_layout.h"
#include "report/round_detail.h"
#include "report/round_table.h"

namespace {

constexpr std::size_t kKeyShown = 8;  // "yymmdd" + city letter + shift character

}  // namespace

bool Rep_LoadDGAndReport() {
  if (!ReloadDayForReport()) return false;
  Rep_MakeDayReport();
  return true;
}

void Rep_MakeDayReport() {
  FillRuleLine();
  DaySum_Compute();
  TRepFile file;
  Rep_OpenFile(file);
  Rep_WriteHead(file);
  RepTabel_Write(file);
  RepDetal_Write(file);
  RepSum_Write(file);
  Rep_CloseFile(file);
}

void Rep_WriteHead(TRepFile& file) {
  const std::string key = DG->DanKljuc.str();
  // A key shorter than kKeyShown is printed whole, as substr stops at the end of the text.
  WriteReportLine(file, "IZVESTAJ ZA DAN : " + DateOfDayKey(key) + ". " + DG->Grad.str() + "  " +
                            "DG.sDatum   : " + DG->sDatum.str() + "  " + key.substr(0, kKeyShown));
  Rep_WriteRule(file, cRepRule_Wide);
}
