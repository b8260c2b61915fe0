// The window's voice: Audio.ini at start, the spoken ball, the replay on the main timer's tick, the
// interval command stored in Audio.ini.
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "platform/ini_file.h"
#include "platform/sound.h"
#include "ui/ball_field.h"
#include "ui/form_bingo.h"
#include "voice/voice_globals.h"
#include "ui_fixture.h"

namespace {

using uitest::TPlayed;
using uitest::UiTest;

constexpr char kAudioIni[] = "C:\\ZR\\Bingo\\audio.ini";

class WindowSoundTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
  }
  // Audio.ini next to the program before the window starts.
  void WriteAudioIni(const std::string& text) { std::ofstream(Host(kAudioIni), std::ios::binary) << text; }
  // The window started with tickets sold and its first tick (the recalculation) behind it.
  TFormBingo& Started() {
    TFormBingo& f = Form();
    DG->KoloTek.Kat[Kat_PRO] = 18;
    f.acSettings_MainTimer_OnTimerExecute();
    played_.clear();
    return f;
  }
  void Enter(const char* text) {
    Form().KUG_Edit()->setText(text);
    Form().BallFieldEnter();
  }
};

TEST_F(WindowSoundTest, FirstStartWritesAudioIniAndKeepsTheBuiltInInterval) {
  TFormBingo& f = Form();
  EXPECT_EQ(f.MainTimer()->interval(), 400);
  ASSERT_TRUE(std::filesystem::exists(Host(kAudioIni)));
  EXPECT_EQ(plat::IniFile(kAudioIni).ReadInteger("Main_Timer", "Interval", -1), 400);
}

TEST_F(WindowSoundTest, AudioIniSetsTheTimerAndTheVoiceAtStart) {
  WriteAudioIni("[Audio_Fold]\r\nWAV_ID=2\r\n[Main_Timer]\r\nInterval=250\r\n");
  TFormBingo& f = Started();
  EXPECT_EQ(f.MainTimer()->interval(), 250);
  EXPECT_EQ(nMainTimer_Interval, 250);
  Enter("7");
  EXPECT_EQ(played_, (std::vector<TPlayed>{{"D:\\ZR\\Wav\\G2\\7.wav", plat::SND_SYNC}}));
}

TEST_F(WindowSoundTest, AcceptedBallIsSpokenTakeBackAndRefusalAreSilent) {
  Started();
  nRepeat = 3;  // a pending announcement ends with the ball
  nSoundNo = 92;
  Enter("17");
  EXPECT_EQ(KugW.Cnt, 1);
  EXPECT_EQ(played_, (std::vector<TPlayed>{{"D:\\ZR\\Wav\\17.wav", plat::SND_SYNC}}));
  EXPECT_EQ(nRepeat, 0);
  EXPECT_EQ(nSoundNo, 0);
  played_.clear();
  Enter("17");   // drawn already: refused
  Enter("-17");  // taken back
  EXPECT_EQ(KugW.Cnt, 0);
  EXPECT_TRUE(played_.empty());
}

TEST_F(WindowSoundTest, TickReplaysAPendingAnnouncementEveryFourthTick) {
  TFormBingo& f = Started();
  nSoundNo = 91;
  nRepeat = 3;
  nMainTimer_Tick = 2;
  std::vector<int> heardAt;
  for (int i = 0; i < 12; ++i) {
    const std::size_t before = played_.size();
    f.acSettings_MainTimer_OnTimerExecute();
    if (played_.size() > before) heardAt.push_back(nMainTimer_Tick);
  }
  EXPECT_EQ(heardAt, (std::vector<int>{4, 8, 12}));
  EXPECT_EQ(played_.front(), (TPlayed{"D:\\ZR\\Wav\\91.wav", plat::SND_SYNC}));
  EXPECT_EQ(nRepeat, 0);
  EXPECT_EQ(nSoundNo, 0);
}

TEST_F(WindowSoundTest, TickNeverReplaysABallNumber) {
  TFormBingo& f = Started();
  nSoundNo = 90;
  nRepeat = 2;
  for (int i = 0; i < 8; ++i) f.acSettings_MainTimer_OnTimerExecute();
  EXPECT_TRUE(played_.empty());
  EXPECT_EQ(nRepeat, 2);
}

TEST_F(WindowSoundTest, IntervalCommandStoresInAudioIniAndAppliesToTheTimer) {
  TFormBingo& f = Form();
  f.MainTimer()->setInterval(700);
  boxes_.inputs.push_back({true, "300"});
  f.ActionList().Action("acSettings_MainTimer_Interval")->trigger();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(boxes_.shown[0].text, "Unesite interval za Main Timer: ");
  EXPECT_EQ(f.MainTimer()->interval(), 300);
  EXPECT_EQ(plat::IniFile(kAudioIni).ReadInteger("Main_Timer", "Interval", -1), 300);
  // Cancelled: the timer keeps its own interval and Audio.ini is not written.
  f.MainTimer()->setInterval(650);
  f.ActionList().Action("acSettings_MainTimer_Interval")->trigger();
  EXPECT_EQ(f.MainTimer()->interval(), 650);
  EXPECT_EQ(plat::IniFile(kAudioIni).ReadInteger("Main_Timer", "Interval", -1), 300);
}

TEST_F(WindowSoundTest, AudioIniThatCannotBeWrittenIsShownAndTheStartGoesOn) {
  std::filesystem::create_directory(Host(kAudioIni));  // a folder at the name: the write fails
  TFormBingo& f = Form();
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_NE(boxes_.shown[0].text.find("audio.ini"), std::string::npos);
  EXPECT_EQ(f.MainTimer()->interval(), 400);
  EXPECT_NE(DailyLog().find("Ucitan  je: uPoint_Ini."), std::string::npos);
  EXPECT_EQ(DG->ImaPromene, 1);  // the day part of the start has run
}

}  // namespace
