#include "draw/ticket_check.h"

#include <string>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/game_end.h"
#include "draw/ticket_claims.h"
#include "draw/ticket_eval.h"
#include "link/frame_packets.h"
#include "link/link_globals.h"
#include "voice/winner_sound.h"

namespace {

// The automatic check's two tests; neither records anything.
enum TAutoMode { Auto_None = 0, Auto_Lin = 1, Auto_Bin = 2 };

// The game type's two lines, bonus and bingo all end within five balls: the line ends the game.
constexpr int kLineIsBingoMxL = 5;

// "TIKET - " + n in five places + the three win flags, before and after each check.
void LogTicketFlags(std::uint16_t n) {
  const TDG& d = *DG;
  Log_Game("TIKET - " + ByteHL_Str5(n) + " " + std::to_string(d.bLin != 0) + std::to_string(d.bLn2 != 0) +
           std::to_string(d.bBin != 0));
}

bool SoldNow(std::uint16_t n) { return n >= 1 && n <= TkB_Max && BazaTik->Prodat[n] != 0; }

// An unused run is 0..0: no ticket.
bool SoldLastRound(std::uint16_t n) {
  if (n < 1) return false;
  for (int k = 1; k <= 7; ++k)
    if (DG->IntOdLast[k] <= n && n <= DG->IntDoLast[k]) return true;
  return false;
}

bool LineIsBingo() {
  const TDG& d = *DG;
  const TVIParam& r = d.IgreTek[GameTypeInPlay(d)];
  return r.MxL[Kat_LN2] <= kLineIsBingoMxL && r.MxL[Kat_BON] <= kLineIsBingoMxL &&
         r.MxL[Kat_BIN] <= kLineIsBingoMxL;
}

// In a game that ends with the line, the line's winners are the bingo's.
void LineEndsGame() {
  TDG& d = *DG;
  TKolo& k = d.KoloTek;
  d.bBin = 1;
  d.bChkBin = 1;
  k.DobCnt[Faza_Bin] = k.DobCnt[Faza_Lin];
  k.DobLop[Faza_Bin] = k.DobLop[Faza_Lin];
  k.Dob[Faza_Bin] = k.Dob[Faza_Lin];
  d.bBinOK = 1;
  d.CntBin = d.CntLin;
  d.MinBin = d.MinLin;
}

// The confirmed winners of ticket n in the current round.
void RecordWinners(std::uint16_t n) {
  TDG& d = *DG;
  BazaTik->TK = n;
  // Every check runs, also once its phase is won: a further winner at the same ball is recorded.
  const bool lin = KUG_TkChkLin(n);
  d.bLin = (d.bLin != 0 || lin) ? 1 : 0;
  const bool ln2 = KUG_TkChkLn2(n);
  d.bLn2 = (d.bLn2 != 0 || ln2) ? 1 : 0;
  const bool bin = KUG_TkChkBin(n);
  d.bBin = (d.bBin != 0 || bin) ? 1 : 0;
  d.bChkBin = bin ? 1 : 0;
  if (LineIsBingo() && d.bLin != 0) LineEndsGame();
}

// The automatic check's test of ticket t, against the cover of the scan.
bool AutoCheckWins(std::uint16_t t, int mode, const TKugCover& cov, std::uint8_t jocker) {
  const TTiket& tk = BazaTik->Tiket[t];
  if (IsEmptyTicket(tk)) return false;
  const auto miss = RowsMissing(tk, cov);
  if (mode == Auto_Lin) return miss[0] == 0 || miss[1] == 0 || miss[2] == 0;
  const int card = miss[0] + miss[1] + miss[2];
  return card == 0 || (card == 1 && jocker != 0);
}

}  // namespace

void SetTicketShower(TGameChk_ShowTK show) { TicketShower = show; }

