// A hall PC with its folder tree and built-in names, and the configuration's defaults; helpers to
// read back what the day's files and logs hold.
#pragma once
#include <string>

#include "app/config_record.h"
#include "app/folders.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace daytest {

class DayTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    AppHalt_Folders_Make();
    AppHalt_FileAndFold_Names_Make_Default();
    CFG_Defaults();
  }

  static std::string Text(const std::string& winPath) {
    std::string t;
    plat::ReadText(winPath, t);
    return t;
  }
  // The daily log of the fixed date 2026-12-19.
  static std::string DailyLog() { return Text(std::string(cFold_Log) + "\\261219.Txt"); }
};

}  // namespace daytest
