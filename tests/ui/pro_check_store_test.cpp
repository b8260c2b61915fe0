// The sales of the round without a window: row texts, defaults, running sums, the check of the
// runs against the ticket base, the stored block, the rebuilt sold runs and the round step.
#include "ui/pro_check_store.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "support/fixture.h"

namespace {

// One seller's row as typed: series, first ticket, the ticket after the last one, and free strips.
// With board entry the two middle texts count boards instead. An empty string is an emptied field.
struct TRow {
  const char* ser;
  const char* first;
  const char* next;
  const char* free;
};

class ProCheckStoreTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    // The base sizes set the limits quoted in the refusals: 1944 tickets in base 0 give "manji od
    // 1945".
    for (int b = 0; b < 4; ++b) CFG.TkB_Cnt[b] = CFG_TkB_CntDefault[b];
    DG->Kolo = 1;
    DG->TkB = 0;  // N = 1944, 6 tickets per board
    DG->KoloTek.VI = 0;
    // The price is the same in the game in force and in its backup, so a recalculation in
    // AcceptSales still finds 20.
    DG->IgreTek[0].Cen = 20;
    DG->IgreBak[0].Cen = 20;
  }

  // Seller s + 1 gets rows[s]; the rest stay empty (series 1, nothing sold).
  static TPROTexts Texts(const std::vector<TRow>& rows, std::int32_t cena = 20) {
    TPROTexts t;
    // The loop does not bound rows, so a test may pass at most one row for each of the six
    // sellers.
    for (std::size_t s = 0; s < rows.size(); ++s) {
      t.Ser[s] = rows[s].ser;
      t.Poc[s] = rows[s].first;
      t.End[s] = rows[s].next;
      t.Bes[s] = rows[s].free;
    }
    t.Cena = cena;
    return t;
  }

  // Gives the last box shown, or an empty string when there was none, so it can also serve as the
  // failure message of an assertion that expects no refusal.
  std::string Box() const { return boxes_.shown.empty() ? std::string() : boxes_.shown.back().text; }
  static std::string Refusal(const std::string& msg) { return "POGRESAN UNOS PRODATIH TIKETA ! \r\n" + msg; }
  const TPROBlok& P() const { return DG->KoloTek.ProBlok; }
};

// One seller's row against a base of N = 1944 tickets; the others sell nothing.
struct TCheckCase {
  TRow row;
  const char* refusal;  // nullptr: accepted
  // bes is in tickets while the row's last text counts strips of 6, so "5" is stored as 30.
  std::uint16_t poc, end, bes;  // stored when accepted
};

TEST_F(ProCheckStoreTest, EachRuleOfOneRow) {
  // The third text is the ticket after the last one, so 1945 is a valid end but not a valid start.
  // From 101 to 131 there are 30 tickets: 5 strips leave 0 and pass, 6 strips leave -6 and are
  // refused. From 1 to 700 less 100 strips 99 are left, so that row fails on the strip limit
  // alone. The row 50 to 50 passes its own rules and fails on the total of 0.
  const TCheckCase cases[] = {
      {{"1", "1", "101", "0"}, nullptr, 1, 101, 0},
      {{"7", "1", "11", "0"}, nullptr, 1, 11, 0},
      {{"99", "1", "11", "0"}, nullptr, 1, 11, 0},
      {{"0", "1", "11", "0"}, "Serija tiketa mora biti dvocifrena", 0, 0, 0},
      {{"100", "1", "11", "0"}, "Serija tiketa mora biti dvocifrena", 0, 0, 0},
      {{"1", "1945", "1945", "0"}, "Pocetni tiket mora biti manji od 1945", 0, 0, 0},
      {{"1", "0", "5", "0"}, "Pocetni tiket mora biti manji od 1945", 0, 0, 0},
      {{"1", "1944", "1945", "0"}, nullptr, 1944, 1945, 0},  // up to the last ticket
      {{"1", "1900", "1946", "0"}, "Poslednji tiket mora biti manji od 1945", 0, 0, 0},
      {{"1", "1", "0", "0"}, "Poslednji tiket mora biti manji od 1945", 0, 0, 0},
      {{"1", "101", "131", "5"}, nullptr, 101, 131, 30},  // all free: "Prodato" 0
      {{"1", "101", "131", "6"}, "Broj prodatih tiketa -6 mora biti veci od 0", 0, 0, 0},
      {{"1", "1", "700", "100"}, "Broj besplatnih tiketa mora biti manji od 100", 0, 0, 0},
      {{"1", "200", "100", "0"}, "Broj prodatih tiketa -100 mora biti veci od 0", 0, 0, 0},
      {{"1", "50", "50", "0"}, "Ukupan broj prodatih tiketa 0 mora biti veci od 0 i manji od 1945", 0, 0, 0},
      {{"1", "1945", "1950", "0"}, "Pocetni tiket mora biti manji od 1945", 0, 0, 0},  // only the first text
      {{"", "", "", ""}, "Ukupan broj prodatih tiketa 0 mora biti veci od 0 i manji od 1945", 0, 0, 0},
      {{"3", "10", "", "0"}, "Ukupan broj prodatih tiketa 0 mora biti veci od 0 i manji od 1945", 0, 0, 0},  // next := first
  };
  for (const TCheckCase& c : cases) {
    SCOPED_TRACE(std::string(c.row.ser) + " " + c.row.first + " " + c.row.next + " " + c.row.free);
    DG->KoloTek.ProBlok = TPROBlok{};
    // 77 is a marker: a refused row must leave it standing, and the block emptied above would show
    // a stray store in End.
    DG->KoloTek.Kat[Kat_PRO] = 77;
    boxes_.Clear();
    const bool ok = PRO_CheckAndStore(Texts({c.row}));
    if (c.refusal == nullptr) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(boxes_.shown.empty());
      EXPECT_EQ(P().Poc[0], c.poc);
      EXPECT_EQ(P().End[0], c.end);
      EXPECT_EQ(P().Bes[0], c.bes);
      // The sold total counts the whole run, free tickets included: 101 to 131 with 5 strips gives
      // 30 here and 30 in Kat_BES.
      EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], c.end - c.poc);
      EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], c.bes);
    } else {
      EXPECT_FALSE(ok);
      ASSERT_EQ(boxes_.shown.size(), 1u);
      EXPECT_EQ(boxes_.shown[0].title, "Bingo");
      EXPECT_EQ(Box(), Refusal(c.refusal));
      EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 77);
      EXPECT_EQ(P().End[0], 0);
    }
  }
}

