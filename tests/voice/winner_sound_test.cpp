/*
 * Sets up the state of a game in the day record and checks which announcement the winner rules
 * pick and how many plays stay pending. uGameWav_Chk plays the chosen sound once and leaves the
 * rest in nRepeat and nSoundNo, which ReplayPending then works off on the main timer's ticks. The
 * sound number and the pending count thus form one result, and both are checked together with the
 * path that reached the player.
 */
#include "voice/winner_sound.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/ranking_list.h"
#include "voice/sound_play.h"
#include "voice/voice_globals.h"
#include "voice_fixture.h"

namespace {

const std::string kWav = "D:\\ZR\\Wav\\";

class WinnerSound : public voicetest::VoiceTest {
 public:  // the case table's set-up steps use these
  TDG& d() { return *DG; }
  TKolo& k() { return DG->KoloTek; }
  // Puts the game in the line phase after the given number of balls; the ticket count is left to
  // the case.
  void Line(int balls) {
    d().BrLop = static_cast<std::uint8_t>(balls);
    k().DobCnt[Faza_Lin].CntAuto = 1;
  }
  // The line and two-lines flags are set as already over, so only the bingo is open unless a case
  // clears them again.
  void Bingo(int balls, int found) {
    d().bLin = d().bLn2 = 1;
    d().BrLop = static_cast<std::uint8_t>(balls);
    k().DobCnt[Faza_Bin].CntAuto = 1;
    nRL_Found = found;
  }
};

TEST_F(WinnerSound, TheRulesChooseTheAnnouncementAndItsPlays) {
  const struct Case {
    const char* name;
    std::function<void(WinnerSound&)> set;
    std::string heard;  // empty: nothing
    int repeat;         // nRepeat after the first play
  } cases[] = {
      {"line after 4 balls", [](WinnerSound& t) { t.Line(4); }, "", 0},
      {"line after 5 balls, 3 line tickets",
       [](WinnerSound& t) {
         // Three tickets mean three plays: one is heard at once and two stay pending.
         t.Line(5);
         t.d().CntLin = 3;
       },
       "91", 2},
      {"line already over",
       [](WinnerSound& t) {
         t.Line(9);
         t.d().bLin = 1;
       },
       "", 0},
      {"two lines with their payout",
       [](WinnerSound& t) {
         // The line is open here as well, yet 99 is expected instead of 91: with a payout, the two
         // lines come first.
         t.Line(12);
         t.k().Ispl[Kat_LN2] = 500;
         t.k().DobCnt[Faza_Ln2].CntAuto = 1;
         t.d().CntLn2 = 2;
       },
       "99", 1},
      {"two lines without a payout",
       [](WinnerSound& t) {
         t.d().bLin = 1;
         t.k().DobCnt[Faza_Ln2].CntAuto = 1;
       },
       "", 0},
      {"bingo before 15 balls", [](WinnerSound& t) { t.Bingo(14, 1); }, "", 0},
      {"bingo, two tickets with the last ball", [](WinnerSound& t) { t.Bingo(20, 2); }, "92", 1},
      {"bingo, none found still plays once", [](WinnerSound& t) { t.Bingo(20, 0); }, "92", 0},
      {"bingo over the line", [](WinnerSound& t) {
         // The line is opened again with 4 tickets, which alone would give 91 and three pending
         // plays. Hearing 92 with none pending shows that the bingo decides both the sound and the
         // count.
         t.Bingo(20, 1);
         t.d().bLin = 0;
         t.k().DobCnt[Faza_Lin].CntAuto = 1;
         t.d().CntLin = 4;
       }, "92", 0},
      {"bingo with a bonus",
       [](WinnerSound& t) {
         t.Bingo(30, 1);
         t.k().Ispl[Kat_BON] = 100;
       },
       "93", 0},
      {"bingo while J3 is active",
       [](WinnerSound& t) {
         // No bonus payout is set, so the 93 comes from the J3 state alone.
         t.Bingo(30, 1);
         CFG.cJ3 = 1;
         t.k().VI2 = VI_J3;
         t.d().IgreTek[VI_J3].MxL[Kat_BON] = 40;
       },
       "93", 0},
      {"bingo with the JOCKER ball",
       [](WinnerSound& t) {
         t.Bingo(30, 1);
         t.k().Ispl[Kat_BON] = 100;
         t.d().JckPoz[Jck_JOCKER] = 1;
       },
       "94", 0},
      {"bingo with the REZERVNI ball",
       [](WinnerSound& t) {
         // Both positions are set, and 95 rather than 94 shows that REZERVNI goes before JOCKER.
         t.Bingo(30, 1);
         t.d().JckPoz[Jck_JOCKER] = 1;
         t.d().JckPoz[Jck_REZERVNI] = 2;
       },
       "95", 0},
      {"bingo already won", [](WinnerSound& t) {
         t.Bingo(30, 1);
         t.d().bBin = 1;
       }, "", 0},
  };
  for (const Case& c : cases) {
    // The resets come before the set-up step, which would otherwise be wiped or mix with the flags
    // of the previous case.
    ResetDayGlobals();
    ResetConfigRecord();
    ResetVoiceGlobals();
    nRL_Found = 0;
    played_.clear();
    c.set(*this);
    uGameWav_Chk();
    EXPECT_EQ(Heard(), c.heard.empty() ? std::vector<std::string>{} : std::vector<std::string>{kWav + c.heard + ".wav"})
        << c.name;
    EXPECT_EQ(nRepeat, c.repeat) << c.name;
    // The number is kept only while plays are pending; after a single play it is back to 0.
    EXPECT_EQ(nSoundNo, c.repeat > 0 ? std::stoi(c.heard) : 0) << c.name;
  }
}

TEST_F(WinnerSound, ABingoOfTwoTicketsIsHeardAgainOnTheNextFourthTick) {
  Bingo(20, 2);
  // Starting at 5, the loop runs through ticks 6 to 13. The one pending play falls on 8, and
  // nothing is left for 12.
  nMainTimer_Tick = 5;
  uGameWav_Chk();
  for (int i = 0; i < 8; ++i) {
    nMainTimer_Tick = (nMainTimer_Tick + 1) % 1000;
    const std::size_t before = played_.size();
    ReplayPending();
    EXPECT_EQ(played_.size() > before, nMainTimer_Tick == 8) << nMainTimer_Tick;
  }
  EXPECT_EQ(Heard(), std::vector<std::string>(2, kWav + "92.wav"));
}

TEST_F(WinnerSound, PlayCountsAreCappedAtTen) {
  // A limit of 50 and 25 tickets both exceed ten, so ten plays remain: one now and nine pending.
  nAudio_MxRpt_Lin = 50;
  Bingo(20, 25);
  uGameWav_Chk();
  EXPECT_EQ(nRepeat, 9);
}

TEST_F(WinnerSound, OnlyCodesThatAreNumbersUpTo99Play) {
  for (const char* code : {"", "X1", "100", "-1", "9 1"}) uGameWav_Play(code, 1);
  EXPECT_TRUE(played_.empty());
  uGameWav_Play("0", 1);  // a number, but no sound file
  uGameWav_Play("93", 1);
  EXPECT_EQ(Heard(), std::vector<std::string>{kWav + "93.wav"});
}

}  // namespace
