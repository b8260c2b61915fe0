// CfgC2.cfg: defaults when the file is missing or unsound, normalisation of a loaded record, saves.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "app/dates.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace {

class ConfigRecordTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    std::filesystem::create_directories(Host(cFold_CfgW));
    AppHalt_FileNames_Make();
  }

  // Builds the image through the global CFG and resets it afterwards, so call it before a test
  // puts anything into CFG that it still needs.
  static std::vector<std::uint8_t> DefaultImage() {
    CFG_Defaults();
    std::vector<std::uint8_t> v(sizeof(TCFG));
    std::memcpy(v.data(), &CFG, sizeof(TCFG));
    ResetConfigRecord();
    return v;
  }
  std::vector<std::uint8_t> FileBytes() const {
    std::vector<std::uint8_t> v;
    EXPECT_TRUE(plat::ReadFile(File_CfgC2, v));
    return v;
  }
  // The record in memory as raw bytes, to be compared directly with the file.
  static std::vector<std::uint8_t> CfgBytes() {
    const auto* p = reinterpret_cast<const std::uint8_t*>(&CFG);
    return {p, p + sizeof(TCFG)};
  }
  // ASSERT_TRUE leaves only this function, so a failed write is reported but the calling test runs
  // on.
  void WriteCfgFile(const std::vector<std::uint8_t>& v) const {
    ASSERT_TRUE(plat::WriteFile(File_CfgC2, v.data(), v.size()));
  }
  std::string DayLog() const {
    std::string s;
    // The log file is named by the day; when the log folder is missing the entries are in the
    // current folder, which the second read covers.
    plat::ReadText(Files_Join(cFold_Log, Dates_DateStr() + ".Txt"), s);
    if (s.empty()) plat::ReadText(Dates_DateStr() + ".Txt", s);
    return s;
  }
  // Copies the bytes of x in the machine's own order, with no need for off to be aligned. The
  // caller keeps off + sizeof x within v.
  template <typename T>
  static void Put(std::vector<std::uint8_t>& v, std::size_t off, T x) {
    std::memcpy(v.data() + off, &x, sizeof x);
  }
  template <typename T>
  static T Get(const std::vector<std::uint8_t>& v, std::size_t off) {
    T x;
    std::memcpy(&x, v.data() + off, sizeof x);
    return x;
  }
};

TEST_F(ConfigRecordTest, MissingFileGivesTheDefaultsOnDisk) {
  CFG_Ini();
  const std::vector<std::uint8_t> f = FileBytes();
  ASSERT_EQ(f.size(), 240u);
  EXPECT_EQ(f, CfgBytes());
  EXPECT_EQ(f[8], 1);
  EXPECT_EQ(Get<std::uint16_t>(f, 22), 1944);
  EXPECT_EQ(Get<std::uint16_t>(f, 24), 5952);
  EXPECT_EQ(Get<std::uint16_t>(f, 26), 2000);
  EXPECT_EQ(Get<std::uint16_t>(f, 28), 24192);
  EXPECT_EQ(f[88], 52);
  EXPECT_EQ(f[89], 57);
  EXPECT_EQ(Get<std::int32_t>(f, 128), 150);
  EXPECT_EQ(Get<std::int32_t>(f, 132), 10);
  // Wait_Pall is derived from Wait_Base: 150 * 100000 = 15000000.
  EXPECT_EQ(Get<std::int32_t>(f, 136), 150 * 100000);
  EXPECT_EQ(Get<double>(f, 152), 0.2);
  EXPECT_EQ(Get<double>(f, 160), 0.4);
  EXPECT_EQ(Get<double>(f, 168), 0.4);
  // Every other byte is 0 apart from the tag.
  const std::vector<std::size_t> ones = {108, 192, 193, 195, 197, 198, 200, 210, 211, 212};
  for (std::size_t off : ones) EXPECT_EQ(f[off], 1) << "offset " << off;
  // Starts at 3 because offsets 0 to 2 belong to the tag, a length byte of 2 and its two
  // characters. A field added to the record with a default other than 0 must be listed here.
  for (std::size_t off = 3; off < 240; ++off) {
    const bool listed = off == 8 || (off >= 22 && off < 30) || off == 88 || off == 89 ||
                        (off >= 128 && off < 140) || (off >= 152 && off < 176) ||
                        std::find(ones.begin(), ones.end(), off) != ones.end();
    if (!listed) {
      EXPECT_EQ(f[off], 0) << "offset " << off;
    }
  }
  EXPECT_EQ(f[0], 2);  // tag: a two-character text

  const std::string log = DayLog();
  EXPECT_NE(log.find("Ucitava se: CFG_Ini...\r\n"), std::string::npos) << log;
  EXPECT_NE(log.find("Ucitan  je: CFG_Ini\r\n"), std::string::npos) << log;
}

