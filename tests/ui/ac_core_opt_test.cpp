// The option switches of the Opcije and Cena menus through the main window's actions: the field
// each changes, its daily-log line, the refresh flag, the check marks and the refused answers.
#include "ui/ac_core_opt.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <sstream>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "link/protocol_file.h"
#include "platform/file_io.h"
#include "ui/form_bingo.h"
#include "refresh_fixture.h"

namespace {

using Strings = std::vector<std::string>;
using Input = plat::ScriptedBoxes::InputAnswer;

// Adds a cursor into the daily log to the base fixture, so a test can check exactly which lines a
// command wrote. The usual order is Run, then NewLines. Lines of a Run that are not taken stay
// pending and turn up in the next NewLines.
class AcCoreOptTest : public uitest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Whatever the base set-up has already logged counts as seen, so the first NewLines returns
    // only lines written by the test's own commands.
    seen_ = Lines().size();
  }
  // The command, then the check marks brought up to date.
  void Run(const char* action) {
    CommandTest::Run(action);
    f_->ActionListUpdate();
  }
  // The daily log's line texts after their "hh:nn:ss> " time.
  Strings Lines() const { return testsupport::LogTexts(DailyLog()); }
  // Reads the whole log again, returns the lines from seen_ on and moves seen_ to the end: with 3
  // seen and 4 in the log it returns the fourth. A second call with no command in between returns
  // an empty list. The log may only grow during a test, since seen_ is used as an offset into the
  // new list.
  Strings NewLines() {
    const Strings all = Lines();
    Strings r(all.begin() + static_cast<std::ptrdiff_t>(seen_), all.end());
    seen_ = all.size();
    return r;
  }
  std::size_t seen_ = 0;
};

// Runs each switch twice, so both directions are checked whatever the starting value, and a field
// that began at 0 or 1 ends as it began.
TEST_F(AcCoreOptTest, FlipSwitchesLogRefreshAndCheck) {
  struct Case {
    const char* action;
    // Points at the live setting, so the same row gives the value before the command and the one
    // after it.
    std::uint8_t* field;
    const char* label;
    bool refresh;
  };
  const Case cases[] = {
      // Every recalculation clears ShowLast again: this one switch leaves the flag alone.
      {"acOpcije_PrikazINFOTBL_bInfoZadrzi", &CFG.ShowLast, "Alt-Z - ShowLast On/Off = ", false},
      {"acOpcije_PrikazINFOTBL_bInfoZadrziLop0", &CFG.ShowLastLop0, "ShowLast LOP0 On/Off = ", true},
      {"acOpcije_PrikazINFOTBL_bHide_Cen", &CFG.Hide_Cen, "Hide_Cen = ", true},
      {"acOpcije_PrikazINFOTBL_bHide_Pro", &CFG.Hide_Pro, "Hide_Pro = ", true},
      {"acOpcije_PrikazINFOTBL_bFxPro", &CFG.ProHide, "ProHide = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoLastJP", &CFG.ShowLastJP1, "ShowLastJP1 = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoSupLIN", &CFG.ShowSumSPL, "ShowSumSPL = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoSupBIN", &CFG.ShowSumSPB, "ShowSumSPB = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoJPoba", &CFG.Show_SPB_oba, "Show SPB_oba On/Off = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_RLM", &CFG.Info_RLM, "Info_RLM = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SPY", &CFG.Panel_SPY, "Panel_SPY = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SUM", &CFG.Info_Sum, "Info_Sum = ", true},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_Sum2", &CFG.Info_Sum2, "Info_Sum2 = ", true},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk", &CFG.AutoChk, "AutoChk = ", true},
      {"acOpcije_PrikazINFOGRAF_Grafika_AutoChk2", &CFG.AutoChk2, "AutoChk2 = ", true},
      {"acOpcije_Sistem_Protokol_Batch", &CFG.BATCH, "BATCH = ", true},
      {"acOpcije_Sistem_J3", &CFG.cJ3, "cJ3 = ", true},
      {"acOpcije_Sistem_J3neSup", &CFG.cJ3_SUP_Ne, "cJ3_SUP_Ne = ", true},
      {"acOpcije_Sistem_CG", &DG->bSistem_CG, "bSistem_CG = ", true},
      {"acOpcije_Sistem_CIF_Only", &CFG.bSistem_Show_CIF_Only, "bSistem_Show_CIF_Only = ", true},
      {"acCena_bEuro", &CFG.EuroCent, "EuroCent = ", true},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {
      // Cleared before each command: a 1 left by the previous one would hide a switch that fails
      // to raise the flag.
      DG->ImaPromene = 0;
      // Worked out before the command runs: 0 becomes 1 and any other value becomes 0.
      const int want = *c.field == 0 ? 1 : 0;
      Run(c.action);
      EXPECT_EQ(*c.field, want) << c.action;
      // The whole list is compared, so a second line or a missing one fails too. BATCH going from
      // 0 to 1 must log just "BATCH = 1".
      EXPECT_EQ(NewLines(), Strings{c.label + std::to_string(want)}) << c.action;
      EXPECT_EQ(DG->ImaPromene, c.refresh ? 1 : 0) << c.action;
      EXPECT_EQ(Checked(c.action), want == 1) << c.action;
    }
  }
  // A byte an edited file left at 2 is switched off, not turned into 255.
  CFG.bSistem_Show_CIF_Only = 2;
  // A flip computed as 1 - 2 would wrap in the unsigned byte; testing for zero turns every nonzero
  // value into 0.
  Run("acOpcije_Sistem_CIF_Only");
  EXPECT_EQ(CFG.bSistem_Show_CIF_Only, 0);
  // Checked once at the end, this covers all the switches above: none of them opens a box.
  EXPECT_TRUE(boxes_.shown.empty());
}

