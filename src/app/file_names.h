// The folder and file-name variables: built-in defaults at start-up, then the program's INI file
// and the audio settings. Each holds at most 40 characters.
#pragma once
#include <cstddef>
#include <string>

inline constexpr std::size_t cFileName_Max = 40;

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

// The first 40 characters of v.
std::string CutTo40(const std::string& v);

// Every variable back to its program-entry state (empty).
void ResetFileNames();
