/*
 * Describes the setup dialogs as constant column tables and moves values through them between the
 * day record DG and plain texts. A column's value function supplies a number that CellText formats
 * when FillRulesTexts fills the grid. StoreRules goes the other way: it parses the typed texts and
 * hands accepted numbers to the column's store function. DG must exist before either call. A
 * strict store that stops returns the row and column from which RulesErrorText builds its message.
 */
#include "ui/set_rules.h"

#include <cstdlib>
#include <type_traits>

#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/game_names.h"

namespace {

TVIParam& DayRules(int g) { return DG->IgreDan[g]; }
TAutoMxL& AutoRule(int g) { return DG->AutoMxL[g]; }

// The maximum ball of the category the game type's own rule moves; none for a category outside 5..9.
std::int32_t AutoMaxBall(int g) {
  // The range test guards the index into MxL; the -1 for any other category ends as an empty cell,
  // because CellText blanks negative Right2 values.
  const int k = AutoRule(g).nZa;
  return k >= Kat_LIN && k <= Kat_BIN ? DayRules(g).MxL[k] : -1;
}

constexpr TSetColumn cOff = {"?", TSetCell::Hidden, 0, TSetText::Number, nullptr, nullptr, 0, -1};
constexpr TSetColumn Unused(const char* header) {
  TSetColumn c = cOff;
  c.header = header;
  return c;
}

// An input column of the value Field(g) names: shown as it stands, stored in the value's own type.
template <typename Field>
constexpr TSetColumn Input(const char* header, int width, TSetText text, int base, int limit, Field) {
  // The Field argument serves only to deduce its type. The table holds plain function pointers, so
  // these lambdas cannot capture the accessor and create it anew with Field{}, which C++20 allows
  // for a lambda without captures.
  return {header,
          TSetCell::Input,
          width,
          text,
          [](int g) -> std::int32_t { return Field{}(g); },
          [](int g, std::int32_t v) {
            auto& f = Field{}(g);
            f = static_cast<std::remove_reference_t<decltype(f)>>(v);
          },
          base,
          limit};
}

template <int K>
constexpr TSetColumn Fnd(const char* header) {
  return Input(header, 8, TSetText::Number, 0, -1, [](int g) -> auto& { return DayRules(g).Fnd[K]; });
}
template <int K>
constexpr TSetColumn MxL(const char* header) {
  return Input(header, 2, TSetText::Right2, 0, 90, [](int g) -> auto& { return DayRules(g).MxL[K]; });
}
// Shows the category code of the same nZa that the input column beside it edits; with no store
// function, its text is never read back.
constexpr TSetColumn AutoRuleCodeColumn(const char* header, TSetCell cell) {
  return {header, cell, 3, TSetText::Code, [](int g) -> std::int32_t { return AutoRule(g).nZa; }, nullptr, 0, -1};
}

}  // namespace

const TSetDialog SetDlg_SUP = {
    "FormSetSUP",
    "SETUP SUPER PREMIJE",
    "SUPER PREMIJE",
    373,
    361,
    false,
    {{Input("SUP", 1, TSetText::Number, 0, 1, [](int g) -> auto& { return DayRules(g).SUP; }),
      Unused("1/"),
      Unused("Ink"),
      Unused("Ink"),
      Unused("?")}}};

const TSetDialog SetDlg_JP = {
    "FormSetJP",
    "SETUP JACK POT",
    "JACK POT",
    373,
    361,
    false,
    {{Input("JP", 1, TSetText::Number, 0, 1, [](int g) -> auto& { return DayRules(g).JP; }),
      Input("1/", 1, TSetText::Number, 0, 3, [](int g) -> auto& { return DayRules(g).JP5; }),
      Input("Ink", 1, TSetText::Number, 5, 2, [](int g) -> auto& { return DG->JPInk[g]; }),
      AutoRuleCodeColumn("Ink", TSetCell::DisplayNoTab),
      Unused("?")}}};

// LnM (category 6) has no column: its fund and maximum ball are left as they are.
const TSetDialog SetDlg_FND = {
    "FormSetFND", "SETUP FONDOVI", "POCETNI FONDOVI", 493, 361, false,
    {{Fnd<Kat_LIN>("Lin"), Fnd<Kat_LN2>("Lin2"), Fnd<Kat_BON>("Bon"), Fnd<Kat_BIN>("Bin"),
      {"Zbir", TSetCell::Blank, 8, TSetText::Number, nullptr, nullptr, 0, -1}}}};

