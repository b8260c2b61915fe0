// Loading ticket base files: whole records only, short and long files, the refused file, the
// day-start step's log entries, the base in play and the base in memory.
#include "draw/ticket_base.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <vector>

#include "app/config_record.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/draw_fixture.h"
#include "draw/ticket_claims.h"
#include "draw/ticket_eval.h"
#include "draw/ticket_maker.h"
#include "platform/file_io.h"
#include "platform/win_path.h"
#include "support/fixture.h"

namespace {

constexpr char kDailyLog[] = "C:\\ZR\\Bingo\\Arh\\Log\\261219.Txt";
constexpr char kAppLog[] = "C:\\ZR\\Bingo\\Arh\\Log\\LogApp.txt";

class TicketBaseTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/CfgW");
    std::filesystem::create_directories(root_ + "/C/ZR/Bingo/Arh/Log");
    for (int b = 0; b < TkB_Bases; ++b) {
      File_TkB[b] = std::string("C:\\ZR\\Bingo\\Arh\\CfgW\\B") + char('0' + b) + ".3x5";
      CFG.TkB_Cnt[b] = kCount;
    }
  }

  // A base file of the given tickets and extra bytes after them.
  void WriteBase(int b, const std::vector<TTiket>& tk, std::size_t extra = 0) {
    std::vector<std::uint8_t> bytes(tk.size() * sizeof(TTiket) + extra, 7);
    if (!tk.empty()) std::memcpy(bytes.data(), tk.data(), tk.size() * sizeof(TTiket));
    ASSERT_TRUE(plat::WriteFile(File_TkB[b], bytes.data(), bytes.size()));
  }

  // Every ticket 1..kCount + 1 set to a recognisable earlier content.
  void FillOld() {
    for (int t = 1; t <= kCount + 1; ++t) std::memset(BazaTik->Tiket[t].Num, 90, Tk_Cells);
  }

  static bool Same(int t, const TTiket& tk) { return std::memcmp(BazaTik->Tiket[t].Num, tk.Num, Tk_Cells) == 0; }

  std::string Text(const char* winPath) {
    std::string s;
    plat::ReadText(winPath, s);
    return s;
  }

  static constexpr int kCount = 12;
};

TEST_F(TicketBaseTest, CreateZeroFillsBlockAndTicketRecords) {
  BazaTik->Tiket[5].Num[3] = 77;
  BazaTik->Tiket[TkB_Max].Num[14] = 200;
  BazaTik->Prodat[TkB_Max] = 1;
  BazaTik->Prodat[7] = 1;
  BazaTik->Fali[1] = 9;
  BazaTik->Fali[TkB_Max] = 4;
  BazaTik->TK = 12;
  TkBase_Create();
  ASSERT_NE(BazaTik, nullptr);
  for (int t = 0; t <= TkB_Max; ++t)
    for (std::uint8_t n : BazaTik->Tiket[t].Num) ASSERT_EQ(n, 0) << t;
  EXPECT_EQ(BazaTik->Prodat[TkB_Max], 0);
  EXPECT_EQ(BazaTik->Prodat[7], 0);
  EXPECT_EQ(BazaTik->Fali[1], 0);
  EXPECT_EQ(BazaTik->Fali[TkB_Max], 0);
  EXPECT_EQ(BazaTik->TK, 0);
  TkBase_Free();
  EXPECT_EQ(BazaTik, nullptr);
  TkBase_Free();  // harmless twice
  TkBase_Create();
  ASSERT_NE(BazaTik, nullptr);
}

TEST_F(TicketBaseTest, RecordCountsAgainstTheBaseCount) {
  const auto tk = MakeTickets(kCount + 1, 5);
  const struct {
    int records;
    std::size_t extra;
    bool ok;
    int replaced;
  } cases[] = {
      {kCount, 0, true, kCount},          // exact
      {kCount - 1, 0, false, kCount - 1},  // one short: read so far stays, the rest kept
      {kCount + 1, 0, true, kCount},      // one more: ignored
      {kCount, 14, true, kCount},         // a torn last record is not a record
      {kCount - 1, 14, false, kCount - 1},
      {0, 0, false, 0},
      {0, 14, false, 0},  // a torn record alone
  };
  for (const auto& c : cases) {
    FillOld();
    CFG.TkB_Ok[1] = c.ok ? 0 : 1;
    WriteBase(1, std::vector<TTiket>(tk.begin(), tk.begin() + c.records), c.extra);
    bool ok = !c.ok;
    TkBase_LoadFile(1, ok);
    EXPECT_EQ(ok, c.ok) << c.records << "+" << c.extra;
    EXPECT_EQ(CFG.TkB_Ok[1], c.ok ? 1 : 0);
    for (int t = 1; t <= kCount + 1; ++t) {
      if (t <= c.replaced)
        EXPECT_TRUE(Same(t, tk[t - 1])) << t;
      else
        EXPECT_EQ(BazaTik->Tiket[t].Num[0], 90) << t;
    }
  }
  EXPECT_EQ(Text(kDailyLog), "");  // none of these is a failure to report
}

