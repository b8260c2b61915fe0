// TFormFrameFND, the fund frame of the main window: per game type its price, maximum ball, bonus
// fund against the day's opening, the club's part and the bonus payouts, and the day's sums; the
// row of the current game type and of the J3 jackpot coloured. Layout only; the values come from
// money_frames.h.
#pragma once
#include <QFrame>
#include <cstdint>

#include "ui/frame_cells.h"

class TFormFrameFND : public QFrame {
 public:
  explicit TFormFrameFND(QWidget* parent);

  void RefreshDataValues();
  void Refresh_Colors();
  // Every cell with a Tag of 1..12 in the colour its row takes.
  void Refresh_Color(std::uint8_t currentRow, std::uint8_t jackpotRow);

 private:
  TFrameCells cells_;
};