const TSetDialog SetDlg_MxL = {
    "FormSetMxL", "SETUP MAX LOPTA", "MAX LOPTE", 373, 361, false,
    {{MxL<Kat_LIN>("LIN"), MxL<Kat_LN2>("LIN2"), MxL<Kat_BON>("BON"), MxL<Kat_BIN>("BIN"),
      {"?", TSetCell::HiddenOff, 0, TSetText::Number, nullptr, nullptr, 0, -1}}}};

const TSetDialog SetDlg_AUT = {
    "FormSetAUT",
    "SETUP AUTOMATIKA",
    "AUTOMATIKA",
    453,
    361,
    true,
    {{{"MxL", TSetCell::Display, 2, TSetText::Right2, AutoMaxBall, nullptr, 0, -1},
      Input("Za", 1, TSetText::Number, 5, 2, [](int g) -> auto& { return AutoRule(g).nZa; }),
      AutoRuleCodeColumn("Za", TSetCell::Display),
      Input("+1", 1, TSetText::Number, 0, 1, [](int g) -> auto& { return AutoRule(g).nPlus1; }),
      Input("Na", 8, TSetText::Number, 0, -1, [](int g) -> auto& { return AutoRule(g).nNa; })}}};

namespace {

std::string CellText(const TSetColumn& c, int g) {
  if (!c.value) return {};
  const std::int32_t v = c.value(g);
  std::string s;
  switch (c.text) {
    case TSetText::Number:
      s = std::to_string(v);
      break;
    case TSetText::Right2:
      if (v < 0) return {};
      s = ByteHL_Str2(v);
      break;
    case TSetText::Code:
      if (v < 0 || v >= Kat_Cnt) return {};
      s = KatKod[static_cast<std::size_t>(v)];
      break;
  }
  return s.substr(0, static_cast<std::size_t>(c.width));
}

// Blank counts as in use: its missing value function makes CellText return an empty text, which
// clears whatever the cell held.
bool InUse(const TSetColumn& c) { return c.cell != TSetCell::Hidden && c.cell != TSetCell::HiddenOff; }

}  // namespace

void FillRulesTexts(const TSetDialog& d, TSetTexts& t) {
  for (int r = 1; r <= Set_Rows; ++r) {
    const int g = GameOfRow(r);
    t[r][1] = VI_Name(g);
    for (int c = Set_EditCol0; c < Set_Cols; ++c)
      if (InUse(d.Col(c))) t[r][c] = CellText(d.Col(c), g);
  }
}

TSetStored StoreRules(const TSetDialog& d, const TSetTexts& t) {
  TSetStored out;
  for (int g = 0; g < Set_Rows && out.errRow == 0; ++g) {
    // The inverse of GameOfRow: game type 0 is row 12 and game type 11 is row 1.
    const int r = Set_Rows - g;
    for (int c = Set_EditCol0; c < Set_Cols; ++c) {
      const TSetColumn& col = d.Col(c);
      if (!col.store) continue;
      std::int32_t v = 0;
      // Within eight characters no text reaches the one value without an absolute value.
      if (!TryStrToInt(t[r][c].substr(0, static_cast<std::size_t>(col.width)), v)) {
        if (!d.strict) continue;
        out.errRow = r;
        out.errCol = c;
        break;
      }
      // An entry counts by its distance from base, on either side. With base 5 and limit 2, 6
      // stays 6, 4 becomes 6 (distance 1), and 8 is skipped because 3 exceeds 2, without an error
      // even in a strict dialog. The 64-bit difference cannot overflow.
      const std::int64_t off = std::llabs(static_cast<std::int64_t>(v) - col.base);
      if (col.limit >= 0 && off > col.limit) continue;
      col.store(g, static_cast<std::int32_t>(off + col.base));
      out.stored = true;
    }
  }
  // Also reached after a strict stop, since the cells stored before the error remain changed.
  if (out.stored) DG->ImaPromene = 1;
  return out;
}

// Call it only when errRow is not 0: the default errCol 0 lies before the first edit column, and
// Col would index outside its array.
std::string RulesErrorText(const TSetDialog& d, const TSetStored& s) {
  return "Red " + std::to_string(s.errRow) + ", " + d.Col(s.errCol).header + ": nije ceo broj";
}
