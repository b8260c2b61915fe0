// A hall PC with its folder tree and built-in names, and the configuration's defaults; helpers to
// read back what the day's files and logs hold.
#pragma once
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "app/folders.h"
#include "day/day_globals.h"
#include "day/day_record.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace testsupport {

class HallTest : public TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    AppHalt_Folders_Make();
    AppHalt_FileAndFold_Names_Make_Default();
    CFG_Defaults();
  }

  static std::vector<std::uint8_t> Bytes(const std::string& winPath) {
    std::vector<std::uint8_t> b;
    plat::ReadFile(winPath, b);
    return b;
  }
  // The day record as its day file holds it.
  static std::vector<std::uint8_t> Image() {
    const auto* p = reinterpret_cast<const std::uint8_t*>(DG);
    return std::vector<std::uint8_t>(p, p + TDG_Size);
  }
  static std::string Text(const std::string& winPath) {
    std::string t;
    plat::ReadText(winPath, t);
    return t;
  }
  // A day file of size bytes: its first record (as far as it goes) holds a day's signature and
  // version and the round kolo, all else zero.
  static std::vector<char> DayFileBytes(std::size_t size, std::uint8_t kolo = 0) {
    std::vector<char> bytes(size, 0);
    TDG head{};
    std::memcpy(head.Sig, TDG_Sig, sizeof head.Sig);
    head.Ver = TDG_Ver;
    head.Kolo = kolo;
    if (size > 0) std::memcpy(bytes.data(), &head, std::min(size, offsetof(TDG, TkB)));  // none for 0
    return bytes;
  }
  // The daily log of the fixed date 2026-12-19.
  static std::string DailyLog() { return Text(std::string(cFold_Log) + "\\261219.Txt"); }
};

}  // namespace testsupport
