/*
 * Defines the global state shared across the application and puts it back to its entry values on
 * request. The variables start empty, zero or in bingo mode, and ResetAppGlobals restores the same
 * state, using the two record resets for CFG and CfgCOM.
 */
#include "app/app_globals.h"

#include <cstring>

#include "app/app_type.h"
#include "app/config_record.h"
#include "app/serial_record.h"

std::string Fold_Net;
std::string Fold_Arh;
std::string Fold_Cfg;
std::string Fold_DG;
std::string Fold_Win;
std::string Fold_Rep;
std::string Fold_WavBase;
std::string Fold_Wav[5];

std::string File_TkB[4];
std::string File_CfgC2;
std::string File_COMw;
std::string File_GradW;
std::string File_RezDefW;
std::string File_cVIw;
std::string File_Prtkl;
std::string File_Report;
std::string File_NetFrm;
std::string File_NetBuf;
std::string File_NetCVI;
std::string File_NetOff1;
std::string File_NetOff2;
std::string File_NetOff3;
std::string File_NetAltS;
std::string File_NetAltN;

std::uint8_t nAppType = AppType_BINGO;

TCFG CFG{};
TCfgCOM CfgCOM{};

std::string sDayKey;
std::string sToday;
bool bTkChkCancel = false;
std::int32_t WAV_ID = 0;
TDateSnap Dates_Snap{};

// Clears the raw bytes, reserved fields included, because the record is a byte image of its file.
// The result is zeros, not the defaults: the ticket counts are 0 afterwards.
void ResetConfigRecord() { std::memset(static_cast<void*>(&CFG), 0, sizeof CFG); }

void ResetSerialRecord() { std::memset(&CfgCOM, 0, sizeof CfgCOM); }

// The variables are listed by hand, so a new global must be added here too or it keeps its value
// across a reset.
void ResetAppGlobals() {
  for (std::string* s : {&Fold_Net, &Fold_Arh, &Fold_Cfg, &Fold_DG, &Fold_Win, &Fold_Rep, &Fold_WavBase})
    s->clear();
  for (std::string& s : Fold_Wav) s.clear();
  for (std::string& s : File_TkB) s.clear();
  for (std::string* s : {&File_CfgC2, &File_COMw, &File_GradW, &File_RezDefW, &File_cVIw, &File_Prtkl,
                         &File_Report, &File_NetFrm, &File_NetBuf, &File_NetCVI, &File_NetOff1, &File_NetOff2,
                         &File_NetOff3, &File_NetAltS, &File_NetAltN})
    s->clear();
  nAppType = AppType_BINGO;
  ResetConfigRecord();
  ResetSerialRecord();
  sDayKey.clear();
  sToday.clear();
  bTkChkCancel = false;
  WAV_ID = 0;
  Dates_Snap = TDateSnap{};
}
