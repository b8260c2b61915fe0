// GradW.txt (the city) and COMw.cfg (the serial settings record).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "app/city_file.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/serial_record.h"
#include "day/day_globals.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace {

class CityFileTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    std::filesystem::create_directories(Host(cFold_CfgW));
    // Sets File_GradW and File_COMw, which the tests use as paths; the folder made above lets them
    // write there.
    AppHalt_FileNames_Make();
  }
  std::string FileText(const std::string& name) const {
    std::string s;
    EXPECT_TRUE(plat::ReadText(name, s));
    return s;
  }
};

TEST_F(CityFileTest, FirstLineOfTheFileInUpperCase) {
  struct Case {
    const char* what;
    std::string file;
    std::string grad;
  };
  // Only the bytes a to z are raised, so \xe8 passes through unchanged, and text after the first
  // line end is dropped.
  const Case cases[] = {
      {"ten lower-case letters", "beogradsko\r\nnext line\r\n", "BEOGRADS"},
      {"empty file", "", ""},
      {"mixed case, LF", "Novi Sad\nx", "NOVI SAD"},
      {"no line end", "nis", "NIS"},
      {"empty first line", "\r\nGorvica", ""},
      {"only a..z change", "\xe8" "a1-z", "\xe8" "A1-Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plat::WriteText(File_GradW, c.file));
    DG->Grad = "old";
    EXPECT_TRUE(uGrad_Find());
    EXPECT_EQ(DG->Grad.str(), c.grad);
    // Loading may shorten and raise the text in memory, but the file has to keep its bytes.
    EXPECT_EQ(FileText(File_GradW), c.file);  // not rewritten
  }
}

TEST_F(CityFileTest, MissingFileGivesTheBuiltInCityAndCreatesIt) {
  EXPECT_FALSE(uGrad_Find());
  EXPECT_EQ(DG->Grad.str(), "GORVICA");
  EXPECT_EQ(FileText(File_GradW), "Gorvica");
}

TEST_F(CityFileTest, SaveWritesTheCityWithoutALineBreak) {
  DG->Grad = "KRAGUJEV";
  uGrad_Save();
  EXPECT_EQ(FileText(File_GradW), "KRAGUJEV");
}

// Takes over the city fixture only for its folder and file names.
class SerialRecordTest : public CityFileTest {
 protected:
  // The record expected whenever the file cannot be used: 36 zero bytes with a 1 at offsets 20 and
  // 21.
  static std::vector<std::uint8_t> DefaultBytes() {
    std::vector<std::uint8_t> v(36, 0);
    v[20] = v[21] = 1;
    return v;
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::vector<std::uint8_t> v;
    EXPECT_TRUE(plat::ReadFile(File_COMw, v));
    return v;
  }
};

TEST_F(SerialRecordTest, MissingOrWrongSizedFileIsReplacedByTheDefaults) {
  struct Case {
    const char* what;
    int size;  // -1: no file
  };
  // The sizes lie one byte on either side of 36, plus the two ways of having no content.
  const Case cases[] = {{"missing", -1}, {"37 bytes", 37}, {"35 bytes", 35}, {"empty", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clears the file of the round before; the "missing" case depends on it.
    plat::DeleteFile(File_COMw);
    if (c.size >= 0) {
      // 0x55 occurs nowhere in the defaults, so a byte kept from the junk would show.
      const std::vector<std::uint8_t> junk(static_cast<std::size_t>(c.size), 0x55);
      ASSERT_TRUE(plat::WriteFile(File_COMw, junk.data(), junk.size()));
    }
    // CfgCOM is global. Without the reset, defaults left from the round before could pass for this
    // round's result.
    ResetSerialRecord();
    CfgCOM_Ini();
    EXPECT_EQ(FileBytes(), DefaultBytes());
    EXPECT_EQ(std::vector<std::uint8_t>(CfgCOM.Bytes, CfgCOM.Bytes + 36), DefaultBytes());
  }
}

TEST_F(SerialRecordTest, ARecordOf36BytesIsTakenAsItIs) {
  std::vector<std::uint8_t> img(36);
  // Gives 36 different values from 0 to 245, so none is cut by the cast and a moved byte is
  // noticed.
  for (std::size_t i = 0; i < img.size(); ++i) img[i] = static_cast<std::uint8_t>(i * 7);
  ASSERT_TRUE(plat::WriteFile(File_COMw, img.data(), img.size()));
  CfgCOM_Ini();
  EXPECT_EQ(std::vector<std::uint8_t>(CfgCOM.Bytes, CfgCOM.Bytes + 36), img);
  EXPECT_EQ(FileBytes(), img);

  std::string log;
  plat::ReadText(Files_Join(cFold_Log, "261219.Txt"), log);
  // Only the CfgW folder was made here, and the log goes to the current folder when its own is
  // missing, so both places are tried.
  if (log.empty()) plat::ReadText("261219.Txt", log);
  EXPECT_NE(log.find("Ucitava se: CfgCOM_Ini...\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Ucitan  je: CfgCOM_Ini\r\n"), std::string::npos) << log;
}

}  // namespace
