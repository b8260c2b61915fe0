// Starting other programs: argument vectors only, never a shell command line.
#pragma once
#include <string>
#include <vector>

namespace plat {

// argv[0] is the program; Windows-form path arguments are mapped by the caller or with mapPaths.
// A ".bat" program is run by /bin/sh. wait: blocks until it ends. False when it cannot start.
bool RunProgram(const std::vector<std::string>& argv, bool wait, bool mapPaths = true);

// "Open in Notepad": $TIVARRO_VIEWER, else xdg-open, with the file's host path.
bool OpenInViewer(const std::string& winPath);
// "Open with the associated program": xdg-open.
bool OpenAssociated(const std::string& winPath);
// Switching the server off: $TIVARRO_POWEROFF, else systemctl poweroff.
bool PowerOff();

}  // namespace plat
