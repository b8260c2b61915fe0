// Loading ticket base files: whole records only, short and long files, the refused file, the
// day-start step's log entries; and the form of the tickets the base maker writes.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "draw/ticket_claims.h"
#include "draw/ticket_eval.h"
#include "draw/ticket_maker.h"
#include "platform/file_io.h"
#include "support/fixture.h"

namespace {

// The name holds the date that SetUp sets, 4 March 2027 as 270304. Changing the date there means
// changing this path too.
constexpr char kDay[] = "C:\\ZR\\Bingo\\Arh\\Log\\270304.Txt";
constexpr char kApp[] = "C:\\ZR\\Bingo\\Arh\\Log\\LogApp.txt";

// Ticket k of a hand-made file: k, k + 1, ..., k + 14, wrapping from 90 to 1.
TTiket Tk(int k) {
  TTiket t{};
  // For k = 90 the first cell is 89 % 90 + 1 = 90 and the next 90 % 90 + 1 = 1, so from k = 1 on
  // each cell stays within 1..90. Tickets 90 apart are equal.
  for (int i = 0; i < Tk_Cells; ++i) t.Num[i] = static_cast<std::uint8_t>((k + i - 1) % 90 + 1);
  return t;
}

// Each test writes a small base file, loads it and compares the ticket memory with what the file
// held. Cells filled with 90 beforehand show which tickets the load left alone.
class AuditBaseTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    // The clock stands still, so each expected log line can begin with the same 08:09:10.
    SetTime(2027, 3, 4, 8, 9, 10);
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
    // The base number becomes a single character, so this naming works for at most ten bases.
    for (int b = 0; b < TkB_Bases; ++b) File_TkB[b] = std::string("C:\\ZR\\Bingo\\Arh\\CfgW\\T") + char('0' + b) + ".3x5";
  }
  // A file of tickets Tk(first), Tk(first + 1), ... and extra bytes of 5 after them.
  static void Write(int b, int records, std::size_t extra = 0, int first = 1) {
    std::vector<std::uint8_t> bytes;
    for (int k = 0; k < records; ++k) {
      const TTiket t = Tk(first + k);
      // Records follow each other without a header: ticket k of the file starts at byte (k - 1) x
      // 15.
      bytes.insert(bytes.end(), t.Num, t.Num + Tk_Cells);
    }
    bytes.insert(bytes.end(), extra, 5);
    ASSERT_TRUE(plat::WriteFile(File_TkB[b], bytes.data(), bytes.size()));
  }
  // Marks tickets 1..upto with fifteen cells of 90. Tk never gives equal neighbouring cells, so
  // Old and Holds(t, Tk(k)) cannot both be true.
  static void FillOld(int upto) {
    for (int t = 1; t <= upto; ++t) std::memset(BazaTik->Tiket[t].Num, 90, Tk_Cells);
  }
  static bool Holds(int t, const TTiket& want) { return std::memcmp(BazaTik->Tiket[t].Num, want.Num, Tk_Cells) == 0; }
  static bool Old(int t) {
    TTiket old;
    std::memset(old.Num, 90, Tk_Cells);
    return Holds(t, old);
  }
  static std::string Text(const char* path) {
    std::string s;
    plat::ReadText(path, s);
    return s;
  }
};

