/*
 * Exercises the road of the voice settings between the global variables and Audio.ini: written in
 * full on a first start, read back key by key, and stored again by the input boxes. Several tests
 * compare whole files. They save the settings in memory under a second name and hold the result
 * against the default text with one line exchanged, so a change that slips into another key shows
 * as well. The case loops restore the defaults before each round, because the globals would
 * otherwise carry one case's values into the next.
 */
#include "voice/audio_settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

#include "app/app_globals.h"
#include "app/file_names.h"
#include "platform/file_io.h"
#include "platform/program_info.h"
#include "voice_fixture.h"

namespace {

// Audio.ini as a first start writes it with the built-in voice folders.
const std::string kDefaultIni =
    "[Audio_Fold]\r\n"
    "WAV_Base=D:\\ZR\\Wav\r\n"
    "WAV_ID=0\r\n"
    "Wav0=D:\\ZR\\Wav\r\n"
    "Wav1=D:\\ZR\\Wav\\G1\r\n"
    "Wav2=D:\\ZR\\Wav\\G2\r\n"
    "Wav3=D:\\ZR\\Wav\\G3\r\n"
    "Wav4=D:\\ZR\\Wav\\G4\r\n"
    "[AUDIO]\r\n"
    "Mute=0\r\n"
    "Lin=1\r\n"
    "Ln2=1\r\n"
    "Bin=1\r\n"
    "Broj=0\r\n"
    "Duplo=0\r\n"
    "[Audio_Pauza]\r\n"
    "PauzaInt=50\r\n"
    "Pauza=0\r\n"
    "[Audio_Dob]\r\n"
    "RptLin=5\r\n"
    "RptBin=5\r\n"
    "[Audio_App]\r\n"
    "SoundType=0\r\n"
    "SoundApp=0\r\n"
    "[Audio_WinAmp]\r\n"
    "WinAmp=C:\\PROGRAM FILES\\WINAMP\\WINAMP.EXE\r\n"
    "[Main_Timer]\r\n"
    "Interval=400\r\n";

const char kIni[] = "c:\\zr\\bingo\\audio.ini";  // lower case, like the program's own INI file

class AudioSettings : public voicetest::VoiceTest {
 protected:
  // A missing file gives an empty string, since a stream that failed to open yields no characters.
  // The box test relies on this to see that nothing was saved.
  std::string Text(const std::string& win) const {
    std::ifstream in(Host(win), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // ASSERT_TRUE leaves only this function, which must therefore return void. The calling test is
  // marked as failed but runs on.
  void Put(const std::string& win, const std::string& text) const { ASSERT_TRUE(plat::WriteText(win, text)); }
  // What the settings now in memory look like as a file.
  std::string Saved() {
    // A separate name leaves the settings file under test untouched. The result is read back from
    // the program's folder under the lower-case form of that name.
    Audio_SaveIni("Check.ini");
    return Text("C:\\ZR\\Bingo\\check.ini");
  }
  // Exchanges the first occurrence only. The line must be present: otherwise find gives npos and
  // replace throws std::out_of_range, so a mistyped case cannot pass unnoticed.
  static std::string Replaced(std::string text, const std::string& line, const std::string& by) {
    text.replace(text.find(line), line.size(), by);
    return text;
  }
  std::vector<std::string> SettingsLog() const {
    std::vector<std::string> lines;
    std::ifstream in(cwd_ + "/261219.log");
    // A line without a carriage return is kept whole, because find then gives npos and substr
    // takes everything.
    for (std::string l; std::getline(in, l);) lines.push_back(l.substr(0, l.find('\r')));
    return lines;
  }
};

TEST_F(AudioSettings, FirstStartWritesEveryKeyInOrderNextToTheProgram) {
  EXPECT_EQ(AudioIniPath(), kIni);
  Audio_Init();
  EXPECT_EQ(Text(kIni), kDefaultIni);
}

TEST_F(AudioSettings, AnExistingFileIsReadAndLeftAsItIs) {
  Put("C:\\ZR\\Bingo\\AUDIO.INI", "[Audio_App]\r\nSoundType=7\r\n");
  nAudio_SoundApp = 3;  // the defaults come first
  Audio_Init();
  EXPECT_EQ(nAudio_SoundType, 7);
  EXPECT_EQ(nAudio_SoundApp, 0);
  EXPECT_EQ(Text("C:\\ZR\\Bingo\\AUDIO.INI"), "[Audio_App]\r\nSoundType=7\r\n");
  // The save shows both sides of the read: the key in the file took effect, and the keys absent
  // from it stand at their defaults.
  EXPECT_EQ(Saved(), Replaced(kDefaultIni, "SoundType=0", "SoundType=7"));
}

// The expected value is the one that survives storing, not the text typed in the file.
// PauzaInt=70000 keeps its low 16 bits, 70000 - 65536 = 4464, and a folder of 45 characters comes
// back with its first 40.
TEST_F(AudioSettings, OneKeyInTheFileChangesOnlyItsValueAsStored) {
  const std::string longFolder(45, 'x');
  struct Case {
    std::string file;  // what the settings file holds
    std::string line;  // the default line of the saved settings that changes ...
    std::string by;    // ... into this
  } cases[] = {
      {"[audio_fold]\nwav_id=3\n", "WAV_ID=0", "WAV_ID=3"},
      {"[Audio_Fold]\nWav2=" + longFolder + "\n", "Wav2=D:\\ZR\\Wav\\G2", "Wav2=" + longFolder.substr(0, 40)},
      {"[Audio_Fold]\nWAV_Base=" + longFolder + "\n", "WAV_Base=D:\\ZR\\Wav", "WAV_Base=" + longFolder.substr(0, 40)},
      {"[Audio_Pauza]\nPauzaInt=70000\n", "PauzaInt=50", "PauzaInt=4464"},  // a 16-bit number
      {"[AUDIO]\nMute=5\n", "Mute=0", "Mute=1"},
      {"[AUDIO]\nLin=0\n", "Lin=1", "Lin=0"},
      {"[Audio_Dob]\nRptLin=-3\n", "RptLin=5", "RptLin=-3"},  // no range check on reading
      {"[Main_Timer]\nInterval=50\n", "Interval=400", "Interval=50"},
      {"[Audio_WinAmp]\nWinAmp=/usr/bin/aplay\n", "WinAmp=C:\\PROGRAM FILES\\WINAMP\\WINAMP.EXE",
       "WinAmp=/usr/bin/aplay"},
      {"[Audio_App]\nSoundApp=zwei\n", "SoundApp=0", "SoundApp=0"},  // not a number: unchanged
  };
  for (const Case& c : cases) {
    // Both resets are needed: the expected text is the default file with one line changed, and
    // that file covers the voice folders as well as the audio values.
    Audio_Defaults();
    AppHalt_Folders_Default();
    Put(kIni, c.file);
    Audio_ReadIni();
    EXPECT_EQ(Saved(), Replaced(kDefaultIni, c.line, c.by)) << c.file;
  }
}

// Each setting is moved off its default first, so a key lost in writing or in reading cannot hide
// behind an equal default value.
TEST_F(AudioSettings, SavedSettingsReadBackWhole) {
  WAV_ID = 2;
  Fold_WavBase = "E:\\Glas";
  for (int i = 0; i < 5; ++i) Fold_Wav[i] = "E:\\Glas\\V" + std::to_string(i);
  bAudio_Mute = bAudio_Broj = bAudio_Duplo = bAudio_Pauza_Enable = 1;
  bAudio_Lin = bAudio_Ln2 = bAudio_Bin = 0;
  nAudio_Pauza_Interval = 1234;
  nAudio_MxRpt_Lin = 3;
  nAudio_MxRpt_Bin = 4;
  nAudio_SoundType = 4;
  nAudio_SoundApp = 2;
  sAudio_WinAmp = "C:\\Players\\play.exe";
  nMainTimer_Interval = 250;
  Audio_SaveIni();
  const std::string written = Text(kIni);

  // Without this reset the values would still be in memory, and the test would pass even if
  // reading did nothing.
  Audio_Defaults();
  AppHalt_Folders_Default();
  Audio_ReadIni();
  EXPECT_EQ(WAV_ID, 2);
  EXPECT_EQ(Fold_Wav[4], "E:\\Glas\\V4");
  EXPECT_EQ(nAudio_MxRpt_Bin, 4);
  // A second save must equal the first byte for byte, which covers the keys not checked one by one
  // above.
  EXPECT_EQ(Saved(), written);
}

TEST_F(AudioSettings, AnUnwritableFileEndsTheSaveWithTheStoreError) {
  // The settings file belongs next to the program, so a program path in a folder that does not
  // exist leaves nowhere to write it.
  plat::SetProgramPath("C:\\Missing\\tivarro");
  EXPECT_THROW(Audio_SaveIni(), std::runtime_error);
}

struct BoxCase {
  const char* name;
  void (*box)();
  std::vector<plat::ScriptedBoxes::InputAnswer> answers;
  std::vector<std::string> log;  // settings-log texts after the time
  std::string line, by;          // the changed line of Audio.ini; empty: the file is not written
};

// A box logs twice: first the value it got, then the setting as it stands afterwards. A refused
// answer shows as two different numbers: cancelling logs -2, then the old 50, and "abc" logs -1,
// then 50. Zero is a number but is refused too, and in these three cases no file is written.
TEST_F(AudioSettings, NumberBoxesLogStoreAndSave) {
  const BoxCase cases[] = {
      {"pause", Audio_SetPauza, {{true, "250"}}, {"nAudio_Pauza_Interval = 250", "nAudio_Pauza_Interval = 250"},
       "PauzaInt=50", "PauzaInt=250"},
      {"pause cancelled", Audio_SetPauza, {{false, ""}}, {"nAudio_Pauza_Interval = -2", "nAudio_Pauza_Interval = 50"}, "",
       ""},
      {"pause 0", Audio_SetPauza, {{true, "0"}}, {"nAudio_Pauza_Interval = 0", "nAudio_Pauza_Interval = 50"}, "", ""},
      {"pause no number", Audio_SetPauza, {{true, "abc"}}, {"nAudio_Pauza_Interval = -1", "nAudio_Pauza_Interval = 50"},
       "", ""},
      {"repeats", Audio_SetMaxRpt, {{true, "3"}}, {"nAudio_MxRpt_Lin = 3", "nAudio_MxRpt_Lin = 3"},
       "RptLin=5\r\nRptBin=5", "RptLin=3\r\nRptBin=3"},
      {"timer 50 refused, then 800", Audio_SetMainTimer, {{true, "50"}, {true, "800"}},
       {"MainTimer.Interval = 800", "MainTimer.Interval = 800"}, "Interval=400", "Interval=800"},
  };
  for (const BoxCase& c : cases) {
    Audio_Defaults();
    // The file and the log of the previous case must go, or a case that writes nothing would still
    // find the old text.
    std::remove(Host(kIni).c_str());
    std::remove((cwd_ + "/261219.log").c_str());
    boxes_.Clear();
    boxes_.inputs.assign(c.answers.begin(), c.answers.end());
    c.box();
    std::vector<std::string> texts;
    for (const std::string& l : SettingsLog()) texts.push_back(l.substr(9));  // after "12:00:00 "
    EXPECT_EQ(texts, c.log) << c.name;
    EXPECT_EQ(Text(kIni), c.line.empty() ? "" : Replaced(kDefaultIni, c.line, c.by)) << c.name;
    // No scripted answer may be left over, which proves that the refused 50 led to a second
    // question taking the 800.
    EXPECT_TRUE(boxes_.inputs.empty()) << c.name;
  }
  // The boxes were cleared before each case, so these checks see only the last one: question,
  // error box, question again.
  EXPECT_EQ(nMainTimer_Interval, 800);
  ASSERT_EQ(boxes_.shown.size(), 3u);  // the refused 50 brings the box back after its error box
  EXPECT_EQ(boxes_.shown[0].title, "Main Timer Interval");
  EXPECT_EQ(boxes_.shown[0].text, "Unesite interval za Main Timer: ");
  EXPECT_EQ(boxes_.shown[1].text, "Pogresan unos");
}

}  // namespace
