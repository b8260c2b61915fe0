/*
 * Lays the fund table out as a grid of labels described by FrameFND_Columns and fills and colours
 * it on request. The constructor gives the cells of a row their row number as tag, and
 * Refresh_Color later picks the colour by that tag.
 */
#include "ui/form_frame_fnd.h"

#include <QLabel>

namespace {

using namespace framecells;

// Together 394 pixels; from x = 2 the last column ends at 396, inside the frame's 400.
constexpr int cColW[FrameFND_ColCnt] = {20, 30, 20, 54, 54, 54, 54, 54, 54};

// The sum row's cells drawn in their own colours; the others white.
QColor SumBack(int col) {
  if (col == 7) return cRed;    // Izlaz
  if (col == 8) return cCream;  // SPP
  return cWhite;
}

// Plain leaves the switch and gets the colour the cells were created with, so a row that is no
// longer current goes back to its first look.
QColor RowBack(TFndRowColour c) {
  switch (c) {
    case TFndRowColour::Current:
      return cCurrentRow;
    case TFndRowColour::Jackpot:
      return cJackpotRow;
    case TFndRowColour::Plain:
      break;
  }
  return cInactiveCaptionGradient;
}

}  // namespace

TFormFrameFND::TFormFrameFND(QWidget* parent) : QFrame(parent), cells_(this) {
  setObjectName("Form_Frame_FND");
  resize(400, 255);
  int x = 2;
  for (int c = 0; c < FrameFND_ColCnt; ++c) {
    const TFndColumn& col = FrameFND_Columns[c];
    const Qt::Alignment align = col.centred ? Qt::AlignHCenter : Qt::AlignRight;
    const QString title = QString("LblFNDTitle") + col.title;
    cells_.Add(title.toLatin1().constData(), col.title, x, 2, cColW[c], Qt::AlignHCenter, cSilver);
    // Cell names end in the row number, and row 0 lies one pitch below the titles.
    for (int k = 0; k < FrameFND_Rows; ++k) {
      const QString name = QString("%1%2").arg(col.cell).arg(k);
      cells_.Add(name.toLatin1().constData(), QString(), x, 2 + cPitch * (k + 1), cColW[c], align,
                 cInactiveCaptionGradient, k);
    }
    // A column without a sum name leaves its place in the sum row empty.
    if (col.sum)
      cells_.Add(col.sum, QString(), x, 2 + cPitch * (FrameFND_Rows + 1), cColW[c], align, SumBack(c), FrameFND_SumTag);
    x += cColW[c];
  }
}

void TFormFrameFND::RefreshDataValues() {
  Refresh_Colors();
  cells_.SetTexts(FundFrameTexts());
}

void TFormFrameFND::Refresh_Colors() { Refresh_Color(FundFrameCurrentRow(), FundFrameJackpotRow()); }

void TFormFrameFND::Refresh_Color(std::uint8_t currentRow, std::uint8_t jackpotRow) {
  for (QLabel* l : findChildren<QLabel*>()) {
    const int tag = l->property("Tag").toInt();
    // A label without a Tag reads as 0 and, like row 0, keeps its colour.
    if (tag >= 1 && tag <= 12) TFrameCells::SetBack(l, RowBack(FundFrameRowColour(tag, currentRow, jackpotRow)));
  }
}
