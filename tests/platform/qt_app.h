// One QApplication for the Qt tests of this folder (offscreen in the test runs).
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <functional>

namespace platformtest {

inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "test_platform";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
  return *app;
}

// Runs the event loop until done() holds or ms pass; true when it held.
inline bool RunUntil(const std::function<bool()>& done, int ms = 5000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace platformtest
