/*
 * Runs window tests inside one application object shared by the whole process. SetUp gives each
 * test reset globals, holds back three named timers so that a test makes their ticks by hand, and
 * records sounds in played_ instead of playing them. The main form is built on first request and
 * is the first thing TearDown destroys. The free helpers send keys, act on a modal dialog from
 * inside its own event loop, and compare day records byte by byte.
 */
#include "ui_fixture.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "day/day_record.h"
#include "platform/sound.h"
#include "ui/form_bingo.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"

namespace uitest {

namespace {
// A file that cannot be opened reads as an empty string.
std::string ReadAll(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

std::string LogsEndingIn(const std::string& root, const std::string& suffix) {
  std::string all;
  for (const auto& e : std::filesystem::recursive_directory_iterator(root)) {
    const std::string name = e.path().filename().string();
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
      all += ReadAll(e.path());
  }
  return all;
}
}  // namespace

void TypeKeys(QWidget* w, const std::string& keys) {
  for (char ch : keys) {
    int key = ch;
    QString text{QChar(ch)};
    switch (ch) {
      case '\r':
        key = Qt::Key_Return;
        text.clear();
        break;
      case '\b':
        key = Qt::Key_Backspace;
        break;
      case 27:
        key = Qt::Key_Escape;
        text.clear();
        break;
      case '\t':
        key = Qt::Key_Tab;
        break;
      default:
        // Qt's letter codes are the capitals' ASCII values: 'b' (98) becomes 66, Key_B, while the
        // text stays "b".
        if (ch >= 'a' && ch <= 'z') key = ch - 'a' + 'A';
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
  }
}

// One line per differing byte, as "offset: got want" in decimal; equal records give an empty
// string. Padding bytes count too.
std::string DayDiff(const TDG& got, const TDG& want) {
  const auto* g = reinterpret_cast<const unsigned char*>(&got);
  const auto* w = reinterpret_cast<const unsigned char*>(&want);
  std::string out;
  for (std::size_t i = 0; i < sizeof(TDG); ++i)
    if (g[i] != w[i]) out += std::to_string(i) + ": " + std::to_string(g[i]) + " " + std::to_string(w[i]) + "\n";
  return out;
}

// open() is expected to block in the dialog's event loop, where the probe fires once and runs act.
// An empty result can mean that no modal window was up at that moment.
std::string WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act) {
  std::string seen;
  QTimer probe;  // local, so it can never fire into a later test
  probe.setSingleShot(true);
  QObject::connect(&probe, &QTimer::timeout, [&] {
    QWidget* d = QApplication::activeModalWidget();
    if (!d) return;
    seen = d->objectName().toStdString();
    act(d);
  });
  probe.start(0);
  QTimer failSafe;  // a dialog act() left open would hold the test for ever
  failSafe.setSingleShot(true);
  QObject::connect(&failSafe, &QTimer::timeout, [] {
    if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
  });
  failSafe.start(10000);
  open();
  return seen;
}

namespace {
// Returning true keeps the event from the QTimer, so its timeout is never emitted; timers with
// other names, such as WithModal's, still run.
class TimerTickFilter : public QObject {
 protected:
  bool eventFilter(QObject* obj, QEvent* e) override {
    if (e->type() != QEvent::Timer) return false;
    auto* t = qobject_cast<QTimer*>(obj);
    if (!t) return false;
    const QString name = t->objectName();
    return name == "MainTimer" || name == "ComPort_Timer1" || name == "TimerTkProvera";
  }
};
}  // namespace

TimerHold::TimerHold() : filter_(std::make_unique<TimerTickFilter>()) { qApp->installEventFilter(filter_.get()); }
TimerHold::~TimerHold() { qApp->removeEventFilter(filter_.get()); }

TApplication& App() {
  // QApplication keeps referring to argc and argv, so they must outlive this call.
  static int argc = 1;
  static char name[] = "tivarro";
  static char* argv[] = {name, nullptr};
  static TApplication* app = new TApplication(argc, argv);
  return *app;
}

void UiTest::SetUp() {
  App();
  TivarroTest::SetUp();
  MakeInstallFolders();
  ResetUiGlobals();
  hold_ = std::make_unique<TimerHold>();
  plat::SetSoundPlayer([this](const std::string& path, std::uint32_t flags) {
    played_.push_back({path, flags});
    return true;
  });
}

void UiTest::TearDown() {
  // The form goes while the timers are still held and the globals not yet reset.
  form_.reset();
  hold_.reset();
  plat::SetSoundPlayer({});
  ResetUiGlobals();
  TivarroTest::TearDown();
}

TFormBingo& UiTest::Form() {
  if (!form_) form_ = std::make_unique<TFormBingo>();
  return *form_;
}

void UiTest::CloseForm() { form_.reset(); }

// The match is case-sensitive, so ".Txt" leaves out LogApp.txt.
std::string UiTest::DailyLog() const { return LogsEndingIn(root_, ".Txt"); }
std::string UiTest::AppLog() const { return LogsEndingIn(root_, "LogApp.txt"); }

}  // namespace uitest
