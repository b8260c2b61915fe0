// The window tests' fixture: the shared fixture plus one application object for the whole run, the
// interface's own globals reset, and a sound player that records every call instead of playing.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "support/fixture.h"

class QObject;
class QWidget;
class TApplication;
class TFormBingo;
struct TDG;

namespace uitest {

TApplication& App();

struct TPlayed {
  std::string path;
  std::uint32_t flags;
  bool operator==(const TPlayed&) const = default;
};

// Keys as typed into w, through the form's key handling: '\r' Enter, '\b' Backspace, 27 Esc, '\t'
// Tab; every other character as itself, pressed and released (a space ticks a check box).
void TypeKeys(QWidget* w, const std::string& keys);

// Where two day records differ, one "offset: got want" per byte; empty when they are the same.
std::string DayDiff(const TDG& got, const TDG& want);

// Runs open() (which shows a modal dialog) and, once the dialog is up, act(dialog); the dialog's
// object name, or "" when none came up.
std::string WithModal(const std::function<void()>& open, const std::function<void(QWidget*)>& act);

// While it lives, the ticks of the window's own timers (the main and serial timers, the ticket
// window's) are held back: they stay active, but only a test makes them tick, by their timeout
// signal or their tick routines, so no tick falls into a test by the clock, however slow the
// machine. Installed by every window test.
class TimerHold {
 public:
  TimerHold();
  ~TimerHold();
  TimerHold(const TimerHold&) = delete;
  TimerHold& operator=(const TimerHold&) = delete;

 private:
  std::unique_ptr<QObject> filter_;
};

class UiTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // For the tests of what the timers do on their own: from now on they tick by the clock.
  void LetTimersRun() { hold_.reset(); }
  // Creates the main window (its creation runs the program's start on the temporary root).
  TFormBingo& Form();
  // Destroys it (the stop sequence).
  void CloseForm();
  // Contents of the daily log and the application log so far.
  std::string DailyLog() const;
  std::string AppLog() const;

  std::unique_ptr<TFormBingo> form_;
  std::vector<TPlayed> played_;  // every call of the platform sound function, in order

 private:
  std::unique_ptr<TimerHold> hold_;
};

}  // namespace uitest
