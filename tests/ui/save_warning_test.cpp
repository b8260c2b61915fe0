// The day file that cannot be saved, as the operator sees it: one error box for each run of failed
// saves and the warning on the main window until a save succeeds.
#include "ui/save_warning.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <filesystem>

#include "day/day_files.h"
#include "day/day_globals.h"
#include "platform/file_io.h"
#include "support/failing_disk.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

constexpr char kWarning[] = "DAN NIJE SNIMLJEN!\nNeuspesno snimanje fajla : C:\\ZR\\Bingo\\Arh\\Dg\\261219G0.DG";

class SaveWarningTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Form();
    boxes_.Clear();
    dg_ = Host("C:\\ZR\\Bingo\\Arh\\Dg");
  }
  QLabel* Warning() { return Form().C<QLabel>(cSaveWarning_Label); }
  std::string Shown() { return Warning()->isHidden() ? std::string() : Warning()->text().toStdString(); }
  // A change of the day, recalculated and saved by the next main-timer tick.
  void Change() {
    DG->ImaPromene = 1;
    Form().acSettings_MainTimer_OnTimerExecute();
  }
  Strings Boxes() const {
    Strings r;
    for (const auto& b : boxes_.shown) r.push_back(b.text);
    return r;
  }
  void ReplaceDayFolderByAFile() {
    fs::remove_all(dg_);
    plat::WriteText("C:\\ZR\\Bingo\\Arh\\Dg", "not a folder");
  }
  void MendDayFolder() {
    fs::remove(dg_);
    fs::create_directory(dg_);
  }
  std::string dg_;
};

TEST_F(SaveWarningTest, OneBoxForEachRunOfFailuresAndTheWarningUntilASaveSucceeds) {
  Change();
  EXPECT_EQ(Shown(), "");
  ReplaceDayFolderByAFile();
  for (int i = 0; i < 3; ++i) {
    Change();
    Form().acSettings_MainTimer_OnTimerExecute();  // ticks without a change keep it too
  }
  EXPECT_EQ(Boxes(), Strings{kWarning});
  EXPECT_EQ(boxes_.shown[0].title, "Error");
  EXPECT_EQ(Shown(), kWarning);
  MendDayFolder();
  Change();  // retried at the next recalculation
  EXPECT_EQ(Shown(), "");
  EXPECT_TRUE(plat::FileExists(DayFilePath()));
  EXPECT_EQ(Boxes().size(), 1u);
  ReplaceDayFolderByAFile();  // a new run of failures is told again
  Change();
  EXPECT_EQ(Boxes(), (Strings{kWarning, kWarning}));
}

TEST_F(SaveWarningTest, ABallThatCannotBeSavedIsToldAtOnce) {
  DG->KoloTek.Kat[Kat_PRO] = 18;
  testsupport::DiskFull("/Arh/Dg/");
  Form().KUG_Edit()->setText("17");
  Form().BallFieldEnter();
  EXPECT_EQ(DG->Izv[17], 1);  // the hall goes on with the ball
  EXPECT_EQ(Boxes(), Strings{kWarning});
  EXPECT_EQ(Shown(), kWarning);
}

}  // namespace
