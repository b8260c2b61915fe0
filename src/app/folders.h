// The fixed folder tree, the small file and folder routines, and the start-up steps that make the
// tree, fill the names, erase the console flag files and check the required files.
#pragma once
#include <cstdint>
#include <string>

inline constexpr char cFold_Windows[] = "C:\\Windows";
inline constexpr char cFold_Arh[] = "C:\\ZR\\Bingo\\Arh";
inline constexpr char cFold_CfgW[] = "C:\\ZR\\Bingo\\Arh\\CfgW";
inline constexpr char cFold_Dg[] = "C:\\ZR\\Bingo\\Arh\\Dg";
inline constexpr char cFold_DMG[] = "C:\\ZR\\Bingo\\Arh\\DMG";
inline constexpr char cFold_Net[] = "C:\\ZR\\Bingo\\Arh\\Net";
inline constexpr char cFold_Log[] = "C:\\ZR\\Bingo\\Arh\\Log";
inline constexpr char cFold_Bub[] = "C:\\ZR\\Bingo\\Arh\\Bub";
inline constexpr char cFold_Rep[] = "C:\\ZR\\Bingo\\Arh\\Rep";
inline constexpr char cFold_Wav[] = "D:\\ZR\\Wav";
inline constexpr char cFold_WavTemp[] = "C:\\ZR\\Wav\\Temp";

// An entry (file or folder) of that name exists.
bool Folders_Exists(const std::string& path);
// The folder exists, or this one level was made (the parent must exist); a failure with report
// set goes to both logs.
bool Folders_Force(const std::string& path, bool report);

bool Files_Exists(const std::string& name);
bool Files_SizeIs(const std::string& name, std::int64_t size);
// The empty flag file (plat::CreateFlagFile): a link at the name is replaced, never followed, and a
// file with content at the name stays as it is (false).
bool Files_CreateEmpty(const std::string& name);
bool Files_Delete(const std::string& name);       // true when it existed and was erased

// name with its extension replaced by ext (".ini"), or ext appended; all in lower case.
std::string Files_ChangeExtLower(const std::string& name, const std::string& ext);
// The file name without folder and extension, in lower case.
std::string Files_BaseNameLower(const std::string& name);
std::string Files_BaseName(const std::string& name);
// The folder of path with its trailing backslash, then name.
std::string Files_SameFolder(const std::string& path, const std::string& name);
// folder without one trailing backslash, "\", name; an empty folder gives name alone.
std::string Files_Join(const std::string& folder, const std::string& name);
// A folder or file setting made a drive path (plat::DrivePath), relative ones relative to the
// program's folder, and cut to 40 characters: whatever a settings file says, it names a place
// below the root.
std::string SettingPath(const std::string& text);
// The voice file of name in folder: Files_Join(folder, base name in lower case + ".wav").
std::string Files_WavPath(const std::string& folder, const std::string& name);
// The old-file clean-up hook; erases nothing.
int Files_EraseStub(const std::string& folder, const std::string& mask);
// Erases the temporary files of replacements cut short by a kill (each one logged).
void EraseReplaceLeftovers();

// Start-up (AppHalt_Ini runs the five steps in order) and stop.
void AppHalt_Ini();
void AppHalt_Folders_Make();
void AppHalt_Folders_Default();   // folder variables and WAV_ID; no log entries
void AppHalt_FileNames_Make();    // file-name variables; no log entries
void AppHalt_FileAndFold_Names_Make_Default();
void AppHalt_Files_EraseOld();
void AppHalt_Files_EraseOff();
void AppHalt_Files();
// The file exists and, when size >= 0, has exactly that size; missing files are logged.
bool AppHalt_File_Chk(const std::string& name, std::int64_t size, bool report);
void AppHalt_Fin();
