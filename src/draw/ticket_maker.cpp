#include "draw/ticket_maker.h"

#include <algorithm>
#include <array>
#include <utility>

#include "draw/ticket_card.h"

namespace {

constexpr int kPaperCols = 9;
constexpr int kMaxPerCol = 3;

// splitmix64: small, and the same sequence on every platform and library (unlike std distributions).
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : s_(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (s_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  template <class T>
  void Shuffle(T* a, int n) {
    for (int i = n - 1; i > 0; --i) std::swap(a[i], a[Below(i + 1)]);
  }

 private:
  std::uint64_t s_;
};

using StripCounts = std::array<std::array<int, kPaperCols>, TkMaker_StripLen>;

int ColumnSize(int col) { return col == 0 ? 9 : col == kPaperCols - 1 ? 11 : 10; }
std::uint8_t ColumnFirst(int col) { return static_cast<std::uint8_t>(col == 0 ? 1 : col * 10); }

// How many numbers of each column every ticket of the strip gets: 1..3 each, 15 per ticket.
StripCounts StripColumnCounts(Rng& rng) {
  for (;;) {
    StripCounts c{};
    std::array<int, TkMaker_StripLen> need{};
    for (auto& row : c) row.fill(1);
    need.fill(Tk_Cells - kPaperCols);
    std::array<int, kPaperCols> cols{};
    for (int k = 0; k < kPaperCols; ++k) cols[k] = k;
    rng.Shuffle(cols.data(), kPaperCols);
    bool stuck = false;
    for (int col : cols) {
      for (int k = ColumnSize(col) - TkMaker_StripLen; k > 0 && !stuck; --k) {
        // Weighted by what each ticket still needs, which keeps the retries rare.
        int total = 0;
        for (int t = 0; t < TkMaker_StripLen; ++t)
          if (c[t][col] < kMaxPerCol) total += need[t];
        if (total == 0) {
          stuck = true;
          break;
        }
        int pick = rng.Below(total);
        for (int t = 0; t < TkMaker_StripLen; ++t) {
          if (c[t][col] >= kMaxPerCol) continue;
          if (pick < need[t]) {
            ++c[t][col];
            --need[t];
            break;
          }
          pick -= need[t];
        }
      }
      if (stuck) break;
    }
    if (!stuck) return c;
  }
}

// Which rows hold a number of each column, five per row: the column goes to the rows with the most
// room left, which always completes (bipartite degree sequences, rows 5 each, columns 1..3).
std::array<std::array<bool, kPaperCols>, Tk_Rows> TicketLayout(const std::array<int, kPaperCols>& counts,
                                                                Rng& rng) {
  std::array<std::array<bool, kPaperCols>, Tk_Rows> used{};
  std::array<int, Tk_Rows> room{};
  room.fill(Tk_Cols);
  std::array<int, kPaperCols> cols{};
  for (int k = 0; k < kPaperCols; ++k) cols[k] = k;
  rng.Shuffle(cols.data(), kPaperCols);
  for (int col : cols) {
    std::array<int, Tk_Rows> rows{0, 1, 2};
    rng.Shuffle(rows.data(), Tk_Rows);
    std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) { return room[a] > room[b]; });
    for (int k = 0; k < counts[col]; ++k) {
      used[rows[k]][col] = true;
      --room[rows[k]];
    }
  }
  return used;
}

void MakeStrip(Rng& rng, std::array<TTiket, TkMaker_StripLen>& strip) {
  const StripCounts counts = StripColumnCounts(rng);
  // grid[t][row][col]: the number in that place of ticket t, 0 when none.
  std::array<std::array<std::array<std::uint8_t, kPaperCols>, Tk_Rows>, TkMaker_StripLen> grid{};
  std::array<std::array<bool, kPaperCols>, Tk_Rows> layout[TkMaker_StripLen];
  for (int t = 0; t < TkMaker_StripLen; ++t) layout[t] = TicketLayout(counts[t], rng);

  for (int col = 0; col < kPaperCols; ++col) {
    std::array<std::uint8_t, 11> nums{};
    const int size = ColumnSize(col);
    for (int k = 0; k < size; ++k) nums[k] = static_cast<std::uint8_t>(ColumnFirst(col) + k);
    rng.Shuffle(nums.data(), size);
    int next = 0;
    for (int t = 0; t < TkMaker_StripLen; ++t) {
      // A column of a ticket reads downwards in ascending order, as on the paper ticket.
      std::sort(nums.begin() + next, nums.begin() + next + counts[t][col]);
      for (int row = 0; row < Tk_Rows; ++row)
        if (layout[t][row][col]) grid[t][row][col] = nums[next++];
    }
  }
  for (int t = 0; t < TkMaker_StripLen; ++t) {
    int cell = 0;
    for (int row = 0; row < Tk_Rows; ++row)
      for (int col = 0; col < kPaperCols; ++col)
        if (grid[t][row][col] != 0) strip[t].Num[cell++] = grid[t][row][col];
  }
}

}  // namespace

int StripColumn(std::uint8_t n) { return CardColumn(n) - 1; }

std::vector<TTiket> MakeTickets(std::uint32_t count, std::uint64_t seed) {
  std::vector<TTiket> out;
  out.reserve(count);
  Rng rng(seed);
  std::array<TTiket, TkMaker_StripLen> strip{};
  while (out.size() < count) {
    MakeStrip(rng, strip);
    for (const TTiket& tk : strip) {
      if (out.size() == count) break;
      out.push_back(tk);
    }
  }
  return out;
}
