/*
 * Turns SIGTERM and SIGHUP into a call of onEnd from the event loop, by way of a pipe that the
 * signal handler writes and a socket notifier reads.
 */
#include "platform/qt/session_end.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

#include "platform/platform_globals.h"

namespace plat {
namespace {

extern "C" void OnSessionSignal(int) {
  // The handler may interrupt code about to read errno, so the value is put back.
  const int saved = errno;
  SessionEndAsked.store(true);
  const char b = 1;
  [[maybe_unused]] ssize_t n = write(SessionEndPipe[1], &b, 1);  // a full pipe already holds a request
  errno = saved;
}

}  // namespace

void InstallSessionEnd(std::function<void()> onEnd) {
  if (SessionEndPipe[0] < 0) {
    // Non-blocking at both ends: a full pipe cannot stall the handler, and the draining loop ends
    // once the pipe is empty.
    if (pipe2(SessionEndPipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  }
  auto* notifier = new QSocketNotifier(SessionEndPipe[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [onEnd = std::move(onEnd)] {
    char buf[16];
    while (read(SessionEndPipe[0], buf, sizeof buf) > 0) {
    }
    if (onEnd) onEnd();
  });
  // Set up last, when the pipe is ready to be written.
  struct sigaction sa{};
  sa.sa_handler = OnSessionSignal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
}

bool SessionEndRequested() { return SessionEndAsked.load(); }

}  // namespace plat