TEST_F(ConfigRecordTest, UnsoundFileIsReplacedByTheDefaults) {
  struct Case {
    const char* what;
    std::size_t size;
    std::size_t countOff;  // 0: none changed
    std::uint16_t count;
  };
  // A file is refused for a size other than 240 or for one of the first two counts outside
  // 10..10000. The values 9, 0 and 10001 lie outside; the next test shows that 10 and 10000 pass
  // and that base 2 may be 0.
  const Case cases[] = {
      {"241 bytes", 241, 0, 0},
      {"239 bytes", 239, 0, 0},
      {"empty", 0, 0, 0},
      {"base-1 count 9", 240, 24, 9},
      {"base-0 count 10001", 240, 22, 10001},
      {"base-0 count 0", 240, 22, 0},
  };
  const std::vector<std::uint8_t> defaults = DefaultImage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::uint8_t> img = defaults;
    // 5 is a value that normalising leaves alone, while the default is 0, so a file wrongly taken
    // could not look like the defaults.
    img[14] = 5;  // shows whether the file was taken
    if (c.countOff) Put<std::uint16_t>(img, c.countOff, c.count);
    // Comes last so that the size is the only thing changed in the first rows: 241 adds a zero
    // byte, 239 cuts one off.
    img.resize(c.size, 0);
    WriteCfgFile(img);
    // Clears the global record so that the defaults checked below come from this CFG_Ini and not
    // from the round before.
    ResetConfigRecord();
    CFG_Ini();
    EXPECT_EQ(CfgBytes(), defaults);
    EXPECT_EQ(FileBytes(), defaults);
  }
}

TEST_F(ConfigRecordTest, LoadedRecordIsNormalised) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> (*make)(std::vector<std::uint8_t>);
    bool (*ok)(const TCFG&);
  };
  using V = std::vector<std::uint8_t>;
  // Values are brought into range by a remainder, not by clamping: 13 becomes 3, 205 becomes 3,
  // and 1000001 becomes 0. The sign is dropped, so -5 gives 5, and the most negative int counts as
  // 2147483648, which leaves 481501. BingoTombola and Cent25 are kept as loaded, and Wait_Pall is
  // worked out again from Wait_Base whatever the file holds.
  const Case cases[] = {
      {"ProtoklBlink 13 -> 3", [](V v) { v[14] = 13; return v; }, [](const TCFG& c) { return c.ProtoklBlink == 3; }},
      {"BUB2 3 -> 1", [](V v) { v[4] = 3; return v; }, [](const TCFG& c) { return c.BUB2 == 1; }},
      {"BATCH 255 -> 1", [](V v) { v[6] = 255; return v; }, [](const TCFG& c) { return c.BATCH == 1; }},
      {"Spare9 7 -> 2", [](V v) { v[9] = 7; return v; }, [](const TCFG& c) { return c.Spare9 == 2; }},
      {"BingoTombola 7 stays", [](V v) { v[3] = 7; return v; }, [](const TCFG& c) { return c.BingoTombola == 7; }},
      {"JPT_Prc[14] 205 -> 3", [](V v) { v[63] = 205; return v; }, [](const TCFG& c) { return c.JPT_Prc[14] == 3; }},
      {"SPB.Lop_A 95 -> 4", [](V v) { v[88] = 95; return v; }, [](const TCFG& c) { return c.SPB.Lop_A == 4; }},
      {"JPTd -5 -> 5", [](V v) { Put<std::int32_t>(v, 176, -5); return v; }, [](const TCFG& c) { return c.JPTd == 5; }},
      {"JPT 1000001 -> 0", [](V v) { Put<std::int32_t>(v, 180, 1000001); return v; },
       [](const TCFG& c) { return c.JPT == 0; }},
      {"JPT_Kolo most negative -> non-negative", [](V v) { Put<std::int32_t>(v, 100, INT_MIN); return v; },
       [](const TCFG& c) { return c.JPT_Kolo == static_cast<std::int32_t>(2147483648LL % 1000001); }},
      {"Wait_Blink 1500 -> 500", [](V v) { Put<std::int32_t>(v, 132, 1500); return v; },
       [](const TCFG& c) { return c.G.Wait_Blink == 500; }},
      {"Wait_Base 200 -> Wait_Pall", [](V v) { Put<std::int32_t>(v, 128, 200); Put<std::int32_t>(v, 136, 7); return v; },
       [](const TCFG& c) { return c.G.Wait_Base == 200 && c.G.Wait_Pall == 200 * 100000; }},
      {"Sub_BIN -0.2 -> 0.2", [](V v) { Put<double>(v, 152, -0.2); return v; },
       [](const TCFG& c) { return c.Sub_BIN == 0.2; }},
      {"Cent25 -25 stays", [](V v) { Put<std::int32_t>(v, 184, -25); return v; },
       [](const TCFG& c) { return c.Cent25 == -25; }},
      {"base-2 count 0 stays", [](V v) { Put<std::uint16_t>(v, 26, 0); return v; },
       [](const TCFG& c) { return c.TkB_Cnt[2] == 0; }},
      {"counts 10 and 10000 are valid", [](V v) { Put<std::uint16_t>(v, 22, 10); Put<std::uint16_t>(v, 24, 10000); v[14] = 4; return v; },
       [](const TCFG& c) { return c.TkB_Cnt[0] == 10 && c.TkB_Cnt[1] == 10000 && c.ProtoklBlink == 4; }},
  };
  const std::vector<std::uint8_t> defaults = DefaultImage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // make takes its image by value, so each row starts from untouched defaults.
    const std::vector<std::uint8_t> img = c.make(defaults);
    WriteCfgFile(img);
    ResetConfigRecord();
    CFG_Ini();
    EXPECT_TRUE(c.ok(CFG));
    EXPECT_EQ(FileBytes(), img);  // a sound file is taken, not rewritten
  }
}

