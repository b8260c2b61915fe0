// The number board: 90 buttons on CIF_Panel, their drawn and last marks, colours and blink.
#pragma once
#include <QLabel>
#include <functional>

// One board button: a static text with the two marks of the ball list.
class TCifarskaBtn : public QLabel {
 public:
  TCifarskaBtn(int ball, QWidget* parent, std::function<void(int)> onClick);
  bool Izv = false;   // the ball is drawn
  bool Last = false;  // the ball is the last one drawn
  int Tag;            // ball number

 protected:
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  std::function<void(int)> onClick_;
};

// Button k (1..90), nullptr before uTableCIF_Ini and after uTableCIF_Fin.
TCifarskaBtn* CifBtn(int k);

// Sizes the panel, creates the 90 buttons and clears them; a click on button n calls onClick(n).
void uTableCIF_Ini(QWidget* panel, std::function<void(int)> onClick);
void uTableCIF_Fin();
void uTableCIF_BtnSet(int v);   // button |v|: drawn := v > 0, last := false
void uTableCIF_BtnLast(int k);  // button k: last := true
void uTableCIF_BtnPaint(int k);
void uTableCIF_PaintAll();
void uTableCIF_Clear();