TEST_F(AcCoreOptTest, FrameSwitchesShowAndHideAtOnce) {
  // A child widget reports isVisible() as false while its window is hidden, so without this the
  // frames could never be seen as shown.
  f_->show();
  CFG.bSistem_Show_CIF_Only = 0;
  struct Case {
    const char* action;
    const char* widget;
    std::uint8_t* field;
  };
  const Case cases[] = {
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SUM", "Form_Frame_Kasa", &CFG.Info_Sum},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_RLM", "TableRLT_GroupBox", &CFG.Info_RLM},
      {"acOpcije_PrikazINFOTBL_bInfoTbl_SPY", "Panel_SPY", &CFG.Panel_SPY},
  };
  for (const Case& c : cases) {
    QWidget* w = f_->C(c.widget);
    ASSERT_NE(w, nullptr) << c.widget;
    // Two rounds cover both the shown and the hidden state. The widget is compared with the field
    // itself, so the starting value does not matter; that the field really flips is checked for
    // these same three actions in FlipSwitchesLogRefreshAndCheck.
    for (int round = 0; round < 2; ++round) {
      Run(c.action);
      EXPECT_EQ(w->isVisible(), *c.field != 0) << c.action;
    }
  }
}

TEST_F(AcCoreOptTest, RadioGroupsTakeTheTag) {
  // Selects the entry of IgreTek that the TkTb and Deli commands write to, which is why their rows
  // point at IgreTek[3].
  DG->KoloTek.VI = 3;
  struct Case {
    const char* action;
    std::uint8_t* field;
    int want;
    const char* line;
  };
  // The order of the rows matters: each _Change row starts from the value set by the row before
  // it, so ProtoklBlink goes from 9 to 0 and CDC from 2 to 0.
  const Case cases[] = {
      {"acOpcije_Sistem_Sys_Blink_9", &CFG.ProtoklBlink, 9, "ProtoklBlink = 9"},
      {"acOpcije_Sistem_Sys_Blink_Change", &CFG.ProtoklBlink, 0, "ProtoklBlink = 0"},
      {"acCena_TkTbUnos_1", &CFG.TkTbUnos, 1, "TkTb UNOS = 1"},
      {"acCena_TkTb_1", &DG->IgreTek[3].TkTb, 1, "TkTb PRIKAZ = 1"},
      {"acCena_Deli_2", &DG->IgreTek[3].Deli, 2, "CEN DEC = 2"},
      {"acCena_DecCif_CDC_2", &DG->CDC, 2, "CDC = 2"},
      {"acCena_DecCif_CDC_Change", &DG->CDC, 0, "CDC = 0"},
      {"acCena_ZRZ_Fnd_1", &CFG.ZRZ_FND, 1, "ZRZ_FND = 1"},
  };
  // A copy of the neighbouring entry taken before the commands, to show afterwards that only the
  // selected entry was written.
  const TVIParam other = DG->IgreTek[4];
  for (const Case& c : cases) {
    DG->ImaPromene = 0;
    Run(c.action);
    EXPECT_EQ(*c.field, c.want) << c.action;
    EXPECT_EQ(NewLines(), Strings{c.line}) << c.action;
    EXPECT_EQ(DG->ImaPromene, 1) << c.action;
  }
  EXPECT_TRUE(Checked("acCena_Deli_2"));
  EXPECT_TRUE(Checked("acCena_TkTb_1"));
  // The _Change row left CDC at 0, so the mark must sit on the 0 item although that item's own
  // command was never run.
  EXPECT_TRUE(Checked("acCena_DecCif_CDC_0"));
  EXPECT_EQ(DG->IgreTek[4].Deli, other.Deli);
  EXPECT_EQ(DG->IgreTek[4].TkTb, other.TkTb);

  Run("acOpcije_Sistem_Protokol_9");
  EXPECT_EQ(Protokl_Get(), 9);
  EXPECT_EQ(NewLines(), Strings{"ProtoklT = 9"});
  EXPECT_TRUE(Checked("acOpcije_Sistem_Protokol_9"));
}

