// The option dialogs of the Opcije menu: "JOCKER" (the three jockers' balls, funds and
// permissions), "SUPER PREMIJE LINIJE" and "SUPER PREMIJE BINGA" (the premium by balls drawn) and
// "Imena prodavaca" (the six seller names). Each is filled from the day record when it is created
// and stores by "&DA" (opcije_check_store.h); "&NE" and Esc drop what was typed. Cells are named
// Label_<row>_<column>; the premium dialogs' rows are their ball counts.
#pragma once
#include <array>

#include "ui/data_dialog.h"
#include "ui/opcije_check_store.h"

class QCheckBox;
class QLineEdit;

class TFormOpcijeJCK : public TDataDialog {
 public:
  TFormOpcijeJCK();  // FormCreate: RefreshValues, then the place
  void RefreshValues();
  void cmdOKClick() override;  // OpcijeJCK_CheckAndStore; closes whether or not it stored
  const TJCKTexts& Texts() const { return texts_; }

 private:
  TJCKTexts texts_;
  std::array<QLineEdit*, Jck_Cnt> lop_{}, fnd_{};
  std::array<QCheckBox*, Jck_Cnt> doz_{};
};

// The two premium dialogs: one class, told apart by their table.
class TFormOpcijeSUP : public TDataDialog {
 public:
  void RefreshValues();
  void cmdOKClick() override;  // StoreSuperPremiums, then closes
  const TSupTexts& Texts() const { return texts_; }

 protected:
  TFormOpcijeSUP(const char* name, const char* caption, const TSupTable& s, int rowsPerColumn);

 private:
  const TSupTable& s_;
  TSupTexts texts_;
  std::array<QLineEdit*, 92> edits_{};
};

class TFormOpcijeSPL : public TFormOpcijeSUP {
 public:
  TFormOpcijeSPL();
};

class TFormOpcijeSPB : public TFormOpcijeSUP {
 public:
  TFormOpcijeSPB();
};

class TFormOpcijePrdvc : public TDataDialog {
 public:
  TFormOpcijePrdvc();
  void RefreshValues();
  void cmdOKClick() override;  // StoreSellerNames, then closes
  const TPrdvcTexts& Texts() const { return texts_; }

 private:
  TPrdvcTexts texts_;
  std::array<QLineEdit*, 6> edits_{};
};

// A fresh dialog owned by the application, shown modally and freed.
void FormOpcijeJCK_ShowModal();
void FormOpcijeSPL_ShowModal();
void FormOpcijeSPB_ShowModal();
void FormOpcijePrdvc_ShowModal();
