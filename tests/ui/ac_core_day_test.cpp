// The day, round and game commands: through the main window's actions where the operator reaches
// them, each with its refusals, boxes, log lines and refresh request; F2 ending a round; the report
// and its viewer; the game and ticket-base choices.
#include "ui/ac_core_day.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QTimer>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <fstream>
#include <sstream>
#include <vector>
#include <utility>
#include <string>
#include <iterator>
#include <functional>
#include <QPushButton>
#include <QPointer>
#include <QLineEdit>
#include <QKeyEvent>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/dates.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/number_text.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/recalc.h"
#include "draw/draw_globals.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"
#include "support/ticket_check_fixture.h"
#include "support/wait.h"
#include "link/link_globals.h"
#include "platform/file_faults.h"
#include "platform/win_path.h"
#include "ui/ball_entry.h"
#include "support/failing_disk.h"
#include "report/report_file.h"
#include "ui/ac_core.h"
#include "ui/form_bingo.h"
#include "platform/qt/qt_text.h"
#include "refresh_fixture.h"
#include "ui_fixture.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;
using plat::kIdNo;
using plat::kIdYes;

// Closes every modal dialog that opens while it runs and records its object name.
class TModalCloser {
 public:
  TModalCloser() {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        seen.push_back(d->objectName().toStdString());
        d->reject();
      }
    });
    timer_.start(5);
  }
  Strings seen;

 private:
  QTimer timer_;
};

// The daily log's entries without their time, in order.
Strings LogEntries(const std::string& log) { return testsupport::LogTexts(log); }

bool Contains(const Strings& all, const std::string& e) { return std::find(all.begin(), all.end(), e) != all.end(); }

class AcCoreDayTest : public uitest::CommandTest {
 protected:
  void TearDown() override {
    unsetenv("TIVARRO_VIEWER");
    CommandTest::TearDown();
  }
  Strings Boxes() const {
    Strings r;
    for (const auto& b : boxes_.shown) r.push_back(b.text);
    return r;
  }
  Strings Log() const { return LogEntries(DailyLog()); }
  std::string Key() const { return DG->DanKljuc.str(); }
};

// ---- Dan ----

TEST_F(AcCoreDayTest, NewDayRefusedWhileTheRoundHasSalesOrWhenNotConfirmed) {
  struct Case {
    std::int32_t sold;
    std::deque<int> answers;
    Strings boxes;
  } cases[] = {
      {1, {}, {"NE MOZE NOVI DAN"}},
      {0, {kIdNo}, {"NOVI DAN ?", "NIJE NOVI DAN"}},
  };
  for (auto& c : cases) {
    boxes_.Clear();
    boxes_.answers = c.answers;
    DG->KoloTek.Kat[Kat_PRO] = c.sold;
    DG->ImaPromene = 0;
    const std::string key = Key();
    const std::uint8_t days = DG->BrDana;
    Run("acDan_DGNew");
    EXPECT_EQ(Boxes(), c.boxes) << c.sold;
    EXPECT_EQ(Key(), key);
    EXPECT_EQ(DG->BrDana, days);
    EXPECT_EQ(DG->ImaPromene, 1);
  }
  EXPECT_EQ(Log().back(), "NOVI DAN ?");
}

TEST_F(AcCoreDayTest, NewDayTakesTheDayAfterTheRecordsDate) {
  DG->KoloTek.Kat[Kat_PRO] = 0;
  const std::string key = Key();
  ASSERT_EQ(key.substr(0, 6), "261219");
  SetTime(2026, 12, 23);
  Dates_SetToday();
  boxes_.answers = {kIdYes};
  Run("acDan_DGNew");
  EXPECT_EQ(Boxes(), Strings{"NOVI DAN ?"});
  EXPECT_EQ(Key().substr(0, 8), "261220" + key.substr(6, 1) + "0");  // not today: the next day
  EXPECT_EQ(DG->Kolo, 0);
  EXPECT_EQ(DG->bNoviDan, 1);
  EXPECT_EQ(DG->ImaPromene, 1);
}

TEST_F(AcCoreDayTest, NewShiftOnTodaysRecordOnlyOnYes) {
  DG->KoloTek.Kat[Kat_PRO] = 0;
  const std::string key = Key();
  boxes_.answers = {kIdYes, kIdNo};
  Run("acDan_DGNew");
  EXPECT_EQ(Boxes(), (Strings{"NOVI DAN ?", "NE MOZE NOVI DAN, ALI MOZE SM+1"}));
  EXPECT_EQ(Key(), key);

  boxes_.Clear();
  boxes_.answers = {kIdYes, kIdYes};
  Run("acDan_DGNew");
  EXPECT_EQ(Key().substr(0, 7), key.substr(0, 7));
  EXPECT_GT(Key()[7], key[7]);
  EXPECT_EQ(sDayKey.substr(0, 8), Key().substr(0, 8));
  EXPECT_EQ(DG->Kolo, 0);
}

