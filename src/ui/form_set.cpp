/*
 * Lays out, fills and stores one rules grid from a column descriptor, so the five dialogs differ
 * only in the TSetDialog they hand over. The constructor builds the cells and then, when a day
 * record exists, fills them through RefreshValues. OK moves the input cells back into texts_ and
 * passes them to StoreRules, whose error row decides whether the dialog closes.
 */
#include "ui/form_set.h"

#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "day/round_records.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr int cHeadY = 50;
constexpr int cRowH = 20;
constexpr int cNameX = 38;
constexpr int cMargin = 8;

int RowY(int r) { return cHeadY + cRowH * r; }
QString Cell(int r, int c) { return QStringLiteral("Label_%1_%2").arg(r).arg(c); }

// "&1" .. "&9", "1&0", "11", "12".
QString RowNumber(int r) {
  if (r < 10) return "&" + QString::number(r);
  // Row 10 takes Alt+0; for rows 11 and 12 no single digit is left, so they get no shortcut.
  return r == 10 ? QStringLiteral("1&0") : QString::number(r);
}

void Colour(QLineEdit* e, const QColor& c) {
  QPalette pal = e->palette();
  pal.setColor(QPalette::Base, c);
  e->setPalette(pal);
}

}  // namespace

int ColumnWidth(const TSetColumn& c) {
  // Digit columns never get narrower than 20 pixels; a code column must fit the widest code from
  // Kat_LIN to Kat_BIN.
  if (c.text != TSetText::Code) return std::max(EditWidth(WidestDigits(c.width)), 20);
  int w = 0;
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) w = std::max(w, EditWidth(plat::ToQt(KatKod[k])));
  return w;
}

TFormSetRules::TFormSetRules(const TSetDialog& d) : TDataDialog(d.form, d.caption, d.width, d.height, false), d_(d) {
  Title(d.title, {8, 8, d.width - 16, 28});
  Text(Cell(0, 0), "RB", {8, RowY(0), 28, cRowH});
  // The edit columns from the right edge leftwards, each as wide as its widest value; the names
  // take the rest of the fixed width.
  std::array<int, Set_Cols> x{}, w{};
  int right = d.width - cMargin;
  for (int c = Set_Cols - 1; c >= Set_EditCol0; --c) {
    const TSetColumn& col = d.Col(c);
    w[c] = ColumnWidth(col);
    x[c] = right - w[c];
    // A hidden column leaves the edge alone, so its left neighbour takes the space. With d.width
    // 400 the edge starts at 392: a visible column 40 wide sits at 352 and moves the edge to 350,
    // a hidden one keeps it at 392.
    if (col.cell != TSetCell::Hidden && col.cell != TSetCell::HiddenOff) right = x[c] - 2;
    QLabel* h = Text(Cell(0, c), col.header, {x[c], RowY(0), w[c], cRowH});
    h->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  const int nameW = right - 4 - cNameX;
  Text(Cell(0, 1), "Igra", {cNameX, RowY(0), nameW, cRowH});
  for (int r = 1; r <= Set_Rows; ++r) {
    QLabel* rb = Text(Cell(r, 0), RowNumber(r), {8, RowY(r), 28, cRowH - 1});
    Text(Cell(r, 1), QString(), {cNameX, RowY(r), nameW, cRowH - 1});
    for (int c = Set_EditCol0; c < Set_Cols; ++c) {
      const TSetColumn& col = d.Col(c);
      QLineEdit* e = Field(Cell(r, c), col.width > 0 ? col.width : 1, {x[c], RowY(r), w[c], cRowH - 1}, true);
      edits_[r][c] = e;
      switch (col.cell) {
        case TSetCell::HiddenOff:
          e->setEnabled(false);
          [[fallthrough]];
        case TSetCell::Hidden:
          e->hide();
          break;
        case TSetCell::Input:
          Colour(e, CreamColour());
          break;
        case TSetCell::DisplayNoTab:
        case TSetCell::Blank:
          e->setFocusPolicy(Qt::ClickFocus);
          [[fallthrough]];
        case TSetCell::Display:
          e->setReadOnly(true);
          Colour(e, GreyColour());
          break;
      }
    }
    rb->setBuddy(edits_[r][Set_EditCol0]);
  }
  // isHidden is asked because isVisible is false for every cell until the dialog is shown. Row 1
  // answers for its whole column, since the cell kind is set per column.
  for (int c = Set_EditCol0; c < Set_Cols; ++c)
    if (edits_[1][c]->isHidden()) C(Cell(0, c))->hide();
  Buttons(d.width - cMargin - 172, RowY(Set_Rows + 1) + 4);
  WatchKeys();
  if (DG) RefreshValues();
  move(250, 50);
}

void TFormSetRules::RefreshValues() {
  FillRulesTexts(d_, texts_);
  for (int r = 1; r <= Set_Rows; ++r) {
    C<QLabel>(Cell(r, 1))->setText(plat::ToQt(texts_[r][1]));
    for (int c = Set_EditCol0; c < Set_Cols; ++c) edits_[r][c]->setText(plat::ToQt(texts_[r][c]));
  }
}

// Only Input columns are read back, cut to the column width after conversion; the other cells keep
// the texts from FillRulesTexts.
void TFormSetRules::cmdOKClick() {
  for (int r = 1; r <= Set_Rows; ++r)
    for (int c = Set_EditCol0; c < Set_Cols; ++c)
      if (d_.Col(c).cell == TSetCell::Input)
        texts_[r][c] = plat::FromQt(edits_[r][c]->text()).substr(0, static_cast<std::size_t>(d_.Col(c).width));
  const TSetStored s = StoreRules(d_, texts_);
  // Rows count from 1, so errRow 0 means that no cell was refused.
  if (s.errRow != 0) {
    MsgBox_WrongInput(RulesErrorText(d_, s));
    edits_[s.errRow][s.errCol]->setFocus();
    return;
  }
  accept();
}

void FormSetSUP_ShowModal() { ShowFreshModal<TFormSetSUP>(); }
void FormSetJP_ShowModal() { ShowFreshModal<TFormSetJP>(); }
void FormSetFND_ShowModal() { ShowFreshModal<TFormSetFND>(); }
void FormSetMxL_ShowModal() { ShowFreshModal<TFormSetMxL>(); }
void FormSetAUT_ShowModal() { ShowFreshModal<TFormSetAUT>(); }
