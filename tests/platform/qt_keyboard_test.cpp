#include "platform/qt/qt_keyboard.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "platform/keyboard.h"
#include "support/qt_app.h"
#include "support/x_session.h"

#include <X11/XKBlib.h>  // last: its macros must not meet the headers above

namespace {

// An environment variable as it was, given back at the scope's end.
class EnvKept {
 public:
  explicit EnvKept(const char* name) : name_(name) {
    const char* v = std::getenv(name);
    had_ = v != nullptr;
    if (had_) value_ = v;
  }
  ~EnvKept() {
    if (had_)
      setenv(name_, value_.c_str(), 1);
    else
      unsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  std::string value_;
};

// Offscreen there is no X server and no key held: every query answers, and answers "no".
TEST(QtKeyboardTest, FillsEveryQuery) {
  testsupport::QtApp();
  plat::InstallQtKeyboard();
  plat::KeyboardState& k = plat::Keyboard();
  ASSERT_TRUE(k.shiftLeft && k.shiftRight && k.capsLock && k.numLock);
  EXPECT_EQ(k.shiftLeft(), k.shiftRight());
  if (QGuiApplication::platformName() == "offscreen") {
    EXPECT_FALSE(k.shiftLeft());
    EXPECT_FALSE(k.capsLock());
    EXPECT_FALSE(k.numLock());
  }
  k = plat::KeyboardState{};
}

// The lamps read the XKB indicators of an X server: a private Xvfb whose Caps Lock and Num Lock
// are locked and released as the keys do (the lock modifiers, which drive the indicators).
TEST(QtKeyboardTest, LampsReadTheXIndicators) {
  if (!e2e::OnPath("Xvfb")) GTEST_SKIP() << "needs Xvfb";
  const EnvKept display("DISPLAY");
  {
    e2e::XServer x;
    ASSERT_TRUE(x.ok());
    Display* d = XOpenDisplay(std::getenv("DISPLAY"));
    ASSERT_NE(d, nullptr);
    struct Lamp {
      const char* name;
      unsigned int mask;
    } lamps[] = {{"Caps Lock", LockMask}, {"Num Lock", Mod2Mask}};
    for (const Lamp& l : lamps) {
      EXPECT_FALSE(plat::XIndicatorOn(d, l.name)) << l.name;
      XkbLockModifiers(d, XkbUseCoreKbd, l.mask, l.mask);
      XSync(d, False);
      EXPECT_TRUE(plat::XIndicatorOn(d, l.name)) << l.name;
      for (const Lamp& other : lamps) {
        if (other.mask == l.mask) continue;
        EXPECT_FALSE(plat::XIndicatorOn(d, other.name)) << l.name << " lit " << other.name;
      }
      XkbLockModifiers(d, XkbUseCoreKbd, l.mask, 0);
      XSync(d, False);
      EXPECT_FALSE(plat::XIndicatorOn(d, l.name)) << l.name;
    }
    EXPECT_FALSE(plat::XIndicatorOn(d, "No Such Lamp"));
    XCloseDisplay(d);
  }
  EXPECT_FALSE(plat::XIndicatorOn(nullptr, "Caps Lock"));
}

// Under X the lamps follow the real lock keys, and either shift answers both. Offscreen (the test
// runs) the test runs itself again in a child process on a private X server.
TEST(QtKeyboardTest, LocksFollowTheXIndicators) {
  testsupport::QtApp();
  if (!e2e::OnPath("Xvfb") || !e2e::OnPath("xdotool")) GTEST_SKIP() << "needs Xvfb and xdotool";
  if (QGuiApplication::platformName() != "xcb") {
    const EnvKept display("DISPLAY"), platform("QT_QPA_PLATFORM");
    e2e::XServer x;
    ASSERT_TRUE(x.ok());
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    std::string out;
    const int rc = e2e::Run({"/proc/self/exe", "--gtest_filter=QtKeyboardTest.LocksFollowTheXIndicators"}, &out);
    EXPECT_EQ(rc, 0) << out;
    EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    return;
  }
  plat::InstallQtKeyboard();
  plat::KeyboardState& k = plat::Keyboard();
  struct Lock {
    const char* key;
    std::function<bool()> on;
  } locks[] = {{"Caps_Lock", k.capsLock}, {"Num_Lock", k.numLock}};
  for (const Lock& l : locks) {
    bool before = l.on();
    std::system((std::string("xdotool key ") + l.key).c_str());
    EXPECT_TRUE(testsupport::RunUntil([&] { return l.on() != before; })) << l.key;
    std::system((std::string("xdotool key ") + l.key).c_str());
    EXPECT_TRUE(testsupport::RunUntil([&] { return l.on() == before; })) << l.key;
  }
  for (const char* shift : {"Shift_L", "Shift_R"}) {
    std::system((std::string("xdotool keydown ") + shift).c_str());
    EXPECT_TRUE(testsupport::RunUntil([&] { return k.shiftLeft() && k.shiftRight(); })) << shift;
    std::system((std::string("xdotool keyup ") + shift).c_str());
    EXPECT_TRUE(testsupport::RunUntil([&] { return !k.shiftLeft() && !k.shiftRight(); })) << shift;
  }
  k = plat::KeyboardState{};
}

}  // namespace
