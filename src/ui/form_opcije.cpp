/*
 * Builds the option dialogs, which share one path. A constructor lays out titled cells, turns on
 * the key handling, and calls RefreshValues only when the day record exists. RefreshValues fills
 * the texts_ buffer and copies it into the fields. cmdOKClick goes the other way: it cuts each
 * field's text to its length, hands the buffer to the store function and then closes the dialog.
 */
#include "ui/form_opcije.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <algorithm>

#include "day/day_globals.h"
#include "platform/qt/qt_text.h"

namespace {

constexpr int cHeadY = 40;
constexpr int cRowY0 = 64;
constexpr int cCellH = 20;

// Row 0 is the heading row, so data rows must be numbered from 1 up to keep the names apart.
QString Cell(int r, int c) { return QStringLiteral("Label_%1_%2").arg(r).arg(c); }

// A buffer's text into its field (the buffer is already cut to the field's length).
void Show(QLineEdit* e, const std::string& s) { e->setText(plat::ToQt(s)); }

}  // namespace

// The jocker dialog: rows "&1" JOCKER, "&2" REZERVNI, "&3" 91.
TFormOpcijeJCK::TFormOpcijeJCK() : TDataDialog("FormOpcijeJCK", "JOCKER", 0, 0, true) {
  // An x of 0 is only a placeholder that the loop below fills in; widths come from the widest text
  // a column has to show.
  struct {
    const char* text;
    int x, w;
  } cols[] = {{"RB", 8, 24},
              {"Igra", 0, TextWidth("REZERVNI") + 8},
              {"LOP", 0, std::max(EditWidth("-8"), TextWidth("LOP"))},
              {"FOND", 0, EditWidth(WidestDigits(JCK_FndLen))},
              {"Dozvola", 0, TextWidth("REZERVNI") + 32}};
  // Each column starts 6 pixels after the end of the one before: RB at 8 with width 24 puts Igra
  // at 38. The loop must run upwards from 1, since it reads the previous x.
  for (int c = 1; c < 5; ++c) cols[c].x = cols[c - 1].x + cols[c - 1].w + 6;
  const int width = std::max(cols[4].x + cols[4].w + 8, 196);
  setFixedSize(width, 196);
  Title("JOCKER", {8, 8, width - 16, 24});
  for (int c = 0; c < 5; ++c) Text(Cell(0, c), cols[c].text, {cols[c].x, cHeadY, cols[c].w, cCellH});
  for (int k = 0; k < Jck_Cnt; ++k) {
    const int r = k + 1;
    const int y = cRowY0 + 26 * k;
    const QString name = plat::ToQt(JckNaziv[static_cast<std::size_t>(k)]);
    QLabel* rb = Text(Cell(r, 0), "&" + QString::number(r), {cols[0].x, y, cols[0].w, cCellH});
    Text(Cell(r, 1), name, {cols[1].x, y, cols[1].w, cCellH});
    lop_[k] = Field(Cell(r, 2), JCK_LopLen, {cols[2].x, y, cols[2].w, cCellH}, true);
    fnd_[k] = Field(Cell(r, 3), JCK_FndLen, {cols[3].x, y, cols[3].w, cCellH}, true);
    doz_[k] = new QCheckBox(name, this);
    doz_[k]->setObjectName(Cell(r, 4));
    doz_[k]->setGeometry(cols[4].x, y, cols[4].w, cCellH);
    // The buddy makes Alt with the row's digit jump to its LOP field.
    rb->setBuddy(lop_[k]);
  }
  Buttons(8, 156);
  WatchKeys();
  if (DG) RefreshValues();
  move(250, 50);
}

void TFormOpcijeJCK::RefreshValues() {
  FillJockerTexts(texts_);
  for (int k = 0; k < Jck_Cnt; ++k) {
    Show(lop_[k], texts_.Lop[k]);
    Show(fnd_[k], texts_.Fnd[k]);
    doz_[k]->setChecked(texts_.Doz[k]);
  }
}

void TFormOpcijeJCK::cmdOKClick() {
  for (int k = 0; k < Jck_Cnt; ++k) {
    texts_.Lop[k] = CutTo(plat::FromQt(lop_[k]->text()), JCK_LopLen);
    texts_.Fnd[k] = CutTo(plat::FromQt(fnd_[k]->text()), JCK_FndLen);
    texts_.Doz[k] = doz_[k]->isChecked();
  }
  OpcijeJCK_CheckAndStore(texts_);  // a refused value drops the whole opening, without a message
  accept();
}

