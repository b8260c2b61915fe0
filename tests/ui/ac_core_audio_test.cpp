// The Audio menu through the main window's actions: each command's setting, its log line in the
// daily or the settings log, Audio.ini written whole, and the menu's check marks.
#include "ui/ac_core_audio.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTreeView>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "platform/boxes.h"
#include "platform/ini_file.h"
#include "platform/qt/qt_text.h"
#include "platform/win_path.h"
#include "ui/form_bingo.h"
#include "refresh_fixture.h"
#include "voice/audio_settings.h"
#include "voice/sound_play.h"
#include "voice/voice_globals.h"

namespace {

namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

std::string ReadAll(const fs::path& p) {
  // Binary mode keeps the line ends as stored; a file that cannot be opened gives an empty string.
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}


// Judges each command by its effects: the global setting, the new log lines, Audio.ini and the
// check mark. The two counters hold how many lines of each log were already read, so reading a log
// also consumes its lines for the next check.
class AcCoreAudioTest : public uitest::CommandTest {
 protected:
  void SetUp() override {
    CommandTest::SetUp();
    // Lines logged by the base set-up count as read, so a test's first look at a log holds only
    // what its own commands wrote.
    daily0_ = testsupport::LogTexts(DailyLog()).size();
    settings0_ = testsupport::LogTexts(SettingsLog()).size();
  }
  // The command, then the check marks brought up to date.
  void Run(const char* action) {
    CommandTest::Run(action);
    f_->ActionListUpdate();
  }
  // The settings log: the date-named ".log" file in the current folder.
  std::string SettingsLog() const {
    // Directory order is unspecified, so the slicing by line count in Since relies on a single
    // file matching here.
    std::string all;
    for (const auto& e : fs::directory_iterator(cwd_))
      if (e.path().extension() == ".log") all += ReadAll(e.path());
    return all;
  }
  // The lines each log got since the last call.
  Strings NewDaily() { return Since(testsupport::LogTexts(DailyLog()), daily0_); }
  Strings NewSettings() { return Since(testsupport::LogTexts(SettingsLog()), settings0_); }
  // With seen at 5 and 7 lines now present, returns the last 2 and moves seen to 7. The log may
  // only grow between calls: with fewer lines than seen, the start would lie past the end.
  static Strings Since(const Strings& all, std::size_t& seen) {
    Strings r(all.begin() + static_cast<std::ptrdiff_t>(seen), all.end());
    seen = all.size();
    return r;
  }
  std::string Ini(const char* section, const char* key) const {
    // The default makes a missing key or file differ from an empty or zero value.
    return plat::IniFile(AudioIniPath()).ReadString(section, key, "<none>");
  }

