#include "app/ini_folders.h"

#include "app/app_globals.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "platform/ini_file.h"
#include "platform/program_info.h"

namespace {

struct IniName {
  const char* section;
  const char* key;
  std::string* var;
};

// Read and written, in this order. The store matches sections without regard to case, so
// "FilesREP" written here is the "FilesRep" read back.
const IniName kWritten[] = {
    {"Folders", "Net", &Fold_Net},          {"Folders", "Arh", &Fold_Arh},
    {"Folders", "Cfg", &Fold_Cfg},          {"Folders", "DG", &Fold_DG},
    {"Folders", "Win", &Fold_Win},          {"Folders", "Rep", &Fold_Rep},
    {"FilesNET", "NetFrm", &File_NetFrm},   {"FilesNET", "NetBuf", &File_NetBuf},
    {"FilesNET", "NetCVI", &File_NetCVI},   {"FilesNET", "NetOff1", &File_NetOff1},
    {"FilesNET", "NetOff2", &File_NetOff2}, {"FilesNET", "NetOff3", &File_NetOff3},
    {"FilesNET", "NetAltS", &File_NetAltS}, {"FilesNET", "NetAltN", &File_NetAltN},
    {"FilesCFG", "Prtkl", &File_Prtkl},     {"FilesREP", "Report", &File_Report},
};
constexpr std::size_t kFoldersKeys = 6;  // "FoldersWAV" is read right after "Folders"

// Read only; "FoldWavID" sits between "WAVBase" and "Wav0".
const IniName kWavBase = {"FoldersWAV", "WAVBase", &Fold_WavBase};
const IniName kWav[] = {
    {"FoldersWAV", "Wav0", &Fold_Wav[0]}, {"FoldersWAV", "Wav1", &Fold_Wav[1]},
    {"FoldersWAV", "Wav2", &Fold_Wav[2]}, {"FoldersWAV", "Wav3", &Fold_Wav[3]},
    {"FoldersWAV", "Wav4", &Fold_Wav[4]},
};

std::string IniPath(const std::string& path) {
  return Files_ChangeExtLower(path.empty() ? plat::ProgramPath() : path, ".ini");
}

// Every one of them a path: kept below the root whatever the file says.
void Read(const plat::IniFile& ini, const IniName& n) {
  *n.var = SettingPath(CutTo40(ini.ReadString(n.section, n.key, *n.var)));
}

}  // namespace

void INI_Folders_Read(const std::string& path) {
  const plat::IniFile ini(IniPath(path));
  for (std::size_t i = 0; i < kFoldersKeys; ++i) Read(ini, kWritten[i]);
  Read(ini, kWavBase);
  WAV_ID = ini.ReadInteger("FoldersWAV", "FoldWavID", WAV_ID);
  for (const IniName& n : kWav) Read(ini, n);
  for (std::size_t i = kFoldersKeys; i < std::size(kWritten); ++i) Read(ini, kWritten[i]);
}

void INI_Folders_Write(const std::string& path) {
  plat::IniEdit ini(IniPath(path));
  for (const IniName& n : kWritten) ini.WriteString(n.section, n.key, *n.var);
  ini.Save();
}
