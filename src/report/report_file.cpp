#include "report/report_file.h"

#include "app/file_names.h"
#include "platform/file_io.h"

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// Lines are collected and appended in blocks of about this size, so a long day costs few writes.
constexpr std::size_t kFlushAt = 64 * 1024;

[[noreturn]] void Fail(const TRepFile& file) { throw EInOutError("I/O error: " + file.path); }

void Flush(TRepFile& file) {
  if (file.pending.empty()) return;
  if (!plat::AppendText(file.path, file.pending)) Fail(file);
  file.pending.clear();
}

}  // namespace

void Rep_OpenFile(TRepFile& file) {
  file.path = File_Report;
  file.pending.clear();
  if (!plat::CreateEmptyFile(file.path)) Fail(file);
}

void Rep_CloseFile(TRepFile& file) { Flush(file); }

void Rep_WriteLn(TRepFile& file, std::string_view line) {
  file.pending.append(line);
  file.pending.append(kLineEnd);
  if (file.pending.size() >= kFlushAt) Flush(file);
}