// Only the first refusal is named, and a refused entry stores nothing: neither the rows before it
// nor the accepted series nor the totals.
TEST_F(ProCheckStoreTest, ARefusalNamesTheFirstRuleAndStoresNothing) {
  // Leftovers other than zero make it visible if a refusal clears the block or the total, and
  // comparing the whole day record catches a change in any other field too.
  DG->KoloTek.ProBlok.Bes[3] = 12;
  DG->KoloTek.Kat[Kat_PRO] = 5;
  const TDG before = *DG;
  // Row 2 breaks both the start and the end rule and row 4 breaks the series rule; the start rule
  // of row 2 is met first. Row 1 is right and must still not be stored.
  const TPROTexts t =
      Texts({{"4", "1", "101", "1"}, {"5", "1945", "1950", "0"}, {"6", "300", "400", "0"}, {"0", "1", "9", "0"}});
  EXPECT_FALSE(PRO_CheckAndStore(t));
  ASSERT_EQ(boxes_.shown.size(), 1u);
  EXPECT_EQ(Box(), Refusal("Pocetni tiket mora biti manji od 1945"));
  EXPECT_EQ(0, std::memcmp(&before, DG, sizeof(TDG)));
}

TEST_F(ProCheckStoreTest, OverlappingRunsAreAcceptedAndCountedPerSeller) {
  const TPROTexts t = Texts({{"1", "1", "101", "0"}, {"2", "51", "151", "0"}});
  ASSERT_TRUE(AcceptSales(t));
  // Tickets 51 to 100 count for both sellers, 100 + 100, although the rebuilt runs merge them into
  // 150 tickets.
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 200);
  EXPECT_EQ(DG->BrInt, 1);  // one run of the base: tickets 1 to 150
  EXPECT_EQ(DG->IntOd[1], 1);
  EXPECT_EQ(DG->IntDo[1], 150);
  EXPECT_EQ(BazaTik->Prodat[150], 1);
  EXPECT_EQ(BazaTik->Prodat[151], 0);
}

TEST_F(ProCheckStoreTest, TheTotalMustFitTheBase) {
  // Six sellers with the full base each make 6 * 1944 = 11664.
  std::vector<TRow> rows(6, TRow{"1", "1", "1945", "0"});
  EXPECT_FALSE(PRO_CheckAndStore(Texts(rows)));
  EXPECT_EQ(Box(), Refusal("Ukupan broj prodatih tiketa 11664 mora biti veci od 0 i manji od 1945"));
  EXPECT_EQ(P().End[5], 0);  // every row was right on its own, yet none is stored
}