  std::size_t daily0_ = 0, settings0_ = 0;
};

// Each switch runs twice, so it is seen to flip in both directions and ends at a value equivalent
// to the one it started with.
TEST_F(AcCoreAudioTest, SwitchesFlipLogAndSave) {
  struct Case {
    const char* action;
    std::uint8_t* value;
    const char* name;
    bool daily;  // else the settings log
    const char* section;
    const char* key;  // nullptr: not in Audio.ini
  };
  const Case cases[] = {
      {"acAudio_Podesi_bMute", &bAudio_Mute, "bAudio_Mute = ", true, "AUDIO", "Mute"},
      {"acAudio_Podesi_bBroj", &bAudio_Broj, "bAudio_Broj = ", true, "AUDIO", "Broj"},
      {"acAudio_Podesi_bDuplo", &bAudio_Duplo, "bAudio_Duplo = ", true, "AUDIO", "Duplo"},
      {"acAudio_Podesi_bPauza", &bAudio_Pauza_Enable, "bAudio_Pauza_Enable = ", true, "Audio_Pauza", "Pauza"},
      {"acAudio_Podesi_bLin1", &bAudio_Lin, "bAudio_Lin = ", false, "AUDIO", "Lin"},
      {"acAudio_Podesi_bLin2", &bAudio_Ln2, "bAudio_Ln2 = ", false, "AUDIO", "Ln2"},
      {"acAudio_Podesi_bLin3", &bAudio_Bin, "bAudio_Bin = ", false, "AUDIO", "Bin"},
      {"acAudio_Test", &bAudio_Test_NonStop, "bAudio_Test_NonStop = ", true, "", nullptr},
  };
  for (const Case& c : cases) {
    for (int round = 0; round < 2; ++round) {
      // The expectation comes from the current value, so the test does not depend on the defaults:
      // 0 must become 1, and anything else 0.
      const std::uint8_t before = *c.value;
      const std::string written = std::to_string(before == 0 ? 1 : 0);
      // With the file gone, the interval checked below can only be read back if the command wrote
      // more than its own key.
      fs::remove(plat::HostPath(AudioIniPath()));
      Run(c.action);
      EXPECT_EQ(*c.value, before == 0 ? 1 : 0) << c.action;
      const Strings line = {c.name + written};
      // The log that the command should not use must stay empty. Reading both also moves both
      // marks on for the next round.
      EXPECT_EQ(NewDaily(), c.daily ? line : Strings{}) << c.action;
      EXPECT_EQ(NewSettings(), c.daily ? Strings{} : line) << c.action;
      EXPECT_EQ(Ini("Main_Timer", "Interval"), "400") << c.action << ": Audio.ini written whole";
      // The sound test is a switch of the running program only: it has no key, yet running it
      // still writes the file.
      if (c.key) {
        EXPECT_EQ(Ini(c.section, c.key), written) << c.action;
      }
      EXPECT_EQ(Checked(c.action), *c.value != 0) << c.action;
    }
  }
  EXPECT_EQ(DG->ImaPromene, 0);
  EXPECT_TRUE(boxes_.shown.empty());
}

// Unlike the switches, these commands store a given number, and exactly one action of a group
// carries the mark.
TEST_F(AcCoreAudioTest, RadioGroupsTakeTheTagLogAndSave) {
  struct Case {
    const char* action;
    std::int32_t* value;
    std::int32_t expected;
    const char* log;
    bool daily;
    const char* key;
    const char* checked;
  };
  // The rows run in order on the same settings. acAudio_Glas_Change runs while WAV_ID is 4, the
  // last of the five voices, and has to bring it back to 0, with the mark on acAudio_Glas_0.
  const Case cases[] = {
      {"acAudio_Glas_4", &WAV_ID, 4, "FoldWavID = 4", true, "WAV_ID", "acAudio_Glas_4"},
      {"acAudio_Glas_Change", &WAV_ID, 0, "FoldWavID = 0", true, "WAV_ID", "acAudio_Glas_0"},
      {"acAudio_SoundType_3", &nAudio_SoundType, 3, "SoundType = 3", false, "SoundType", "acAudio_SoundType_3"},
      {"acAudio_SoundType_4", &nAudio_SoundType, 4, "SoundType = 4", false, "SoundType", "acAudio_SoundType_4"},
      {"acAudio_SoundApp_3", &nAudio_SoundApp, 3, "SoundApp = 3", false, "SoundApp", "acAudio_SoundApp_3"},
      {"acAudio_SoundApp_1", &nAudio_SoundApp, 1, "SoundApp = 1", false, "SoundApp", "acAudio_SoundApp_1"},
  };
  for (const Case& c : cases) {
    Run(c.action);
    EXPECT_EQ(*c.value, c.expected) << c.action;
    const Strings line = {c.log};
    EXPECT_EQ(NewDaily(), c.daily ? line : Strings{}) << c.action;
    EXPECT_EQ(NewSettings(), c.daily ? Strings{} : line) << c.action;
    // The daily flag also picks the section: the voice rows are the ones logged daily and live in
    // Audio_Fold, the sound type and application rows in Audio_App.
    EXPECT_EQ(Ini(c.daily ? "Audio_Fold" : "Audio_App", c.key), std::to_string(c.expected)) << c.action;
    EXPECT_TRUE(Checked(c.checked)) << c.action;
  }
  // The first row set this mark; the voice change must have taken it away.
  EXPECT_FALSE(Checked("acAudio_Glas_4"));
  EXPECT_EQ(DG->ImaPromene, 0);
}

// Writes the globals directly, as reading the settings would, and leaves it to ActionListUpdate
// alone to bring the menu in line.
TEST_F(AcCoreAudioTest, CheckMarksFollowTheSettingsReadAtStart) {
  // This first update marks sound type 0, which gives the out-of-range 7 below a mark to leave in
  // place.
  f_->ActionListUpdate();
  WAV_ID = 2;
  nAudio_SoundType = 7;  // an edited file: the group stays as it was
  nAudio_SoundApp = 2;
  bAudio_Lin = 0;
  bAudio_Mute = 1;
  f_->ActionListUpdate();
  EXPECT_TRUE(Checked("acAudio_Glas_2"));
  EXPECT_FALSE(Checked("acAudio_Glas_0"));
  EXPECT_TRUE(Checked("acAudio_SoundType_0"));
  EXPECT_TRUE(Checked("acAudio_SoundApp_2"));
  EXPECT_FALSE(Checked("acAudio_Podesi_bLin1"));
  // Not touched by this test, so its mark must survive while its neighbour bLin1 loses its own.
  EXPECT_TRUE(Checked("acAudio_Podesi_bLin2"));
  EXPECT_TRUE(Checked("acAudio_Podesi_bMute"));
}

// The settings are read when a sound is played, so neither command needs a restart of the sound
// part.
TEST_F(AcCoreAudioTest, ChosenVoiceAndMuteTakeEffectAtTheNextSound) {
  Run("acAudio_Glas_3");
  PlaySnd_Ball(7, 1);
  ASSERT_EQ(played_.size(), 1u);
  // Voice 3 selects the folder Fold_Wav[3], and ball 7 the file 7.wav in it.
  EXPECT_EQ(played_[0].path, Fold_Wav[3] + "\\7.wav");
  Run("acAudio_Podesi_bMute");
  PlaySnd_Ball(8, 1);
  // Still the one sound from before: the muted ball 8 added none.
  EXPECT_EQ(played_.size(), 1u);
}

// Picks a folder in the window's folder dialog (or cancels it) and records the dialog's name.
class TFolderPicker {
 public:
  // The command does not return while its dialog is up, so the test acts from a timer that fires
  // inside the dialog's event loop. An empty host path means cancel. The timer runs as long as the
  // object lives, which is why each use sits in its own block.
  explicit TFolderPicker(std::string host) : host_(std::move(host)) {
    QObject::connect(&timer_, &QTimer::timeout, [this] {
      auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      // Recorded at each tick that finds a dialog, so a list with one name also shows that the
      // dialog closed at the first attempt.
      seen.push_back(d->objectName().toStdString());
      auto* edit = d->findChild<QLineEdit*>("FolderEdit");
      start = edit ? plat::FromQt(edit->text()) : "<no edit>";
      if (host_.empty() || !edit) {
        d->reject();
        return;
      }
      edit->setText(plat::ToQt(host_));
      d->accept();
    });
    timer_.start(5);
  }
  Strings seen;
  std::string start;  // the folder the dialog opened on

