/*
 * Copies the running day's figures from the global DG, and some settings from CFG, into
 * main-window widgets looked up by name. RefreshAllValues runs the panel helpers in turn and then
 * the four embedded frames. The helpers build component names, format numbers and pass both to
 * SetComponentText, which writes a text only when it differs. RefreshLastParts is a separate
 * closing step, with its own visibility setting for the sum labels.
 */
#include "ui/main_refresh.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>

#include "app/config_record.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/jackpots.h"
#include "day/price_calc.h"
#include "link/frame_values.h"
#include "platform/qt/qt_text.h"
#include "ui/form_bingo.h"
#include "ui/form_frame_fnd.h"
#include "ui/form_frame_jck.h"
#include "ui/form_frame_kasa.h"
#include "ui/form_frame_sup.h"
#include "ui/ranking_view.h"

namespace {

// The 0-shown form.
std::string Shown(std::int32_t v) { return std::to_string(v); }

void InfoPanel(const TFormBingo& f) {
  const TKolo& k = DG->KoloTek;
  SetComponentText(f, "Label_INF_CEN", IntToStr0(FrameGame().Cen));
  SetComponentText(f, "Label_INF_LIN", IntToStr0(k.Ispl[Kat_LIN]));
  SetComponentText(f, "Label_INF_LN2", IntToStr0(k.Ispl[Kat_LN2]));
  SetComponentText(f, "Label_INF_BIN", IntToStr0(k.Ispl[Kat_BIN]));
  const int m = INF_MxL_Calc();
  // Both cells show only for m from 6 to 89 that the ball count has not passed: m = 45 stays
  // visible up to ball 45 and is cleared from ball 46.
  const bool mxl = m > 5 && m < 90 && m >= DG->BrLop;
  SetComponentText(f, "Label_INF_BON", mxl ? IntToStr0(INF_BON_Calc()) : "");
  SetComponentText(f, "Label_INF_MxL", mxl ? IntToStr0(m) : "");
  SetComponentText(f, "Label_INF_PRO", Shown(k.Kat[Kat_PRO] - k.Kat[Kat_BES]));
}

void SalesPanel(const TFormBingo& f) {
  const TPROBlok& p = DG->KoloTek.ProBlok;
  std::int32_t bes = 0, sold = 0, paid = 0;
  for (int i = 0; i < 6; ++i) {
    SetComponentText(f, NumberedName("EditProSer", i + 1), IntToStr0(p.Ser[i]));
    SetComponentText(f, NumberedName("EditProPoc", i + 1), IntToStr0(p.Poc[i]));
    SetComponentText(f, NumberedName("EditProEnd", i + 1), IntToStr0(p.End[i]));
    SetComponentText(f, NumberedName("EditProBes", i + 1), IntToStr0(p.Bes[i]));
    SetComponentText(f, NumberedName("LabelProSold", i + 1), IntToStr0(p.Sold[i]));
    SetComponentText(f, NumberedName("LabelProUpl", i + 1), IntToStr0(SalesPaid(p.Sold[i] - p.Bes[i])));
    bes += p.Bes[i];
    sold += p.Sold[i];
    // Tickets are summed, not the truncated row amounts, so the total is truncated once. At 10 per
    // board of 3, six rows of one ticket show 3 each, but the total is 60 / 3 = 20, not 18.
    paid += p.Sold[i] - p.Bes[i];
  }
  SetComponentText(f, "LabelProBesSum", IntToStr0(bes));
  SetComponentText(f, "LabelProSoldSum", IntToStr0(sold));
  SetComponentText(f, "LabelProUplSum", IntToStr0(SalesPaid(paid)));
}

// Display slots of the fund rows 1..6; slot 4 is not shown.
constexpr int cFundSlots[6] = {0, 1, 2, 3, 5, 6};

void GameNames(const TFormBingo& f) {
  for (int k = 0; k < 12; ++k) {
    const std::string name = (k < 10 ? "acVI_0" : "acVI_") + std::to_string(k);
    if (QAction* a = f.ActionList().Action(name)) {
      // Actions run opposite to game numbers: acVI_00 carries game 11 and acVI_11 game 0.
      // MenuGroups mirrors this with 11 - VI, so change both together.
      const QString s = plat::ToQt(VI_Name(11 - k));
      if (a->text() != s) a->setText(s);
    }
  }
  for (int r = 1; r <= 6; ++r) {
    // The row number gives a display slot, and VI_FindSlot turns that into the index used for both
    // the name and IgreTek.
    const int g = VI_FindSlot(cFundSlots[r - 1]);
    const TVIParam& t = DG->IgreTek[g];
    SetComponentText(f, NumberedName("FND", r, "_Label"), VI_Name(g));
    SetComponentText(f, NumberedName("EditFond", r), IntToStr0(t.Fnd[Kat_BON]));
    SetComponentText(f, NumberedName("EditMx", r), IntToStr0(t.MxL[Kat_BON]));
  }
  SetComponentText(f, "Label_VI_Title", VI_Name(DG->KoloTek.VI));
}

void Waiting(const TFormBingo& f) {
  const std::int32_t rows[3][2] = {{DG->CntLin, DG->MinLin}, {DG->CntLn2, DG->MinLn2}, {DG->CntBin, DG->MinBin}};
  for (int i = 0; i < 3; ++i) {
    SetComponentText(f, NumberedName("LabelWaitLin", i + 1, "Cnt"), Shown(rows[i][0]));
    SetComponentText(f, NumberedName("LabelWaitLin", i + 1, "Min"), Shown(rows[i][1]));
  }
}

// One column of a winners panel: the win phase, its cells and the payout category of its prize.
struct TDobColumn {
  int faza;
  const char* rows;
  const char* lop;
  const char* fnd;
  int ispl;
};
constexpr TDobColumn cDobColumns[3] = {{Faza_Lin, "LabelDobLin", "LabelDobLoLin", "LabelDobFndLin", Kat_LIN},
                                       {Faza_Ln2, "LabelDobLn2", "LabelDobLoLn2", "LabelDobFndLn2", Kat_LN2},
                                       {Faza_Bin, "LabelDobBin", "LabelDobLoBin", "LabelDobFndBin", Kat_BIN}};

// rowSuffix follows the row cells ("" or "LG"), sumSuffix the ball-count and prize cells.
void WinnersPanel(const TFormBingo& f, const TKolo& k, const char* rowSuffix, const char* sumSuffix) {
  for (const TDobColumn& c : cDobColumns) {
    // Winners are read from index 1 into five cells. With n = 2, rows 3 to 5 are blanked, which
    // removes entries of an earlier refresh; with n = 7 the first five appear.
    const int n = k.DobCnt[c.faza].CntAuto;
    for (int r = 1; r <= 5; ++r)
      SetComponentText(f, NumberedName(c.rows, r, rowSuffix), r <= n ? IntToStr0(k.Dob[c.faza].Auto[r]) : "");
    SetComponentText(f, std::string(c.lop) + sumSuffix, IntToStr0(k.DobLop[c.faza]));
    SetComponentText(f, std::string(c.fnd) + sumSuffix, IntToStr0(k.Ispl[c.ispl]));
  }
}

// The sum labels of the fund and cash frames (where the frames have them).
constexpr const char* cSum2Labels[11] = {"LblFNDFondSum", "LblFNDJuceSum", "LblFNDRazlikaSum", "LblFNDSPPSum",
                                         "LblFNDIzlazSum", "LblFNDKLBSum",  "LblKasaSumKLB",    "LblKasaSumDOD",
                                         "LblKasaSumSPP", "LblKasaSumJCK", "LblKasaSumSUM"};

}  // namespace

