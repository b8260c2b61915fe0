// Keyboard state the program asks for; the window installs the real queries.
#pragma once
#include <functional>

namespace plat {

struct KeyboardState {
  std::function<bool()> shiftLeft;   // Qt tells only "a shift": both answer the same
  std::function<bool()> shiftRight;
  std::function<bool()> capsLock;
  std::function<bool()> numLock;
};

// Missing queries answer false.
KeyboardState& Keyboard();

}  // namespace plat
