/*
 * Builds the board as nine rows of ten labels and recolours them as balls are drawn. Each button
 * keeps its own two marks, and painting derives the colours from these and the global Blink. The
 * ball list reaches the board through gMarks, which is registered once all buttons exist and
 * withdrawn before they are deleted. Outside that span CifBtn answers nullptr and the marking
 * calls do nothing.
 */
#include "ui/number_board.h"

#include <QMouseEvent>
#include <array>
#include <cstdlib>

#include "draw/board_ball_list.h"
#include "ui/tivarro_application.h"
#include "ui/ui_globals.h"
#include "voice/voice_globals.h"

namespace {

// Each button is one pixel larger than its cell, so neighbouring frames share a border line; the
// panel becomes 309 by 225.
constexpr int kCellW = 30, kCellH = 24, kMargin = 4, kOverlap = 1;

struct TCifColor {
  QColor back, text;
};
// Not drawn; drawn; last with the blink phase off; last with it on.
const TCifColor CifColor[4] = {
    {QColor(160, 160, 164), QColor(0, 0, 0)},
    {QColor(176, 48, 48), QColor(241, 240, 240)},
    {QColor(224, 48, 48), QColor(241, 240, 240)},
    {QColor(224, 48, 48), QColor(32, 32, 32)},
};

bool InRange(int k) { return k >= 1 && k <= 90; }

// The ball list marks the board through these.
class TBoardMarks : public TKugW_Board {
 public:
  void BtnSet(int v) override { uTableCIF_BtnSet(v); }
  void BtnLast(int k) override { uTableCIF_BtnLast(k); }
  void PaintAll() override { uTableCIF_PaintAll(); }
} gMarks;

}  // namespace

TCifarskaBtn::TCifarskaBtn(int ball, QWidget* parent, std::function<void(int)> onClick)
    : QLabel(parent), Tag(ball), onClick_(std::move(onClick)) {
  setObjectName(QString("CifBtn%1").arg(ball));
}

// A click counts on release of the left button, and only while the pointer is still inside, so
// dragging off cancels it.
void TCifarskaBtn::mouseReleaseEvent(QMouseEvent* e) {
  QLabel::mouseReleaseEvent(e);
  if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()) && onClick_) onClick_(Tag);
}

TCifarskaBtn* CifBtn(int k) { return InRange(k) ? CifButtons[k] : nullptr; }

void uTableCIF_Ini(QWidget* panel, std::function<void(int)> onClick) {
  panel->resize(10 * kCellW + 2 * kMargin + kOverlap, 9 * kCellH + 2 * kMargin + kOverlap);
  QFont font = panel->font();
  font.setPixelSize(PixelsOfPoints(10));
  font.setBold(true);
  for (int r = 0; r <= 8; ++r) {
    for (int c = 1; c <= 10; ++c) {
      const int n = 10 * r + c;
      auto* b = new TCifarskaBtn(n, panel, onClick);
      // Ball 27 has r = 2 and c = 7, which puts it at x = 184, y = 52.
      b->setGeometry(kCellW * (c - 1) + kMargin, kCellH * r + kMargin, kCellW + kOverlap, kCellH + kOverlap);
      b->setText(QString("%1").arg(n, 2));
      b->setToolTip(QString::number(n));
      b->setStatusTip(QString::number(n));
      b->setAlignment(Qt::AlignCenter);
      b->setFrameStyle(QFrame::Panel | QFrame::Sunken);
      b->setCursor(Qt::PointingHandCursor);
      b->setFont(font);
      // Without this the label would not paint the Window colour that carries the mark.
      b->setAutoFillBackground(true);
      CifButtons[n] = b;
    }
  }
  uTableCIF_Clear();
  SetBallBoard(&gMarks);
}

void uTableCIF_Fin() {
  // Unregistered first, so that the ball list cannot reach a deleted button. The panel must still
  // exist here, since as parent it would delete the buttons itself.
  SetBallBoard(nullptr);
  for (auto*& b : CifButtons) {
    delete b;
    b = nullptr;
  }
}

void uTableCIF_BtnSet(int v) {
  TCifarskaBtn* b = CifBtn(std::abs(v));
  if (!b || v == 0) return;
  b->Izv = v > 0;
  b->Last = false;
  uTableCIF_BtnPaint(b->Tag);
}

// Does not clear the mark on the previous last ball; BtnSet on that ball does. The mark shows only
// on a drawn ball.
void uTableCIF_BtnLast(int k) {
  if (TCifarskaBtn* b = CifBtn(k)) {
    b->Last = true;
    uTableCIF_BtnPaint(k);
  }
}

void uTableCIF_BtnPaint(int k) {
  TCifarskaBtn* b = CifBtn(k);
  if (!b) return;
  const TCifColor& c = CifColor[!b->Izv ? 0 : !b->Last ? 1 : Blink ? 3 : 2];
  QPalette p = b->palette();
  // Skips setPalette when nothing changed, so a blink repaint of the whole board updates just the
  // buttons whose colours differ.
  if (p.color(QPalette::Window) == c.back && p.color(QPalette::WindowText) == c.text) return;
  p.setColor(QPalette::Window, c.back);
  p.setColor(QPalette::WindowText, c.text);
  b->setPalette(p);
}

void uTableCIF_PaintAll() {
  for (int k = 1; k <= 90; ++k) uTableCIF_BtnPaint(k);
}

void uTableCIF_Clear() {
  for (int k = 1; k <= 90; ++k) {
    if (TCifarskaBtn* b = CifBtn(k)) {
      b->Izv = false;
      b->Last = false;
      uTableCIF_BtnPaint(k);
    }
  }
}
