#include "ui/frame_cells.h"

#include <QLabel>
#include <QPainter>

#include "platform/qt/qt_text.h"

namespace {

// A static text's border is the window frame's black, whatever colour its text is drawn in; a
// plain Qt frame takes the text's colour, so the border is drawn once more over it.
class TFrameCell : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* e) override {
    QLabel::paintEvent(e);
    if (foregroundRole() == QPalette::WindowText) return;
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
  }
};

}  // namespace

QLabel* TFrameCells::Add(const char* name, const QString& text, int x, int y, int w, Qt::Alignment align,
                         const QColor& back, int tag) {
  auto* l = new TFrameCell(text, frame_);
  l->setObjectName(QString::fromLatin1(name));
  l->setGeometry(x, y, w, framecells::cCellH);
  l->setFrameStyle(QFrame::Box | QFrame::Plain);
  l->setLineWidth(1);
  l->setAlignment(align | Qt::AlignVCenter);
  l->setIndent(0);  // a framed label would indent by half an "x": the cells are too narrow for it
  l->setAutoFillBackground(true);
  l->setProperty("Tag", tag);
  SetBack(l, back);
  cells_.insert(l->objectName(), l);
  return l;
}

void TFrameCells::SetTexts(const TFrameTexts& texts) const {
  for (const TFrameText& t : texts) SetText(Get(t.name.c_str()), t.text);
}

void TFrameCells::SetText(QLabel* cell, const std::string& text) {
  if (!cell) return;
  const QString s = plat::ToQt(text);
  if (cell->text() != s) cell->setText(s);
}

void TFrameCells::SetBack(QLabel* cell, const QColor& c) {
  if (cell->palette().color(QPalette::Window) == c) return;
  QPalette p = cell->palette();
  p.setColor(QPalette::Window, c);
  cell->setPalette(p);
}

// The text's own role: the border keeps the window-text black.
void TFrameCells::SetFore(QLabel* cell, const QColor& c) {
  QPalette p = cell->palette();
  p.setColor(QPalette::Text, c);
  cell->setPalette(p);
  cell->setForegroundRole(QPalette::Text);
}
