// TFormF1, the new-round dialog "NOVO KOLO": the game type of the round and the rules and funds of
// that game type, worked on the day record directly. "&DA" hands its texts to F1_CheckAndStore and,
// when they are accepted, the sales dialog follows; "&NE" and Esc bring the table in force back
// as it stood when the dialog opened.
#pragma once
#include <QDialog>
#include <QString>
#include <string>
#include <vector>

#include "ui/f1_check_store.h"
#include "ui/ui_globals.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class TFormF1 : public QDialog {
 public:
  explicit TFormF1(QWidget* parent = nullptr);  // FormCreate: the rules of the current game type

  // A component by its name ("EditCEN", "ComboBoxVI1", "cmdOK"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }

  // Fills the form from DG and CFG, with the LnM coupling of the current game type.
  void Refresh_Values();
  // The texts of the edits as "&DA" takes them.
  TF1Texts Texts() const;

  void ComboBoxVIChange(int pos);
  void ComboBoxVI1Click(int pos);
  void ComboBoxVI2Change(int pos);
  void EditLN1bChange();
  void cmdLn1Click();
  void cmdOKClick();
  void cmdCancelClick();

  void done(int r) override;  // FormClose, for every way the dialog ends

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;  // FormKeyPress: the form sees every key first

 private:
  void BuildLayout();
  void SetTabOrder();
  void SwitchLn1Rows();  // the LIN1 or the LINIJA row, by the Multi Lin1 value
  QLineEdit* Edit(const char* name) const;

  // An edit and the text it shows and hands over; "&DA" takes at most take characters. len is the
  // edit's own typing limit, widened while it shows a longer value.
  struct TBound {
    QLineEdit* edit;
    std::string TF1Texts::* text;
    int take;
    int len;
  };
  std::vector<TBound> bound_;  // in the order Refresh_Values fills them
  TF1Opening opening_;         // what "&NE" and Esc give back
  QLabel* title_ = nullptr;
  QComboBox* vi_ = nullptr;
  QListWidget* vi1_ = nullptr;
  QComboBox* vi2_ = nullptr;
};

// The instance FormF1 (ui/ui_globals.h) the program block creates at start-up and never shows (its
// creation couples the LnM settings of the game type current at start).
void CreateHiddenNewRound();
void FreeHiddenNewRound();

// F1: a fresh dialog, shown modally and freed; when it is accepted the sales dialog follows, and
// this returns once that has closed.
void FormF1_ShowModal();
