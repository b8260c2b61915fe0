// COMw.cfg, the serial settings record.
#include "app/serial_record.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/app_fixture.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "platform/file_io.h"

namespace {

class SerialRecordTest : public apptest::CfgFolderTest {
 protected:
  // The default record is 36 bytes, all zero but for bytes 20 and 21.
  static std::vector<std::uint8_t> DefaultBytes() {
    std::vector<std::uint8_t> v(36, 0);
    v[20] = v[21] = 1;
    return v;
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::vector<std::uint8_t> v;
    // ASSERT_TRUE cannot be used here, because it returns without a value and this function
    // returns the bytes.
    EXPECT_TRUE(plat::ReadFile(File_COMw, v));
    return v;
  }
};

TEST_F(SerialRecordTest, MissingOrWrongSizedFileIsReplacedByTheDefaults) {
  struct Case {
    const char* what;
    int size;  // -1: no file
  };
  const Case cases[] = {{"missing", -1}, {"37 bytes", 37}, {"35 bytes", 35}, {"empty", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::DeleteFile(File_COMw);
    if (c.size >= 0) {
      // 0x55 appears nowhere in the defaults, so any byte kept from the bad file would show.
      const std::vector<std::uint8_t> junk(static_cast<std::size_t>(c.size), 0x55);
      ASSERT_TRUE(plat::WriteFile(File_COMw, junk.data(), junk.size()));
    }
    ResetSerialRecord();
    CfgCOM_Ini();
    EXPECT_EQ(FileBytes(), DefaultBytes());
    EXPECT_EQ(std::vector<std::uint8_t>(CfgCOM.Bytes, CfgCOM.Bytes + 36), DefaultBytes());
  }
}

TEST_F(SerialRecordTest, ARecordOf36BytesIsTakenAsItIs) {
  std::vector<std::uint8_t> img(36);
  // The values run from 0 to 35 * 7 = 245, all different and within a byte, so a shifted or
  // swapped byte is noticed.
  for (std::size_t i = 0; i < img.size(); ++i) img[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(plat::WriteFile(File_COMw, img.data(), img.size()));
  CfgCOM_Ini();
  EXPECT_EQ(std::vector<std::uint8_t>(CfgCOM.Bytes, CfgCOM.Bytes + 36), img);
  // Loading a record of the right size must leave the file as it was.
  EXPECT_EQ(FileBytes(), img);

  std::string log;
  plat::ReadText(Files_Join(cFold_Log, "261219.Txt"), log);
  // The daily log goes to the current folder when the log folder is not there, so both places are
  // tried.
  if (log.empty()) plat::ReadText("261219.Txt", log);
  EXPECT_NE(log.find("Ucitava se: CfgCOM_Ini...\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Ucitan  je: CfgCOM_Ini\r\n"), std::string::npos) << log;
}

}  // namespace
