#include "platform/qt/qt_keyboard.h"

#include <dlfcn.h>

#include <QGuiApplication>

#include "platform/keyboard.h"

namespace plat {
namespace {

// libX11 comes with Qt's X platform plugin; it is looked up in the running process rather than
// linked, so other platforms (offscreen, Wayland) simply answer "off".
using XInternAtomFn = unsigned long (*)(void* display, const char* name, int onlyIfExists);
using XkbGetNamedIndicatorFn = int (*)(void* display, unsigned long name, int* index, int* state, void* map,
                                       int* real);

void* XDisplay() {
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->display() : nullptr;
}

bool IndicatorOn(const char* name) {
  void* display = XDisplay();
  if (!display) return false;
  static auto internAtom = reinterpret_cast<XInternAtomFn>(dlsym(RTLD_DEFAULT, "XInternAtom"));
  static auto namedIndicator = reinterpret_cast<XkbGetNamedIndicatorFn>(dlsym(RTLD_DEFAULT, "XkbGetNamedIndicator"));
  if (!internAtom || !namedIndicator) return false;
  unsigned long atom = internAtom(display, name, 1);
  int state = 0;
  return atom != 0 && namedIndicator(display, atom, nullptr, &state, nullptr, nullptr) && state;
}

bool ShiftHeld() { return (QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0; }

}  // namespace

void InstallQtKeyboard() {
  KeyboardState& k = Keyboard();
  k.shiftLeft = ShiftHeld;
  k.shiftRight = ShiftHeld;
  k.capsLock = [] { return IndicatorOn("Caps Lock"); };
  k.numLock = [] { return IndicatorOn("Num Lock"); };
}

}  // namespace plat
