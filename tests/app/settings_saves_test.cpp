// Every settings file is written once per save, by replacing it: never cut and rewritten key by
// key, so a kill or a full disk during a save cannot leave half a file.
#include <gtest/gtest.h>

#include <functional>

#include "app/file_names.h"
#include "app/folders.h"
#include "app/ini_folders.h"
#include "link/com_port_commands.h"
#include "link/com_timer_settings.h"
#include "platform/scripted_serial_port.h"
#include "support/file_watch.h"
#include "support/fixture.h"
#include "voice/audio_settings.h"

namespace {

class SettingsSaves : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    AppHalt_Folders_Default();
    AppHalt_FileNames_Make();
  }
  plat::ScriptedSerialPort port_;
};

TEST_F(SettingsSaves, EachSaveReplacesItsFileOnce) {
  struct Case {
    const char* name;  // as the file stands next to the program
    std::function<void()> save;
  } cases[] = {
      {"tivarro.ini", [] { INI_Folders_Write(); }},  // 16 keys
      {"audio.ini", [] { Audio_SaveIni(); }},        // 21 keys
      {"ComPortTimer.ini", [] { ComPort_Timer_Ini_Save(); }},
      {"ComPort.ini", [this] { ComPort_INI_Save(port_); }},
  };
  testsupport::FileWatch watch(root_ + "/C/ZR/Bingo");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const char* when : {"made", "rewritten"}) {
      c.save();
      const testsupport::FileWatch::Counts n = watch.Take(c.name);
      EXPECT_EQ(n.replaced, 1) << when;
      EXPECT_EQ(n.writtenInPlace, 0) << when;
    }
  }
}

}  // namespace
