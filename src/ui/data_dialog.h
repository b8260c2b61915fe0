// What the option and rules dialogs share: a fixed client size, the title field, "&DA" and "&NE",
// and the keys the form sees first: Enter moves on as Tab does, Esc cancels as "&NE" does, and a
// number field takes only digits, typed or pasted (dialog_keys.h).
#pragma once
#include <QDialog>
#include <QRect>
#include <QString>

#include "day/day_globals.h"

class QLabel;
class QLineEdit;
class QPushButton;

class TDataDialog : public QDialog {
 public:
  // A component by its name ("Label_1_2", "cmdOK"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }
  template <typename T = QWidget>
  T* C(const QString& name) const {
    return findChild<T*>(name);
  }

  virtual void cmdOKClick() = 0;  // "&DA"
  void cmdCancelClick();          // "&NE" and Esc: closes, nothing is stored

 protected:
  // name: the object name ("FormOpcijeJCK"); skyBlue paints the window sky blue.
  TDataDialog(const char* name, const char* caption, int width, int height, bool skyBlue);

  QLabel* Title(const char* text, const QRect& at);                 // LabelTitleForm
  QLabel* Text(const QString& name, const QString& text, const QRect& at);
  // An edit of at most maxLen characters; a number field takes only digits, typed or pasted.
  QLineEdit* Field(const QString& name, int maxLen, const QRect& at, bool number);
  // "&DA" and "&NE" side by side from x at height y; the pair, last in the tab order.
  void Buttons(int x, int y);
  // Every focusable child gets the form's key handling; call once the layout is complete.
  void WatchKeys();

  bool eventFilter(QObject* obj, QEvent* e) override;
};

// A fresh dialog owned by the application, shown modally and freed; none without a day record.
template <typename Form>
void ShowFreshModal() {
  if (!DG) return;
  Form f;
  f.exec();
}

// The pixel width an edit needs to show text whole in the dialogs' font: the font decides, so
// every cell fits the widest value it can hold.
int EditWidth(const QString& text);
// The widest text of n digits.
QString WidestDigits(int n);
// The pixel width of text in a static text.
int TextWidth(const QString& text);

// The dialogs' colours.
QColor SkyBlueColour();
QColor CreamColour();
QColor GreyColour();
