/*
 * Loads the serial settings record at start-up and saves it as a raw memory image, so the struct
 * layout is the file format.
 */
#include "app/serial_record.h"

#include <cstring>
#include <vector>

#include "app/file_names.h"
#include "app/logs.h"
#include "platform/file_io.h"

bool CfgCOM_Read(TCfgCOM& r) {
  std::vector<std::uint8_t> bytes;
  if (!plat::ReadFile(File_COMw, bytes) || bytes.size() < sizeof r) return false;
  std::memcpy(&r, bytes.data(), sizeof r);
  return true;
}

void CfgCOM_Save() { plat::ReplaceFile(File_COMw, &CfgCOM, sizeof CfgCOM); }

void CfgCOM_Default() {
  for (std::size_t i : cCfgCOM_DefaultOn) CfgCOM.Bytes[i] = 1;
}

void CfgCOM_Ini() {
  Log_Start("Ucitava se: CfgCOM_Ini...");
  TCfgCOM r{};
  // The exact size is checked here because CfgCOM_Read also accepts longer files.
  if (plat::FileSize(File_COMw) == static_cast<std::int64_t>(sizeof r) && CfgCOM_Read(r)) {
    CfgCOM = r;
  } else {
    CfgCOM_Default();
    CfgCOM_Save();
  }
  Log_Info("Ucitan  je: CfgCOM_Ini");
}
