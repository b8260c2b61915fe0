// A private X server (Xvfb) for the tests that need X, and the programs they run on it, all from
// argument vectors.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// Runs argv to its end; its exit code, -1 when it could not start. out receives its standard output.
int Run(const std::vector<std::string>& argv, std::string* out = nullptr);
// Starts argv in folder cwd without waiting; the process id, -1 on failure.
pid_t Start(const std::vector<std::string>& argv, const std::string& cwd);
// True once pid has ended; rc receives its exit code (-1 when killed by a signal).
bool Ended(pid_t pid, int& rc);
// Waits up to seconds for pid to end: its exit code, or -1 after killing it when it did not end.
int WaitEnd(pid_t pid, int seconds);
bool OnPath(const char* program);

class XServer {
 public:
  XServer();  // starts Xvfb on a free display and points DISPLAY at it
  ~XServer();
  bool ok() const { return pid_ > 0 && !display_.empty(); }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace e2e