TEST_F(ConfigRecordTest, SaveNormalisesAndWritesOnlyAValidRecord) {
  CFG_Ini();
  CFG.G.Wait_Blink = 1500;
  // A derived value cannot be set by hand: the save replaces this 1 with 150 * 100000.
  CFG.G.Wait_Pall = 1;
  CFG_SaveIfValid();
  // A second record, so that the checks see the file and not the global CFG.
  TCFG r{};
  ASSERT_TRUE(CFG_Read(r));
  EXPECT_EQ(r.G.Wait_Blink, 500);
  EXPECT_EQ(r.G.Wait_Pall, 150 * 100000);

  // One below the smallest count allowed. The save still normalises CFG, 12 becoming 2, and then
  // refuses to write, so the file keeps what the first save put there.
  CFG.TkB_Cnt[1] = 9;
  CFG.ProtoklBlink = 12;
  CFG_SaveIfValid();
  EXPECT_EQ(CFG.ProtoklBlink, 2);  // normalised in memory
  ASSERT_TRUE(CFG_Read(r));
  EXPECT_EQ(r.TkB_Cnt[1], 5952);  // but not written
  EXPECT_EQ(r.ProtoklBlink, 0);
}

TEST_F(ConfigRecordTest, SaveFailureIsLoggedAndKeepsTheRecord) {
  CFG_Defaults();
  CFG.JPT = 77;
  // With its folder gone the file cannot be written, which forces the failure.
  std::filesystem::remove_all(Host(cFold_CfgW));
  CFG_Save();
  EXPECT_EQ(CFG.JPT, 77);
  EXPECT_FALSE(plat::FileExists(File_CfgC2));
  // The failure is seen only in the day log, as CFG_Save hands nothing back here.
  EXPECT_NE(DayLog().find("Neuspesno snimanje fajla : " + File_CfgC2), std::string::npos);
}

TEST_F(ConfigRecordTest, WaitPallIsA32BitProduct) {
  TCFG r{};
  r.G.Wait_Base = 21474;
  // 21474 * 100000 still fits below 2147483647. The next step, 2147500000, does not and wraps to
  // -2147467296.
  EXPECT_EQ(CFG_GWaitPall(r), 2147400000);
  r.G.Wait_Base = 21475;
  EXPECT_EQ(CFG_GWaitPall(r), static_cast<std::int32_t>(static_cast<std::uint32_t>(2147500000u)));
}

}  // namespace