// The base going into play: a file that is there but not whole (empty, short, a bad number) is
// told in a box, and an empty or short one also goes to both logs with its count; a whole base,
// a longer file and a missing one (logged by the start-up's file check) say nothing.
TEST_F(TicketBaseTest, BaseInPlayThatIsNotWholeIsTold) {
  const std::vector<TTiket> all = MakeTickets(kCount + 1, 5);
  const std::vector<TTiket> tk(all.begin(), all.begin() + kCount);
  std::vector<TTiket> badNumber = tk;
  badNumber[3].Num[4] = 91;
  struct Case {
    const char* what;
    std::vector<TTiket> records;
    bool write;  // false: no file
    bool ok;
    const char* logged;  // the count line, "" for none
  } cases[] = {
      {"whole", tk, true, true, ""},
      {"longer", all, true, true, ""},
      {"empty", {}, true, false, " : 0 / 12"},
      {"short", std::vector<TTiket>(tk.begin(), tk.begin() + 5), true, false, " : 5 / 12"},
      {"a bad number", badNumber, true, false, ""},
      {"missing", {}, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::DeleteFile(File_TkB[2]);
    plat::DeleteFile(kDailyLog);
    plat::DeleteFile(kAppLog);
    boxes_.shown.clear();
    if (c.write) WriteBase(2, c.records);
    EXPECT_EQ(LoadBaseInPlay(2), c.ok);
    const bool told = c.write && !c.ok;
    ASSERT_EQ(boxes_.shown.size(), told ? 1u : 0u);
    if (told) {
      EXPECT_EQ(boxes_.shown[0].text, "Baza tiketa nije u redu!\r\n" + File_TkB[2]);
    }
    if (*c.logged) {
      for (const char* log : {kDailyLog, kAppLog}) {
        EXPECT_NE(Text(log).find("Baza tiketa nije u redu!"), std::string::npos) << log;
        EXPECT_NE(Text(log).find(File_TkB[2] + c.logged), std::string::npos) << log;
      }
    } else if (c.ok || !c.write) {
      EXPECT_EQ(Text(kDailyLog), "");
    }
  }
}

TEST_F(TicketBaseTest, MissingFileIsSilentAndKeepsTheFlag) {
  for (std::uint8_t flag : {0, 1}) {
    CFG.TkB_Ok[2] = flag;
    bool ok = true;
    TkBase_LoadFile(2, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(CFG.TkB_Ok[2], flag);
  }
  EXPECT_FALSE(plat::FileExists(kDailyLog));
  EXPECT_FALSE(plat::FileExists(kAppLog));
}

TEST_F(TicketBaseTest, NumberAboveNinetyRefusesTheWholeFile) {
  auto tk = MakeTickets(kCount, 8);
  WriteBase(0, tk);
  bool ok = false;
  TkBase_LoadFile(0, ok);
  ASSERT_TRUE(ok);
  auto bad = MakeTickets(kCount, 9);
  bad[kCount - 1].Num[14] = 91;
  WriteBase(0, bad);
  TkBase_LoadFile(0, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(CFG.TkB_Ok[0], 0);
  for (int t = 1; t <= kCount; ++t) EXPECT_TRUE(Same(t, tk[t - 1])) << t;  // the base as it was
  EXPECT_EQ(Text(kDailyLog), "12:00:00> Baza tiketa nije u redu!\r\n");
  EXPECT_NE(Text(kAppLog).find("Baza tiketa nije u redu!"), std::string::npos);
  // Beyond the count nothing is read, so nothing there is judged.
  bad = tk;
  bad.push_back(TTiket{{255}});
  WriteBase(0, bad);
  TkBase_LoadFile(0, ok);
  EXPECT_TRUE(ok);
  // An empty cell and 90 are no bad numbers.
  bad = tk;
  bad[0].Num[0] = 0;
  bad[0].Num[14] = 90;
  WriteBase(0, bad);
  TkBase_LoadFile(0, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Same(1, bad[0]));
}

TEST_F(TicketBaseTest, CountsAreBoundedByTheCapacity) {
  CFG.TkB_Cnt[3] = 30000;
  EXPECT_EQ(TicketCount(3), TkB_Max);
  EXPECT_EQ(TicketCount(4), 0);
  EXPECT_EQ(TicketCount(255), 0);
  const auto tk = MakeTickets(TkB_Max + 10, 1);
  WriteBase(3, tk);
  bool ok = true;
  TkBase_LoadFile(3, ok);
  EXPECT_FALSE(ok);  // the base cannot be held whole
  EXPECT_TRUE(Same(TkB_Max, tk[TkB_Max - 1]));
  TkBase_LoadFile(4, ok);
  EXPECT_FALSE(ok);
  CFG.TkB_Cnt[3] = TkB_Max;  // exactly the capacity is a whole base
  WriteBase(3, std::vector<TTiket>(tk.begin() + 1, tk.begin() + 1 + TkB_Max));
  TkBase_LoadFile(3, ok);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(Same(1, tk[1]));
  EXPECT_TRUE(Same(TkB_Max, tk[TkB_Max]));
}

TEST_F(TicketBaseTest, MakersBaseLoadsBackInStripsOfOneToNinety) {
  CFG.TkB_Cnt[0] = 1944;
  const auto tk = MakeTickets(1944, 2026);
  WriteBase(0, tk);
  EXPECT_EQ(plat::FileSize(File_TkB[0]), 29160);
  bool ok = false;
  TkBase_LoadFile(0, ok);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(tickettest::StripsCover90(&BazaTik->Tiket[1], 1944));
  EXPECT_TRUE(Same(1, tk[0]));  // ticket k is record k
  EXPECT_TRUE(Same(1944, tk[1943]));
}

// The day-start step logs its start, the result and its end, also when the base is short, missing
// or refused (then the refusal stands before the result).
TEST_F(TicketBaseTest, DayStartStepEntriesInOrder) {
  DG->TkB = 2;
  WriteBase(2, MakeTickets(kCount, 3));
  EXPECT_TRUE(TkBase_Load());
  EXPECT_EQ(CFG.TkB_Ok[2], 1);
  WriteBase(2, MakeTickets(1, 3));
  EXPECT_FALSE(TkBase_Load());
  DG->TkB = 1;  // no file
  EXPECT_FALSE(TkBase_Load());
  DG->TkB = 0;
  auto bad = MakeTickets(kCount, 4);
  bad[0].Num[0] = 95;
  WriteBase(0, bad);
  EXPECT_FALSE(TkBase_Load());
  const std::string start = "12:00:00> Ucitava se: BazaTik. Molim sacekajte...\r\n";
  const std::string done = "12:00:00> Ucitan  je: BazaTik.\r\n";
  EXPECT_EQ(Text(kDailyLog), start + "12:00:00> 1 \r\n" + done +                             //
                                 start + "12:00:00> 0 \r\n" + done +                         //
                                 start + "12:00:00> 0 \r\n" + done +                         //
                                 start + "12:00:00> Baza tiketa nije u redu!\r\n12:00:00> 0 \r\n" + done);
}

// A short base file leaves tickets above its records as they were created: all cells empty, and an
// empty cell counts as covered, so such a ticket is a full card before the first ball.
TEST_F(TicketBaseTest, TicketsTheShortFileDidNotFillAreNoWinners) {
  DG->TkB = 0;
  WriteBase(0, MakeTickets(2, 6));
  bool ok = true;
  TkBase_LoadFile(0, ok);
  ASSERT_FALSE(ok);
  DG->BrInt = 1;
  DG->IntOd[1] = 1;
  DG->IntDo[1] = 4;
  KUG_TkEval(0);  // no ball drawn
  EXPECT_GT(DG->MinBin, 0);
  EXPECT_GT(BazaTik->Fali[3], 0);
  EXPECT_FALSE(KUG_TkChkBin(3));
  EXPECT_EQ(DG->KoloTek.DobCnt[Faza_Bin].CntChk, 0);
}

}  // namespace

namespace {

// The base whose tickets the records hold, as every way a load can end leaves it, and a load that
// is skipped when that base is already there.
TEST_F(TicketBaseTest, TheBaseInMemoryIsRecorded) {
  EXPECT_EQ(BazaTik->Loaded, TkB_None);
  WriteBase(0, MakeTickets(kCount, 1));
  WriteBase(1, MakeTickets(kCount, 2));
  WriteBase(2, MakeTickets(kCount - 1, 3));  // short
  auto bad = MakeTickets(kCount, 4);
  bad[0].Num[0] = 91;
  WriteBase(3, bad);
  struct Case {
    std::uint8_t base;
    bool ok;
    std::uint8_t loaded;
  };
  const Case cases[] = {
      {0, true, 0},
      {3, false, 0},         // refused whole: base 0 still there
      {1, true, 1},
      {2, false, TkB_None},  // read partly over base 1
      {1, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.base));
    bool ok = !c.ok;
    TkBase_LoadFile(c.base, ok);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(BazaTik->Loaded, c.loaded);
  }
  std::filesystem::remove(plat::HostPath(File_TkB[1]));
  EXPECT_TRUE(EnsureBaseLoaded(1));  // there already: not read
  bool ok = true;
  TkBase_LoadFile(1, ok);  // gone: nothing replaced
  EXPECT_FALSE(ok);
  EXPECT_EQ(BazaTik->Loaded, 1);
  EXPECT_TRUE(EnsureBaseLoaded(0));
  EXPECT_EQ(BazaTik->Loaded, 0);
  EXPECT_FALSE(EnsureBaseLoaded(1));
  EXPECT_FALSE(EnsureBaseLoaded(TkB_None));
}

}  // namespace
