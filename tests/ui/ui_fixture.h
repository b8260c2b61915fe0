// The window tests' fixture: the shared fixture plus one application object for the whole run, the
// interface's own globals reset, and a sound player that records every call instead of playing.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/fixture.h"

class TApplication;
class TFormBingo;

namespace uitest {

TApplication& App();

struct TPlayed {
  std::string path;
  std::uint32_t flags;
  bool operator==(const TPlayed&) const = default;
};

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
  std::vector<TPlayed> played_;  // every call of the platform sound function, in order
};

}  // namespace uitest
