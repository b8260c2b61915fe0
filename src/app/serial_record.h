// The serial settings record CfgCOM, image of COMw.cfg (36 bytes, no header). The program only
// keeps and writes it; no part of the program reads its bytes.
#pragma once
#include <cstddef>
#include <cstdint>

#include "app/app_globals.h"

struct TCfgCOM {
  std::uint8_t Bytes[36];
};
inline constexpr std::size_t TCfgCOM_Size = 36;
static_assert(sizeof(TCfgCOM) == TCfgCOM_Size);
static_assert(offsetof(TCfgCOM, Bytes) == 0);

// The bytes that the defaults set to 1.
inline constexpr std::size_t cCfgCOM_DefaultOn[] = {20, 21};

// Start-up load: COMw.cfg when it is exactly one record, else the defaults, written to the file.
void CfgCOM_Ini();
// Reads one record from COMw.cfg into r; true when that succeeded.
bool CfgCOM_Read(TCfgCOM& r);
// Writes CfgCOM to COMw.cfg (replaced whole); failures are not reported.
void CfgCOM_Save();
// Sets the default bytes of CfgCOM (the others keep their value: zeros at start-up).
void CfgCOM_Default();
