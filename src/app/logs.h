// The plain-text logs. Every entry opens its file, appends and closes it; a log that cannot be
// written loses the entry silently. Lines end with CR LF, as Windows text files do.
#pragma once
#include <string>

inline constexpr char cLog_LineEnd[] = "\r\n";

// Application log "LogApp.txt": newBlock starts a new line, other entries follow after two blanks.
void Log_App(const std::string& text, bool newBlock);
// Daily log "yymmdd.Txt" in the log folder (the current folder when it cannot be made).
void Log_Day(const std::string& text, bool lineEnd, bool timePrefix);

// The five kinds of daily-log entry; all write the same line.
void Log_Start(const std::string& text);  // a start-up step begins
void Log_Info(const std::string& text);   // a step ended; other information
void Log_Game(const std::string& text);   // day, round, report and check actions
void Log_Cmd(const std::string& text);    // keyboard and menu commands, changed options
void Log_IOErr(const std::string& text);  // file read and write failures

// The two file-failure entries: "Neuspesno citanje fajla : " / "Neuspesno snimanje fajla : " + path.
void LogReadFailed(const std::string& path);
void LogSaveFailed(const std::string& path);

// The step entries around each start-up step: "Ucitava se: " + name + "..." and
// "Ucitan  je: " + name + ".".
void LogStepStart(const std::string& name);
void LogStepDone(const std::string& name);

// A serious error: the first 60 characters to the daily log and, continuing the line, the
// application log.
void Log_ErrorBoth(const std::string& text);

// One line appended to a text file, created when missing.
void LogW_AppendLine(const std::string& line, const std::string& fileName);
// Settings log "yymmdd.log" in the current folder.
void LogW_Setup(const std::string& text);
// Error log: "hh:nn:ss:zzz " + text; "Log.Err" when no name is given.
void LogW_Err(const std::string& text, const std::string& fileName = "");
// Program error log: name (the running program when empty) with the extension ".err", lower case.
void LogW_ErrExe(const std::string& text, const std::string& name = "");