TEST_F(AcCoreDayTest, DayFileToDriveA) {
  fs::create_directories(root_ + "/A");
  Run("acDan_DGSaveFDD");
  std::vector<std::uint8_t> image;
  ASSERT_TRUE(plat::ReadFile(DriveACopyPath(), image));
  EXPECT_EQ(image.size(), sizeof(TDG));
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(DG->ImaPromene, 0);
}

TEST_F(AcCoreDayTest, OldDayFileLoadsByItsNameAndAFailureKeepsTheDay) {
  // An old day in the day-file folder, chosen in another folder and in upper case.
  const std::uint8_t kolo = DG->Kolo;
  DG->Kolo = 37;
  DG_Write(Files_Join(cFold_Dg, "261201B0.DG"));
  DG->Kolo = kolo;
  EXPECT_TRUE(OpenOldDayFile(root_ + "/elsewhere/261201B0.DG"));
  EXPECT_EQ(sDayKey, "261201b0");
  EXPECT_EQ(DG->Kolo, 37);

  EXPECT_FALSE(OpenOldDayFile("C:\\ZR\\Bingo\\Arh\\DgW\\nothere.dg"));
  EXPECT_EQ(sDayKey, "261201b0");
  EXPECT_EQ(DG->Kolo, 37);
  EXPECT_FALSE(OpenOldDayFile(""));
  EXPECT_EQ(sDayKey, "261201b0");
}

// A day that cannot be saved is not given up for an old one: DAN Open saves it first, and while
// that fails it says so and keeps the day; once the disk takes it again the day is saved, then the
// old one opened.
TEST_F(AcCoreDayTest, OldDayFileWaitsUntilTheDayInMemoryIsSaved) {
  const TDG mine = *DG;
  DG->Kolo = 37;
  DG_Write(Files_Join(cFold_Dg, "261201B0.DG"));
  *DG = mine;
  const std::string key = sDayKey;
  testsupport::DiskFull("/Arh/Dg/");
  DG->KoloTek.Kat[Kat_PRO] = 18;
  ASSERT_FALSE(DG_SaveDay());
  boxes_.Clear();
  EXPECT_FALSE(OpenOldDayFile("261201B0.DG"));
  EXPECT_EQ(sDayKey, key);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 18);
  ASSERT_EQ(Boxes().size(), 1u);
  EXPECT_EQ(Boxes()[0].substr(0, 18), "DAN NIJE SNIMLJEN!");

  plat::ResetFileFaults();
  EXPECT_TRUE(OpenOldDayFile("261201B0.DG"));
  EXPECT_EQ(DG->Kolo, 37);
  EXPECT_TRUE(DaySave_FailedPath.empty());
  sDayKey = key;
  ASSERT_TRUE(DG_LoadDay());
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 18);  // saved before the old day came in
}

TEST_F(AcCoreDayTest, OldDayFileThroughTheWindowsFileDialog) {
  const std::uint8_t kolo = DG->Kolo;
  DG->Kolo = 12;
  DG_Write(Files_Join(cFold_Dg, "261130B0.DG"));
  DG->Kolo = kolo;
  const std::string chosen = plat::HostPath(Files_Join(cFold_Dg, "261130B0.DG"));
  std::vector<std::string> seen;
  QTimer pick;
  QObject::connect(&pick, &QTimer::timeout, [&] {
    if (auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
      seen.push_back(d->objectName().toStdString());
      d->selectFile(QString::fromStdString(chosen));
      static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, public through QDialog
    }
  });
  pick.start(5);
  Run("acDan_DGOpen");
  EXPECT_EQ(seen, Strings{"OpenDialog1"});
  EXPECT_EQ(sDayKey, "261130b0");
  EXPECT_EQ(DG->Kolo, 12);
  EXPECT_EQ(DG->ImaPromene, 1);  // the opened day is recalculated, saved and shown at the next tick
}

// The day is taken by the name the operator types, whatever folder the dialog shows (the folder it
// starts in is not made by the program): the day file of that key comes from the day-file folder.
TEST_F(AcCoreDayTest, OldDayFileByTheNameTypedIntoTheFileDialog) {
  const std::uint8_t kolo = DG->Kolo;
  DG->Kolo = 21;
  DG_Write(Files_Join(cFold_Dg, "261130C0.DG"));
  DG->Kolo = kolo;
  for (const char* typed : {"261130C0.DG", "261130c0", "C:\\ZR\\Bingo\\Arh\\Dg\\261130C0.DG"}) {
    sDayKey = "261219g0";
    DG->Kolo = kolo;
    int picks = 0;
    Strings others;  // any other window that came up (a "file not found" box) is closed
    QTimer pick;
    QObject::connect(&pick, &QTimer::timeout, [&] {
      QWidget* m = QApplication::activeModalWidget();
      if (!m) return;
      auto* d = qobject_cast<QFileDialog*>(m);
      if (d && picks++ == 0) {
        d->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
        // Out of this tick, so that a box the dialog may show meets the next one.
        QTimer::singleShot(0, d, [d] { static_cast<QDialog*>(d)->accept(); });
      } else {
        if (!d) others.push_back(m->metaObject()->className());
        static_cast<QDialog*>(m)->reject();
      }
    });
    pick.start(5);
    Run("acDan_DGOpen");
    EXPECT_EQ(others, Strings{}) << typed;
    EXPECT_EQ(sDayKey, "261130c0") << typed;
    EXPECT_EQ(DG->Kolo, 21) << typed;
  }
}