TEST_F(AcCoreOptTest, BingoTombolaAndNamesSaveAtOnce) {
  // With the file removed first, the read below can only find what the command itself has saved.
  plat::DeleteFile(File_CfgC2);
  Run("acOpcije_Sistem_BingoTombola_bTombola");
  EXPECT_EQ(CFG.BingoTombola, 1);
  EXPECT_EQ(NewLines(), Strings{"Bingo/Tombola = 1"});
  // A separate record, so the checks look at the saved data and not at CFG in memory.
  TCFG r{};
  ASSERT_TRUE(CFG_Read(r));
  EXPECT_EQ(r.BingoTombola, 1);
  EXPECT_TRUE(Checked("acOpcije_Sistem_BingoTombola_bTombola"));

  Run("acOpcije_Sistem_VIInames_VII_1");
  EXPECT_EQ(CFG.VII, 1);
  EXPECT_EQ(NewLines(), Strings{"VII = 1"});
  ASSERT_TRUE(CFG_Read(r));
  EXPECT_EQ(r.VII, 1);
  // Kept while VII is 1. Further down the field is set back to 1 by hand and VI_Defaults rebuilds
  // the names; getting the same name shows that the VII_1 command had already brought the names in
  // line with the field.
  const std::string name1 = VI_Name(0);
  Run("acOpcije_Sistem_VIInames_VII_0");
  EXPECT_EQ(CFG.VII, 0);
  CFG.VII = 1;
  VI_Defaults();
  EXPECT_EQ(VI_Name(0), name1);
}

TEST_F(AcCoreOptTest, NumberBoxes) {
  CFG.SPL.Limit_LIN = 500;
  Run("acOpcije_SUPFND_Limit_Lin");  // cancelled
  EXPECT_EQ(CFG.SPL.Limit_LIN, 500);
  EXPECT_EQ(DG->ImaPromene, 0);
  // The line carries the result of the box, not the field: -2 for a cancel here and -1 for the
  // "abc" below, while the field keeps its value in both cases.
  EXPECT_EQ(NewLines(), Strings{"CFG.SPL.Limit_LIN = -2"});
  ASSERT_FALSE(boxes_.shown.empty());
  EXPECT_EQ(boxes_.shown.front().title, "Limit za LIN (1000RSD)");
  EXPECT_EQ(boxes_.shown.front().text, "Unesite iznos za LIMIT :");
  // Zero is a valid limit and must be stored, unlike the negative results that mean no number was
  // given.
  boxes_.inputs = {Input{true, "0"}};
  Run("acOpcije_SUPFND_Limit_Lin");
  EXPECT_EQ(CFG.SPL.Limit_LIN, 0);
  EXPECT_EQ(NewLines(), Strings{"CFG.SPL.Limit_LIN = 0"});
  EXPECT_EQ(DG->ImaPromene, 1);  // saved by the next recalculation
  DG->ImaPromene = 0;

  boxes_.Clear();
  boxes_.inputs = {Input{true, "abc"}};
  CFG.G.Wait_Pall = 77;
  Run("acOpcije_PrikazINFOGRAF_Grafika_Traje");
  EXPECT_EQ(CFG.G.Wait_Pall, 77);
  EXPECT_EQ(NewLines(), Strings{"CFG.G.Wait_Pall = -1"});
  EXPECT_EQ(DG->ImaPromene, 0);
  boxes_.Clear();
  boxes_.inputs = {Input{true, "9000"}};
  Run("acOpcije_SUPFND_Limit_SPB");
  EXPECT_EQ(CFG.SPB.Limit_SPB_Fnd_Mn, 9000);
  EXPECT_EQ(NewLines(), Strings{"CFG.SPB.Limit_SPB_Fnd_Mn = 9000"});

  DG->ImaPromene = 0;
  CFG.Hide_RL = 30;
  boxes_.Clear();
  Run("acOpcije_PrikazINFOTBL_InfoRLT");  // cancelled: the field is logged as it is
  EXPECT_EQ(CFG.Hide_RL, 30);
  EXPECT_EQ(NewLines(), Strings{"Hide_RL = 30"});
  // Unlike the limit boxes above, this command raises the refresh flag even when the box is
  // cancelled.
  EXPECT_EQ(DG->ImaPromene, 1);
  boxes_.inputs = {Input{true, "45"}};
  const bool mark = Checked("acOpcije_PrikazINFOTBL_InfoRLT");
  Run("acOpcije_PrikazINFOTBL_InfoRLT");
  EXPECT_EQ(CFG.Hide_RL, 45);
  EXPECT_EQ(NewLines(), Strings{"Hide_RL = 45"});
  // Checkable as the rest of its submenu, with no setting behind its mark: each use flips it.
  EXPECT_NE(Checked("acOpcije_PrikazINFOTBL_InfoRLT"), mark);
}

