#include "ui/ac_core_day.h"

#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/game_names.h"
#include "day/round_engine.h"
#include "draw/draw_globals.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"
#include "draw/ticket_check.h"
#include "draw/ticket_stats.h"
#include "link/link_globals.h"
#include "platform/process.h"
#include "report/day_report.h"
#include "ui/ac_core.h"
#include "ui/form_chk_tk.h"
#include "ui/form_pkl.h"
#include "ui/pro_check_store.h"
#include "ui/save_warning.h"

namespace {

constexpr char kRefused[] = "UNOS NIJE DOZVOLJEN!";
// From this round on there is no room left for a new round of the day.
constexpr int kKolo_NoNew = 145;
// A won bingo blocks new entries once this many balls are drawn.
constexpr int kBrLop_Closed = 10;
constexpr int kDayKey_Max = 50;
constexpr int kVI_Top = 11;  // the Igre menu lists game types 11 down to 0

void Refresh() { DG->ImaPromene = 1; }

bool RoundClosed() { return DG->BrLop >= kBrLop_Closed && DG->bBin != 0; }

// The newest kind of winner of the round: bingo, two lines, line; the bingo list's first entry
// (0 when empty) when there is none.
std::uint16_t NewestWinner() {
  const TKolo& k = DG->KoloTek;
  for (int p : {Faza_Bin, Faza_Ln2, Faza_Lin})
    if (k.DobCnt[p].CntAuto > 0) return k.Dob[p].Auto[1];
  return k.Dob[Faza_Bin].Auto[1];
}

// The file name without folder and extension, lower case, cut to the day key's length.
std::string DayKeyOf(const std::string& chosen) {
  std::string name = Files_BaseNameLower(chosen);
  if (name.size() > kDayKey_Max) name.resize(kDayKey_Max);
  return name;
}

}  // namespace

void AcCore_Dan_DGNew() {
  Log_Game("NOVI DAN ?");
  if (DG->KoloTek.Kat[Kat_PRO] >= 1)
    MsgBox_Info("NE MOZE NOVI DAN");
  else if (MsgBox_YesNo("NOVI DAN ?"))
    DG_NoviDan();
  else
    MsgBox_Info("NIJE NOVI DAN");
  Refresh();
}

void AcCore_Dan_DGSaveFDD() { DG_SaveA(); }

bool OpenOldDayFile(const std::string& chosen) {
  const std::string key = DayKeyOf(chosen);
  if (key.empty()) return false;
  // A day in memory that could not be saved is not given up for another: it is saved first, and
  // while that still fails the operator is told and the day stays.
  if (!DaySave_FailedPath.empty() && !DG_SaveDay()) {
    MsgBox_ErrorDlg(SaveWarningText());
    return false;
  }
  // A day that does not load keeps its own key: saving it under the chosen one would overwrite a
  // day file that is not the day in memory.
  const std::string previous = sDayKey;
  sDayKey = key;
  if (!DG_LoadDay()) {
    sDayKey = previous;
    return false;
  }
  // The opened day's tickets and its sold runs, recalculated and redrawn at the next tick.
  EnsureBaseLoaded(DG->TkB);
  Intervl_Refresh();
  Refresh();
  return true;
}

void AcCore_Dan_DGReport() {
  Log_Game("Report");
  MsgBox_Info("Report?");
  Log_Game("A - F6 - Report");
  if (Rep_LoadDGAndReport()) {
    MsgBox_Info("Izvestaj je napravljen");
    plat::OpenInViewer(File_Report);
  } else {
    MsgBox_Info("IZVESTAJ NIJE MOGUCE NAPRAVITI!");
  }
  Refresh();
}

void AcCore_Dan_DGReportEMail() { ShowNotBuilt(); }

void AcCore_Kolo_New() { AcCore_NovoKolo(); }

std::string NewRoundLogText() {
  const TDG& d = *DG;
  return "F1 -    " + ByteHL_Str2Z(d.Kolo) + " " + VI_Code(d.KoloTek.VI) + " " + ByteHL_Str2Z(d.BrLop) + " " +
         ByteHL_Str2Z(d.Kug);
}