// The viewer started on the report: a script that writes the path it is given.
class ReportTest : public AcCoreDayTest {
 protected:
  void SetUp() override {
    AcCoreDayTest::SetUp();
    viewed_ = root_ + "/viewed.txt";
    const std::string script = root_ + "/viewer.sh";
    // Written aside and renamed into place: a reader never sees it half written.
    std::ofstream(script) << "#!/bin/sh\necho \"$1\" > " << viewed_ << ".part && mv " << viewed_ << ".part " << viewed_
                          << "\n";
    fs::permissions(script, fs::perms::owner_all);
    setenv("TIVARRO_VIEWER", script.c_str(), 1);
    DGSave_All();
  }
  // What the viewer was given; empty when it did not run within a while.
  std::string Viewed(std::chrono::milliseconds wait) const {
    std::string line;
    testsupport::WaitFor(
        [&] {
          std::ifstream in(viewed_);
          return std::getline(in, line) && !line.empty();
        },
        wait);
    return line;
  }
  std::string viewed_;
};

TEST_F(ReportTest, WrittenAndOpenedInTheViewer) {
  Run("acDan_DGReport");
  EXPECT_EQ(Boxes(), (Strings{"Report?", "Izvestaj je napravljen"}));
  EXPECT_TRUE(plat::FileExists(File_Report));
  EXPECT_EQ(Viewed(testsupport::kPatience), plat::HostPath(File_Report));
  const Strings log = Log();
  const auto at = std::find(log.begin(), log.end(), "Report");
  ASSERT_NE(at, log.end());
  ASSERT_NE(at + 1, log.end());
  EXPECT_EQ(*(at + 1), "A - F6 - Report");
  EXPECT_EQ(DG->ImaPromene, 1);
}

TEST_F(ReportTest, NoDayFileNoReportAndNoViewer) {
  fs::remove(plat::HostPath(DayFilePath()));
  Run("acDan_DGReport");
  EXPECT_EQ(Boxes(), (Strings{"Report?", "IZVESTAJ NIJE MOGUCE NAPRAVITI!"}));
  EXPECT_EQ(Viewed(std::chrono::milliseconds(300)), "");
  EXPECT_EQ(DG->ImaPromene, 1);
}

TEST_F(ReportTest, AReportThatCannotBeWrittenReachesTheCaller) {
  fs::create_directories(plat::HostPath(File_Report));  // a folder where the file should be
  EXPECT_THROW(AcCore_Dan_DGReport(), EInOutError);
  EXPECT_EQ(Viewed(std::chrono::milliseconds(300)), "");
}

// A read-only report: the error reaches the caller, the report keeps its bytes, no result box.
TEST_F(ReportTest, AReadOnlyReportReachesTheCallerUnchanged) {
  ASSERT_TRUE(plat::WriteText(File_Report, "earlier\r\n"));
  fs::permissions(plat::HostPath(File_Report), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_THROW(AcCore_Dan_DGReport(), EInOutError);
  EXPECT_EQ(Boxes(), (Strings{"Report?"}));
  EXPECT_EQ(Viewed(std::chrono::milliseconds(300)), "");
  std::string text;
  EXPECT_TRUE(plat::ReadText(File_Report, text));
  EXPECT_EQ(text, "earlier\r\n");
}

// A report while the day cannot be saved: the older day file never replaces the day in memory.
TEST_F(ReportTest, WhileTheDayCannotBeSavedTheReportKeepsTheDayInMemory) {
  testsupport::DiskFull("/Arh/Dg/");
  DG->KoloTek.Kat[Kat_PRO] = 18;
  DG->ImaPromene = 1;
  f_->acSettings_MainTimer_OnTimerExecute();
  boxes_.Clear();
  Run("acDan_DGReport");
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 18);
  EXPECT_EQ(Boxes(), (Strings{"Report?", "Izvestaj je napravljen"}));
  EXPECT_TRUE(plat::FileExists(File_Report));
  // Once the disk has room again the report saves the day first and reads back the same day.
  plat::ResetFileFaults();
  DG->KoloTek.Kat[Kat_BES] = 2;  // a change the next tick would save
  Run("acDan_DGReport");
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 18);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 2);
  EXPECT_TRUE(DaySave_FailedPath.empty());
}

TEST_F(AcCoreDayTest, CommandsNotBuiltSaySo) {
  for (const char* a : {"acDan_DGReportEMail", "acKolo_OPEN"}) {
    boxes_.Clear();
    Run(a);
    EXPECT_EQ(Boxes(), Strings{"U IZGRADNJI!"}) << a;
  }
  EXPECT_EQ(DG->ImaPromene, 0);
}

// ---- Kolo ----

