#include "platform/keyboard.h"

namespace plat {

KeyboardState& Keyboard() {
  static KeyboardState state;
  return state;
}

}  // namespace plat
