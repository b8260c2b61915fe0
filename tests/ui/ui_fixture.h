// The window tests' fixture: the shared fixture plus one application object for the whole run and
// the interface's own globals reset.
#pragma once
#include <memory>

#include "support/fixture.h"

class TApplication;
class TFormBingo;

namespace uitest {

TApplication& App();

class UiTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Creates the main window (its creation runs the program's start on the temporary root).
  TFormBingo& Form();
  // Destroys it (the stop sequence).
  void CloseForm();
  // Contents of the daily log and the application log so far.
  std::string DailyLog() const;
  std::string AppLog() const;

  std::unique_ptr<TFormBingo> form_;
};

}  // namespace uitest
