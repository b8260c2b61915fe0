/*
 * Shows a line row and a bingo row of super premiums, or nothing, as SuperFrameValues decides at
 * each refresh.
 */
#include "ui/form_frame_sup.h"

#include <QLabel>

namespace {

using namespace framecells;

constexpr int cMxLW = 22, cFndW = 56;

}  // namespace

TFormFrameSUP::TFormFrameSUP(QWidget* parent) : QFrame(parent), cells_(this) {
  setObjectName("Form_Frame_SUP");
  resize(80, 36);
  const char* rows[2][2] = {{FrameSUP_LinMxL, FrameSUP_LinFnd}, {FrameSUP_BinMxL, FrameSUP_BinFnd}};
  for (int r = 0; r < 2; ++r) {
    const int y = 1 + cCellH * r;
    // The tag is 1 for the line row and 2 for the bingo row. Both cells fill the width: 1 + 22 +
    // 56 = 79 of 80 pixels.
    TFrameCells::SetFore(cells_.Add(rows[r][0], QString(), 1, y, cMxLW, Qt::AlignRight, cWhite, r + 1), cGreen);
    TFrameCells::SetFore(cells_.Add(rows[r][1], QString(), 1 + cMxLW, y, cFndW, Qt::AlignRight, cWhite, r + 1), cRed);
  }
}

void TFormFrameSUP::RefreshDataValues() {
  const TFrameSUPValues v = SuperFrameValues();
  if (v.shown) {
    // The ball-count cells are never given a text and stay as the last hide left them.
    for (const char* n : {FrameSUP_LinFnd, FrameSUP_BinFnd}) cells_.Get(n)->setVisible(true);
    TFrameCells::SetText(cells_.Get(FrameSUP_LinFnd), v.lin);
    TFrameCells::SetText(cells_.Get(FrameSUP_BinFnd), v.bin);
  } else {
    // Hiding takes all four cells, while showing above brings back the two fund cells.
    for (const char* n : {FrameSUP_LinMxL, FrameSUP_BinMxL, FrameSUP_LinFnd, FrameSUP_BinFnd})
      cells_.Get(n)->setVisible(false);
  }
}