// The boxes of the test, recording the text each input box offered.
class OfferedTexts : public plat::ScriptedBoxes {
 public:
  Strings offered;
  bool Input(const std::string& caption, const std::string& prompt, std::string& value) override {
    // Must come before the base call: value holds the offered text on entry and is also where the
    // typed answer is returned.
    offered.push_back(value);
    return ScriptedBoxes::Input(caption, prompt, value);
  }
};

// Each number box offers the field's current value cut to its width; an offered value above the
// highest is refused with the box's own error until one in range is typed.
TEST_F(AcCoreOptTest, NumberBoxesOfferTheCurrentValueCut) {
  struct Case {
    const char* action;
    // A function rather than a pointer, because the fields behind the boxes need not share one
    // type.
    std::function<void()> set;  // the current value
    const char* offered;
  };
  // The cut keeps the leading characters: six of 1234567 give 123456, five of 123456 give 12345,
  // and two of 200 give 20. Shorter values, the minus sign of -15 included, are offered whole.
  const Case cases[] = {
      {"acOpcije_SUPFND_Limit_Lin", [] { CFG.SPL.Limit_LIN = 1234567; }, "123456"},
      {"acOpcije_SUPFND_Limit_Bin", [] { CFG.SPB.Limit_BIN = 42; }, "42"},
      {"acOpcije_SUPFND_Limit_SPL", [] { CFG.SPL.Limit_SPL_Fnd_Mn = -15; }, "-15"},
      {"acOpcije_SUPFND_Limit_SPB", [] { CFG.SPB.Limit_SPB_Fnd_Mn = 10000; }, "10000"},
      {"acOpcije_PrikazINFOGRAF_Grafika_Traje", [] { CFG.G.Wait_Pall = 9876543; }, "987654"},
      {"acOpcije_PrikazINFOGRAF_Grafika_Blink", [] { CFG.G.Wait_Blink = 10; }, "10"},
      {"acOpcije_PrikazINFOTBL_InfoRLT", [] { CFG.Hide_RL = 200; }, "20"},
      {"acOpcije_PrikazINFOTBL_InfoRLT_Tk_One", [] { CFG.Hide_RL_TkOne = 123456; }, "12345"},
  };
  OfferedTexts boxes;
  plat::SetBoxes(&boxes);
  // Puts the fixture's boxes back even when an ASSERT leaves the test early. It is declared after
  // the local boxes and so destroyed before them, which means the global pointer never refers to a
  // dead object.
  struct Restore {
    plat::ScriptedBoxes& fixture;
    ~Restore() { plat::SetBoxes(&fixture); }
  } restore{boxes_};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    c.set();
    boxes.Clear();
    // The recorded texts are this class's own addition, so they are emptied separately from the
    // scripted state.
    boxes.offered.clear();
    Run(c.action);  // cancelled
    EXPECT_EQ(boxes.offered, Strings{c.offered});
  }
  // The cut Wait_Pall taken as offered: out of range, refused, asked again.
  boxes.Clear();
  boxes.offered.clear();
  CFG.G.Wait_Pall = 9876543;
  boxes.inputs = {Input{true, "987654"}, Input{true, "2500"}};
  // Drops the lines logged by the cancelled commands of the loop, so the last check sees only this
  // command's line.
  NewLines();
  Run("acOpcije_PrikazINFOGRAF_Grafika_Traje");
  EXPECT_EQ(boxes.offered, (Strings{"987654", "987654"}));
  // The input box, the error and the input box again, which puts the error at index 1.
  ASSERT_EQ(boxes.shown.size(), 3u);
  EXPECT_EQ(boxes.shown[1].text, "Pogresan unos");
  EXPECT_EQ(CFG.G.Wait_Pall, 2500);
  // The refused 987654 leaves no line of its own; only the accepted value is logged.
  EXPECT_EQ(NewLines(), Strings{"CFG.G.Wait_Pall = 2500"});
}