// Board entry (tombola, boards typed): base 2, N = 2000, K = 5.
TEST_F(ProCheckStoreTest, BoardEntryStoresTicketsAndShowsBoards) {
  CFG.BingoTombola = 1;
  CFG.TkTbUnos = 1;
  DG->TkB = 2;
  // The last round is put on the same base, so that PRO_RecordToBuffers below does not take the
  // base for changed and lay that base's remembered block over the stored run.
  DG->KoloLast.TkB = 2;
  struct {
    TRow row;
    const char* refusal;
    std::uint16_t poc, end;
  } cases[] = {
      {{"1", "1", "101", "0"}, nullptr, 1, 501},
      {{"1", "101", "401", "0"}, nullptr, 501, 2001},  // up to the base's last ticket
      {{"1", "1", "402", "0"}, "Broj prodatih tiketa 2005 mora biti veci od 0", 0, 0},  // beyond the base
      {{"1", "2001", "2001", "0"}, "Pocetni tiket mora biti manji od 2001", 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row.next);
    boxes_.Clear();
    const bool ok = PRO_CheckAndStore(Texts({c.row}));
    EXPECT_EQ(ok, c.refusal == nullptr);
    if (c.refusal) {
      EXPECT_EQ(Box(), Refusal(c.refusal));
      continue;
    }
    // Board b begins at ticket (b - 1) * 5 + 1: boards 101 to 400, typed as 101 and 401, are
    // stored as 501 and 2001. An end of 402 would be ticket 2006, and 2006 - 1 is the 2005 named
    // in the refusal.
    EXPECT_EQ(P().Poc[0], c.poc);
    EXPECT_EQ(P().End[0], c.end);
    TPROTexts shown;
    PRO_RecordToBuffers(shown);
    EXPECT_EQ(shown.Poc[0], c.row.first);
    EXPECT_EQ(shown.End[0], c.row.next);
  }
}

TEST_F(ProCheckStoreTest, BoardEntryPresetsSellerOneToOneHundredBoards) {
  CFG.BingoTombola = 1;
  CFG.TkTbUnos = 1;
  // Sellers 1 and 2 get the same empty run, 1 to 1, so a preset that reached beyond seller 1 would
  // show in seller 2.
  DG->KoloTek.ProBlok.Poc[0] = 1;
  DG->KoloTek.ProBlok.End[0] = 1;
  DG->KoloTek.ProBlok.Poc[1] = 1;
  DG->KoloTek.ProBlok.End[1] = 1;
  TPROTexts t;
  PRO_RecordToBuffers(t);
  // 100 boards of 5 tickets end at ticket 500, so the end is 501 and reads back as board 101.
  EXPECT_EQ(P().End[0], 501);  // written into the day record
  EXPECT_EQ(t.Poc[0], "1");
  EXPECT_EQ(t.End[0], "101");
  EXPECT_EQ(P().End[1], 1);  // only seller 1
  EXPECT_EQ(t.End[1], "1");
}

TEST_F(ProCheckStoreTest, RecordToBuffersShowsTheBlockAndAnUnchangedConfirmKeepsIt) {
  TPROBlok& p = DG->KoloTek.ProBlok;
  // Sellers 3 and 6 have empty runs, which must come through as they are, and seller 4's 10 free
  // tickets are no whole number of strips.
  const std::uint16_t ser[6] = {1, 2, 3, 4, 5, 6}, poc[6] = {1, 201, 401, 601, 801, 1001},
                      end[6] = {101, 231, 401, 700, 813, 1001}, bes[6] = {0, 30, 0, 10, 12, 0};
  for (int s = 0; s < 6; ++s) {
    p.Ser[s] = ser[s];
    p.Poc[s] = poc[s];
    p.End[s] = end[s];
    p.Bes[s] = bes[s];
  }
  TPROTexts t;
  PRO_RecordToBuffers(t);
  EXPECT_EQ(t.Ser[1], "2");
  EXPECT_EQ(t.Poc[1], "201");
  EXPECT_EQ(t.End[1], "231");
  EXPECT_EQ(t.Bes[1], "5");
  EXPECT_EQ(t.Bes[3], "1");  // 10 free tickets: one whole strip shown
  const TPROBlok before = p;
  ASSERT_TRUE(PRO_CheckAndStore(t)) << Box();
  // Seller 4's text "1" would convert back to 6 tickets; since the text is unchanged, the stored
  // 10 must stay.
  EXPECT_EQ(0, std::memcmp(&before, &p, sizeof p));
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 100 + 30 + 99 + 12);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_BES], 30 + 10 + 12);
  // A changed strip count counts 6 tickets a strip.
  t.Bes[3] = "2";
  ASSERT_TRUE(PRO_CheckAndStore(t)) << Box();
  EXPECT_EQ(p.Bes[3], 12);
}

