// The keyboard queries on Qt: shift from Qt's modifiers (it cannot tell left from right, so both
// answer the same), Caps Lock and Num Lock from the X keyboard indicators (libX11's XKB) where X
// is there.
#pragma once

struct _XDisplay;  // Xlib's Display

namespace plat {

// Fills plat::Keyboard(); needs the QGuiApplication.
void InstallQtKeyboard();

// The named XKB indicator ("Caps Lock", "Num Lock") of display is lit; false without a display
// or such an indicator.
bool XIndicatorOn(_XDisplay* display, const char* name);

}  // namespace plat
