/*
 * Checks that generated tickets come in strips of six which together hold 1..90 once, that any
 * count can be asked for, and that the seed alone decides the result.
 */
#include "draw/ticket_maker.h"

#include <gtest/gtest.h>

#include <cstring>

#include "draw/draw_fixture.h"

namespace {

TEST(TicketMaker, ColumnsOfThePaperTicket) {
  const struct {
    std::uint8_t n;
    // The tens digit gives the column, except that 90 joins the eighties: 90 / 10 is 9, yet column
    // 8 is expected.
    int col;
  } cases[] = {{1, 0}, {9, 0}, {10, 1}, {19, 1}, {70, 7}, {79, 7}, {80, 8}, {90, 8}};
  // Without the int cast the number would print as a character.
  for (const auto& c : cases) EXPECT_EQ(StripColumn(c.n), c.col) << int(c.n);
}

TEST(TicketMaker, EveryStripHoldsOneToNinetyOnceInTheHallForm) {
  for (std::uint64_t seed : {0ull, 1ull, 42ull, 0xFFFFFFFFFFFFFFFFull}) {
    const auto tk = MakeTickets(6 * 200, seed);
    ASSERT_EQ(tk.size(), 1200u);
    EXPECT_TRUE(tickettest::StripsCover90(tk.data(), tk.size())) << "seed " << seed;
  }
}

TEST(TicketMaker, CountsThatCutTheLastStrip) {
  // 2000 is 333 whole strips and 2 tickets over; 1 and 5 stay below one strip.
  for (std::uint32_t n : {0u, 1u, 5u, 2000u}) {
    const auto tk = MakeTickets(n, 3);
    ASSERT_EQ(tk.size(), n);
    EXPECT_TRUE(tickettest::StripsCover90(tk.data(), tk.size())) << n;
  }
}

TEST(TicketMaker, SameSeedSameBaseOtherSeedOtherBase) {
  const auto a = MakeTickets(1944, 11);
  const auto b = MakeTickets(1944, 11);
  const auto c = MakeTickets(1944, 12);
  EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof(TTiket)), 0);
  EXPECT_NE(std::memcmp(a.data(), c.data(), a.size() * sizeof(TTiket)), 0);
  // A shorter base is the start of the longer one with the same seed.
  const auto d = MakeTickets(100, 11);
  EXPECT_EQ(std::memcmp(a.data(), d.data(), d.size() * sizeof(TTiket)), 0);
}

}  // namespace