TEST_F(AcCoreDayTest, NewRoundOpensTheDialogOrIsRefused) {
  struct Case {
    int kolo, brLop, bBin;
    const char* refusal;  // nullptr: the dialog opens
  } cases[] = {
      {144, 0, 0, nullptr},
      {145, 0, 0, "Morate u NOVI DAN!"},
      {5, 9, 1, nullptr},
      {5, 10, 1, "UNOS NIJE DOZVOLJEN!"},
      {5, 10, 0, nullptr},
  };
  CFG.ProtoklBlink = 1;
  CFG.GB = 33;
  for (const Case& c : cases) {
    boxes_.Clear();
    DG->Kolo = static_cast<std::uint8_t>(c.kolo);
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    DG->bBin = static_cast<std::uint8_t>(c.bBin);
    DG->Kug = -7;
    DG->ImaPromene = 0;
    DG->IgreTek[6].MxL[Kat_BON] = 1;
    TModalCloser closer;
    Run("acKolo_New");
    const std::string what = std::to_string(c.kolo) + "/" + std::to_string(c.brLop);
    EXPECT_EQ(closer.seen, c.refusal ? Strings{} : Strings{"FormF1"}) << what;
    EXPECT_EQ(Boxes(), c.refusal ? Strings{c.refusal} : Strings{}) << what;
    EXPECT_EQ(DG->IgreTek[6].MxL[Kat_BON], 33) << what;  // also when refused
    EXPECT_EQ(DG->ImaPromene, 1) << what;
    const Strings log = Log();
    if (c.refusal) {
      EXPECT_EQ(log.back(), "F1 - Novo Kolo") << what;
    } else {
      EXPECT_EQ(log.back(), "F1 -    " + ByteHL_Str2Z(c.kolo) + " " + VI_Code(DG->KoloTek.VI) + " " +
                                ByteHL_Str2Z(c.brLop) + " -7")
          << what;
    }
  }
}

TEST_F(AcCoreDayTest, NewRoundOnTheNumbersBoardOnlySellsOneTicket) {
  CFG.bSistem_Show_CIF_Only = 1;
  CFG.ProtoklBlink = 0;
  DG->IgreTek[6].MxL[Kat_BON] = 1;
  DG->KoloTek.ProBlok = TPROBlok{};
  DG->KoloTek.Kat[Kat_PRO] = 0;
  TModalCloser closer;
  Run("acKolo_New");
  Run("acKolo_PRO");
  EXPECT_TRUE(closer.seen.empty());
  EXPECT_TRUE(boxes_.shown.empty());
  const TPROBlok& p = DG->KoloTek.ProBlok;
  EXPECT_EQ(p.Poc[0], 1);
  EXPECT_EQ(p.End[0], 2);
  for (int s = 1; s < 6; ++s) EXPECT_EQ(p.End[s], 0);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 1);
  EXPECT_EQ(DG->IgreTek[6].MxL[Kat_BON], 1);  // another blink system
  EXPECT_EQ(Log().back(), "F1 - Novo Kolo");
  // The one ticket outlives the recalculation, so the balls can be entered.
  AppMain_Calc();
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 1);
  EXPECT_EQ(EnterBall("7", 7), TKugResult::Accepted);
}

TEST_F(AcCoreDayTest, SalesCommandOpensTheSalesDialog) {
  TModalCloser closer;
  Run("acKolo_PRO");
  EXPECT_EQ(closer.seen, Strings{"FormPRO"});
}

TEST_F(AcCoreDayTest, GraphicCheckTestFlipsTheDrumFlag) {
  BubTepor.AltG = 0;
  Run("acKolo_ChkTKTest");
  EXPECT_EQ(BubTepor.AltG, 1);
  Strings log = Log();
  EXPECT_EQ(Strings(log.end() - 2, log.end()), (Strings{"BUB ALT-G = 1", "GRAF TEST F8 1"}));
  Run("acKolo_ChkTKTest");
  EXPECT_EQ(BubTepor.AltG, 0);
  EXPECT_EQ(Log().back(), "GRAF TEST F8 0");
  Run("acBub_Cmd_AltG");  // the drum command alone
  EXPECT_EQ(BubTepor.AltG, 1);
  EXPECT_EQ(Log().back(), "BUB ALT-G = 1");
}

// Refused once ten balls are drawn with the bingo won, or in a jackpot game type even before the
// first ball; otherwise the gift dialog opens.
TEST_F(AcCoreDayTest, GiftRefusedWhenTheGameIsOverOrAJackpotIsPlayed) {
  struct Case {
    int brLop, bBin, vi;
    bool refused;
  } cases[] = {
      {10, 1, 0, true}, {9, 1, 0, false},  {10, 0, 3, false}, {0, 0, 9, true},
      {0, 0, 10, true}, {0, 0, 11, true},  {0, 0, 8, false},  {45, 1, 12, true},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.brLop) + " " + std::to_string(c.bBin) + " " + std::to_string(c.vi);
    boxes_.Clear();
    DG->BrLop = static_cast<std::uint8_t>(c.brLop);
    DG->bBin = static_cast<std::uint8_t>(c.bBin);
    DG->KoloTek.VI = static_cast<std::uint8_t>(c.vi);
    TModalCloser closer;
    Run("acOpcije_SUPFND_PKL");
    EXPECT_EQ(Boxes(), c.refused ? Strings{"UNOS NIJE DOZVOLJEN!"} : Strings{}) << what;
    EXPECT_EQ(closer.seen, c.refused ? Strings{} : Strings{"FormPKL"}) << what;
    EXPECT_EQ(Log().back(), "F5 - Poklon") << what;
  }
  EXPECT_EQ(DG->ImaPromene, 0);  // neither a refusal nor a cancelled dialog asks for a recalculation
}

