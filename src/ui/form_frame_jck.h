// TFormFrameJCK, the jocker frame of the main window: the fund and the ball of each allowed jocker.
// Layout only; the values come from money_frames.h.
#pragma once
#include <QFrame>

#include "ui/frame_cells.h"

class TFormFrameJCK : public QFrame {
 public:
  explicit TFormFrameJCK(QWidget* parent);

  void RefreshDataValues();

 private:
  TFrameCells cells_;
};