std::string NumberedName(const char* prefix, int i, const char* suffix) { return prefix + std::to_string(i) + suffix; }

void SetComponentText(const TFormBingo& f, const std::string& name, const std::string& text) {
  // A missing widget needs no check of its own: qobject_cast of a null pointer yields null, so
  // each branch is skipped.
  QWidget* w = f.C(name.c_str());
  const QString s = plat::ToQt(text);
  if (auto* l = qobject_cast<QLabel*>(w)) {
    if (l->text() != s) l->setText(s);
  } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
    // QLineEdit::setText moves the cursor and drops selection and undo history, so an unchanged
    // edit is left alone.
    if (e->text() != s) e->setText(s);
  } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
    if (b->text() != s) b->setText(s);
  }
}

std::int32_t SalesPaid(std::int32_t tickets) {
  const TVIParam& g = FrameGame();
  const std::int32_t k = g.TkTb == 1 ? CenCalc_TkPoTbl(DG->TkB) : 1;
  // Multiplying first keeps the fraction until the end: 7 tickets at 10 per board of 6 give 70 / 6
  // = 11, whereas dividing first would give 7.
  return tickets * g.Cen / k;
}

void RefreshAllValues(TFormBingo& f) {
  // The panel helpers and the lines below dereference DG unchecked, so this test must stay ahead
  // of them.
  if (!DG) return;
  InfoPanel(f);
  SalesPanel(f);
  GameNames(f);
  acFile_MainRefresh_RL(f);
  Waiting(f);
  // The current round's row cells carry no suffix while its sums end in MG; the last round uses LG
  // for both.
  WinnersPanel(f, DG->KoloTek, "", "MG");
  WinnersPanel(f, DG->KoloLast, "LG", "LG");
  SetComponentText(f, "LblFND_JPTd", Shown(CFG.JPTd));
  SetComponentText(f, "LblFND_JPT", Shown(CFG.JPT));
  if (QAction* a = f.ActionList().Action("acBub_Cmd_AltR")) a->setEnabled(DG->BrLop == 0);
  // The embedded frames, from the day sums and additions of the last recalculation.
  f.Form_Frame_Kasa()->RefreshDataValues();
  f.Form_Frame_FND()->RefreshDataValues();
  f.Form_Frame_SUP()->RefreshDataValues();
  f.Form_Frame_JCK()->RefreshDataValues();
}

void RefreshLastParts(TFormBingo& f) {
  for (const char* name : cSum2Labels)
    if (QWidget* w = f.C(name)) w->setVisible(CFG.Info_Sum2 != 0);
  acFile_MainRefresh_ChkListDobTk(f);
  acFile_MainRefresh_Color(f);
}