// ---- Igre and the ticket base ----

TEST_F(AcCoreDayTest, GameMenuRunsInReverseOrder) {
  const std::pair<const char*, int> cases[] = {{"acVI_00", 11}, {"acVI_09", 2}, {"acVI_11", 0}, {"acVI_04", 7}};
  for (const auto& [action, g] : cases) {
    DG->ImaPromene = 0;
    Run(action);
    EXPECT_EQ(DG->KoloTek.VI, g) << action;
    EXPECT_EQ(DG->ImaPromene, 1);
    EXPECT_EQ(Log().back(), "VI = " + std::to_string(g));
    EXPECT_TRUE(f_->ActionList().Action(action)->isChecked());
  }
}

class TicketBaseChoiceTest : public AcCoreDayTest {
 protected:
  void SetUp() override {
    AcCoreDayTest::SetUp();
    for (int b = 0; b < 3; ++b) {
      CFG.TkB_Cnt[b] = 2;
      WriteBase(b, static_cast<std::uint8_t>(10 * b + 1));
    }
    CFG.TkB_Cnt[3] = 2;  // base 3 has no file
    DG->TkB = 0;
    DG->KoloLast.TkB = 0;
    DG->BrLop = 0;
    bool ok = false;
    TkBase_LoadFile(0, ok);
    ASSERT_TRUE(ok);
    for (int b = 0; b < 4; ++b)
      for (int s = 0; s < 6; ++s) {
        DG->PROTkB[b].Ser[s] = static_cast<std::uint16_t>(b + 1);
        DG->PROTkB[b].End[s] = static_cast<std::uint16_t>(100 * (b + 1) + s);
      }
    TPROBlok& p = DG->KoloTek.ProBlok;
    for (int s = 0; s < 6; ++s) p.Ser[s] = 9, p.Poc[s] = 5, p.End[s] = 5, p.Sold[s] = 4;
  }
  // Base b's file: two tickets, the first cell of the first one is first.
  static void WriteBase(int b, std::uint8_t first) {
    std::vector<std::uint8_t> image(2 * sizeof(TTiket), 0);
    image[0] = first;
    image[sizeof(TTiket)] = 90;
    ASSERT_TRUE(plat::WriteFile(File_TkB[b], image.data(), image.size()));
  }
  static int FirstCell() { return BazaTik->Tiket[1].Num[0]; }
};

TEST_F(TicketBaseChoiceTest, ChoiceLoadsTheBaseAndStartsTheSalesWhereItStopped) {
  Run("acOpcije_BazaTk_TkB_1");
  EXPECT_EQ(DG->TkB, 1);
  EXPECT_EQ(FirstCell(), 11);
  EXPECT_TRUE(Contains(Log(), "TK B = 1"));
  EXPECT_EQ(DG->ImaPromene, 1);
  const TPROBlok& p = DG->KoloTek.ProBlok;
  for (int s = 0; s < 6; ++s) {
    EXPECT_EQ(p.Ser[s], 2);
    EXPECT_EQ(p.Poc[s], 200 + s);
    EXPECT_EQ(p.End[s], 200 + s);
    EXPECT_EQ(p.Sold[s], 4);  // left as it was
  }
  EXPECT_TRUE(f_->ActionList().Action("acOpcije_BazaTk_TkB_1")->isChecked());
}

TEST_F(TicketBaseChoiceTest, TheBaseInMemoryIsNotReadAgainButBackFromAnotherIs) {
  WriteBase(0, 7);  // changed on disk: what is in memory is still the old base 0
  Run("acOpcije_BazaTk_TkB_0");
  EXPECT_EQ(FirstCell(), 1);
  // Away and back within the round: the previous round's base is in memory again.
  Run("acOpcije_BazaTk_TkB_2");
  EXPECT_EQ(FirstCell(), 21);
  Run("acOpcije_BazaTk_TkB_0");
  EXPECT_EQ(DG->TkB, 0);
  EXPECT_EQ(FirstCell(), 7);
}

TEST_F(TicketBaseChoiceTest, AFileThatCannotBeLoadedFallsBackToThePreviousRoundsBase) {
  Run("acOpcije_BazaTk_TkB_2");
  ASSERT_EQ(FirstCell(), 21);
  Run("acOpcije_BazaTk_TkB_3");
  EXPECT_EQ(DG->TkB, 0);
  EXPECT_EQ(FirstCell(), 1);
  EXPECT_EQ(DG->KoloTek.ProBlok.End[0], 100);
}