 private:
  std::string host_;
  QTimer timer_;
};

TEST_F(AcCoreAudioTest, FolderDialogSetsTheCurrentVoicesFolder) {
  f_->ComPort_Timer1()->stop();  // its first tick logs the drum's synchronisation into the daily log
  Run("acAudio_Glas_4");
  // Drops the line of the voice change, so that the empty daily log expected below speaks of the
  // folder command alone.
  NewDaily();
  const std::string before = Fold_Wav[4];
  fs::create_directories(plat::HostPath(before));
  // Made beforehand because the dialog asks a question before it takes a missing folder.
  fs::create_directories(plat::HostPath("D:\\ZR\\Wav\\Nova"));
  {
    TFolderPicker pick(plat::HostPath("D:\\ZR\\Wav\\Nova"));
    Run("acAudio_FolderWav");
    EXPECT_EQ(pick.seen, Strings{"FolderWavDialog"});
    EXPECT_EQ(pick.start, before);
  }
  // Compared as a path, since the dialog was given the host form; the log and the file are then
  // held to the exact spelling stored.
  EXPECT_TRUE(plat::SamePath(Fold_Wav[4], "D:\\ZR\\Wav\\Nova")) << Fold_Wav[4];
  EXPECT_EQ(NewSettings(), Strings{"FoldWav = " + Fold_Wav[4]});
  EXPECT_EQ(NewDaily(), Strings{});
  EXPECT_EQ(Ini("Audio_Fold", "Wav4"), Fold_Wav[4]);
  EXPECT_EQ(Fold_Wav[3], Ini("Audio_Fold", "Wav3"));

  // Cancelled: nothing changes, but the folder is logged and the file written.
  const std::string chosen = Fold_Wav[4];
  // Removed so that the entry read below must come from the cancelled command.
  fs::remove(plat::HostPath(AudioIniPath()));
  {
    TFolderPicker cancel("");
    Run("acAudio_FolderWav");
    EXPECT_EQ(cancel.seen, Strings{"FolderWavDialog"});
  }
  EXPECT_EQ(Fold_Wav[4], chosen);
  EXPECT_EQ(NewSettings(), Strings{"FoldWav = " + chosen});
  EXPECT_EQ(Ini("Audio_Fold", "Wav4"), chosen);
  EXPECT_EQ(DG->ImaPromene, 0);
}

// A folder typed into the dialog: in the program's form or as a host path; one that does not exist
// is made, with the folders above it, only after a yes to the question, and the dialog stays open
// on a no.
TEST_F(AcCoreAudioTest, FolderDialogTakesATypedFolderAndMakesAMissingOneOnYes) {
  f_->ComPort_Timer1()->stop();
  Run("acAudio_Glas_2");
  // Only Stari is created below, so a yes has to make two levels here, Sala and Glas2.
  const std::string made = "D:\\ZR\\Wav\\Sala\\Glas2";
  fs::create_directories(plat::HostPath("D:\\ZR\\Wav\\Stari"));
  struct Case {
    std::string typed;
    std::deque<int> answers;  // to the question, one per press of Enter
    std::string stored;       // the voice's folder afterwards
    std::size_t questions;
  };
  // An existing folder is taken without a question. A host path comes back in the program's form,
  // and a closing separator is dropped. The missing folder is refused once and then accepted,
  // hence two questions.
  const Case cases[] = {
      {"D:\\ZR\\Wav\\Stari", {}, "D:\\ZR\\Wav\\Stari", 0},
      {plat::HostPath("D:\\ZR\\Wav") + "/", {}, "D:\\ZR\\Wav", 0},
      {made + "\\", {plat::kIdNo, plat::kIdYes}, made, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    boxes_.Clear();
    boxes_.answers = c.answers;
    NewSettings();
    std::vector<bool> openAfter;  // the dialog still up after each Enter but the last
    // One press per answer: no and then yes make two presses, and openAfter gets one entry, taken
    // before the second press.
    const std::size_t presses = c.answers.empty() ? 1 : c.answers.size();
    const std::string name = uitest::WithModal([] { AcCore_Audio_FolderWav(); }, [&](QWidget* d) {
      auto* edit = d->findChild<QLineEdit*>("FolderEdit");
      ASSERT_NE(edit, nullptr);
      for (std::size_t i = 0; i < presses; ++i) {
        if (i > 0) openAfter.push_back(d->isVisible());
        edit->setFocus();
        edit->selectAll();
        uitest::TypeKeys(edit, c.typed + "\r");
      }
      // Ends the modal call if the dialog is still up after the last press; otherwise a failure
      // would hang the test.
      if (d->isVisible()) static_cast<QDialog*>(d)->reject();
    });
    EXPECT_EQ(name, "FolderWavDialog");
    for (bool open : openAfter) EXPECT_TRUE(open);
    EXPECT_EQ(boxes_.shown.size(), c.questions);
    if (c.questions > 0) {
      EXPECT_EQ(boxes_.shown[0].text, "Folder " + made + " ne postoji. Da li da ga napravim?");
    }
    EXPECT_EQ(Fold_Wav[2], c.stored);
    EXPECT_TRUE(fs::is_directory(plat::HostPath(c.stored)));
    EXPECT_EQ(NewSettings(), Strings{"FoldWav = " + c.stored});
    EXPECT_EQ(Ini("Audio_Fold", "Wav2"), c.stored);
  }

  // No to the question: nothing is made, the dialog stays until cancelled, the folder is kept.
  boxes_.Clear();
  boxes_.answers = {plat::kIdNo};
  const std::string other = "D:\\ZR\\Wav\\Nikad";
  uitest::WithModal([] { AcCore_Audio_FolderWav(); }, [&](QWidget* w) {
    auto* d = static_cast<QDialog*>(w);
    d->findChild<QLineEdit*>("FolderEdit")->setText(plat::ToQt(other));
    d->accept();
    // After the no, accept() has to leave the dialog up, so reject() is needed to let the modal
    // call return.
    EXPECT_TRUE(d->isVisible());
    d->reject();
  });
  EXPECT_FALSE(fs::exists(plat::HostPath(other)));
  // The folder from the last case above is kept, and cancelling logs it again.
  EXPECT_EQ(Fold_Wav[2], made);
  EXPECT_EQ(NewSettings(), Strings{"FoldWav = " + made});

  // A folder clicked in the tree goes into the edit in the program's form; Enter takes it.
  uitest::WithModal([] { AcCore_Audio_FolderWav(); }, [&](QWidget* w) {
    auto* d = static_cast<QDialog*>(w);
    EXPECT_EQ(plat::FromQt(d->findChild<QLineEdit*>("FolderEdit")->text()), made);  // the voice's own
    auto* tree = d->findChild<QTreeView*>("FolderTree");
    ASSERT_NE(tree, nullptr);
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    // The signal is emitted by hand in place of a mouse click. The model is asked by host path,
    // while the edit must show the program's form.
    emit tree->clicked(model->index(plat::ToQt(plat::HostPath("D:\\ZR\\Wav\\Stari"))));
    EXPECT_EQ(plat::FromQt(d->findChild<QLineEdit*>("FolderEdit")->text()), "D:\\ZR\\Wav\\Stari");
    uitest::TypeKeys(d->findChild<QLineEdit*>("FolderEdit"), "\r");
  });
  EXPECT_EQ(Fold_Wav[2], "D:\\ZR\\Wav\\Stari");
}

TEST_F(AcCoreAudioTest, FolderIsCutTo40AndAVoiceOutsideTheMenuStoresNothing) {
  WAV_ID = 1;
  const std::string longer = "D:\\ZR\\Wav\\Glasovi\\Drugi glas sale\\Muski\\Novi";  // 44 characters
  // Called without the dialog, so the cut is tested with a folder that need not exist.
  VoiceFolderChosen(true, longer);
  // The first 40 characters end with the separator after Muski, so just the last folder name,
  // Novi, is lost.
  EXPECT_EQ(Fold_Wav[1], longer.substr(0, 40));
  EXPECT_EQ(Ini("Audio_Fold", "Wav1"), longer.substr(0, 40));

  // An edited Audio.ini may leave WAV_ID beyond the five voices: no folder to start on or change.
  WAV_ID = 7;
  // A copy of all five, because a write with the index 7 must not reach any of them.
  const std::string folders[5] = {Fold_Wav[0], Fold_Wav[1], Fold_Wav[2], Fold_Wav[3], Fold_Wav[4]};
  NewSettings();
  EXPECT_EQ(VoiceFolderStart(), "");
  VoiceFolderChosen(true, "D:\\ZR\\Wav\\G7");
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Fold_Wav[i], folders[i]) << i;
  // The log names the folder that was chosen even though no voice took it.
  EXPECT_EQ(NewSettings(), Strings{"FoldWav = D:\\ZR\\Wav\\G7"});
}

TEST_F(AcCoreAudioTest, PauseAndRepeatBoxes) {
  // Used up in order: 250 answers the pause box and 3 the repeat box.
  boxes_.inputs = {{true, "250"}, {true, "3"}};
  Run("acAudio_Podesi_PauzaInterval");
  Run("acAudio_Podesi_MxPon");
  EXPECT_EQ(nAudio_Pauza_Interval, 250);
  EXPECT_EQ(nAudio_MxRpt_Lin, 3);
  EXPECT_EQ(nAudio_MxRpt_Bin, 3);
  // Each command is expected to log its line twice. The single answer 3 sets both repeat limits
  // but is logged under the Lin name alone.
  EXPECT_EQ(NewSettings(), (Strings{"nAudio_Pauza_Interval = 250", "nAudio_Pauza_Interval = 250",
                                    "nAudio_MxRpt_Lin = 3", "nAudio_MxRpt_Lin = 3"}));
  EXPECT_EQ(NewDaily(), Strings{});
  EXPECT_EQ(Ini("Audio_Pauza", "PauzaInt"), "250");
  EXPECT_EQ(Ini("Audio_Dob", "RptBin"), "3");
  ASSERT_EQ(boxes_.shown.size(), 2u);
  EXPECT_EQ(boxes_.shown[0].title, "Audio Pauza Interval");
  EXPECT_EQ(boxes_.shown[1].title, "Max Broj Ponavljanja");
  EXPECT_EQ(DG->ImaPromene, 0);
}

}  // namespace