TEST_F(ProCheckStoreTest, DefaultsBeforeTheFirstBall) {
  TDG& d = *DG;
  // The three sources hold different numbers, so seller 6 shows which one was used: 15 and 600
  // come from the last round, 25 and 55 from the base's block, and 1, 7 and 9 are the present
  // block untouched.
  for (int s = 0; s < 6; ++s) {
    d.KoloLast.ProBlok.Ser[s] = static_cast<std::uint16_t>(10 + s);
    d.KoloLast.ProBlok.End[s] = static_cast<std::uint16_t>(100 * (s + 1));
    d.PROTkB[1].Ser[s] = static_cast<std::uint16_t>(20 + s);
    d.PROTkB[1].End[s] = static_cast<std::uint16_t>(50 + s);
    d.KoloTek.ProBlok.Ser[s] = 1;
    d.KoloTek.ProBlok.Poc[s] = 7;
    d.KoloTek.ProBlok.End[s] = 9;
  }
  const TPROBlok start = d.KoloTek.ProBlok;
  struct {
    std::uint8_t kolo, tkb, brLop;
    int ser, poc, end;  // seller 6 after the defaults
  } cases[] = {
      {0, 0, 0, 15, 600, 600},  // first round of a day: where the last round ended
      {0, 0, 3, 1, 7, 9},       // a ball drawn: nothing
      {4, 0, 0, 1, 7, 9},       // a later round on the same base: nothing
      {4, 1, 0, 25, 55, 9},     // the base changed: its last block, "DO:" kept
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kolo) * 100 + c.tkb * 10 + c.brLop);
    // PRO_RecordToBuffers writes its defaults into the day record, so each case must start again
    // from the saved block.
    d.KoloTek.ProBlok = start;
    d.Kolo = c.kolo;
    d.TkB = c.tkb;
    d.BrLop = c.brLop;
    TPROTexts t;
    PRO_RecordToBuffers(t);
    EXPECT_EQ(d.KoloTek.ProBlok.Ser[5], c.ser);
    EXPECT_EQ(d.KoloTek.ProBlok.Poc[5], c.poc);
    EXPECT_EQ(d.KoloTek.ProBlok.End[5], c.end);
    EXPECT_EQ(t.Poc[5], std::to_string(c.poc));
  }
}

TEST_F(ProCheckStoreTest, RowCommand) {
  // The digit counts modulo 7: "*8" is row 1, "+9" is row 2, and "*7" is 0, which means no row. A
  // text without a leading '*' or '+' followed by a digit also gives 0, and Only is set just for
  // '*' with a real row.
  struct {
    const char* cmd;
    int row;
    bool only;
  } cases[] = {{"*3", 3, true}, {"+3", 3, false}, {"*7", 0, false}, {"*8", 1, true}, {"+9", 2, false},
               {"*0", 0, false}, {"  ", 0, false}, {"*", 0, false}, {"", 0, false}, {"33", 0, false},
               {"-3", 0, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cmd);
    const TPRORowCmd r = RowCommandOf(c.cmd);
    EXPECT_EQ(r.Row, c.row);
    EXPECT_EQ(r.Only, c.only);
  }
}

TEST_F(ProCheckStoreTest, RunningSums) {
  struct {
    std::uint8_t tkb, tkTb;
    std::int32_t cena;
    std::vector<TRow> rows;
    std::int32_t prodato0, uplata0, total, totalUplata, zbir;
  } cases[] = {
      // per ticket: 100 - 6 free and 1
      {0, 0, 20, {{"1", "1", "101", "1"}, {"2", "51", "52", "0"}}, 94, 1880, 95, 1900, 1},
      // per board of 6: 100 tickets at 120 a board
      {0, 1, 120, {{"1", "1", "101", "0"}}, 100, 2000, 100, 2000, 0},
      // the division truncates, the total from the total count
      {0, 1, 100, {{"1", "1", "2", "0"}, {"1", "5", "6", "0"}}, 1, 16, 2, 33, 0},
      // base 2 has boards of 5
      {2, 1, 100, {{"1", "1", "6", "0"}}, 5, 100, 5, 100, 0},
      // typed backwards, and an empty "DO:" (nothing sold)
      {0, 0, 20, {{"1", "101", "1", "0"}, {"1", "7", "", "0"}}, -100, -2000, -100, -2000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cena);
    DG->TkB = c.tkb;
    DG->IgreTek[0].TkTb = c.tkTb;
    // The running sums refuse nothing: a run typed backwards counts 1 - 101 = -100 and its money
    // turns negative too. At 100 a board of 6, one ticket pays 100 / 6 = 16 and two pay 200 / 6 =
    // 33, so the total may differ from the sum of the rows, here 32.
    const TPROSums s = SalesSums(Texts(c.rows, c.cena));
    EXPECT_EQ(s.Prodato[0], c.prodato0);
    EXPECT_EQ(s.Uplata[0], c.uplata0);
    EXPECT_EQ(s.Prodato[6], c.total);
    EXPECT_EQ(s.Uplata[6], c.totalUplata);
    EXPECT_EQ(s.Zbir, c.zbir);
  }
}