TEST_F(AcCoreOptTest, SingleRankingTicket) {
  ASSERT_NE(BazaTik, nullptr);
  // Marks ticket 120 as sold, which the command requires; 121 is used further down as the unsold
  // one.
  BazaTik->Prodat[120] = 1;
  boxes_.inputs = {Input{true, "120"}};
  Run("acOpcije_PrikazINFOTBL_InfoRLT_Tk_One");
  EXPECT_EQ(CFG.Hide_RL_TkOne, 120);
  EXPECT_EQ(CFG.Hide_RL_TkOne_On, 1);
  EXPECT_EQ(NewLines(), Strings{"Hide_RL TK ONE = 120"});
  EXPECT_EQ(DG->ImaPromene, 1);

  boxes_.Clear();
  Run("acOpcije_PrikazINFOTBL_InfoRLT_Tk_One");  // cancelled: nothing changes
  EXPECT_EQ(CFG.Hide_RL_TkOne, 120);
  EXPECT_EQ(CFG.Hide_RL_TkOne_On, 1);
  EXPECT_EQ(NewLines(), Strings{"Hide_RL TK ONE = 120"});

  boxes_.Clear();
  boxes_.inputs = {Input{true, "121"}};  // not sold
  Run("acOpcije_PrikazINFOTBL_InfoRLT_Tk_One");
  // An unsold number does not keep the earlier choice: both the number and its switch go to 0. The
  // two boxes counted below are the input and the error, so the number is not asked for again.
  EXPECT_EQ(CFG.Hide_RL_TkOne, 0);
  EXPECT_EQ(CFG.Hide_RL_TkOne_On, 0);
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[1].text, "Pogresan unos");

  // Set by hand because the unsold number has just cleared both fields; without this, typing 0
  // would have nothing to switch off.
  CFG.Hide_RL_TkOne = 120;
  CFG.Hide_RL_TkOne_On = 1;
  boxes_.Clear();
  boxes_.inputs = {Input{true, "0"}};  // off without a message
  Run("acOpcije_PrikazINFOTBL_InfoRLT_Tk_One");
  EXPECT_EQ(CFG.Hide_RL_TkOne, 0);
  EXPECT_EQ(CFG.Hide_RL_TkOne_On, 0);
  EXPECT_EQ(boxes_.shown.size(), 1u);
}

TEST_F(AcCoreOptTest, InfoTablaStaysOnFromTheFifthBall) {
  struct Case {
    int brLop;
    std::uint8_t before, want;
  };
  // Below five balls the command flips the field, as the two rows with 4 show. From five on the
  // result is 1 whether the field was 1 (row 5) or 0 (row 7).
  for (const Case c : {Case{4, 0, 1}, Case{4, 1, 0}, Case{5, 1, 1}, Case{7, 0, 1}}) {
    DG->BrLop = static_cast<decltype(DG->BrLop)>(c.brLop);
    CFG.ShowTablLast = c.before;
    // Set again for each row, so that the 0 expected below proves this command clears it.
    CFG.ShowLast = 1;
    Run("acOpcije_PrikazINFOTBL_bInfoTBL");
    EXPECT_EQ(CFG.ShowTablLast, c.want) << c.brLop;
    EXPECT_EQ(CFG.ShowLast, 0) << c.brLop;
    EXPECT_EQ(NewLines(), Strings{"Alt-T - ShowTablLast On/Off = " + std::to_string(c.want)});
    EXPECT_EQ(Checked("acOpcije_PrikazINFOTBL_bInfoTBL"), c.want == 1);
  }
  // The flag is not reset between the rows, so this one check covers all four runs.
  EXPECT_EQ(DG->ImaPromene, 0);
}