TEST_F(AuditBaseTest, WholeRecordsUpToTheCount) {
  struct Case {
    int records;
    std::size_t extra;
    bool ok;
    int replaced;  // tickets 1..replaced hold the file's records
  };
  // The count is 4 throughout. Three records and 14 bytes are still three records, one byte short
  // of a fourth, while 7 bytes after four whole records do no harm.
  const Case cases[] = {{4, 0, true, 4}, {3, 0, false, 3}, {5, 0, true, 4},
                        {4, 7, true, 4}, {3, 14, false, 3}, {0, 0, false, 0}, {0, 14, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.records << " records + " << c.extra);
    CFG.TkB_Cnt[1] = 4;
    // The flag and ok start opposite to the expected result, so a load that leaves either
    // untouched fails the case.
    CFG.TkB_Ok[1] = c.ok ? 0 : 1;
    // Two tickets beyond the count are marked as well, so a fifth record stored by mistake would
    // show at ticket 5.
    FillOld(6);
    Write(1, c.records, c.extra);
    bool ok = !c.ok;
    TkBase_LoadFile(1, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(CFG.TkB_Ok[1], c.ok ? 1 : 0);
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(t <= c.replaced ? Holds(t, Tk(t)) : Old(t), true) << t;
  }
}

TEST_F(AuditBaseTest, MissingFileIsSilentAndKeepsTheFlag) {
  // Both starting values are tried, since with only one of them a load that always writes that
  // value would pass.
  for (std::uint8_t flag : {0, 1}) {
    CFG.TkB_Ok[2] = flag;
    bool ok = true;
    TkBase_LoadFile(2, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CFG.TkB_Ok[2], flag);
  }
  EXPECT_FALSE(plat::FileExists(kDay));
  EXPECT_FALSE(plat::FileExists(kApp));
}

TEST_F(AuditBaseTest, NumberAboveNinetyRefusesTheFileInBothLogs) {
  CFG.TkB_Cnt[0] = 3;
  CFG.TkB_Ok[0] = 1;
  FillOld(3);
  std::vector<std::uint8_t> bytes;
  for (int k = 1; k <= 3; ++k) {
    const TTiket t = Tk(k);
    bytes.insert(bytes.end(), t.Num, t.Num + Tk_Cells);
  }
  // Byte 22 is cell 7 of the second record, counted from 0; cells 5 to 9 form the second row.
  bytes[15 + 7] = 91;  // ticket 2, row 2
  ASSERT_TRUE(plat::WriteFile(File_TkB[0], bytes.data(), bytes.size()));
  bool ok = true;
  TkBase_LoadFile(0, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(CFG.TkB_Ok[0], 0);
  // Ticket 1 is valid and stands before the bad cell, yet it must stay old too: nothing is stored
  // from a refused file.
  EXPECT_TRUE(Old(1) && Old(2) && Old(3));
  // The day log must hold this one line and no more; the application log is only searched for the
  // text.
  EXPECT_EQ(Text(kDay), "08:09:10> Baza tiketa nije u redu!\r\n");
  EXPECT_NE(Text(kApp).find("Baza tiketa nije u redu!"), std::string::npos);
}

TEST_F(AuditBaseTest, CellsBeyondTheCountAreNotLookedAt) {
  CFG.TkB_Cnt[0] = 2;
  std::vector<std::uint8_t> bytes;
  TTiket zeroAndNinety = Tk(1);
  // 0 and 90 are the ends of the accepted range, and both must arrive unchanged.
  zeroAndNinety.Num[0] = 0;
  zeroAndNinety.Num[14] = 90;
  bytes.insert(bytes.end(), zeroAndNinety.Num, zeroAndNinety.Num + Tk_Cells);
  const TTiket second = Tk(2);
  bytes.insert(bytes.end(), second.Num, second.Num + Tk_Cells);
  // A cell of 200 would refuse the file if it were checked, so ok also proves that checking stops
  // at the count.
  bytes.insert(bytes.end(), Tk_Cells, 200);  // a third record, not read
  ASSERT_TRUE(plat::WriteFile(File_TkB[0], bytes.data(), bytes.size()));
  bool ok = false;
  TkBase_LoadFile(0, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Holds(1, zeroAndNinety));
  EXPECT_TRUE(Holds(2, Tk(2)));
}

TEST_F(AuditBaseTest, CountAboveTheCapacityFillsTheCapacityAndIsNeverComplete) {
  CFG.TkB_Cnt[3] = 30000;
  // Even a file with more records than the capacity cannot reach the configured count, so ok stays
  // false although the last place is filled.
  Write(3, TkB_Max + 1);
  bool ok = true;
  TkBase_LoadFile(3, ok);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(Holds(TkB_Max, Tk(TkB_Max)));
  CFG.TkB_Cnt[3] = TkB_Max;  // exactly the capacity is a whole base
  // Starting at Tk(2) shifts the records by one against the first load, so tickets left over from
  // it would not match.
  Write(3, TkB_Max, 0, 2);
  TkBase_LoadFile(3, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Holds(1, Tk(2)));
  EXPECT_TRUE(Holds(TkB_Max, Tk(TkB_Max + 1)));
}

TEST_F(AuditBaseTest, DayStartStepEntriesInOrder) {
  DG->TkB = 2;
  CFG.TkB_Cnt[2] = 2;
  Write(2, 2);
  // Four loads follow, all into one log: a complete base, a short one, a missing file and a
  // refused one.
  EXPECT_TRUE(TkBase_Load());
  Write(2, 1);
  EXPECT_FALSE(TkBase_Load());
  DG->TkB = 3;  // no file
  EXPECT_FALSE(TkBase_Load());
  CFG.TkB_Cnt[0] = 1;
  DG->TkB = 0;
  std::vector<std::uint8_t> bad(Tk_Cells, 95);
  ASSERT_TRUE(plat::WriteFile(File_TkB[0], bad.data(), bad.size()));
  EXPECT_FALSE(TkBase_Load());
  const std::string start = "08:09:10> Ucitava se: BazaTik. Molim sacekajte...\r\n";
  const std::string done = "08:09:10> Ucitan  je: BazaTik.\r\n";
  // The 1 or 0 is the result of the load. The closing line comes after failures too, and the
  // refusal stands between the opening line and the result.
  EXPECT_EQ(Text(kDay), start + "08:09:10> 1 \r\n" + done +                                 //
                            start + "08:09:10> 0 \r\n" + done +                             //
                            start + "08:09:10> 0 \r\n" + done +                             //
                            start + "08:09:10> Baza tiketa nije u redu!\r\n08:09:10> 0 \r\n" + done);
}

TEST_F(AuditBaseTest, CreateClearsBlockAndRecords) {
  // The first and last tickets are dirtied along with the counters, so clearing only part of the
  // block would show.
  BazaTik->Tiket[1].Num[0] = 33;
  BazaTik->Tiket[TkB_Max].Num[14] = 250;
  BazaTik->Prodat[7] = 1;
  BazaTik->Fali[TkB_Max] = 4;
  BazaTik->TK = 12;
  TkBase_Create();
  EXPECT_EQ(BazaTik->Tiket[1].Num[0], 0);
  EXPECT_EQ(BazaTik->Tiket[TkB_Max].Num[14], 0);
  EXPECT_EQ(BazaTik->Prodat[7], 0);
  EXPECT_EQ(BazaTik->Fali[TkB_Max], 0);
  EXPECT_EQ(BazaTik->TK, 0);
  // The first Create ran with a block already in place; after Free the pointer is null, and Create
  // must supply a new block.
  TkBase_Free();
  EXPECT_EQ(BazaTik, nullptr);
  TkBase_Create();
  ASSERT_NE(BazaTik, nullptr);
}

// A short base file leaves tickets above its records as they were created: all cells empty, and an
// empty cell counts as covered, so such a ticket is a full card before the first ball.
TEST_F(AuditBaseTest, TicketsTheShortFileDidNotFillAreNoWinners) {
  CFG.TkB_Cnt[0] = 4;
  DG->TkB = 0;
  Write(0, 2);
  bool ok = true;
  TkBase_LoadFile(0, ok);
  ASSERT_FALSE(ok);
  DG->BrInt = 1;
  DG->IntOd[1] = 1;
  // The interval 1 to 4 takes in tickets 3 and 4, for which the file had no records.
  DG->IntDo[1] = 4;
  KUG_TkEval(0);  // no ball drawn
  EXPECT_GT(DG->MinBin, 0);
  EXPECT_GT(BazaTik->Fali[3], 0);
  EXPECT_FALSE(KUG_TkChkBin(3));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntChk, 0);
}

// The hall's paper form, checked from its own rules: column c holds 1-9 (c = 0), 10c..10c+9, 80-90.
::testing::AssertionResult PaperForm(const TTiket& t) {
  // 90 / 10 would give a tenth column, so 90 is put with 80 to 89 in column 8.
  const auto col = [](int n) { return n == 90 ? 8 : n / 10; };
  std::array<int, 9> perCol{};
  for (int row = 0; row < 3; ++row) {
    std::array<bool, 9> inRow{};
    for (int i = 0; i < 5; ++i) {
      const int n = t.Num[row * 5 + i];
      // This check must come before col(n) is used as an index: a number of 100 would give 10,
      // beyond the nine columns.
      if (n < 1 || n > 90) return ::testing::AssertionFailure() << "cell " << n;
      if (i > 0 && n <= t.Num[row * 5 + i - 1]) return ::testing::AssertionFailure() << "row " << row << " order";
      if (inRow[col(n)]) return ::testing::AssertionFailure() << "row " << row << " column " << col(n) << " twice";
      inRow[col(n)] = true;
      ++perCol[col(n)];
    }
  }
  // One number per column in a row already limits a column to three; what this adds is that no
  // column of the ticket is empty.
  for (int c = 0; c < 9; ++c)
    if (perCol[c] < 1 || perCol[c] > 3) return ::testing::AssertionFailure() << "column " << c << ": " << perCol[c];
  return ::testing::AssertionSuccess();
}

TEST_F(AuditBaseTest, MakerWritesStripsOfTheWholeNinety) {
  const std::vector<TTiket> a = MakeTickets(1944, 77);
  ASSERT_EQ(a.size(), 1944u);
  // Six tickets of 15 cells make 90, so a strip can hold each number exactly once.
  for (std::size_t s = 0; s < a.size(); s += 6) {
    std::array<int, 91> seen{};
    for (std::size_t t = s; t < s + 6; ++t) {
      ASSERT_TRUE(PaperForm(a[t])) << "ticket " << t + 1;
      // PaperForm has already kept n within 1..90, the range that seen covers.
      for (std::uint8_t n : a[t].Num) ++seen[n];
    }
    for (int n = 1; n <= 90; ++n) ASSERT_EQ(seen[n], 1) << "strip at " << s + 1 << ", number " << n;
  }
  // The same second argument must give the same tickets byte for byte, and a different one must
  // give others.
  const std::vector<TTiket> again = MakeTickets(1944, 77);
  EXPECT_EQ(std::memcmp(a.data(), again.data(), a.size() * sizeof(TTiket)), 0);
  const std::vector<TTiket> other = MakeTickets(1944, 78);
  EXPECT_NE(std::memcmp(a.data(), other.data(), a.size() * sizeof(TTiket)), 0);
  const std::vector<TTiket> cut = MakeTickets(7, 5);  // a strip and one ticket of the next
  ASSERT_EQ(cut.size(), 7u);
  EXPECT_TRUE(PaperForm(cut[6]));
  EXPECT_TRUE(MakeTickets(0, 77).empty());

  // Through a file and back: ticket k is record k.
  CFG.TkB_Cnt[0] = 1944;
  // The tickets are written as one run of bytes, which relies on TTiket being exactly its 15 cells
  // without padding.
  ASSERT_TRUE(plat::WriteFile(File_TkB[0], reinterpret_cast<const std::uint8_t*>(a.data()), a.size() * 15));
  bool ok = false;
  TkBase_LoadFile(0, ok);
  ASSERT_TRUE(ok);
  // Tickets count from 1 and the vector from 0, so ticket k is a[k - 1].
  EXPECT_TRUE(Holds(1, a[0]));
  EXPECT_TRUE(Holds(1944, a[1943]));
}

}  // namespace
