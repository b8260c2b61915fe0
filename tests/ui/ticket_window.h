// Helpers for tests of the ticket window: a ticket in the printed form, and a way to act on the
// window while it is shown modally (from inside its own event loop).
#pragma once
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "draw/draw_globals.h"
#include "platform/qt/qt_text.h"
#include "ui/form_tk.h"

namespace uitest {

// Row 1 at columns 1, 2, 3, 5, 9; row 2 at 1, 3, 4, 7, 8; row 3 at 2, 5, 6, 8, 9.
inline constexpr std::uint8_t kFormTicket[15] = {9, 10, 27, 41, 89, 8, 22, 36, 63, 79, 11, 49, 54, 70, 90};
inline void PutFormTicket(int t) {
  for (int i = 0; i < 15; ++i) BazaTik->Tiket[t].Num[i] = kFormTicket[i];
}

// The ticket window shown now, nullptr when none is.
inline TFormTK* ShownTicketWindow() {
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* tk = dynamic_cast<TFormTK*>(w); tk && tk->isVisible()) return tk;
  return nullptr;
}

// Runs act on the ticket window once it is shown, from inside its modal loop; the window is then
// left to act. The driver lives as long as what it returns: one that saw no window never acts on
// a window of a later case or test.
[[nodiscard]] inline std::unique_ptr<QTimer> OnTicketWindow(std::function<void(TFormTK&)> act) {
  auto poll = std::make_unique<QTimer>();
  QTimer* t = poll.get();
  QObject::connect(t, &QTimer::timeout, [t, act] {
    if (TFormTK* tk = ShownTicketWindow()) {
      t->stop();
      act(*tk);
    }
  });
  t->start(1);
  return poll;
}

// Ticks until the window closes itself; the ticks it took.
inline int TickToTheEnd(TFormTK& tk, int most = 1000) {
  int n = 0;
  while (tk.isVisible() && n < most) {
    tk.TimerTkProveraTimer();
    ++n;
  }
  return n;
}

// While what it returns lives, every ticket window shown is ticked to its end, as its own timer
// would do it, without the clock.
[[nodiscard]] inline std::unique_ptr<QTimer> TicketWindowsRunOut() {
  auto poll = std::make_unique<QTimer>();
  QObject::connect(poll.get(), &QTimer::timeout, [] {
    if (TFormTK* tk = ShownTicketWindow()) TickToTheEnd(*tk);
  });
  poll->start(1);
  return poll;
}

// Text, background and text colour of a label of the window, as "text|RRGGBB|RRGGBB".
inline std::string Look(const QWidget& w, const char* name) {
  auto* l = w.findChild<QLabel*>(QString::fromLatin1(name));
  if (!l) return "<none>";
  const QPalette& p = l->palette();
  return plat::FromQt(l->text()) + "|" + plat::FromQt(p.color(QPalette::Window).name().mid(1).toUpper()) + "|" +
         plat::FromQt(p.color(QPalette::WindowText).name().mid(1).toUpper());
}

}  // namespace uitest
