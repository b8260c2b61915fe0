/*
 * Collects the day report in memory: Rep_OpenFile empties the buffer, WriteReportLine only appends
 * to it, and nothing is written to disk until Rep_CloseFile, so a report abandoned halfway leaves
 * the earlier file in place.
 */
#include "report/report_file.h"

#include "app/file_names.h"
#include "platform/file_io.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void Rep_OpenFile(TRepFile& file) {
  file.path = File_Report;
  file.pending.clear();
  // A read-only report is not replaced: opening it for writing fails.
  if (plat::IsReadOnlyFile(file.path)) throw EInOutError("I/O error: " + file.path);
}

void Rep_CloseFile(TRepFile& file) {
  if (!plat::ReplaceFile(file.path, file.pending.data(), file.pending.size()))
    throw EInOutError("I/O error: " + file.path);
}

void WriteReportLine(TRepFile& file, std::string_view line) {
  file.pending.append(line);
  file.pending.append(kLineEnd);
}
