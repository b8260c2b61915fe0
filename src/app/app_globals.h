// The state of the application frame, declared in one place: the folder and file names, the
// program mode, the configuration and serial settings records, the day key and today's date.
#pragma once
#include <cstdint>
#include <string>

#include "app/dates.h"

struct TCFG;     // app/config_record.h
struct TCfgCOM;  // app/serial_record.h

// The folder and file-name variables: built-in defaults at start-up, then the program's INI file
// and the audio settings (app/file_names.h). Each holds at most 40 characters; empty at entry.
extern std::string Fold_Net;
extern std::string Fold_Arh;
extern std::string Fold_Cfg;
extern std::string Fold_DG;
extern std::string Fold_Win;
extern std::string Fold_Rep;
extern std::string Fold_WavBase;
extern std::string Fold_Wav[5];

extern std::string File_TkB[4];
extern std::string File_CfgC2;
extern std::string File_COMw;
extern std::string File_GradW;
extern std::string File_RezDefW;
extern std::string File_cVIw;
extern std::string File_Prtkl;
extern std::string File_Report;
extern std::string File_NetFrm;
extern std::string File_NetBuf;
extern std::string File_NetCVI;
extern std::string File_NetOff1;
extern std::string File_NetOff2;
extern std::string File_NetOff3;
extern std::string File_NetAltS;
extern std::string File_NetAltN;

// The program mode from the command line, AppType_BINGO at entry (app/app_type.h).
extern std::uint8_t nAppType;

// The configuration of the run, image of CfgC2.cfg: zeros until CFG_Ini.
extern TCFG CFG;
// The serial settings of the run, image of COMw.cfg: zeros until CfgCOM_Ini.
extern TCfgCOM CfgCOM;

// The day key, the name of the current day file.
extern std::string sDayKey;
// Today's date "yymmdd", set by the day start.
extern std::string sToday;
// The ticket-number prompt was cancelled.
extern bool bTkChkCancel;
// The selected voice 0..4.
extern std::int32_t WAV_ID;
// The snapshot of the last date text.
extern TDateSnap Dates_Snap;

// CFG back to all zeros.
void ResetConfigRecord();
// CfgCOM back to all zeros.
void ResetSerialRecord();
// Every variable above back to its state at program entry.
void ResetAppGlobals();