// Before the first ball, the base already in play is chosen again: its runs, sales and money stay,
// also through the recalculation of the next tick; so does a choice that falls back to it.
TEST_F(TicketBaseChoiceTest, TheBaseInPlayChosenAgainKeepsTheRuns) {
  TPROBlok& p = DG->KoloTek.ProBlok;
  p.Poc[0] = 1;
  p.End[0] = 1201;
  Intervl_Refresh();
  ASSERT_EQ(DG->KoloTek.Kat[Kat_PRO], 1200);
  const TPROBlok before = p;
  for (const char* action : {"acOpcije_BazaTk_TkB_0", "acOpcije_BazaTk_TkB_3"}) {
    SCOPED_TRACE(action);
    Run(action);
    EXPECT_EQ(DG->TkB, 0);
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0);
    f_->acSettings_MainTimer_OnTimerExecute();
    EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 1200);
    EXPECT_EQ(p.End[0], 1201);
  }
}

// DAN Open loads the ticket base of the day it opens when another base is in memory, and the
// day's sold runs, so a check finds the day's own tickets.
TEST_F(TicketBaseChoiceTest, OpenedDayBringsItsOwnTicketBase) {
  const TDG mine = *DG;
  DG->TkB = 1;
  DG->KoloLast.TkB = 1;
  DG->Kolo = 9;
  TPROBlok& p = DG->KoloTek.ProBlok;
  for (int s = 0; s < 6; ++s) p.Poc[s] = p.End[s] = 0;
  p.Poc[0] = 1;
  p.End[0] = 3;  // tickets 1 and 2 sold
  DG_Write(Files_Join(cFold_Dg, "261129B0.DG"));
  *DG = mine;
  ASSERT_EQ(BazaTik->Loaded, 0);
  ASSERT_TRUE(OpenOldDayFile("261129B0.DG"));
  EXPECT_EQ(DG->TkB, 1);
  EXPECT_EQ(BazaTik->Loaded, 1);
  EXPECT_EQ(FirstCell(), 11);  // base 1's first ticket
  EXPECT_EQ(BazaTik->Prodat[1], 1);
  EXPECT_EQ(BazaTik->Prodat[2], 1);
  EXPECT_EQ(BazaTik->Prodat[3], 0);
  EXPECT_EQ(DG->ImaPromene, 1);
  // The same base again: not read again.
  WriteBase(1, 44);
  ASSERT_TRUE(OpenOldDayFile("261129B0.DG"));
  EXPECT_EQ(FirstCell(), 11);
}

TEST_F(TicketBaseChoiceTest, AfterTheFirstBallTheSalesBlockStays) {
  DG->BrLop = 1;
  Run("acOpcije_BazaTk_TkB_1");
  EXPECT_EQ(DG->TkB, 1);
  EXPECT_EQ(DG->KoloTek.ProBlok.Ser[0], 9);
  EXPECT_EQ(DG->KoloTek.ProBlok.End[0], 5);
}

// ---- F2 and Ctrl+F2 on a day of sold tickets ----

class CheckCommandTest : public checktest::TicketCheckTest {
 protected:
  void SetUp() override {
    TicketCheckTest::SetUp();
    TicketsInOrder(3);
  }
  static Strings LogEntriesNow() { return LogEntries(DailyLog()); }
};

TEST_F(CheckCommandTest, F2OffersTheNewestKindOfWinner) {
  struct Case {
    int lin, ln2, bin;
    const char* offered;
  } cases[] = {
      {2, 0, 1, "TIKET -   888 000"},
      {2, 1, 0, "TIKET -   777 000"},
      {2, 0, 0, "TIKET -   555 000"},
      {0, 0, 0, "TIKET -     0 000"},
  };
  Sell(10);
  for (const Case& c : cases) {
    TKolo& k = DG->KoloTek;
    k.DobCnt[Faza_Lin].CntAuto = static_cast<std::uint8_t>(c.lin);
    k.DobCnt[Faza_Ln2].CntAuto = static_cast<std::uint8_t>(c.ln2);
    k.DobCnt[Faza_Bin].CntAuto = static_cast<std::uint8_t>(c.bin);
    k.Dob[Faza_Lin].Auto[1] = 555;
    k.Dob[Faza_Ln2].Auto[1] = 777;
    k.Dob[Faza_Bin].Auto[1] = c.bin ? 888 : 0;
    DG->ImaPromene = 0;
    boxes_.Clear();  // the ticket box cancelled: the offered ticket is logged
    AcCore_ProveraTK(true);
    const Strings log = LogOf("TIKET -");
    EXPECT_EQ(log.back(), c.offered);
    EXPECT_EQ(DG->ImaPromene, 1);
  }
  const Strings log = LogEntriesNow();
  const auto at = std::find(log.begin(), log.end(), "ProveraTK ");
  ASSERT_NE(at, log.end());
  EXPECT_EQ(*(at + 1), "F2 - Provera tiketa");
}

