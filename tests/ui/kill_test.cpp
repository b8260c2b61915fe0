// A kill at every change of the disk while the operator enters a ball, takes one back, records a
// sale or ends a game: the day file is then one of the states it passes through without a kill,
// and the next start goes on from it with the board's list following the day.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "app/config_record.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_check.h"
#include "draw/ticket_maker.h"
#include "platform/file_faults.h"
#include "platform/file_io.h"
#include "platform/sound.h"
#include "ui/ac_core.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"
#include "ui/pro_check_store.h"
#include "ui/ui_globals.h"
#include "ui_fixture.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint64_t kSeed = 3;

class KillTest : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    fs::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
    // Ticket base 1, the base of a first start, in the hall's strips.
    const std::vector<TTiket> base = MakeTickets(CFG_TkB_CntDefault[1], kSeed);
    ASSERT_TRUE(plat::WriteFile("C:\\ZR\\Bingo\\Arh\\CfgW\\A5952.3x5", base.data(), base.size() * sizeof(TTiket)));
    ticket1_.assign(base[0].Num, base[0].Num + Tk_Cells);
    kept_ = root_ + "-kept";
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(kept_, ec);
    UiTest::TearDown();
  }

  // A new process: the window gone, the disk as it is, every global back to program entry.
  void NewProcess() {
    CloseForm();
    plat::ResetFileFaults();
    testsupport::ResetAllGlobals();
    ResetUiGlobals();
    boxes_.Clear();
  }
  // The files as they stand now, to start every run from.
  void Keep() {
    CloseForm();
    fs::remove_all(kept_);
    fs::copy(root_, kept_, fs::copy_options::recursive);
  }
  void BackToKept() {
    NewProcess();
    for (const auto& e : fs::directory_iterator(root_)) {
      if (e.path() == cwd_) {
        for (const auto& inner : fs::directory_iterator(cwd_)) fs::remove_all(inner.path());
      } else {
        fs::remove_all(e.path());
      }
    }
    fs::copy(kept_, root_, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  }

  Bytes DayImage() const {
    Bytes d;
    plat::ReadFile(DayFilePath(), d);
    return d;
  }
  static TDG DayOf(const Bytes& image) {
    TDG d{};
    if (image.size() == sizeof(TDG)) std::memcpy(static_cast<void*>(&d), image.data(), sizeof d);
    return d;
  }
  // Leftovers of replacements in the folders the program replaces files in.
  std::vector<std::string> Temporaries() const {
    std::vector<std::string> found;
    for (const char* f : {"C/ZR/Bingo/Arh/Dg", "C/ZR/Bingo/Arh/CfgW"})
      for (const auto& e : fs::directory_iterator(root_ + "/" + f))
        if (e.path().filename().string().find(".tmp-") != std::string::npos) found.push_back(e.path().string());
    return found;
  }

  void Ball(int v) {
    TFormBingo& f = Form();
    f.KUG_Edit()->setText(QString::number(v));
    f.BallFieldEnter();
  }
  void Tick() { Form().acSettings_MainTimer_OnTimerExecute(); }
  // Seller 1 sells tickets 1..10 through the sales dialog's store; the next tick saves it.
  void Sell() {
    Form();
    TPROTexts t;
    PRO_RecordToBuffers(t);
    t.Poc[0] = "1";
    t.End[0] = "11";
    ASSERT_TRUE(AcceptSales(t));
    Tick();
  }
  // The board's list and the day's draw hold the same balls in the same order.
  static void ExpectListFollowsDay() {
    std::vector<int> day, list;
    for (int i = 1; i <= DG->BrLop; ++i) day.push_back(DG->Red[i]);
    for (int i = 0; i < KugW.Cnt; ++i) list.push_back(KugW.Red[i]);
    EXPECT_EQ(list, day);
    Bytes file;
    if (!plat::ReadFile(cFile_Kugle, file)) {
      EXPECT_EQ(int{KugW.Cnt}, 0);  // no ball ever drawn
      return;
    }
    ASSERT_EQ(file.size(), sizeof(TKugW_Rec));
    EXPECT_EQ(int{file[0]}, int{KugW.Cnt});
  }

  // Runs command from the kept files once without a kill, then once for every change it makes,
  // with the process killed at that change. After each kill the day file must be one of the states
  // it had on the way; then the program starts again on those files and after(before, now) checks
  // the day it holds (before: the day file when the command began).
  void KillAtEveryChange(const std::function<void()>& command, const std::function<void(const TDG&, const TDG&)>& after) {
    BackToKept();
    Form();
    const std::string dayHost = Host(DayFilePath());
    std::vector<Bytes> states{DayImage()};
    plat::FileFaultPlan count;
    count.made = [&](unsigned change, const std::string& host) {
      if (change == plat::kFileRename && host == dayHost) states.push_back(DayImage());
    };
    plat::SetFileFaults(count);
    command();
    const int changes = plat::FaultsCounted();
    ASSERT_GT(changes, 0);
    const TDG before = DayOf(states.front());
    for (int at = 1; at <= changes; ++at) {
      SCOPED_TRACE("killed at change " + std::to_string(at) + " of " + std::to_string(changes));
      BackToKept();
      Form();
      ASSERT_EQ(DayImage(), states.front());
      plat::FileFaultPlan kill;
      kill.at = at;
      kill.fault = plat::FileFault::Stop;
      plat::SetFileFaults(kill);
      command();
      ASSERT_TRUE(plat::FaultsStopped());
      CloseForm();  // the disk stays as the kill left it
      const Bytes left = DayImage();
      EXPECT_NE(std::find(states.begin(), states.end(), left), states.end());
      NewProcess();
      Form();
      EXPECT_TRUE(Temporaries().empty());
      ExpectListFollowsDay();
      after(before, DayOf(left));
      if (HasFatalFailure()) return;
    }
  }

  std::vector<int> ticket1_;  // the numbers of ticket 1
  std::string kept_;
};

