#include "report/report_file.h"

#include "app/file_names.h"
#include "platform/file_io.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void Rep_OpenFile(TRepFile& file) {
  file.path = File_Report;
  file.pending.clear();
}

void Rep_CloseFile(TRepFile& file) {
  if (!plat::ReplaceFile(file.path, file.pending.data(), file.pending.size()))
    throw EInOutError("I/O error: " + file.path);
}

void WriteReportLine(TRepFile& file, std::string_view line) {
  file.pending.append(line);
  file.pending.append(kLineEnd);
}