// The premium dialogs: columns of rowsPerColumn ball counts, each under "RB" and "FOND".
TFormOpcijeSUP::TFormOpcijeSUP(const char* name, const char* caption, const TSupTable& s, int rowsPerColumn)
    : TDataDialog(name, caption, 0, 0, true), s_(s) {
  // Lo and Hi are both included, hence the + 1. The division below rounds up, so 11 counts at 10
  // per column give (11 + 9) / 10 = 2 groups.
  const int count = s.Hi - s.Lo + 1;
  const int groups = (count + rowsPerColumn - 1) / rowsPerColumn;
  constexpr int cRowH = 22;
  const int editW = EditWidth(WidestDigits(s.Len));
  // A group is 30 pixels for the ball count, the field, and a gap of 12 before the next group.
  const int cGroupW = 30 + editW + 12;
  const int width = std::max(196, 8 + groups * cGroupW);
  const int buttonsY = cRowY0 + rowsPerColumn * cRowH + 12;
  setFixedSize(width, buttonsY + 40);
  Title(caption, {8, 8, width - 16, 24});
  for (int gr = 0; gr < groups; ++gr) {
    const int x = 8 + gr * cGroupW;
    Text(Cell(0, 2 * gr), "RB", {x, cHeadY, 28, cCellH});
    Text(Cell(0, 2 * gr + 1), "FOND", {x + 30, cHeadY, editW, cCellH});
  }
  for (int n = s.Lo; n <= s.Hi; ++n) {
    const int i = n - s.Lo;
    // Counts run down a column first, then on to the next. With 16 rows per column, i = 17 lands
    // in the second column, second row.
    const int x = 8 + (i / rowsPerColumn) * cGroupW;
    const int y = cRowY0 + (i % rowsPerColumn) * cRowH;
    // The line table's rows have accelerators: "&5" .. "&9", "1&0", then plain numbers.
    QString rb = QString::number(n);
    if (s.Lo < 10 && n < 10) rb = "&" + rb;
    if (s.Lo < 10 && n == 10) rb = "1&0";
    QLabel* l = Text(Cell(n, 0), rb, {x, y, 28, cCellH});
    // The array is indexed by the ball count itself, not by i. Entries outside Lo..Hi stay null,
    // so loops over it must keep to that range, and Hi may not exceed 91.
    edits_[n] = Field(Cell(n, 1), s.Len, {x + 30, y, editW, cCellH}, true);
    if (rb.contains('&')) l->setBuddy(edits_[n]);
  }
  Buttons(8, buttonsY);
  WatchKeys();
  if (DG) RefreshValues();
  move(250, 50);
}

void TFormOpcijeSUP::RefreshValues() {
  FillSuperPremiumTexts(s_, texts_);
  for (int n = s_.Lo; n <= s_.Hi; ++n) Show(edits_[n], texts_[n]);
}

void TFormOpcijeSUP::cmdOKClick() {
  // Only Lo..Hi is overwritten; other entries of the buffer keep what RefreshValues left there.
  for (int n = s_.Lo; n <= s_.Hi; ++n) texts_[n] = CutTo(plat::FromQt(edits_[n]->text()), s_.Len);
  StoreSuperPremiums(s_, texts_);
  accept();
}

// The base class keeps a reference to the table passed here, so the table has to outlive the
// dialog.
TFormOpcijeSPL::TFormOpcijeSPL() : TFormOpcijeSUP("FormOpcijeSPL", "SUPER PREMIJE LINIJE", SUP_Linija, 16) {}
TFormOpcijeSPB::TFormOpcijeSPB() : TFormOpcijeSUP("FormOpcijeSPB", "SUPER PREMIJE BINGA", SUP_Bingo, 10) {}

// The seller names: caption "Imena prodavaca", title "PRODAVCI"; every key is typed.
TFormOpcijePrdvc::TFormOpcijePrdvc() : TDataDialog("FormOpcijePrdvc", "Imena prodavaca", 196, 270, true) {
  Title("PRODAVCI", {8, 8, 180, 24});
  Text(Cell(0, 0), "RB", {8, cHeadY, 28, cCellH});
  Text(Cell(0, 1), "Prodavac", {40, cHeadY, 100, cCellH});
  // Room for the longest name in the widest letter, capped at 148: from x = 40 that ends at 188,
  // leaving an 8 pixel margin in the 196 wide dialog.
  const int editW = std::min(EditWidth(QString(Prdvc_Len, QChar('W'))), 148);
  for (int i = 1; i <= 6; ++i) {
    // Rows count from 1 but the arrays from 0. The sixth row starts at 64 + 130 = 194 and ends at
    // 214, above the buttons at 226.
    const int y = cRowY0 + 26 * (i - 1);
    QLabel* rb = Text(Cell(i, 0), "&" + QString::number(i), {8, y, 28, cCellH});
    edits_[i - 1] = Field(Cell(i, 1), Prdvc_Len, {40, y, editW, cCellH}, false);
    rb->setBuddy(edits_[i - 1]);
  }
  Buttons(8, 226);
  WatchKeys();
  if (DG) RefreshValues();
  move(100, 100);
}

void TFormOpcijePrdvc::RefreshValues() {
  FillSellerNameTexts(texts_);
  for (int i = 0; i < 6; ++i) Show(edits_[i], texts_[i]);
}

void TFormOpcijePrdvc::cmdOKClick() {
  for (int i = 0; i < 6; ++i) texts_[i] = CutTo(plat::FromQt(edits_[i]->text()), Prdvc_Len);
  StoreSellerNames(texts_);
  accept();
}

void FormOpcijeJCK_ShowModal() { ShowFreshModal<TFormOpcijeJCK>(); }
void FormOpcijeSPL_ShowModal() { ShowFreshModal<TFormOpcijeSPL>(); }
void FormOpcijeSPB_ShowModal() { ShowFreshModal<TFormOpcijeSPB>(); }
void FormOpcijePrdvc_ShowModal() { ShowFreshModal<TFormOpcijePrdvc>(); }
