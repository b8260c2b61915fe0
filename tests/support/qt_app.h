// One QApplication for the Qt tests (offscreen in the test runs), and running its event loop.
#pragma once
#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>
#include <memory>

#include "support/wait.h"

namespace testsupport {

inline QApplication& QtApp() {
  static int argc = 1;
  static char name[] = "tivarro_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = qApp ? static_cast<QApplication*>(qApp) : new QApplication(argc, argv);
  return *app;
}

// Runs the event loop until done() holds or ms pass; true when it held. The limit only bounds a
// failure, so it is generous by default.
inline bool RunUntil(const std::function<bool()>& done, int ms = static_cast<int>(kPatience.count())) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// Acts once on the modal widget of type W, from a timer, after seeing it up on ticks timer
// ticks: reaching act shows that timers keep firing under the modal loop.
template <class W>
void WhenModal(std::function<void(W*)> act, int ticks = 1) {
  auto* timer = new QTimer;
  auto seen = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [timer, act, ticks, seen] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w || ++*seen < ticks) return;
    timer->stop();
    timer->deleteLater();
    act(w);
  });
  timer->start(10);
}

}  // namespace testsupport