TEST_F(AcCoreOptTest, BoardTestIsOfferedAfterSwitchingOff) {
  // Only one answer is scripted, for the first command. The second finds none left and gets the
  // box's default button.
  boxes_.answers = {plat::kIdYes};
  Run("acOpcije_PrikazINFOTBL_bInfoTblTest");
  EXPECT_EQ(bInfoTblTest, 1);
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "UKLJUCUJETE TESTIRANJE TABLI? ");
  EXPECT_EQ(boxes_.shown[0].defaultButton, plat::kIdNo);
  EXPECT_TRUE(Checked("acOpcije_PrikazINFOTBL_bInfoTblTest"));
  Run("acOpcije_PrikazINFOTBL_bInfoTblTest");  // default No
  EXPECT_EQ(bInfoTblTest, 0);
  EXPECT_FALSE(Checked("acOpcije_PrikazINFOTBL_bInfoTblTest"));
  // Unlike the flip switches, this one writes no log line and does not ask for a refresh, in
  // either direction.
  EXPECT_TRUE(NewLines().empty());
  EXPECT_EQ(DG->ImaPromene, 0);
}

TEST_F(AcCoreOptTest, DrumTypesAndTheFlagFile) {
  CFG.BUB2 = 0;
  Run("acOpcije_Sistem_Protokol_Bub2");
  EXPECT_EQ(CFG.BUB2, 1);
  // The setting is mirrored in BubTepor, and the command has to change both together.
  EXPECT_EQ(BubTepor.Bub2, 1);
  EXPECT_EQ(NewLines(), Strings{"BUB2 = 1"});
  EXPECT_TRUE(Checked("acOpcije_Sistem_Protokol_Bub2"));

  CFG.BUB2C = 0;
  Run("acOpcije_Sistem_Protokol_Bub2C");
  EXPECT_EQ(CFG.BUB2C, 1);
  EXPECT_EQ(BubTepor.Bub2C, 1);
  // The file's presence is the signal: it exists while Bub2C is on and is deleted when it goes
  // off.
  EXPECT_TRUE(plat::FileExists(File_NetAltN));
  Run("acOpcije_Sistem_Protokol_Bub2C");
  EXPECT_EQ(CFG.BUB2C, 0);
  EXPECT_EQ(BubTepor.Bub2C, 0);
  EXPECT_FALSE(plat::FileExists(File_NetAltN));
  // Holds two lines because nothing was taken from the log between the two runs.
  EXPECT_EQ(NewLines(), (Strings{"BUB2C = 1", "BUB2C = 0"}));
  EXPECT_EQ(DG->ImaPromene, 1);

  // A link left at the name (the folder is the consoles' too): replaced, its target untouched.
  const std::string target = root_ + "/kept.txt";
  ASSERT_TRUE(plat::WriteText(target, "kept"));
  std::filesystem::create_symlink(target, Host(File_NetAltN));
  // BUB2C is 0 at this point, so this run switches it on and has to create the flag file where the
  // link stands.
  Run("acOpcije_Sistem_Protokol_Bub2C");
  EXPECT_FALSE(std::filesystem::is_symlink(Host(File_NetAltN)));
  EXPECT_EQ(plat::FileSize(File_NetAltN), 0);
  // The four bytes of "kept" are still there; writing through the link would have emptied the
  // target.
  EXPECT_EQ(plat::FileSize(target), 4);
}

TEST_F(AcCoreOptTest, TwentyFiveCentAlternates) {
  struct Case {
    std::int32_t before, want;
  };
  // Both 25 and -25 go to 1, while 0, 1 and 101 go to 25, so a value that is merely large does not
  // count as already on.
  for (const Case c : {Case{0, 25}, Case{25, 1}, Case{1, 25}, Case{-25, 1}, Case{101, 25}}) {
    CFG.Cent25 = c.before;
    Run("acCena_b25cent");
    EXPECT_EQ(CFG.Cent25, c.want) << c.before;
    EXPECT_EQ(NewLines(), Strings{"25 Cent = " + std::to_string(c.want)});
    // The mark follows the new value: on for 25, off for 1.
    EXPECT_EQ(Checked("acCena_b25cent"), c.want > 1);
  }
}

}  // namespace
