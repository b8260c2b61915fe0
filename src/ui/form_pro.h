// TFormPRO, the sales dialog "PRODAJA TIKETA": six seller rows with series, first and next unsold
// ticket and free strips, the sold counts and money per seller and in total as the operator types.
// Its creation loads the rows from the current round's sales block (pro_check_store.h).
#pragma once
#include <QDialog>
#include <QString>
#include <array>

#include "ui/pro_check_store.h"

class QLineEdit;
class QPushButton;

class TFormPRO : public QDialog {
 public:
  TFormPRO();  // FormCreate: PRO_RecordToBuffers, Refresh_Values
  ~TFormPRO() override;

  // A component by its name ("LabelPROEnd3", "Label_7_7", "cmdOK"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }

  void Refresh_Values();        // row texts, names and price to the form; the row command
  void acRefresh_DataExecute();  // the four edit columns into the row texts
  void acRefresh_SumExecute();   // the running sums
  void cmdOKClick();
  void cmdCancelClick();

  const TPROTexts& Texts() const { return texts_; }
  int Row() const { return row_; }  // PRO_Row

 protected:
  void showEvent(QShowEvent* e) override;  // FormShow
  void done(int r) override;               // FormClose: every close ends here
  bool eventFilter(QObject* obj, QEvent* e) override;  // the form sees every key first

 private:
  void BuildLayout();
  bool FormKeyPress(QObject* target, QKeyEvent* k);

  TPROTexts texts_;
  int row_ = 0;
  // Rows 1..6 of the edit columns, index 0 = row 1.
  std::array<QLineEdit*, PRO_Sellers> ser_{}, poc_{}, end_{}, bes_{};
};

// Creates a fresh dialog owned by the application, shows it modally and frees it.
void FormPRO_ShowModal();
