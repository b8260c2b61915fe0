// The cells of the main window's money frames: static texts with a single-line border, 17 pixels
// high, each found by its name; the colours the frames are drawn in.
#pragma once
#include <QColor>
#include <QHash>
#include <QString>
#include <string>

#include "platform/system_colors.h"
#include "ui/money_frames.h"

class QLabel;
class QWidget;

namespace framecells {

inline constexpr int cCellH = 17;
inline constexpr int cPitch = 16;  // rows overlap by their one-pixel border

const QColor cMoneyGreen(192, 220, 192);
const QColor cSkyBlue(166, 202, 240);
const QColor cCream(255, 251, 240);
const QColor cSilver(192, 192, 192);
const QColor cRed(255, 0, 0);
const QColor cGreen(0, 128, 0);
const QColor cWhite(255, 255, 255);
const QColor cCurrentRow(240, 128, 128);
const QColor cJackpotRow(128, 128, 240);
// The inactive-caption gradient colour (system colour 28), the one the large ticket shows too.
// Built from its three parts, so that it is a constant and not an object made at start.
const QColor cInactiveCaptionGradient(qRed(plat::clGradientInactiveCaption), qGreen(plat::clGradientInactiveCaption),
                                      qBlue(plat::clGradientInactiveCaption));

}  // namespace framecells

// The cells of one frame by name.
class TFrameCells {
 public:
  explicit TFrameCells(QWidget* frame) : frame_(frame) {}

  // A cell of width w at x, y; tag is the cell's Tag.
  QLabel* Add(const char* name, const QString& text, int x, int y, int w, Qt::Alignment align, const QColor& back,
              int tag = 0);
  QLabel* Get(const char* name) const { return cells_.value(QString::fromLatin1(name), nullptr); }

  // The texts, each set only when it changed.
  void SetTexts(const TFrameTexts& texts) const;
  static void SetText(QLabel* cell, const std::string& text);
  static void SetBack(QLabel* cell, const QColor& c);
  static void SetFore(QLabel* cell, const QColor& c);

 private:
  QWidget* frame_;
  QHash<QString, QLabel*> cells_;
};
