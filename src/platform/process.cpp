#include "platform/process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "platform/text_case.h"
#include "platform/win_path.h"

extern char** environ;

namespace plat {
namespace {

bool LooksLikeWinPath(const std::string& s) { return HasDrive(s) && s.size() >= 3 && s[2] == '\\'; }

bool IsBatch(const std::string& program) {
  return program.size() >= 4 && SameText(std::string_view(program).substr(program.size() - 4), ".bat");
}

void WaitFor(pid_t pid) {
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
  }
}

// A command from the environment, split on blanks; def when unset or blank.
std::vector<std::string> CommandFrom(const char* variable, std::vector<std::string> def) {
  const char* value = std::getenv(variable);
  std::vector<std::string> words;
  std::istringstream in(value ? value : "");
  for (std::string w; in >> w;) words.push_back(w);
  return words.empty() ? def : words;
}

bool OpenWith(std::vector<std::string> argv, const std::string& winPath) {
  argv.push_back(HostPath(winPath));
  return RunProgram(argv, false, false);
}

// Starts argv; the child's id in pid. False when it cannot start.
bool Spawn(const std::vector<std::string>& argv, bool mapPaths, pid_t& pid) {
  if (argv.empty() || argv[0].empty()) return false;
  std::vector<std::string> args;
  for (const std::string& a : argv) args.push_back(mapPaths && LooksLikeWinPath(a) ? HostPath(a) : a);
  if (IsBatch(args[0])) args.insert(args.begin(), "/bin/sh");
  std::vector<char*> cargs;
  for (std::string& a : args) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  // The child starts with default signal handling and nothing blocked, whatever this thread has.
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  sigset_t none, all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
  int failed = posix_spawnp(&pid, cargs[0], nullptr, &attr, cargs.data(), environ);
  posix_spawnattr_destroy(&attr);
  return failed == 0;
}

void ReapInBackground(pid_t pid) {
  std::thread([pid] { WaitFor(pid); }).detach();  // reaped when it ends: no zombies
}

}  // namespace

bool RunProgram(const std::vector<std::string>& argv, bool wait, bool mapPaths) {
  pid_t pid;
  if (!Spawn(argv, mapPaths, pid)) return false;
  if (wait) WaitFor(pid);
  else ReapInBackground(pid);
  return true;
}

bool WatchedProgram::StartUnlessRunning(const std::vector<std::string>& argv, bool mapPaths) {
  if (Running()) return false;
  pid_t pid;
  if (!Spawn(argv, mapPaths, pid)) return false;
  pid_ = pid;
  return true;
}

bool WatchedProgram::Running() {
  if (pid_ == 0) return false;
  pid_t r;
  while ((r = waitpid(pid_, nullptr, WNOHANG)) < 0 && errno == EINTR) {
  }
  if (r == 0) return true;
  pid_ = 0;  // ended and reaped now (or by someone else: no child of that id is left)
  return false;
}

void WatchedProgram::Forget() {
  if (pid_ != 0) ReapInBackground(pid_);
  pid_ = 0;
}

bool OpenInViewer(const std::string& winPath) { return OpenWith(CommandFrom("TIVARRO_VIEWER", {"xdg-open"}), winPath); }

bool OpenAssociated(const std::string& winPath) { return OpenWith({"xdg-open"}, winPath); }

bool PowerOff() { return RunProgram(CommandFrom("TIVARRO_POWEROFF", {"systemctl", "poweroff"}), true, false); }

}  // namespace plat
