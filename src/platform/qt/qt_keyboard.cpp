#include "platform/qt/qt_keyboard.h"

#include <QGuiApplication>

#include "platform/keyboard.h"

// Last: the X headers define macros (None, Bool, Status) that Qt's headers would trip over.
#include <X11/XKBlib.h>

namespace plat {
namespace {

// The X display of Qt's X platform plugin; none on other platforms (offscreen, Wayland), where the
// lamps are off.
Display* XDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

bool ShiftHeld() { return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0; }

}  // namespace

bool XIndicatorOn(Display* display, const char* name) {
  if (!display) return false;
  const Atom atom = XInternAtom(display, name, True);
  int state = 0;
  return atom != 0 && XkbGetNamedIndicator(display, atom, nullptr, &state, nullptr, nullptr) && state;
}

void InstallQtKeyboard() {
  KeyboardState& k = Keyboard();
  k.shiftLeft = ShiftHeld;
  k.shiftRight = ShiftHeld;
  k.capsLock = [] { return XIndicatorOn(XDisplay(), "Caps Lock"); };
  k.numLock = [] { return XIndicatorOn(XDisplay(), "Num Lock"); };
}

}  // namespace plat