TEST_F(CheckCommandTest, F2ConfirmingABingoEndsTheRound) {
  Sell(10);
  Balls(1, 15);
  boxes_.inputs = {{true, "1"}};
  boxes_.answers = {kIdNo, kIdYes};  // "DRUGI TIKET ?" no, "KRAJ IGRE ?" yes
  AcCore_ProveraTK(true);
  EXPECT_EQ(Boxes(), (Strings{checktest::kPrompt, "DRUGI TIKET ?", "KRAJ IGRE ?"}));
  EXPECT_EQ(DG->Kolo, 2);
  EXPECT_EQ(DG->BrLop, 0);
  EXPECT_EQ(DG->KoloLast.Dob[Faza_Bin].Chk[1], 1);
  EXPECT_EQ(DG->ImaPromene, 1);
  std::vector<std::uint8_t> day;
  ASSERT_TRUE(plat::ReadFile(DayFilePath(), day));
  ASSERT_EQ(day.size(), sizeof(TDG));
  auto saved = std::make_unique<TDG>();
  std::memcpy(static_cast<void*>(saved.get()), day.data(), sizeof(TDG));
  EXPECT_EQ(saved->Kolo, 2);
  EXPECT_EQ(saved->KoloLast.Dob[Faza_Bin].Chk[1], 1);
  EXPECT_TRUE(Contains(LogEntriesNow(), "F2 - Provera tiketa"));
}

TEST_F(CheckCommandTest, PreviousRoundCheckAlwaysLeavesShowLastOff) {
  Sell(10);
  for (std::uint8_t before : {0, 1}) {
    CFG.ShowLast = before;
    DG->ImaPromene = 0;
    boxes_.Clear();
    AcCore_Kolo_ChkTKLast();
    EXPECT_EQ(CFG.ShowLast, 0);
    EXPECT_EQ(DG->Kolo, 1);
    EXPECT_EQ(LogOf("F2L").back(), "F2L - Provera zadnje igre");
  }
}

}  // namespace

// F5 through the main window: the bingo gift typed into the dialog reaches the bingo fund at the
// next tick, with and without a bingo guarantee, is written to the day file and is back after a
// restart; a cancelled gift dialog keeps the rules that F1 set for the running round.
namespace {

using Strings = std::vector<std::string>;
using TAnswer = std::function<void(QWidget*)>;

// Answers the modal windows in the order they open, one answer each, and records their names.
class TModalScript {
 public:
  explicit TModalScript(std::vector<TAnswer> answers) : answers_(std::move(answers)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      QWidget* w = QApplication::activeModalWidget();
      if (!w || w == last_.data() || next_ >= answers_.size()) return;
      last_ = w;
      seen.push_back(plat::FromQt(w->objectName()));
      answers_[next_++](w);
    });
    timer_.start(5);
  }
  Strings seen;

 private:
  std::vector<TAnswer> answers_;
  std::size_t next_ = 0;
  QPointer<QWidget> last_;
  QTimer timer_;
};

// Keys as the operator types them: digits into the focused field, then Enter or Esc.
void Press(QWidget* w, int key, const QString& text = QString()) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(w, &press);
}

// Clears the field and types digits into it.
void TypeInto(QWidget* dialog, const char* field, const std::string& digits) {
  auto* e = dialog->findChild<QLineEdit*>(field);
  ASSERT_NE(e, nullptr) << field;
  e->setFocus();
  e->selectAll();
  Press(e, Qt::Key_Backspace);
  for (char c : digits) Press(e, c, QString(QChar(c)));
}

void Click(QWidget* dialog, const char* button) { dialog->findChild<QPushButton*>(button)->click(); }

constexpr int G = 1;
constexpr int K = 3;  // the round in play

class GiftCommandTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Form();
  }

  // Round 3 of game type 1: 100 tickets at 10, 65 % to the bingo, so the bingo part is 650;
  // the backup bingo fund 2000.
  static void KnownRound(std::int32_t dayBingoFund) {
    CFG.Cent25 = 25;
    CFG.Limit_VI[G] = 0;
    TDG& d = *DG;
    d.Kolo = K;
    d.TkB = 1;
    d.BrLop = 0;
    d.bBin = 0;
    d.Pkl[K] = TPKL{};  // the day file of the case before is loaded at each start
    d.BinGift[K] = 0;
    for (TVIParam* t : {&d.IgreTek[G], &d.IgreBak[G]}) {
      *t = TVIParam{};
      t->Cen = 10;
      t->JP5 = 1;
      t->Prc[Kat_BIN] = 65;
      for (int k = Kat_LIN; k <= Kat_BIN; ++k) t->MxL[k] = 90;
    }
    d.IgreBak[G].Fnd[Kat_BIN] = 2000;
    d.IgreDan[G].Fnd[Kat_BIN] = dayBingoFund;
    d.KoloTek.VI = G;
    d.KoloTek.ProBlok.End[0] = static_cast<std::uint16_t>(d.KoloTek.ProBlok.Poc[0] + 100);
    Intervl_Refresh();
  }

  void Tick() { form_->acSettings_MainTimer_OnTimerExecute(); }
  void F5() { form_->ActionList().Action("acOpcije_SUPFND_PKL")->trigger(); }

  // F5 answered by typing the bingo gift and "&DA"; what the bingo field showed when it opened.
  std::string GiveBingo(const std::string& gift) {
    std::string shown;
    TModalScript script({[&](QWidget* w) {
      shown = plat::FromQt(w->findChild<QLineEdit*>("EditBinFND")->text());
      TypeInto(w, "EditBinFND", gift);
      Click(w, "cmdOK");
    }});
    F5();
    EXPECT_EQ(script.seen, Strings{"FormPKL"});
    return shown;
  }

  // F5 answered by Esc; what the bingo field showed.
  std::string F5Esc() {
    std::string shown;
    TModalScript script({[&](QWidget* w) {
      auto* bin = w->findChild<QLineEdit*>("EditBinFND");
      shown = plat::FromQt(bin->text());
      TypeInto(w, "EditBinFND", "999");
      Press(bin, Qt::Key_Escape);
    }});
    F5();
    EXPECT_EQ(script.seen, Strings{"FormPKL"});
    return shown;
  }

  std::string DayFile() const {
    std::ifstream f(Host(DayFilePath()), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  static std::int32_t IntAt(const std::string& image, std::size_t offset) {
    std::int32_t v = 0;
    if (image.size() >= offset + 4) std::memcpy(&v, image.data() + offset, 4);
    return v;
  }
};

// Without a guarantee the fund grows by the part and the gift; with the day's bingo fund 1000 the
// guarantee tops the part up to 1000 and the gift comes on top. Both survive a restart.
TEST_F(GiftCommandTest, BingoGiftRaisesTheBingoFundAndSurvivesARestart) {
  struct Case {
    std::int32_t dayFund;
    const char* gift;  // nullptr: no F5
    std::int32_t pkl, fund;
  } cases[] = {
      {0, nullptr, 0, 2650},
      {0, "500", 500, 3150},
      {1000, nullptr, 350, 3000},
      {1000, "500", 850, 3500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dayFund) + " " + (c.gift ? c.gift : "-"));
    if (!form_) Form();
    KnownRound(c.dayFund);
    DG->ImaPromene = 1;
    if (c.gift) {
      EXPECT_EQ(GiveBingo(c.gift), "0");
      EXPECT_EQ(DG->ImaPromene, 1);
    }
    Tick();
    EXPECT_EQ(DG->KoloTek.Kat[Kat_BIN], 650);
    EXPECT_EQ(DG->Pkl[K][Kat_BIN], c.pkl);
    EXPECT_EQ(DG->IgreTek[G].Fnd[Kat_BIN], c.fund);
    EXPECT_EQ(DG->KoloTek.Ispl[Kat_BIN], c.fund);  // what a bingo pays now
    const std::int32_t gift = c.gift ? std::stoi(c.gift) : 0;
    const std::string image = DayFile();
    ASSERT_EQ(image.size(), sizeof(TDG));
    EXPECT_EQ(IntAt(image, 2112 + 4 * K), gift);  // the bingo gift's own block
    EXPECT_EQ(IntAt(image, 6340 + 20 * K + 16), c.pkl);

    CloseForm();
    Form();  // a restart: the day file is loaded and recalculated
    EXPECT_EQ(DG->Kolo, K);
    EXPECT_EQ(DG->BinGift[K], gift);
    EXPECT_EQ(DG->Pkl[K][Kat_BIN], c.pkl);
    EXPECT_EQ(DG->IgreTek[G].Fnd[Kat_BIN], c.fund);
    EXPECT_EQ(F5Esc(), std::to_string(gift));
    CloseForm();
  }
}

// A cancelled gift dialog keeps the price F1 set for the running round, through the next tick.
TEST_F(GiftCommandTest, EscapeKeepsTheRulesOfF1) {
  KnownRound(0);
  Tick();
  TModalScript script({
      [](QWidget* w) {
        TypeInto(w, "EditCEN", "15");
        Click(w, "cmdOK");
      },
      [](QWidget* w) { Click(w, "cmdCancel"); },  // the sales dialog that follows
  });
  form_->ActionList().Action("acKolo_New")->trigger();
  EXPECT_EQ(script.seen, (Strings{"FormF1", "FormPRO"}));
  ASSERT_EQ(DG->IgreTek[G].Cen, 15);
  const auto tek = DG->IgreTek;

  boxes_.Clear();
  EXPECT_EQ(F5Esc(), "0");
  EXPECT_TRUE(boxes_.shown.empty());
  EXPECT_EQ(0, std::memcmp(&tek, &DG->IgreTek, sizeof(tek)));
  EXPECT_EQ(DG->BinGift[K], 0);
  DG->ImaPromene = 1;
  Tick();
  EXPECT_EQ(DG->IgreTek[G].Cen, 15);
  EXPECT_EQ(DG->IgreBak[G].Cen, 10);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_UPL], 1500);  // the round's sales at F1's price
}

}  // namespace
