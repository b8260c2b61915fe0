// Starting other programs: argument vectors only, never a shell command line.
#pragma once
#include <string>
#include <vector>

namespace plat {

// argv[0] is the program; Windows-form path arguments are mapped by the caller or with mapPaths.
// A ".bat" program is run by /bin/sh. wait: blocks until it ends. False when it cannot start.
bool RunProgram(const std::vector<std::string>& argv, bool wait, bool mapPaths = true);

// A program started without waiting and watched, so that it is started again only once its last
// run has ended; an ended run is reaped when asked about, so none is left behind.
class WatchedProgram {
 public:
  // Starts argv (as RunProgram) unless the last run is still going; false when it is or when the
  // program cannot start.
  bool StartUnlessRunning(const std::vector<std::string>& argv, bool mapPaths = true);
  bool Running();
  // Stops watching: a run still going is reaped in the background when it ends.
  void Forget();

 private:
  int pid_ = 0;
};

// "Open in Notepad": $TIVARRO_VIEWER, else xdg-open, with the file's host path.
bool OpenInViewer(const std::string& winPath);
// "Open with the associated program": xdg-open.
bool OpenAssociated(const std::string& winPath);
// Switching the server off: $TIVARRO_POWEROFF, else systemctl poweroff.
bool PowerOff();

}  // namespace plat
