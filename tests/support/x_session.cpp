/*
 * Starts programs by fork and exec, collects their exit codes, and keeps a virtual X server
 * running while an XServer object lives. Run, Start and the server all go through Spawn; Ended and
 * WaitEnd reap its children. A child can be reaped once, so a pid must not be waited for again
 * after Ended returned true.
 */
#include "support/x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace e2e {

namespace {

std::vector<char*> Argv(const std::vector<std::string>& argv) {
  // The pointers lead into argv's strings, which must outlive the result.
  std::vector<char*> v;
  for (const auto& a : argv) v.push_back(const_cast<char*>(a.c_str()));
  v.push_back(nullptr);
  return v;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::string& cwd, int outFd) {
  auto v = Argv(argv);
  const pid_t pid = fork();
  if (pid == 0) {
    if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(127);
    if (outFd >= 0) dup2(outFd, 1);
    const int devnull = open("/dev/null", O_WRONLY);
    if (devnull >= 0 && outFd < 0) dup2(devnull, 1);
    execvp(v[0], v.data());
    // Reached only when exec failed; the caller sees that as exit code 127, while a pid of -1
    // means that fork failed.
    _exit(127);
  }
  return pid;
}

}  // namespace

int Run(const std::vector<std::string>& argv, std::string* out) {
  int fds[2] = {-1, -1};
  if (out && pipe(fds) != 0) return -1;
  const pid_t pid = Spawn(argv, "", out ? fds[1] : -1);
  if (out) {
    // While the parent holds a write end, read never reports end of file.
    close(fds[1]);
    char buf[256];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out->append(buf, static_cast<std::size_t>(n));
    close(fds[0]);
  }
  if (pid < 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

pid_t Start(const std::vector<std::string>& argv, const std::string& cwd) { return Spawn(argv, cwd, -1); }

bool Ended(pid_t pid, int& rc) {
  int status = 0;
  if (waitpid(pid, &status, WNOHANG) != pid) return false;
  rc = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return true;
}

int WaitEnd(pid_t pid, int seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int rc = -1;
  while (std::chrono::steady_clock::now() < until) {
    if (Ended(pid, rc)) return rc;
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  kill(pid, SIGKILL);
  // Reaps the killed child, which would otherwise stay a zombie.
  waitpid(pid, nullptr, 0);
  return -1;
}

// Goes through sh because command is a shell builtin.
bool OnPath(const char* program) { return Run({"sh", "-c", std::string("command -v ") + program}) == 0; }

XServer::XServer() {
  int fds[2];
  if (pipe(fds) != 0) return;
  // -noreset: without it the server resets whenever its last client leaves, and a program started
  // in that moment cannot connect.
  pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                "-noreset"},
               "", -1);
  // With this copy closed, a server that dies before writing its number ends the loop below
  // instead of blocking it.
  close(fds[1]);
  std::string num;
  char c;
  while (read(fds[0], &c, 1) == 1 && c != '\n') num += c;
  close(fds[0]);
  if (num.empty()) return;
  display_ = ":" + num;
  setenv("DISPLAY", display_.c_str(), 1);
}

XServer::~XServer() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    WaitEnd(pid_, 10);
  }
}

}  // namespace e2e
