// The day report file: lines collected from the start, the file replaced whole and atomically at
// the end, so a reader (or a kill) finds the earlier report or the new one, never part of one.
// A failure to write it is an input/output error for the caller's error display.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The open report: its Windows-form path and its lines so far.
struct TRepFile {
  std::string path;
  std::string pending;
};

// Binds file to File_Report with no lines yet; throws EInOutError when the report there is read-only.
void Rep_OpenFile(TRepFile& file);
// Replaces the file with the lines; throws EInOutError when it cannot be written.
void Rep_CloseFile(TRepFile& file);
// One line of the report, CR LF added.
void WriteReportLine(TRepFile& file, std::string_view line);
