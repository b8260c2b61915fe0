// The end of the session as Linux tells it: SIGTERM (a system shut-down, a service manager) and
// SIGHUP (the terminal or the desktop session gone) stand for the Windows session end. The signal
// handler only writes a byte into a pipe; the window's thread reads it through a socket notifier
// and runs the program's own ending there, between two events, never inside a handler.
#pragma once
#include <functional>

namespace plat {

// Installs the handlers for SIGTERM and SIGHUP; onEnd runs in the thread of the event loop after a
// signal (signals close together may run it once). Needs the application object.
void InstallSessionEnd(std::function<void()> onEnd);
// True once a session-end signal has been received.
bool SessionEndRequested();

}  // namespace plat
