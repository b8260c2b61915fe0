// The hall's 90-ball ticket form, checked from its own rules; shared by the maker and base-file tests.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>

#include "draw/ticket_maker.h"

namespace tickettest {

// Every rule of one ticket, from the hall's paper form: rows ascending with distinct columns (column
// c holds 10c..10c+9, column 0 holds 1-9 and column 8 holds 80-90), 1..3 numbers per column.
inline ::testing::AssertionResult TicketInForm(const TTiket& tk) {
  std::array<int, 9> perCol{};
  for (int row = 0; row < Tk_Rows; ++row) {
    std::array<bool, 9> colUsed{};
    for (int c = 0; c < Tk_Cols; ++c) {
      const std::uint8_t n = tk.Num[row * Tk_Cols + c];
      if (n < 1 || n > 90) return ::testing::AssertionFailure() << "number " << int(n);
      if (c > 0 && n <= tk.Num[row * Tk_Cols + c - 1])
        return ::testing::AssertionFailure() << "row " << row << " not ascending";
      const int col = n == 90 ? 8 : n / 10;  // 1-9, 10-19, ..., 80-90
      if (colUsed[col]) return ::testing::AssertionFailure() << "row " << row << " repeats column " << col;
      colUsed[col] = true;
      ++perCol[col];
    }
  }
  for (int col = 0; col < 9; ++col)
    if (perCol[col] < 1 || perCol[col] > 3)
      return ::testing::AssertionFailure() << "column " << col << " holds " << perCol[col];
  return ::testing::AssertionSuccess();
}

// tikets[0..count) in strips of six: each whole strip holds 1..90 exactly once, a cut last strip
// no number twice.
inline ::testing::AssertionResult StripsCover90(const TTiket* tikets, std::size_t count) {
  for (std::size_t first = 0; first < count; first += TkMaker_StripLen) {
    std::array<int, 91> seen{};
    const std::size_t end = std::min(count, first + TkMaker_StripLen);
    for (std::size_t t = first; t < end; ++t) {
      if (auto r = TicketInForm(tikets[t]); !r) return r << " (ticket " << t + 1 << ")";
      for (std::uint8_t n : tikets[t].Num)
        if (++seen[n] > 1) return ::testing::AssertionFailure() << "strip at " << first + 1 << " repeats " << int(n);
    }
    if (end - first == TkMaker_StripLen)
      for (int n = 1; n <= 90; ++n)
        if (seen[n] != 1) return ::testing::AssertionFailure() << "strip at " << first + 1 << " lacks " << n;
  }
  return ::testing::AssertionSuccess();
}

}  // namespace tickettest

