/*
 * Checks that the Shift queries answer false while no handler is installed and otherwise pass on
 * the handler's answer.
 */
#include <gtest/gtest.h>

#include "app/keys.h"
#include "platform/keyboard.h"

namespace {

TEST(Keys, ShiftQueries) {
  plat::KeyboardState saved = plat::Keyboard();
  plat::Keyboard() = {};
  EXPECT_FALSE(uKeyPres_ShiftR());  // no query installed
  EXPECT_FALSE(uKeyPres_ShiftL());
  // Opposite answers would expose swapped sides.
  plat::Keyboard().shiftRight = [] { return true; };
  plat::Keyboard().shiftLeft = [] { return false; };
  EXPECT_TRUE(uKeyPres_ShiftR());
  EXPECT_FALSE(uKeyPres_ShiftL());
  plat::Keyboard() = saved;
}

}  // namespace
