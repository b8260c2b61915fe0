/*
 * Builds the log entries and hands each one to plat::AppendText, so no file handle is kept here.
 * The daily-log kinds all end in Log_Day, and Log_ErrorBoth also reaches Log_App; both choose
 * their file through LogFolderFile, which tries to make the log folder again for each entry. The
 * LogW_ functions end in LogW_AppendLine and use file names without that folder.
 */
#include "app/logs.h"

#include "app/dates.h"
#include "app/folders.h"
#include "platform/file_io.h"
#include "platform/program_info.h"

namespace {

// name in the log folder, or in the current folder when the log folder cannot be made.
std::string LogFolderFile(const std::string& name) {
  // The failure must stay unreported: Folders_Force would call Log_ErrorBoth, which comes back
  // here and would recurse.
  return Folders_Force(cFold_Log, false) ? Files_Join(cFold_Log, name) : name;
}

}  // namespace

void Log_App(const std::string& text, bool newBlock) {
  // Folders_Force makes one level only, so the parent of the log folder has to come first.
  Folders_Force(cFold_Arh, false);
  const std::string file = LogFolderFile("LogApp.txt");
  // Taken before newBlock is cleared below: a block that opens a new file gets neither the line
  // break nor the two blanks.
  const bool continuing = !newBlock;
  // A new file starts without a line break.
  if (!Files_Exists(file)) newBlock = false;
  std::string entry;
  if (newBlock) entry += cLog_LineEnd;
  if (continuing) entry += "  ";
  // No line end follows, which leaves the line open for continuing entries; the next block brings
  // its own break.
  entry += Dates_MonthDayStr() + " " + Dates_TimeStr() + "> " + text;
  plat::AppendText(file, entry);
}

void Log_Day(const std::string& text, bool lineEnd, bool timePrefix) {
  const std::string file = LogFolderFile(Dates_DateStr() + ".Txt");
  std::string entry = timePrefix ? Dates_TimeStr() + "> " + text : text;
  if (lineEnd) entry += cLog_LineEnd;
  plat::AppendText(file, entry);
}

void Log_Start(const std::string& text) { Log_Day(text, true, true); }
void Log_Info(const std::string& text) { Log_Day(text, true, true); }
void Log_Game(const std::string& text) { Log_Day(text, true, true); }
void Log_Cmd(const std::string& text) { Log_Day(text, true, true); }
void Log_IOErr(const std::string& text) { Log_Day(text, true, true); }

void LogReadFailed(const std::string& path) { Log_IOErr("Neuspesno citanje fajla : " + path); }
void LogSaveFailed(const std::string& path) { Log_IOErr("Neuspesno snimanje fajla : " + path); }

void LogStepStart(const std::string& name) { Log_Start("Ucitava se: " + name + "..."); }
void LogStepDone(const std::string& name) { Log_Info("Ucitan  je: " + name + "."); }

void Log_ErrorBoth(const std::string& text) {
  const std::string t = text.substr(0, 60);
  Log_Info(t);
  Log_App(t, false);
}

void LogW_AppendLine(const std::string& line, const std::string& fileName) {
  plat::AppendText(fileName, line + cLog_LineEnd);
}

void LogW_Setup(const std::string& text) { LogW_AppendLine(Dates_TimeStr() + " " + text, Dates_DateStr() + ".log"); }

void LogW_Err(const std::string& text, const std::string& fileName) {
  LogW_AppendLine(TimeWithMsText() + " " + text, fileName.empty() ? std::string("Log.Err") : fileName);
}

void LogW_ErrExe(const std::string& text, const std::string& name) {
  LogW_Err(text, Files_ChangeExtLower(name.empty() ? plat::ProgramPath() : name, ".err"));
}
