/*
 * Shows three jocker rows of title, fund and ball, and hides those that JockerFrameValues reports
 * as not shown.
 */
#include "ui/form_frame_jck.h"

#include <QLabel>

namespace {

using namespace framecells;

// From x = 1 the three widths reach 1 + 54 + 46 + 23 = 124, inside the frame's 125 pixels.
constexpr int cTitleW = 54, cFndW = 46, cLopW = 23;

}  // namespace

TFormFrameJCK::TFormFrameJCK(QWidget* parent) : QFrame(parent), cells_(this) {
  setObjectName("Form_Frame_JCK");
  resize(125, 55);
  for (int k = 0; k < 3; ++k) {
    const TJckRowCells& r = FrameJCK_Rows[k];
    const int y = 2 + cCellH * k;
    cells_.Add(r.title, r.caption, 1, y, cTitleW, Qt::AlignLeft, cSilver, k + 1);
    cells_.Add(r.fnd, QString(), 1 + cTitleW, y, cFndW, Qt::AlignRight, cMoneyGreen, k + 1);
    cells_.Add(r.lop, QString(), 1 + cTitleW + cFndW, y, cLopW, Qt::AlignRight, cMoneyGreen, k + 1);
  }
}

void TFormFrameJCK::RefreshDataValues() {
  const auto values = JockerFrameValues();
  for (int k = 0; k < 3; ++k) {
    const TJckRowCells& r = FrameJCK_Rows[k];
    const TFrameJCKValues& v = values[k];
    // The title goes with its values, so a hidden jocker leaves its line blank and the rows below
    // do not move up.
    for (const char* n : {r.title, r.fnd, r.lop}) cells_.Get(n)->setVisible(v.shown);
    if (!v.shown) continue;  // a jocker not allowed keeps its last texts
    TFrameCells::SetText(cells_.Get(r.fnd), v.fnd);
    TFrameCells::SetText(cells_.Get(r.lop), v.lop);
  }
}
