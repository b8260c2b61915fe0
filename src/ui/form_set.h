// The five rules dialogs of SetUp > Pravila (TFormSetSUP, TFormSetJP, TFormSetFND, TFormSetMxL,
// TFormSetAUT): one grid of twelve rows, game type 11 down to 0, whose cells Label_<row>_<column>
// the dialog's row of set_rules.h lays out, fills and stores.
#pragma once
#include <array>

#include "ui/data_dialog.h"
#include "ui/set_rules.h"

class QLineEdit;

class TFormSetRules : public TDataDialog {
 public:
  void RefreshValues();        // the grid from the day record
  void cmdOKClick() override;  // stores and closes; a strict dialog's bad cell keeps it open
  const TSetTexts& Texts() const { return texts_; }

 protected:
  explicit TFormSetRules(const TSetDialog& d);  // FormCreate: RefreshValues, then the place

 private:
  const TSetDialog& d_;
  TSetTexts texts_;
  std::array<std::array<QLineEdit*, Set_Cols>, Set_Rows + 1> edits_{};  // [row][column], columns 2..6
};

class TFormSetSUP : public TFormSetRules {
 public:
  TFormSetSUP() : TFormSetRules(SetDlg_SUP) {}
};
class TFormSetJP : public TFormSetRules {
 public:
  TFormSetJP() : TFormSetRules(SetDlg_JP) {}
};
class TFormSetFND : public TFormSetRules {
 public:
  TFormSetFND() : TFormSetRules(SetDlg_FND) {}
};
class TFormSetMxL : public TFormSetRules {
 public:
  TFormSetMxL() : TFormSetRules(SetDlg_MxL) {}
};
class TFormSetAUT : public TFormSetRules {
 public:
  TFormSetAUT() : TFormSetRules(SetDlg_AUT) {}
};

// A fresh dialog owned by the application, shown modally and freed.
void FormSetSUP_ShowModal();
void FormSetJP_ShowModal();
void FormSetFND_ShowModal();
void FormSetMxL_ShowModal();
void FormSetAUT_ShowModal();

// The pixel width of an edit column: its widest value whole.
int ColumnWidth(const TSetColumn& c);
