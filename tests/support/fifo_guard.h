// A FIFO in place of a file, for the tests that a reader never waits on one.
#pragma once
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "support/wait.h"

namespace testsupport {

// Runs a reader with a FIFO in place of its file. A reader that opened or read the FIFO would wait
// for a writer for good; after a long grace the guard plays both ends once so that the test
// fails instead of hanging.
class FifoGuard {
 public:
  explicit FifoGuard(std::string host) : host_(std::move(host)) {
    signal(SIGPIPE, SIG_IGN);
    guard_ = std::thread([this] {
      const auto until = std::chrono::steady_clock::now() + kPatience;
      while (!done_ && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      while (!done_) {
        hung_ = true;
        int r = open(host_.c_str(), O_RDONLY | O_NONBLOCK);
        int w = open(host_.c_str(), O_WRONLY | O_NONBLOCK);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        if (w >= 0) close(w);
        if (r >= 0) close(r);
      }
    });
  }
  ~FifoGuard() {
    done_ = true;
    guard_.join();
  }
  bool Run(const std::function<void()>& reader) {
    reader();
    done_ = true;
    return !hung_;
  }

 private:
  std::string host_;
  std::atomic<bool> done_{false};
  std::atomic<bool> hung_{false};
  std::thread guard_;
};

}  // namespace testsupport
