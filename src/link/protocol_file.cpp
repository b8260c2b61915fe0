/*
 * Keeps the protocol number in memory and in a file: start-up takes the default, lets the file
 * override it, and writes the default when the file gives nothing usable.
 */
#include "link/protocol_file.h"

#include <vector>

#include "app/file_names.h"
#include "app/logs.h"
#include "link/link_globals.h"
#include "link/protocol_table.h"
#include "platform/file_io.h"

void BoardProtocolStep() { Protokl_Init(); }

std::uint8_t Protokl_Init() {
  nProtokol = kProtoklDefault;
  // A failed read leaves nProtokol untouched, so the default set above is what gets saved.
  if (!Protokl_Read()) Protokl_Save();
  nProtoklSub = 2;
  return nProtokol;
}

bool Protokl_Read() {
  std::vector<std::uint8_t> bytes;
  // A byte above 9 names no row of the protocol table: treated as unreadable.
  if (!plat::ReadFile(File_Prtkl, bytes) || bytes.empty() || bytes[0] >= kProtoklCount) {
    Log_IOErr("Protokol.cfg READ : " + File_Prtkl);
    return false;
  }
  nProtokol = bytes[0];
  return true;
}

bool Protokl_Save() {
  if (!plat::ReplaceFile(File_Prtkl, &nProtokol, 1)) {
    Log_IOErr("Protokol.cfg SAVE : " + File_Prtkl);
    return false;
  }
  return true;
}

void Protokl_Set(int p) {
  if (p < 0 || p >= kProtoklCount) return;
  // Memory changes first, so the new protocol applies even when saving fails.
  nProtokol = static_cast<std::uint8_t>(p);
  Protokl_Save();
}

std::uint8_t Protokl_Get() { return nProtokol; }
std::uint8_t Protokl_GetSub() { return nProtoklSub; }
