// The main timer's tick: recalculation on the refresh flag, the blink phase, the new-day flag.
#include "ui/main_timer.h"

#include <QAction>
#include <QTimer>
#include <algorithm>

#include <filesystem>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "platform/file_faults.h"
#include "platform/win_path.h"
#include "ui/form_bingo.h"
#include "voice/voice_globals.h"
#include "ui_fixture.h"

namespace {

using MainTimerTest = uitest::UiTest;

TEST_F(MainTimerTest, TickCounterWrapsAndBlinkAlternates) {
  nMainTimer_Tick = 997;
  const int ticks[] = {998, 999, 0, 1};
  const bool blink[] = {true, false, true, false};
  for (int i = 0; i < 4; ++i) {
    AdvanceTick();
    EXPECT_EQ(nMainTimer_Tick, ticks[i]);
    EXPECT_EQ(Blink, blink[i]);
  }
}

TEST_F(MainTimerTest, NewDayFlagClearsOnceTheDayIsUnderWay) {
  struct Case {
    std::uint8_t kolo, brLop;
    std::uint8_t after;
  };
  for (const Case& c : {Case{1, 0, 1}, Case{1, 1, 0}, Case{2, 0, 0}, Case{0, 0, 1}}) {
    DG->Kolo = c.kolo;
    DG->BrLop = c.brLop;
    DG->bNoviDan = 1;
    ClearNewDayFlag();
    EXPECT_EQ(DG->bNoviDan, c.after) << int(c.kolo) << "/" << int(c.brLop);
  }
}

TEST_F(MainTimerTest, FirstTickRecalculatesAndClearsTheFlag) {
  TFormBingo& f = Form();
  EXPECT_EQ(DG->ImaPromene, 1);  // left set by the creation
  f.acSettings_MainTimer_OnTimerExecute();
  EXPECT_EQ(DG->ImaPromene, 0);
  EXPECT_EQ(nMainTimer_Tick, 1);
}

// The day file and CfgC2.cfg are replaced by the recalculation of a tick that finds the refresh
// flag set, once; a tick without the flag saves nothing.
TEST_F(MainTimerTest, OnlyATickThatFindsTheFlagSavesAndOnlyOnce) {
  TFormBingo& f = Form();
  namespace fs = std::filesystem;
  const std::string day = fs::path(plat::HostPath(DayFilePath())).filename();
  const std::string cfg = fs::path(plat::HostPath(File_CfgC2)).filename();
  std::vector<std::string> saved;  // the names replaced, in order
  plat::FileFaultPlan plan;
  plan.changes = plat::kFileRename;
  plan.made = [&](unsigned, const std::string& host) { saved.push_back(fs::path(host).filename()); };
  plat::SetFileFaults(plan);
  auto savesOf = [&](const std::string& name) { return std::count(saved.begin(), saved.end(), name); };

  f.acSettings_MainTimer_OnTimerExecute();  // the creation left the flag set
  EXPECT_EQ(savesOf(day), 1);
  EXPECT_EQ(savesOf(cfg), 1);
  saved.clear();
  f.acSettings_MainTimer_OnTimerExecute();
  f.acSettings_MainTimer_OnTimerExecute();
  EXPECT_EQ(saved, std::vector<std::string>{});

  f.ActionList().Action("acCena_b25cent")->trigger();  // a command sets the flag; nothing saved yet
  EXPECT_EQ(saved, std::vector<std::string>{});
  f.acSettings_MainTimer_OnTimerExecute();
  f.acSettings_MainTimer_OnTimerExecute();
  EXPECT_EQ(savesOf(day), 1);
  EXPECT_EQ(savesOf(cfg), 1);
  EXPECT_EQ(DG->ImaPromene, 0);
  plat::ResetFileFaults();
}

// The update of the actions on the window's menu: a game outside the menu's twelve (12 to 14)
// leaves the mark on the game checked before; the 25-cent switch follows its field.
TEST_F(MainTimerTest, MenuMarksFollowTheStateAndAGameOutsideTheMenuLeavesTheLastMark) {
  TFormBingo& f = Form();
  auto checked = [&](const std::string& a) { return f.ActionList().Action(a)->isChecked(); };
  auto checkedGames = [&] {
    std::vector<int> on;
    for (int i = 0; i <= 11; ++i)
      if (checked("acVI_" + std::string(i < 10 ? "0" : "") + std::to_string(i))) on.push_back(i);
    return on;
  };
  struct Case {
    std::uint8_t game;
    std::int32_t cent25;
    std::vector<int> games;  // the checked members of the game menu
    bool cent;
  };
  const Case cases[] = {
      {3, 25, {8}, true}, {12, 1, {8}, false}, {0, 0, {11}, false}, {14, 26, {11}, true}, {11, 1, {0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.game));
    DG->KoloTek.VI = c.game;
    CFG.Cent25 = c.cent25;
    f.ActionListUpdate();
    EXPECT_EQ(checkedGames(), c.games);
    EXPECT_EQ(checked("acCena_b25cent"), c.cent);
  }
}

TEST_F(MainTimerTest, EnableCommandFlipsTheTimer) {
  TFormBingo& f = Form();
  f.ActionList().Action("acSettings_MainTimer_Enable")->trigger();
  EXPECT_FALSE(f.MainTimer()->isActive());
  f.ActionListUpdate();
  EXPECT_FALSE(f.ActionList().Action("acSettings_MainTimer_Enable")->isChecked());
  f.ActionList().Action("acSettings_MainTimer_Enable")->trigger();
  EXPECT_TRUE(f.MainTimer()->isActive());
}

}  // namespace
