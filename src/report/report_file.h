// The day report file: created or emptied at the start, written line by line, closed at the end.
// A failure to create, write or close it is an input/output error for the caller's error display.
#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

class EInOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The open report: its Windows-form path and the lines not yet flushed.
struct TRepFile {
  std::string path;
  std::string pending;
};

// Binds file to File_Report and creates it empty; throws EInOutError when it cannot be created.
void Rep_OpenFile(TRepFile& file);
// Writes what is pending and closes; throws EInOutError when the file cannot be written.
void Rep_CloseFile(TRepFile& file);
// One line of the report, CR LF added.
void Rep_WriteLn(TRepFile& file, std::string_view line);
