#include "app/folders.h"

#include "app/app_type.h"
#include "app/file_names.h"
#include "app/logs.h"
#include "platform/file_io.h"
#include "platform/program_info.h"
#include "platform/text_case.h"
#include "platform/win_path.h"

namespace {

// Separators of a Windows-form text; a host path outside the root keeps its slashes.
constexpr char kSeparators[] = "\\/:";

// Index of the first character of the file name (after the folder part).
std::size_t NameStart(const std::string& path) {
  std::size_t cut = path.find_last_of(kSeparators);
  return cut == std::string::npos ? 0 : cut + 1;
}

// Index of the extension's point within the file name, or npos.
std::size_t ExtStart(const std::string& path) {
  std::size_t dot = path.rfind('.');
  return dot != std::string::npos && dot >= NameStart(path) ? dot : std::string::npos;
}

}  // namespace

bool Folders_Exists(const std::string& path) { return plat::EntryExists(path); }

bool Folders_Force(const std::string& path, bool report) {
  if (plat::FolderExists(path)) return true;
  if (plat::MakeFolder(path)) return true;
  if (report) Log_ErrorBoth("Ne mogu da napravim folder: " + path);
  return false;
}

bool Files_Exists(const std::string& name) { return plat::FileExists(name); }

bool Files_SizeIs(const std::string& name, std::int64_t size) {
  return plat::FileExists(name) && plat::FileSize(name) == size;
}

bool Files_CreateEmpty(const std::string& name) { return plat::CreateFlagFile(name); }

bool Files_Delete(const std::string& name) { return plat::DeleteFile(name); }

std::string SettingPath(const std::string& text) {
  return CutTo40(plat::DrivePath(text, Files_SameFolder(plat::ProgramPath(), "")));
}

std::string Files_ChangeExtLower(const std::string& name, const std::string& ext) {
  std::size_t dot = ExtStart(name);
  // The path mapping finds existing folders without regard to case, host paths included.
  return plat::LowCaseText((dot == std::string::npos ? name : name.substr(0, dot)) + ext);
}

std::string Files_BaseNameLower(const std::string& name) {
  std::size_t at = NameStart(name);
  std::size_t dot = ExtStart(name);
  return plat::LowCaseText(name.substr(at, dot == std::string::npos ? std::string::npos : dot - at));
}

std::string Files_BaseName(const std::string& name) { return Files_BaseNameLower(name); }

std::string Files_SameFolder(const std::string& path, const std::string& name) {
  return path.substr(0, NameStart(path)) + name;
}

std::string Files_Join(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;  // the current folder
  std::size_t end = folder.back() == '\\' ? folder.size() - 1 : folder.size();
  return folder.substr(0, end) + "\\" + name;
}

std::string Files_WavPath(const std::string& folder, const std::string& name) {
  return Files_Join(folder, Files_BaseNameLower(name) + ".wav");
}

int Files_EraseStub(const std::string&, const std::string&) { return 0; }

namespace {

// The tree, parents first; the last three are not made for a program whose name begins with C.
const char* const kTree[] = {cFold_Windows, cFold_Arh, cFold_Dg,  cFold_Bub,     cFold_DMG, cFold_Log,
                             cFold_CfgW,    cFold_Net, cFold_Wav, cFold_WavTemp, cFold_Rep};
constexpr std::size_t kTreeForC = 8;

// The folders of the tree whose files are replaced through a temporary file (the day file and its
// copies, the ball order, the settings files, the frame file, the report): where a kill can leave
// one behind. Next to the program only the INI files are replaced.
const char* const kReplacedIn[] = {cFold_Dg, cFold_DMG, cFold_Bub, cFold_CfgW, cFold_Net, cFold_Rep};
constexpr char kReplacedNextToProgram[] = ".ini";

// One logged start-up step.
template <typename Body>
void Step(const char* name, Body body) {
  LogStepStart(name);
  body();
  LogStepDone(name);
}

}  // namespace

void AppHalt_Folders_Make() {
  Step("AppHalt_Folders_Make", [] {
    std::size_t count = uAppTC_IsC() ? kTreeForC : std::size(kTree);
    for (std::size_t i = 0; i < count; ++i) {
      if (!Folders_Force(kTree[i], true)) {
        Log_ErrorBoth("Ne postoji folder: ");
        return;
      }
    }
  });
}

void AppHalt_FileAndFold_Names_Make_Default() {
  Step("AppHalt_FileAndFold_Names_Make_Default", [] {
    AppHalt_Folders_Default();
    AppHalt_FileNames_Make();
  });
}

void AppHalt_Files_EraseOld() {
  Step("AppHalt_Files_EraseOld", [] {
    Files_EraseStub(cFold_Rep, "*.txt");
    EraseReplaceLeftovers();
  });
}

void EraseReplaceLeftovers() {
  auto erase = [](const std::string& folder, std::string_view ending) {
    for (const std::string& name : plat::RemoveReplaceLeftovers(folder, ending))
      Log_Info("Obrisan privremeni fajl: " + Files_Join(folder, name));
  };
  for (const char* folder : kReplacedIn) erase(folder, {});
  if (!plat::ProgramPath().empty()) erase(Files_SameFolder(plat::ProgramPath(), ""), kReplacedNextToProgram);
}

void AppHalt_Files_EraseOff() {
  Step("AppHalt_Files_EraseOff", [] {
    // Whatever a setting names, only a flag goes: a link or an empty file, never content.
    for (const std::string* flag : {&File_NetOff1, &File_NetOff2, &File_NetOff3}) plat::DeleteFlagFile(*flag);
  });
}

bool AppHalt_File_Chk(const std::string& name, std::int64_t size, bool report) {
  const std::string shown = name.substr(0, 50);
  auto missing = [report](const std::string& text) {
    Log_Info(text);
    if (report) Log_ErrorBoth(text);
  };
  bool ok = Files_Exists(shown);
  if (!ok) missing("Ne postoji file: " + shown);
  if (size >= 0) {
    ok = ok && Files_SizeIs(shown, size);
    if (!ok) missing("Ne postoji file: " + std::string(" ") + shown);
  }
  return ok;
}

void AppHalt_Files() {
  Step("AppHalt_Files", [] {
    // 1944 tickets of 15 bytes: the built-in size of ticket base 0, before the configuration is read.
    if (AppHalt_File_Chk(File_TkB[0], 29160, true)) AppHalt_File_Chk(File_GradW, -1, false);
  });
}

void AppHalt_Ini() {
  AppHalt_Folders_Make();
  AppHalt_FileAndFold_Names_Make_Default();
  AppHalt_Files_EraseOld();
  AppHalt_Files_EraseOff();
  AppHalt_Files();
}

void AppHalt_Fin() { AppHalt_Files_EraseOff(); }