// The sound of a ball holds the program for seconds: the day file has the ball before it starts.
TEST_F(KillTest, TheDayFileHoldsABallBeforeItIsSpoken) {
  Sell();
  std::vector<int> heldWhenSpoken;
  plat::SetSoundPlayer([&](const std::string&, std::uint32_t) {
    heldWhenSpoken.push_back(DayOf(DayImage()).Izv[17]);
    return true;
  });
  Ball(17);
  EXPECT_EQ(heldWhenSpoken, (std::vector<int>{1}));
}

TEST_F(KillTest, ABallIsInTheDayOrNotInTheListAndCanBeEnteredAgain) {
  Sell();
  Keep();
  KillAtEveryChange([this] { Ball(17); },
                    [this](const TDG& before, const TDG& left) {
                      EXPECT_EQ(int{before.Izv[17]}, 0);
                      EXPECT_EQ(int{DG->Izv[17]}, int{left.Izv[17]});
                      // A ball the day does not hold is taken; one it holds is refused.
                      const bool held = DG->Izv[17] != 0;
                      Ball(17);
                      EXPECT_EQ(int{DG->Izv[17]}, 1);
                      EXPECT_EQ(boxes_.shown.size(), held ? 1u : 0u);
                      ExpectListFollowsDay();
                    });
}

TEST_F(KillTest, ABallTakenBackStaysDrawnOrIsGoneFromBoth) {
  Sell();
  Ball(5);
  Ball(17);
  Keep();
  KillAtEveryChange([this] { Ball(-17); },
                    [](const TDG& before, const TDG& left) {
                      EXPECT_EQ(int{before.BrLop}, 2);
                      EXPECT_EQ(int{DG->Izv[17]}, int{left.Izv[17]});
                      EXPECT_EQ(int{DG->BrLop}, left.Izv[17] ? 2 : 1);
                    });
}

TEST_F(KillTest, ASaleIsInTheDayWholeOrNotAtAll) {
  Form();
  Keep();
  KillAtEveryChange([this] { Sell(); },
                    [](const TDG& before, const TDG& left) {
                      EXPECT_EQ(int{before.KoloTek.Kat[Kat_PRO]}, 0);
                      const int sold = left.KoloTek.Kat[Kat_PRO];
                      EXPECT_TRUE(sold == 0 || sold == 10) << sold;
                      EXPECT_EQ(int{DG->KoloTek.Kat[Kat_PRO]}, sold);
                      EXPECT_EQ(int{DG->KoloTek.ProBlok.End[0]}, sold == 0 ? 1 : 11);
                    });
}

// The game ends on a bingo of ticket 1: the round is closed and the next one opened in one save.
TEST_F(KillTest, AGameEndLeavesTheOldRoundWithItsBingoOrTheNewRoundEmpty) {
  Sell();
  for (int b : ticket1_) Ball(b);
  Keep();
  // F2 on ticket 1, then "DRUGI TIKET ?" no and "KRAJ IGRE ?" yes; with the bingo already
  // confirmed the ticket box is cancelled.
  auto endGame = [this] {
    Form();
    // The checked ticket's window stays for seconds while the timers write: not shown, so that
    // every run makes the same changes.
    SetTicketShower(nullptr);
    if (DG->bBin == 0) boxes_.inputs = {{true, "1"}};
    AcCore_ProveraTK(true);
    Tick();
  };
  auto ballBlocks = [this] {
    std::string text;
    plat::ReadText(BallOrderFilePath(), text);
    std::size_t n = 0;
    for (std::size_t at = text.find("KOLO   "); at != std::string::npos; at = text.find("KOLO   ", at + 1)) ++n;
    return n;
  };
  KillAtEveryChange(endGame, [&](const TDG& before, const TDG& left) {
    EXPECT_EQ(int{before.Kolo}, 1);
    EXPECT_EQ(int{before.BrLop}, 15);
    if (left.Kolo == 1) {
      EXPECT_EQ(int{DG->BrLop}, 15);
      EXPECT_EQ(int{DG->KoloTek.DobCnt[Faza_Bin].CntChk}, int{left.bBin});  // the bingo as far as it was saved
    } else {
      EXPECT_EQ(int{left.Kolo}, 2);
      EXPECT_EQ(int{DG->BrLop}, 0);  // never the new round over the old balls
      for (int b = 1; b <= 91; ++b) EXPECT_EQ(int{DG->Izv[b]}, 0) << b;
      EXPECT_EQ(int{DG->KoloLast.Dob[Faza_Bin].Chk[1]}, 1);
    }
    // The operator ends the game again where it still stands open: one block of the round.
    if (DG->Kolo == 1) endGame();
    EXPECT_EQ(int{DG->Kolo}, 2);
    EXPECT_EQ(int{DG->BrLop}, 0);
    EXPECT_EQ(int{KugW.Cnt}, 0);
    EXPECT_EQ(ballBlocks(), 1u);
  });
}

}  // namespace
