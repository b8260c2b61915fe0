/*
 * Sets the folder and file-name variables from one table of built-in folders and names. The
 * table's first part holds the folder variables and the rest the file names, and two functions
 * fill these parts separately. Values pass through CutTo40 before they are stored.
 */
#include "app/file_names.h"

#include "app/app_globals.h"
#include "app/folders.h"

namespace {

// Holds the variable's address, so filling the table's entries writes straight into the globals.
struct BuiltIn {
  std::string* var;
  const char* folder;
  const char* name;  // empty for a folder variable
};

// The file names are always built from the built-in folders, never from the folder variables.
const BuiltIn kBuiltIn[] = {
    {&Fold_Net, cFold_Net, ""},
    {&Fold_Arh, cFold_Arh, ""},
    {&Fold_Cfg, cFold_CfgW, ""},
    {&Fold_DG, cFold_Dg, ""},
    {&Fold_Win, cFold_Windows, ""},
    {&Fold_Rep, cFold_Rep, ""},
    {&Fold_WavBase, cFold_Wav, ""},
    {&Fold_Wav[0], cFold_Wav, ""},
    {&Fold_Wav[1], cFold_Wav, "G1"},
    {&Fold_Wav[2], cFold_Wav, "G2"},
    {&Fold_Wav[3], cFold_Wav, "G3"},
    {&Fold_Wav[4], cFold_Wav, "G4"},
    {&File_TkB[0], cFold_CfgW, "A1944.3x5"},
    {&File_TkB[1], cFold_CfgW, "A5952.3x5"},
    {&File_TkB[2], cFold_CfgW, "A2000.3x5"},
    {&File_TkB[3], cFold_CfgW, "A6000.3x5"},
    {&File_CfgC2, cFold_CfgW, "CfgC2.cfg"},
    {&File_COMw, cFold_CfgW, "COMw.cfg"},
    {&File_GradW, cFold_CfgW, "GradW.txt"},
    {&File_RezDefW, cFold_CfgW, "RezDefW.txt"},
    {&File_cVIw, cFold_CfgW, "cVIw.txt"},
    {&File_Prtkl, cFold_CfgW, "ProtklW.cfg"},
    {&File_Report, cFold_Rep, "IzvestajW.txt"},
    {&File_NetFrm, cFold_Net, "Frame1.dat"},
    {&File_NetBuf, cFold_Net, "Buffer.dat"},
    {&File_NetCVI, cFold_Net, "cVIw.txt"},
    {&File_NetOff1, cFold_Net, "Off1.txt"},
    {&File_NetOff2, cFold_Net, "Off2.txt"},
    {&File_NetOff3, cFold_Net, "Off3.txt"},
    {&File_NetAltS, cFold_Net, "AltS.txt"},
    {&File_NetAltN, cFold_Net, "AltN.txt"},
};

// Must equal the number of folder entries: seven single folders and five voice folders. The split
// goes by position because voice folders 1 to 4 have a name too, so an empty name does not mark
// the boundary.
constexpr std::size_t kFolderVars = 12;  // the first entries of kBuiltIn

// Fills entries from up to, not including, to. An entry without a name gets its folder text as it
// stands, with no joining.
void SetBuiltIn(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    const BuiltIn& b = kBuiltIn[i];
    *b.var = CutTo40(*b.name ? Files_Join(b.folder, b.name) : std::string(b.folder));
  }
}

}  // namespace

// Shorter text, also empty text, comes back unchanged.
std::string CutTo40(const std::string& v) { return v.substr(0, cFileName_Max); }

void AppHalt_Folders_Default() {
  SetBuiltIn(0, kFolderVars);
  // Voice 0 belongs to these defaults: its folder is the base sound folder itself.
  WAV_ID = 0;
}

void AppHalt_FileNames_Make() { SetBuiltIn(kFolderVars, std::size(kBuiltIn)); }
