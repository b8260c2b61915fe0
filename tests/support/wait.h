// Waiting for what another process, a thread or the X server does. The limit only bounds a
// failure, it is never what a test checks: it is generous, because a loaded machine is slow.
#pragma once
#include <chrono>
#include <functional>
#include <thread>

namespace testsupport {

// How long a test waits at most for one thing another process or thread does.
inline constexpr std::chrono::milliseconds kPatience{60000};

// Polls done() until it holds or limit has passed; whether it held.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit = kPatience) {
  const auto until = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() >= until) return done();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return true;
}

}  // namespace testsupport
