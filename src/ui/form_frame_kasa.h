// TFormFrameKasa, the cash frame of the main window: the current round (SAD), the previous round
// (PRE) and the day (SUM). Layout only; the values come from money_frames.h.
#pragma once
#include <QFrame>

#include "ui/frame_cells.h"

class TFormFrameKasa : public QFrame {
 public:
  explicit TFormFrameKasa(QWidget* parent);

  void RefreshDataValues();

 private:
  TFrameCells cells_;
};
