// TFormFrameSUP, the super-premium frame of the main window: the super line and super bingo
// premiums the balls drawn would pay. Layout only; the values come from money_frames.h.
#pragma once
#include <QFrame>

#include "ui/frame_cells.h"

class TFormFrameSUP : public QFrame {
 public:
  explicit TFormFrameSUP(QWidget* parent);

  void RefreshDataValues();

 private:
  TFrameCells cells_;
};
