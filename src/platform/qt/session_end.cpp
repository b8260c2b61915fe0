#include "platform/qt/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace plat {
namespace {

int gPipe[2] = {-1, -1};
std::atomic<bool> gRequested{false};

extern "C" void OnSessionSignal(int) {
  const int saved = errno;
  gRequested.store(true);
  const char b = 1;
  [[maybe_unused]] ssize_t n = write(gPipe[1], &b, 1);  // a full pipe already holds a request
  errno = saved;
}

}  // namespace

void InstallSessionEnd(std::function<void()> onEnd) {
  if (gPipe[0] < 0) {
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  }
  auto* notifier = new QSocketNotifier(gPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onEnd = std::move(onEnd)] {
    char buf[16];
    while (read(gPipe[0], buf, sizeof buf) > 0) {
    }
    if (onEnd) onEnd();
  });
  struct sigaction sa{};
  sa.sa_handler = OnSessionSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
}

bool SessionEndRequested() { return gRequested.load(); }

}  // namespace plat
