// Windows-form path texts (C:\ZR\Bingo\Arh\Log) mapped to host paths below one root folder.
#pragma once
#include <string>
#include <string_view>

namespace plat {

// <root>: $TIVARRO_ROOT, else $XDG_DATA_HOME/tivarro, else ~/.local/share/tivarro.
std::string RootFolder();
// Tests point the root elsewhere; an empty text goes back to the environment's choice.
void SetRootFolder(const std::string& hostPath);

// The text begins with a drive, a letter and ":".
bool HasDrive(std::string_view t);

// "X:\a\b" -> <root>/X/a/b, each existing component matched without regard to case;
// a text without a drive is relative to the current folder.
std::string HostPath(std::string_view winPath);

// A host path below the root in its Windows form (<root>/C/ZR/x -> C:\ZR\x); others unchanged.
std::string WinForm(std::string_view hostPath);

// The drive letter of the current folder when it lies below the root, else fallback.
char CurrentDrive(char fallback);

// A path setting as a drive path, so that whatever it says names a place below the root: a drive
// path stays as it is (".." stops at the drive's folder there); "\" or "/" first is the top of the
// current drive (a host path is never meant); anything else is relative to baseFolder, or to the
// current folder when baseFolder is on no drive. "/" counts as "\". Empty stays empty.
std::string DrivePath(std::string_view text, std::string_view baseFolder);

// Windows-form texts compared without regard to case.
bool SamePath(std::string_view a, std::string_view b);

}  // namespace plat