TEST_F(ProCheckStoreTest, RunningSumsWithBoardEntryCountTickets) {
  CFG.BingoTombola = 1;
  CFG.TkTbUnos = 1;
  const TPROSums s = SalesSums(Texts({{"1", "1", "101", "2"}}, 20));
  // The run is scaled by the 5 tickets of a board, but a free strip stays 6 tickets, so 2 strips
  // take off 12.
  EXPECT_EQ(s.Prodato[0], 500 - 12);
  EXPECT_EQ(s.Uplata[0], 488 * 20);
}

TEST_F(ProCheckStoreTest, AcceptRebuildsTheRunsAndRecomputesTheRound) {
  DG->Kolo = 0;
  DG->ImaPromene = 0;
  const TPROTexts t = Texts({{"1", "1", "111", "1"}, {"3", "201", "211", "0"}});
  ASSERT_TRUE(AcceptSales(t));
  EXPECT_EQ(DG->NextF3, 1);
  EXPECT_EQ(DG->ImaPromene, 1);
  EXPECT_EQ(DG->Kolo, 1);  // the first round of the day opens
  const TKolo& k = DG->KoloTek;
  EXPECT_EQ(k.ProBlok.Sold[0], 110);
  EXPECT_EQ(k.ProBlok.Sold[1], 10);
  EXPECT_EQ(k.Kat[Kat_PRO], 120);
  EXPECT_EQ(k.Kat[Kat_BES], 6);
  // Free tickets are in the sold total but bring no money.
  EXPECT_EQ(k.Kat[Kat_UPL], (120 - 6) * 20);
  EXPECT_EQ(DG->BrInt, 2);
  EXPECT_EQ(DG->IntOd[1], 1);
  EXPECT_EQ(DG->IntDo[1], 110);
  EXPECT_EQ(DG->IntOd[2], 201);
  EXPECT_EQ(DG->IntDo[2], 210);
  EXPECT_EQ(BazaTik->Prodat[110], 1);
  EXPECT_EQ(BazaTik->Prodat[111], 0);
}

TEST_F(ProCheckStoreTest, RefusedAcceptLeavesTheRunsAndTheRound) {
  DG->ImaPromene = 0;
  DG->NextF3 = 1;
  ASSERT_TRUE(AcceptSales(Texts({{"1", "1", "11", "0"}})));
  // The accepted entry has just set the flag; it is cleared so that the refusal below can be seen
  // to leave it alone.
  DG->ImaPromene = 0;
  // Row 1 is valid and would move the end from 11 to 21, but the series "0" in row 2 refuses the
  // whole entry.
  EXPECT_FALSE(AcceptSales(Texts({{"1", "1", "21", "0"}, {"0", "1", "1", "0"}})));
  // Before the first ball an accept sets NextF3 to 1 and a refusal sets it to 0.
  EXPECT_EQ(DG->NextF3, 0);
  EXPECT_EQ(DG->ImaPromene, 0);
  EXPECT_EQ(DG->KoloTek.ProBlok.End[0], 11);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_PRO], 10);
  EXPECT_EQ(BazaTik->Prodat[11], 0);
  EXPECT_EQ(DG->KoloTek.Kat[Kat_UPL], 10 * 20);
}

TEST_F(ProCheckStoreTest, AfterTheFirstBallNextF3IsLeft) {
  DG->BrLop = 5;
  // 7 is a value that neither an accept nor a refusal writes, so it shows that both leave NextF3
  // alone once a ball is drawn.
  DG->NextF3 = 7;
  ASSERT_TRUE(AcceptSales(Texts({{"1", "1", "11", "0"}})));
  EXPECT_EQ(DG->NextF3, 7);
  EXPECT_EQ(DG->Kolo, 1);
  EXPECT_FALSE(AcceptSales(Texts({{"0", "1", "11", "0"}})));
  EXPECT_EQ(DG->NextF3, 7);
}

}  // namespace