void uGameChk_Main(bool ask) {
  TDG& d = *DG;
  const TKolo& k = d.KoloTek;
  int mode = Auto_None;
  if (CFG.BingoTombola == 1 && CFG.AutoChk == 1 && CFG.AutoChk2 == 1) {
    if (d.bLin == 0 && k.Ispl[Kat_LIN] > 0 && k.DobCnt[Faza_Lin].CntAuto > 0 && k.DobCnt[Faza_Lin].CntChk == 0)
      mode = Auto_Lin;
    // A bingo takes precedence over a line.
    if (d.bBinOK == 0 && k.DobCnt[Faza_Bin].CntAuto > 0 && k.DobCnt[Faza_Bin].CntChk == 0) mode = Auto_Bin;
  }
  if (CFG.bSistem_Show_CIF_Only == 0) {
    if (mode == Auto_None)
      uGameChk_Check(false, BazaTik->TK, ask);
    else
      uGameChk_Auto(mode, ask);
  } else {
    d.bBinOK = 1;
    d.bBin = 1;
  }
  uGameChk_EndMG();
}

void uGameChk_Auto(int mode, bool ask) {
  // A box cancelled at an earlier check must not silence the automatic check.
  bTkChkCancel = false;
  TKugCover cov;
  CoverTable(cov);
  const std::uint8_t jocker = J91_Chk();
  // Every ticket of the base: the automatic winner lists that choose this check cover them all.
  const std::uint16_t count = TicketCount(DG->TkB);
  for (std::uint16_t t = 1; t <= count; ++t) {
    if (BazaTik->Prodat[t] == 0) continue;
    BazaTik->TK = t;
    if (AutoCheckWins(t, mode, cov, jocker)) uGameChk_Check(true, t, ask);
  }
  if (mode == Auto_Bin && uGameChk_Next(false)) {
    BazaTik->TK = 1;
    uGameChk_Check(false, 1, true);
  }
}

void uGameChk_Check(bool autoChk, std::uint16_t n, bool ask) {
  TDG& d = *DG;
  d.bChkBin = 0;
  if (d.Kolo == 1) CFG.ShowLast = 0;
  if (CFG.ShowLast == 0) uGameWav_Chk();
  do {
    if (!autoChk) {
      BazaTik->TK = n;
      uBoxTK_Input(n, ask);
      n = BazaTik->TK;
    }
    LogTicketFlags(n);
    if (!bTkChkCancel) {
      if (CFG.ShowLast != 0) {
        if (SoldLastRound(n)) uGameChk_TK();
      } else if (SoldNow(n)) {
        RecordWinners(n);
        uGameChk_TK();
      }
    }
    LogTicketFlags(n);
    if (bTkChkCancel && d.bBin == 0) break;
  } while (uGameChk_Next(autoChk));
}

bool uGameChk_Next(bool autoChk) {
  if (autoChk) return false;
  if (MsgBox_YesNoDefNo("DRUGI TIKET ?")) return true;
  if (DG->bBin == 0) return false;
  return !MsgBox_YesNo("KRAJ IGRE ?");
}

// The hold after a shown ticket (CFG.G.Wait_Key) is not offered: the ticket window's own timer
// raises and drops the drum's graphic-check flag, and a loop here would stop the window's messages.
void uGameChk_TK() {
  if (TicketShower != nullptr) TicketShower();
  if (CFG.AutoChk2 == 1) BubTepor.AltG = 1;
  Frame_MakePackets();
}

void uBoxTK_Ask(std::uint16_t n, bool ask) {
  const std::string def = std::to_string(n);
  BoxTK_sTK.clear();
  bTkChkCancel = false;
  const std::int32_t v =
      ask ? MsgBox_InputInt("Provera Tiketa", "Unesite broj tiketa za proveru :", 1, TkB_Max - 1, def) : n;
  if (v >= 1)
    BoxTK_sTK = ByteHL_Str5(v);
  else
    bTkChkCancel = true;
}

bool TakeTicketNumber(const std::string& text) {
  if (!DG || !BazaTik) return false;
  std::int32_t v = 0;
  if (!ByteHL_ValInRange(text, v, 1, TicketCount(DG->TkB))) return false;
  BazaTik->TK = static_cast<std::uint16_t>(v);
  return true;
}

bool uBoxTK_Chk() { return TakeTicketNumber(BoxTK_sTK); }

void uBoxTK_Input(std::uint16_t n, bool ask) {
  for (;;) {
    uBoxTK_Ask(n, ask);
    if (bTkChkCancel || uBoxTK_Chk()) return;
    // Without the box the same number would be refused forever: taken as cancelled.
    if (!ask) {
      bTkChkCancel = true;
      return;
    }
  }
}
