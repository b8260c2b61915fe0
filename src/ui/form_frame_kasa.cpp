/*
 * Lays the cash table out from FrameKasa_Rows, one caption and up to three value cells a row, and
 * passes the texts of CashFrameTexts to the cells on each refresh.
 */
#include "ui/form_frame_kasa.h"

#include <QLabel>
#include <cstring>

namespace {

using namespace framecells;

constexpr int cCaptionX = 2, cCaptionW = 41, cValueW = 56;
// The value columns start at 43, 99 and 155; the last ends at 211, inside the frame's 215.
constexpr int cColX[3] = {cCaptionX + cCaptionW, cCaptionX + cCaptionW + cValueW, cCaptionX + cCaptionW + 2 * cValueW};

// The SUM cells drawn in their own colours; every other value cell is money-green.
QColor SumBack(const char* cell) {
  const struct {
    const char* name;
    QColor back;
  } own[] = {
      {"LblKasaSumKLB", cSkyBlue}, {"LblKasaSumDOD", cRed}, {"LblKasaSumSPP", cCream}, {"LblKasaSumSUM", cWhite}};
  // Compares contents, as the names come from separate string literals whose addresses need not be
  // equal.
  for (const auto& o : own)
    if (std::strcmp(o.name, cell) == 0) return o.back;
  return cMoneyGreen;
}

}  // namespace

TFormFrameKasa::TFormFrameKasa(QWidget* parent) : QFrame(parent), cells_(this) {
  setObjectName("Form_Frame_Kasa");
  resize(215, 320);
  // The sky-blue palette colour shows because the frame fills its own background.
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, cSkyBlue);
  setPalette(pal);

  int y = 2;
  cells_.Add("LblKasaStavkaTitle", "Kasa", cCaptionX, y, cCaptionW, Qt::AlignHCenter, cSilver);
  cells_.Add("LblKasaSadTitle", "SAD", cColX[0], y, cValueW, Qt::AlignHCenter, cSkyBlue);
  cells_.Add("LblKasaPreTitle", "PRE", cColX[1], y, cValueW, Qt::AlignHCenter, cSkyBlue);
  cells_.Add("LblKasaSumTitle", "SUM", cColX[2], y, cValueW, Qt::AlignHCenter, cSkyBlue);
  for (const TKasaRow& r : FrameKasa_Rows) {
    // Moved before the cells are added, so the first row lies below the titles and a row without a
    // caption still takes its line.
    y += cPitch;
    if (r.caption) {
      const QString name = QString("LblKasaStavka") + r.caption;
      cells_.Add(name.toLatin1().constData(), r.caption, cCaptionX, y, cCaptionW, Qt::AlignLeft, cSilver);
    }
    const char* cells[3] = {r.sad, r.pre, r.sum};
    // A null name means that the row has no such cell, and its place stays empty.
    for (int c = 0; c < 3; ++c)
      if (cells[c])
        cells_.Add(cells[c], QString(), cColX[c], y, cValueW, Qt::AlignRight, c == 2 ? SumBack(cells[c]) : cMoneyGreen);
  }
}

void TFormFrameKasa::RefreshDataValues() { cells_.SetTexts(CashFrameTexts()); }
