// TFormPKL, the gift dialog "POKLON": the current round's gifts for the line, the two lines, the
// bingo and the bonus. Its creation loads them from the day record (pkl_check_store.h).
#pragma once
#include <QDialog>
#include <QString>

#include "ui/pkl_check_store.h"

class QKeyEvent;
class QLineEdit;

class TFormPKL : public QDialog {
 public:
  TFormPKL();  // FormCreate: RefreshValues
  ~TFormPKL() override;

  // A component by its name ("EditBinFND", "cmdOK"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }

  void RefreshValues();
  void cmdOKClick();      // the check; the dialog closes only when all five are accepted
  void cmdCancelClick();

  const TPKLTexts& Texts() const { return texts_; }  // PKL_sUnos

 protected:
  void showEvent(QShowEvent* e) override;
  bool eventFilter(QObject* obj, QEvent* e) override;  // the form sees every key first

 private:
  void BuildLayout();
  bool FormKeyPress(QObject* target, QKeyEvent* k);

  TPKLTexts texts_;
  RangeArray<QLineEdit*, Kat_LIN, Kat_BIN> edits_{};  // LnM has none
};

// Creates a fresh dialog, shows it modally and frees it; true when it was accepted.
bool FormPKL_ShowModal();
// The whole dialog: the gifts stored and the refresh flag set, or on cancel nothing changed.
void DBoxPKL_Execute();
