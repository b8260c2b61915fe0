// The four money frames of the main window without widgets: their cell names, the values of every
// cell from the day record, the day sums and the fund additions, in each frame's number form, the
// fund frame's row colours and the super and jocker frames' visibility. The frame windows
// (form_frame_*.h) lay these cells out and show what this unit answers.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One cell's text, by the cell's name.
struct TFrameText {
  std::string name;
  std::string text;
};
using TFrameTexts = std::vector<TFrameText>;

// ---- Cash frame TFormFrameKasa: SAD (current round), PRE (previous round), SUM (the day) ----

// One row: its caption (nullptr: none) and its three cells (nullptr: no cell in that column).
struct TKasaRow {
  const char* caption;
  const char* sad;
  const char* pre;
  const char* sum;
};
inline constexpr int FrameKasa_RowCnt = 18;
extern const std::array<TKasaRow, FrameKasa_RowCnt> FrameKasa_Rows;
// Cells that exist but are never given a text.
bool CashCellNeverFilled(const char* cell);

// The club's parts of the day in ticket bases 0 and 1.
std::int32_t FrameKasa_SumKLB();
// Every filled cell, empty for 0.
TFrameTexts CashFrameTexts();

// ---- Fund frame TFormFrameFND: rows 0..12 show game types 12..0, then the sum row ----

inline constexpr int FrameFND_Rows = 13;
inline constexpr int FrameFND_SumTag = 13;
// One column: its title, the prefix of its row cells (prefix + row) and its sum cell (nullptr: none).
struct TFndColumn {
  const char* title;
  const char* cell;
  const char* sum;
  bool centred;
};
inline constexpr int FrameFND_ColCnt = 9;
extern const std::array<TFndColumn, FrameFND_ColCnt> FrameFND_Columns;

// Every row and sum cell, empty for 0.
TFrameTexts FundFrameTexts();

// The row colouring: the current game type's row, else J3's row while J3 is in play, else plain.
enum class TFndRowColour { Plain, Current, Jackpot };
std::uint8_t FundFrameCurrentRow();  // 12 - the current game type, as a byte
std::uint8_t FundFrameJackpotRow();  // 3 (game type 9) while J3 is in play, else 0
TFndRowColour FundFrameRowColour(int row, std::uint8_t currentRow, std::uint8_t jackpotRow);

// ---- Super-premium frame TFormFrameSUP ----

inline constexpr const char* FrameSUP_LinMxL = "LblSup_LIN_MxL";
inline constexpr const char* FrameSUP_BinMxL = "LblSup_BIN_MxL";
inline constexpr const char* FrameSUP_LinFnd = "LblSup_LIN_FND";
inline constexpr const char* FrameSUP_BinFnd = "LblSup_BIN_FND";

// Shown: the premiums the balls drawn would pay (0 shown); not shown: all four cells hidden.
struct TFrameSUPValues {
  bool shown;
  std::string lin;
  std::string bin;
};
TFrameSUPValues SuperFrameValues();

// ---- Jocker frame TFormFrameJCK: rows 1..3 for the jockers "JOCKER", "REZERVNI", "91" ----

struct TJckRowCells {
  const char* title;
  const char* caption;
  const char* fnd;
  const char* lop;
};
extern const std::array<TJckRowCells, 3> FrameJCK_Rows;

// A jocker not allowed is hidden with its texts kept; an allowed one shows its fund and its ball.
struct TFrameJCKValues {
  bool shown;
  std::string fnd;
  std::string lop;
};
std::array<TFrameJCKValues, 3> JockerFrameValues();
