// One ticket as the graphic views draw it: a card of 3 rows by 9 columns filled from the ticket's
// fifteen numbers, marked by the drawn balls (full row, one number missing, full card), and the
// colours of its header and cells. The large and the small views share it; only their normal
// backgrounds differ.
#pragma once
#include <cstdint>

inline constexpr int TkCard_Rows = 3;
inline constexpr int TkCard_Cols = 9;

// One cell: a number (1..90), "*" (no number) or a blank (an empty slot of the small view).
struct TTkCell {
  std::uint8_t Num;  // 0: no number
  bool Blank;        // shows one blank
  bool Hit;          // drawn, or an empty cell of a full row or of a card one number short
  bool Won;          // the card is full
  bool OneMiss;      // the only number the card still misses
};

struct TTkCard {
  std::int32_t No;  // the ticket shown; 0 for a blank slot
  bool Bingo;       // the header's flag: the card is full
  TTkCell Cell[TkCard_Rows][TkCard_Cols];
};

// The column (1..9) of number n: n div 10 + 1, 90 in column 9.
int CardColumn(int n);

// Every cell "*" with its flags cleared.
void ClearCard(TTkCard& c, std::int32_t no);
// A blank slot: header and every cell a blank, all flags cleared.
void BlankCard(TTkCard& c);
// Ticket t of the base into its cells; a number's hit flag from drawn[1..90].
void FillCard(TTkCard& c, std::int32_t t, const std::uint8_t* drawn);
// The flags from the hit flags of the number cells: full rows, one number missing, full card.
void MarkCard(TTkCard& c);

// A colour as 0xRRGGBB.
using TTkRGB = std::uint32_t;
struct TTkColors {
  TTkRGB Text;
  TTkRGB Back;
  bool operator==(const TTkColors&) const = default;
};
// The normal backgrounds of one view.
struct TTkNormal {
  TTkRGB Cell;
  TTkRGB Header;
};
inline constexpr TTkRGB TkCard_Black = 0x000000;

// The colours of a cell and of a header in the blink phase given.
TTkColors CellColors(const TTkCell& cell, bool blink, const TTkNormal& normal);
TTkColors HeaderColors(const TTkCard& c, bool blink, const TTkNormal& normal);
