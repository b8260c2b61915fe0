// The ball field KUG_Edit and its spin control UpDownKugla. The spin control is not a QSpinBox:
// the field also takes command texts ("*3", "+2", "B") that a spin box would refuse.
#pragma once
#include <QLineEdit>
#include <QWidget>
#include <functional>

class QToolButton;

class TKugEdit : public QLineEdit {
 public:
  explicit TKugEdit(QWidget* parent);
  std::function<void()> onEnter;  // Enter pressed (the key itself is swallowed)

 protected:
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

// Up/down arrows bound to the field: range -90..90, the position read from and written to its text.
class TKugUpDown : public QWidget {
 public:
  TKugUpDown(QWidget* parent, TKugEdit* associate);
  int Position() const;
  void Step(int delta);

 private:
  TKugEdit* edit_;
  QToolButton* up_;
  QToolButton* down_;
};
