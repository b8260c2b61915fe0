// The five rules dialogs of SetUp > Pravila without widgets: one table of what tells them apart
// (captions, sizes, and per column its header, cell kind, width, the value it shows and how it is
// stored), the grid's texts filled from the day record, and the store of "&DA". Row r (1..12)
// belongs to game type 12 - r; columns 2..6 are the edit columns.
#pragma once
#include <array>
#include <cstdint>
#include <string>

inline constexpr int Set_Rows = 12;
inline constexpr int Set_Cols = 7;
inline constexpr int Set_EditCol0 = 2;

constexpr int GameOfRow(int r) { return Set_Rows - r; }

enum class TSetCell : std::uint8_t {
  Hidden,        // not used: hidden
  HiddenOff,     // not used: hidden and disabled
  Input,         // cream, typed into
  Display,       // grey, read only, a tab stop
  DisplayNoTab,  // grey, read only, not a tab stop
  Blank,         // grey, not a tab stop, always empty and never read
};

enum class TSetText : std::uint8_t {
  Number,  // the number, cut to the width
  Right2,  // the number right-aligned in two characters
  Code,    // the three-letter category code
};

struct TSetColumn {
  const char* header;
  TSetCell cell;
  int width;  // characters of the cell's buffer and edit
  TSetText text;
  std::int32_t (*value)(int g);            // what the cell shows; nullptr: nothing
  void (*store)(int g, std::int32_t v);  // nullptr: never read
  // v is stored as |v - base| + base when |v - base| <= limit; limit < 0: always.
  int base;
  int limit;
};

struct TSetDialog {
  const char* form;  // the object name, "FormSetSUP"
  const char* caption;
  const char* title;
  int width;  // client area
  int height;
  bool strict;  // a cell that is no whole number stops "&DA" with an error, the dialog stays open
  std::array<TSetColumn, Set_Cols - Set_EditCol0> cols;  // columns 2..6

  const TSetColumn& Col(int c) const { return cols[static_cast<std::size_t>(c - Set_EditCol0)]; }
};

extern const TSetDialog SetDlg_SUP;
extern const TSetDialog SetDlg_JP;
extern const TSetDialog SetDlg_FND;
extern const TSetDialog SetDlg_MxL;
extern const TSetDialog SetDlg_AUT;

// The grid's texts by row 0..12 and column 0..6 (row 0 and columns 0..1 are not used by the store).
using TSetTexts = std::array<std::array<std::string, Set_Cols>, Set_Rows + 1>;

// RefreshValues: column 1 the game type's name, the edit columns in use their values as text.
void FillRulesTexts(const TSetDialog& d, TSetTexts& t);

struct TSetStored {
  bool stored = false;  // at least one cell was written
  int errRow = 0;       // the cell that stopped a strict store (0: none)
  int errCol = 0;
};

// cmdOKClick's store: game types 0 to 11 (the bottom row up), each column in use left to right;
// texts are cut to the column's width. A text that is no whole number is skipped, or in a strict
// dialog stops the store there (the cells before it stay stored). Sets the refresh flag when
// anything was stored.
TSetStored StoreRules(const TSetDialog& d, const TSetTexts& t);

// The wrong-input box's text for a strict store stopped at a cell: "Red 3, Na: nije ceo broj".
std::string RulesErrorText(const TSetDialog& d, const TSetStored& s);
