/*
 * Pins down how INI text is looked up and how it is changed on disk. Many of the tests lay down
 * raw text with Put, work on it through IniFile or IniEdit, and compare the values read or the
 * whole text that Text returns, so spacing, notes and line ends count as well. IniFile writes
 * reach the file call by call, while IniEdit holds them back until Save; the last test requires
 * both ways to end in the same text.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/file_io.h"
#include "support/fixture.h"

namespace {

class IniFileTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
  }
  // ASSERT_TRUE leaves only Put when it fails; the calling test records the failure and runs on.
  void Put(const std::string& text) { ASSERT_TRUE(plat::WriteText(kPath, text)); }
  std::string Text() const {
    // The result of ReadText is dropped: after a failed read this stays empty, and a comparison
    // with the expected text fails.
    std::string t;
    plat::ReadText(kPath, t);
    return t;
  }
  static constexpr const char* kPath = "C:\\ZR\\Bingo\\Audio.ini";
};

TEST_F(IniFileTest, ReadsRawValuesWithoutRegardToCase) {
  // Only the first "=" splits a line, so Formula reads as "a=b=c". Blanks around key and value are
  // trimmed, and the line starting with ";" does not replace the SoundType of 2.
  Put("; settings\r\n"
      "top=before any section\r\n"
      "[Audio_App]\r\n"
      "SoundType=2\r\n"
      "WinAmp=C:\\Program Files\\Winamp\\winamp.exe\r\n"
      "Formula=a=b=c\r\n"
      "  Spaced  =  padded value  \r\n"
      ";SoundType=9\r\n"
      "Empty=\r\n"
      "no equals sign here\r\n"
      "\r\n"
      "[Files]\n"  // LF-only lines read as well
      "FilesREP=D:\\ZR\\Rep\n"
      "SoundType=3\n"
      "[audio_app]\r\n"
      "Later=only the first section counts\r\n");
  plat::IniFile ini(kPath);
  // The rows with "<def>" are keys that must not be found. Later stands in a second [audio_app],
  // which the first section of that name hides; "top" stands before any section and is not reached
  // by an empty section name either; a line without "=" is no key.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {
      {"Audio_App", "SoundType", "2"},
      {"AUDIO_APP", "soundtype", "2"},
      {"Audio_App", "WinAmp", "C:\\Program Files\\Winamp\\winamp.exe"},
      {"Audio_App", "Formula", "a=b=c"},
      {"Audio_App", "spaced", "padded value"},
      {"Audio_App", "Empty", ""},
      {"Files", "FilesRep", "D:\\ZR\\Rep"},
      {"files", "SoundType", "3"},
      {"Audio_App", "Later", "<def>"},
      {"Audio_App", "FilesRep", "<def>"},
      {"Audio_App", "no equals sign here", "<def>"},
      {"Missing", "SoundType", "<def>"},
      {"", "top", "<def>"},
  };
  for (const Case& c : cases) EXPECT_EQ(ini.ReadString(c.section, c.key, "<def>"), c.value) << c.section << "/" << c.key;
  EXPECT_TRUE(ini.SectionExists("audio_APP"));
  EXPECT_FALSE(ini.SectionExists("Audio"));
  // A key with nothing after its "=" exists and reads as "", not as the default.
  EXPECT_TRUE(ini.ValueExists("Audio_App", "EMPTY"));
  EXPECT_FALSE(ini.ValueExists("Audio_App", "Later"));
}

TEST_F(IniFileTest, IntegersAndSwitches) {
  Put("[S]\r\nDec=42\r\nNeg=-7\r\nHex=$1F\r\nHex2=0x10\r\nBad=12abc\r\nEmpty=\r\nOn=1\r\nOff=0\r\nTwo=2\r\nWord=yes\r\n");
  plat::IniFile ini(kPath);
  // No valid row holds 5, so a 5 always means the default was used: "12abc" is refused whole
  // instead of being read as 12. $1F is 1 * 16 + 15 = 31.
  struct Case {
    const char* key;
    int value;
  } cases[] = {{"Dec", 42}, {"Neg", -7}, {"Hex", 31}, {"Hex2", 16}, {"Bad", 5}, {"Empty", 5}, {"None", 5}};
  for (const Case& c : cases) EXPECT_EQ(ini.ReadInteger("S", c.key, 5), c.value) << c.key;
  EXPECT_TRUE(ini.ReadBool("S", "On", false));
  EXPECT_FALSE(ini.ReadBool("S", "Off", true));
  // A 2 counts as on, so the value is not simply compared with 1.
  EXPECT_TRUE(ini.ReadBool("S", "Two", false));
  EXPECT_TRUE(ini.ReadBool("S", "Word", true));  // not a number: the default
  EXPECT_FALSE(ini.ReadBool("S", "Word", false));
  EXPECT_TRUE(ini.ReadBool("S", "None", true));
}

TEST_F(IniFileTest, MissingFileGivesDefaultsAndFirstWriteMakesIt) {
  plat::IniFile ini("C:\\ZR\\Bingo\\ComPortTimer.ini");
  EXPECT_EQ(ini.ReadString("COM_Port_Timer", "Interval", "100"), "100");
  EXPECT_EQ(ini.ReadInteger("COM_Port_Timer", "Interval", 100), 100);
  EXPECT_FALSE(ini.SectionExists("COM_Port_Timer"));
  ini.WriteInteger("COM_Port_Timer", "Interval", 250);
  ini.WriteBool("COM_Port_Timer", "Enable", true);
  std::string text;
  ASSERT_TRUE(plat::ReadText("C:\\ZR\\Bingo\\ComPortTimer.ini", text));
  // The first write makes both the file and the section; the second finds that section and adds
  // its key below. A true value is stored as 1.
  EXPECT_EQ(text, "[COM_Port_Timer]\r\nInterval=250\r\nEnable=1\r\n");
}

TEST_F(IniFileTest, WritesInPlaceAndKeepsTheRestOfTheFile) {
  Put("; hall settings\r\n"
      "[Audio_App]\r\n"
      "SoundType=0\r\n"
      "  WinAmp = C:\\old.exe\r\n"
      "; a note\r\n"
      "\r\n"
      "[Wav]\r\n"
      "WAV_ID=1\r\n");
  plat::IniFile ini(kPath);
  // Only the part after "=" is replaced. The file's own spelling, the indent and the blank before
  // "=" stay, while the blank after it goes with the old value: "  WinAmp = C:\old.exe" becomes "
  // WinAmp =" followed directly by the new path.
  ini.WriteString("audio_app", "winamp", "C:\\Program Files\\x=y.exe");  // other case, "=" and "\" in the value
  ini.WriteInteger("Wav", "Wav_ID", 3);
  // The note counts as the section's last line but the blank line does not, so Pause goes between
  // them and the gap before [Wav] stays.
  ini.WriteString("Audio_App", "Pause", "500");   // new key: after the section's last line
  ini.WriteString("Wav", "Folder", "C:\\ZR\\Wav"); // new key at the end of the last section
  ini.WriteString("New", "Key", "v");              // new section at the end
  EXPECT_EQ(Text(),
            "; hall settings\r\n"
            "[Audio_App]\r\n"
            "SoundType=0\r\n"
            "  WinAmp =C:\\Program Files\\x=y.exe\r\n"
            "; a note\r\n"
            "Pause=500\r\n"
            "\r\n"
            "[Wav]\r\n"
            "WAV_ID=3\r\n"
            "Folder=C:\\ZR\\Wav\r\n"
            "[New]\r\n"
            "Key=v\r\n");
  EXPECT_EQ(ini.ReadString("Audio_App", "WinAmp", ""), "C:\\Program Files\\x=y.exe");
  EXPECT_EQ(ini.ReadInteger("WAV", "wav_id", 0), 3);
}

TEST_F(IniFileTest, LfFileIsRewrittenWithCrLfAndLineBreaksInValuesCannotMakeKeys) {
  Put("[S]\nA=1\nB=2");
  plat::IniFile ini(kPath);
  // The value is cut at its first line break. Only "x" is stored, so B keeps its 2 and no new
  // section appears.
  ini.WriteString("S", "A", "x\r\n[Evil]\r\nB=9");
  EXPECT_EQ(Text(), "[S]\r\nA=x\r\nB=2\r\n");
  EXPECT_FALSE(ini.SectionExists("Evil"));
}

TEST_F(IniFileTest, UtfMarkOfAnEditorDoesNotHideTheFirstSection) {
  // The three leading bytes are the UTF-8 byte order mark. Taken as part of the line they would
  // hide [Wav], and the read would give the default 0.
  Put("\xEF\xBB\xBF[Wav]\r\nWAV_ID=2\r\n");
  EXPECT_EQ(plat::IniFile(kPath).ReadInteger("Wav", "Wav_ID", 0), 2);
}

TEST_F(IniFileTest, WriteFailureThrows) {
  plat::IniFile missingFolder("C:\\ZR\\NoSuchFolder\\x.ini");
  EXPECT_THROW(missingFolder.WriteString("S", "K", "v"), std::runtime_error);
  ASSERT_TRUE(plat::MakeFolder("C:\\ZR\\Bingo\\Taken.ini"));  // fails even for root
  plat::IniFile taken("C:\\ZR\\Bingo\\Taken.ini");
  EXPECT_THROW(taken.WriteInteger("S", "K", 1), std::runtime_error);
  // A folder in the file's place is an error only for writes; a read falls back to its default.
  EXPECT_EQ(taken.ReadInteger("S", "K", 7), 7);
  plat::IniEdit edit("C:\\ZR\\Bingo\\Taken.ini");
  // Nothing reaches the disk yet, so this call must not throw; the error comes out of Save.
  edit.WriteString("S", "K", "v");
  EXPECT_THROW(edit.Save(), std::runtime_error);
}

// A save of many keys: the same text as one write after the other, and the file untouched until
// the one Save.
TEST_F(IniFileTest, AnEditWritesAsSingleWritesWouldButOnce) {
  const std::string before = "; hall settings\r\n[Audio_App]\r\nSoundType=0\r\n  WinAmp = C:\\old.exe\r\n\r\n[Wav]\r\nWAV_ID=1\r\n";
  // The order of the rows matters: New/Key makes the section, and new/KEY must then find that same
  // key and turn "v" into "w". The Folder value is cut to "a" at its line break.
  struct Write {
    const char* section;
    const char* key;
    const char* value;
  } writes[] = {
      {"audio_app", "winamp", "C:\\Program Files\\x=y.exe"}, {"Wav", "Wav_ID", "3"}, {"Audio_App", "Pause", "500"},
      {"New", "Key", "v"}, {"new", "KEY", "w"}, {"Wav", "Folder", "a\r\n[Evil]"},
  };
  Put(before);
  plat::IniFile one(kPath);
  for (const Write& w : writes) one.WriteString(w.section, w.key, w.value);
  one.WriteInteger("Wav", "Count", -2);
  one.WriteBool("Wav", "On", true);
  const std::string singly = Text();

  // Puts the starting text back, so that both ways begin from the same content.
  Put(before);
  plat::IniEdit edit(kPath);
  for (const Write& w : writes) edit.WriteString(w.section, w.key, w.value);
  edit.WriteInteger("Wav", "Count", -2);
  edit.WriteBool("Wav", "On", true);
  EXPECT_EQ(Text(), before);
  edit.Save();
  EXPECT_EQ(Text(), singly);
  // Equal texts would also result if both ways lost the last two writes, so these are looked for
  // by themselves.
  EXPECT_NE(singly.find("Count=-2\r\nOn=1\r\n"), std::string::npos);
}

}  // namespace
