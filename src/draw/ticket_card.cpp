/*
 * Lays a ticket's numbers out on the card grid and works out its marks and colours. FillCard sets
 * the hit flags of the numbers, MarkCard derives the other marks from them, and CellColors and
 * HeaderColors only read the result, so a card has to pass through them in that order.
 */
#include "draw/ticket_card.h"

#include "draw/draw_globals.h"

namespace {

constexpr TTkColors cHit = {0xF1F0F0, 0xB03030};
constexpr TTkColors cWonBlinkOn = {0x000000, 0xF03030};
constexpr TTkColors cWonBlinkOff = {0xF1F0F0, 0xF01090};
constexpr TTkColors cOneMissBlinkOff = {0xF1F0F0, 0x0000FF};
constexpr TTkColors cOneMissBlinkOn = {0x303030, 0x0000FF};
constexpr TTkRGB cHeaderBingo = 0xB03030;

constexpr int kRowFull = 5;
constexpr int kCardOneShort = 14;
constexpr int kCardFull = 15;

bool IsStar(const TTkCell& c) { return c.Num == 0 && !c.Blank; }

void ForEach(TTkCard& c, void (*f)(TTkCell&)) {
  for (auto& row : c.Cell)
    for (TTkCell& cell : row) f(cell);
}

}  // namespace

// 90 / 10 + 1 would be 10, one past the last column; 45 goes to column 5.
int CardColumn(int n) { return n == 90 ? 9 : n / 10 + 1; }

void ClearCard(TTkCard& c, std::int32_t no) {
  c.No = no;
  c.Bingo = false;
  ForEach(c, [](TTkCell& cell) { cell = TTkCell{}; });
}

void BlankCard(TTkCard& c) {
  ClearCard(c, 0);
  ForEach(c, [](TTkCell& cell) { cell.Blank = true; });
}

void FillCard(TTkCard& c, std::int32_t t, const std::uint8_t* drawn) {
  ClearCard(c, t);
  if (t < 1 || t > TkB_Max || !BazaTik) return;
  const TTiket& tk = BazaTik->Tiket[t];
  for (int r = 0; r < Tk_Rows; ++r) {
    for (int i = 0; i < Tk_Cols; ++i) {
      const int n = tk.Num[r * Tk_Cols + i];
      if (n < 1 || n > Tk_MaxNum) continue;  // 0 is an empty place of the record
      TTkCell& cell = c.Cell[r][CardColumn(n) - 1];
      cell.Num = static_cast<std::uint8_t>(n);
      cell.Hit = drawn[n] != 0;
    }
  }
}

void MarkCard(TTkCard& c) {
  c.Bingo = false;
  ForEach(c, [](TTkCell& cell) {
    cell.Won = false;
    cell.OneMiss = false;
    // A star left hit by an earlier marking would be counted as a number: a full row would then
    // count 9, not 5, and no longer pass as full.
    if (IsStar(cell)) cell.Hit = false;  // a number keeps the hit flag it was filled with
  });
  int total = 0;
  for (auto& row : c.Cell) {
    int count = 0;
    for (const TTkCell& cell : row) count += cell.Hit ? 1 : 0;
    if (count == kRowFull)
      for (TTkCell& cell : row) cell.Hit = true;
    // The count was taken before the row's stars were marked, so total holds numbers only: rows of
    // 5, 5 and 4 give 14.
    total += count;
  }
  if (total == kCardOneShort) {
    ForEach(c, [](TTkCell& cell) {
      if (cell.Hit) return;
      if (IsStar(cell))
        cell.Hit = true;
      else
        cell.OneMiss = true;
    });
  } else if (total == kCardFull) {
    c.Bingo = true;
    // Three full rows have already marked the stars as hit, so with Won set CellColors blinks the
    // whole card.
    ForEach(c, [](TTkCell& cell) { cell.Won = true; });
  }
}

TTkColors CellColors(const TTkCell& cell, bool blink, const TTkNormal& normal) {
  if (cell.Hit) {
    if (!cell.Won) return cHit;
    return blink ? cWonBlinkOn : cWonBlinkOff;
  }
  if (cell.OneMiss) return blink ? cOneMissBlinkOn : cOneMissBlinkOff;
  return {TkCard_Black, normal.Cell};
}

TTkColors HeaderColors(const TTkCard& c, bool blink, const TTkNormal& normal) {
  return {TkCard_Black, c.Bingo && blink ? cHeaderBingo : normal.Header};
}
