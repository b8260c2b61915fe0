// The keyboard queries on Qt: shift from Qt's modifiers (it cannot tell left from right, so both
// answer the same), Caps Lock and Num Lock from the X keyboard indicators where X is there.
#pragma once

namespace plat {

// Fills plat::Keyboard(); needs the QGuiApplication.
void InstallQtKeyboard();

}  // namespace plat
