#include "ui/tivarro_application.h"

#include <QDialog>
#include <QFont>
#include <QKeyEvent>
#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <exception>

#include "platform/boxes.h"
#include "ui/form_bingo.h"
#include "ui/program_run.h"
#include "ui/ui_globals.h"

namespace {

bool CanTakeKeyboard(const QWidget* w) { return w && w->isVisible(); }

// The window with the keyboard is being hidden: the one beneath takes it.
void GiveKeyboardOnFrom(const QWidget* hidden) {
  QPointer<QWidget> parent = hidden->parentWidget() ? hidden->parentWidget()->window() : nullptr;
  // Out of the hide: the modal loop that showed it has ended, or the next box is up, by then.
  QTimer::singleShot(0, qApp, [parent] {
    const QWindow* focus = QGuiApplication::focusWindow();
    if (focus && focus->isVisible()) return;  // a window manager or Qt gave it already
    QWidget* next = QApplication::activeModalWidget();
    if (!CanTakeKeyboard(next)) next = parent;
    if (!CanTakeKeyboard(next)) next = FormBingo;
    if (CanTakeKeyboard(next)) next->activateWindow();
  });
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
  QFont f(cApp_FontFamily);
  f.setPixelSize(cApp_FontPixels);
  setFont(f);
}

bool TApplication::notify(QObject* receiver, QEvent* event) {
  if (event->type() == QEvent::Hide && receiver->isWidgetType()) {
    const auto* w = static_cast<const QWidget*>(receiver);
    if (w->isWindow() && w->windowHandle() && w->windowHandle() == QGuiApplication::focusWindow())
      GiveKeyboardOnFrom(w);
  }
  // Alt+F4 closes the window with the keyboard, as the system makes it on the hall PC; without a
  // window manager nothing else would take the key. A dialog closes as by its close box, the main
  // window through its close question (a window manager that takes the key closes them the same way).
  if (event->type() == QEvent::KeyPress && receiver->isWidgetType()) {
    const auto* k = static_cast<const QKeyEvent*>(event);
    QWidget* window = static_cast<QWidget*>(receiver)->window();
    if (k->key() == Qt::Key_F4 && k->modifiers() == Qt::AltModifier &&
        (qobject_cast<QDialog*>(window) || qobject_cast<QMainWindow*>(window))) {
      window->close();
      return true;
    }
  }
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    ShowException(e.what());
  } catch (...) {
    ShowException("Unknown exception");
  }
  return false;
}

void ShowException(const char* what) {
  plat::BoxRequest req;
  req.title = cApp_Title;
  req.text = what;
  req.icon = plat::BoxIcon::Error;
  plat::CurrentBoxes().Message(req);
}