void AcCore_NovoKolo() {
  Log_Game("F1 - Novo Kolo");
  TDG& d = *DG;
  if (CFG.bSistem_Show_CIF_Only == 1) {
    // One ticket sold by seller 1, so that the balls can be entered.
    d.KoloTek.ProBlok.Poc[0] = 1;
    d.KoloTek.ProBlok.End[0] = 2;
    d.KoloTek.Kat[Kat_PRO] = 1;
  } else if (RoundClosed()) {
    MsgBox_Info(kRefused);
  } else if (d.Kolo >= kKolo_NoNew) {
    MsgBox_Info("Morate u NOVI DAN!");
  } else {
    ShowNewRoundDialog();
    Log_Game(NewRoundLogText());
  }
  if (CFG.ProtoklBlink == 1) d.IgreTek[6].MxL[Kat_BON] = CFG.GB;
  Refresh();
}

void AcCore_ProveraTK(bool bAuto) {
  Log_Game("ProveraTK ");
  if (bAuto) BazaTik->TK = NewestWinner();
  Log_Game("F2 - Provera tiketa");
  uGameChk_Main(bAuto);
  Refresh();
}

void AcCore_Kolo_ChkTKLast() {
  Log_Game("F2L - Provera zadnje igre");
  CFG.ShowLast = 1;
  uGameChk_Main(true);
  CFG.ShowLast = 0;
}

void AcCore_Kolo_OPEN() { ShowNotBuilt(); }

void AcCore_Bub_Cmd_AltG() {
  BubTepor.AltG = BubTepor.AltG != 0 ? 0 : 1;
  Log_Cmd("BUB ALT-G = " + std::to_string(BubTepor.AltG));
}

void AcCore_Kolo_ChkTKTest() {
  AcCore_Bub_Cmd_AltG();
  Log_Cmd("GRAF TEST F8 " + std::to_string(BubTepor.AltG));
}

void AcCore_Kolo_ChkTKDob() { FormChkTK_ShowModal(); }

void AcCore_VI_Change(int v) {
  const int g = kVI_Top - v;
  if (g < 0 || g > kVI_Top) return;
  Log_Cmd("VI = " + std::to_string(g));
  DG->KoloTek.VI = static_cast<std::uint8_t>(g);
  Refresh();
  Kolo_Sledece();
}

void AcCore_BazaTk_TkB_Change(int v) {
  const auto b = static_cast<std::uint8_t>(v % TkB_Bases);
  Log_Cmd("TK B = " + std::to_string(b));
  uTicketsW_Base(b);
  TDG& d = *DG;
  const std::uint8_t inPlay = d.TkB;
  d.TkB = b;
  if (!EnsureBaseLoaded(b)) {
    d.TkB = d.KoloLast.TkB;
    // The failed load may have replaced some tickets: bring the fallback base back whole.
    if (d.TkB != b) EnsureBaseLoaded(d.TkB);
  }
  // A round's sales start where a newly chosen base last stopped; the base already in play keeps
  // the runs it has sold.
  if (d.BrLop == 0 && d.TkB < TkB_Bases && d.TkB != inPlay) {
    TPROBlok& p = d.KoloTek.ProBlok;
    const TPROBlok& last = d.PROTkB[d.TkB];
    for (int s = 0; s < PRO_Sellers; ++s) {
      p.Ser[s] = last.Ser[s];
      p.Poc[s] = last.End[s];
      p.End[s] = last.End[s];
    }
  }
  Refresh();
}

void AcCore_SUPFND_PKL() {
  Log_Game("F5 - Poklon");
  const std::uint8_t vi = DG->KoloTek.VI;
  if (RoundClosed() || vi == VI_J3 || vi == VI_J2 || vi == VI_J1)
    MsgBox_Info(kRefused);
  else
    DBoxPKL_Execute();  // it sets the refresh flag itself when the gifts are accepted
}
