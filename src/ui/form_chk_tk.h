// TFormChkTK, the winners dialog "DOBITNI TIKETI": the tickets with a line or a full card from the
// ranking list; a click on one, or a number typed and confirmed, runs the ticket check without
// the ticket box.
#pragma once
#include <QDialog>
#include <QString>
#include <string>

#include "ui/ui_globals.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

class TFormChkTK : public QDialog {
 public:
  TFormChkTK();  // FormCreate: RefreshDataValues, then the place
  ~TFormChkTK() override;

  // A component by its name ("CheckListBox1", "cmdCHK"), nullptr when missing.
  template <typename T = QWidget>
  T* C(const char* name) const {
    return findChild<T*>(QString::fromLatin1(name));
  }

  void RefreshDataValues();
  void cmdCHKClick();
  void CheckListBox1Click(QListWidgetItem* item);
  void CheckListBox2Click(QListWidgetItem* item);
  void cmdCLOSEClick();

 protected:
  bool eventFilter(QObject* obj, QEvent* e) override;  // the form sees every key first

 private:
  void BuildLayout();
  void ListClick(QListWidgetItem* item);
  bool FormKeyPress(QObject* obj, QKeyEvent* k);

  QListWidget* list1_ = nullptr;
  QListWidget* list2_ = nullptr;
  QLineEdit* edit1_ = nullptr;
};

// FormChkTK_sTK within 1..the current base's ticket count: stored as BazaTik->TK, true.
bool FormChkTK_TkAccept();
// Creates a fresh dialog, shows it modally and frees it.
void FormChkTK_ShowModal();
