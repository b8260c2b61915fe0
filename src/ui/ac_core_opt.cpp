#include "ui/ac_core_opt.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "link/protocol_file.h"
#include "platform/file_io.h"
#include "ui/form_opcije.h"

namespace {

void Refresh() { DG->ImaPromene = 1; }
void Log(const char* label, long long v) { Log_Cmd(label + std::to_string(v)); }

// 0 becomes 1, anything else 0: a byte an edited file left outside 0..1 is switched off, not
// turned into 255.
void FlipByte(std::uint8_t& f) { f = f == 0 ? 1 : 0; }

struct TFlip {
  std::uint8_t& (*field)();
  const char* label;
};

// Every switch sets the refresh flag, so the next recalculation saves it: a switch that waited
// for another command to save it was lost at an exit before that.
void Flip(const TFlip& s) {
  std::uint8_t& f = s.field();
  FlipByte(f);
  Log(s.label, f);
  Refresh();
}

template <std::uint8_t TCFG::*F>
std::uint8_t& Cfg() {
  return CFG.*F;
}
std::uint8_t& RulesSystemCG() { return DG->bSistem_CG; }

// The game type in force; its number is bounded as the menu state bounds it.
TVIParam& CurrentGame() { return DG->IgreTek[GameTypeInPlay(*DG)]; }

void Choose(std::uint8_t& f, int v, const char* label) {
  Log(label, v);
  f = static_cast<std::uint8_t>(v);
  Refresh();
}

// The number boxes whose answer is logged as given (so a cancel logs -2) and stored when 0 or more.
struct TAsk {
  std::int32_t& (*field)();
  const char* title;
  const char* prompt;
  std::int32_t highest;
  std::size_t cut;  // the current value is offered cut to this many characters
  const char* label;
};

constexpr char kPromptLimit[] = "Unesite iznos za LIMIT :";
constexpr char kTitleGraf[] = "Graficki prikaz tiketa";
constexpr char kPromptGraf[] = "Trajanje :";
constexpr std::int32_t kHighest = 10000;

std::int32_t Answer(const char* title, const char* prompt, std::int32_t highest, long long current, std::size_t cut) {
  return MsgBox_InputInt(title, prompt, 0, highest, std::to_string(current).substr(0, cut));
}

void Ask(const TAsk& a) {
  std::int32_t& f = a.field();
  const std::int32_t t = Answer(a.title, a.prompt, a.highest, f, a.cut);
  Log(a.label, t);
  if (t < 0) return;
  f = t;
  Refresh();  // saved by the next recalculation
}

const TAsk kLimitLin = {[]() -> std::int32_t& { return CFG.SPL.Limit_LIN; }, "Limit za LIN (1000RSD)", kPromptLimit,
                        kHighest, 6, "CFG.SPL.Limit_LIN = "};
const TAsk kLimitBin = {[]() -> std::int32_t& { return CFG.SPB.Limit_BIN; }, "Limit za BIN (1000RSD)", kPromptLimit,
                        kHighest, 6, "CFG.SPB.Limit_BIN = "};
const TAsk kLimitSPL = {[]() -> std::int32_t& { return CFG.SPL.Limit_SPL_Fnd_Mn; }, "Limit za SPL (15E)",
                        kPromptLimit, kHighest, 6, "CFG.SPL.Limit_SPL_Fnd_Mn = "};
const TAsk kLimitSPB = {[]() -> std::int32_t& { return CFG.SPB.Limit_SPB_Fnd_Mn; }, "Limit za SPB (15E)",
                        kPromptLimit, kHighest, 6, "CFG.SPB.Limit_SPB_Fnd_Mn = "};
const TAsk kWaitPall = {[]() -> std::int32_t& { return CFG.G.Wait_Pall; }, kTitleGraf, kPromptGraf, kHighest, 6,
                        "CFG.G.Wait_Pall = "};
const TAsk kWaitBlink = {[]() -> std::int32_t& { return CFG.G.Wait_Blink; }, kTitleGraf, kPromptGraf, kHighest, 6,
                         "CFG.G.Wait_Blink = "};

constexpr std::int32_t kTkOne_Max = 24192;
constexpr int kBrLop_TablLast = 5;  // from this ball on the last-ball board stays on

const TFlip kZadrziLop0 = {Cfg<&TCFG::ShowLastLop0>, "ShowLast LOP0 On/Off = "};
const TFlip kHideCen = {Cfg<&TCFG::Hide_Cen>, "Hide_Cen = "};
const TFlip kHidePro = {Cfg<&TCFG::Hide_Pro>, "Hide_Pro = "};
const TFlip kFxPro = {Cfg<&TCFG::ProHide>, "ProHide = "};
const TFlip kLastJP = {Cfg<&TCFG::ShowLastJP1>, "ShowLastJP1 = "};
const TFlip kSupLIN = {Cfg<&TCFG::ShowSumSPL>, "ShowSumSPL = "};
const TFlip kSupBIN = {Cfg<&TCFG::ShowSumSPB>, "ShowSumSPB = "};
const TFlip kJPoba = {Cfg<&TCFG::Show_SPB_oba>, "Show SPB_oba On/Off = "};
const TFlip kRLM = {Cfg<&TCFG::Info_RLM>, "Info_RLM = "};
const TFlip kSPY = {Cfg<&TCFG::Panel_SPY>, "Panel_SPY = "};
const TFlip kSUM = {Cfg<&TCFG::Info_Sum>, "Info_Sum = "};
const TFlip kSum2 = {Cfg<&TCFG::Info_Sum2>, "Info_Sum2 = "};
const TFlip kAutoChk = {Cfg<&TCFG::AutoChk>, "AutoChk = "};
const TFlip kAutoChk2 = {Cfg<&TCFG::AutoChk2>, "AutoChk2 = "};
const TFlip kBatch = {Cfg<&TCFG::BATCH>, "BATCH = "};
const TFlip kJ3 = {Cfg<&TCFG::cJ3>, "cJ3 = "};
const TFlip kJ3neSup = {Cfg<&TCFG::cJ3_SUP_Ne>, "cJ3_SUP_Ne = "};
const TFlip kCG = {RulesSystemCG, "bSistem_CG = "};
const TFlip kCIF = {Cfg<&TCFG::bSistem_Show_CIF_Only>, "bSistem_Show_CIF_Only = "};

}  // namespace

void AskLineLimit() { Ask(kLimitLin); }
void AskBingoLimit() { Ask(kLimitBin); }
void AskSuperLineFloor() { Ask(kLimitSPL); }
void AskSuperBingoFloor() { Ask(kLimitSPB); }

// "INFO Tabla" and "INFO Zadrzi" set no refresh flag: every recalculation puts the board back to
// the current round (ShowTablLast 1, ShowLast 0), so a recalculation would undo them at once.
void ToggleLastRoundBoard() {
  FlipByte(CFG.ShowTablLast);
  CFG.ShowLast = 0;
  if (DG->BrLop >= kBrLop_TablLast) CFG.ShowTablLast = 1;
  Log("Alt-T - ShowTablLast On/Off = ", CFG.ShowTablLast);
}
void ToggleHoldBoard() {
  FlipByte(CFG.ShowLast);
  Log("Alt-Z - ShowLast On/Off = ", CFG.ShowLast);
}
void ToggleHoldBallsZero() { Flip(kZadrziLop0); }
void ToggleHidePrice() { Flip(kHideCen); }
void ToggleHideSales() { Flip(kHidePro); }
void ToggleProHide() { Flip(kFxPro); }
void ToggleLastJackpot() { Flip(kLastJP); }
void ToggleSuperLineSum() { Flip(kSupLIN); }
void ToggleSuperBingoSum() { Flip(kSupBIN); }
void ToggleBothSuperBingo() { Flip(kJPoba); }

void AskRankingFromBall() {
  const std::int32_t t = Answer("Hide Table RL", "Unesite broj loptice od koje se prikazuje RL :", 90, CFG.Hide_RL, 2);
  if (t >= 0) CFG.Hide_RL = static_cast<std::uint8_t>(t);
  Log("Hide_RL = ", CFG.Hide_RL);
  Refresh();
}

void AskRankingOneTicket() {
  std::int32_t t = Answer("Show Table RL TK One", "Unesite broj jednog tiketa :", kTkOne_Max, CFG.Hide_RL_TkOne, 5);
  if (t >= 0) {
    CFG.Hide_RL_TkOne_On = 0;
    // Without a ticket base no ticket counts as sold.
    if (t != 0 && (t > kTkOne_Max || !BazaTik || BazaTik->Prodat[t] == 0)) {
      MsgBox_ErrorDlg("Pogresan unos");
      t = 0;
    }
    CFG.Hide_RL_TkOne = t;
    if (t > 0) CFG.Hide_RL_TkOne_On = 1;
  }
  Log("Hide_RL TK ONE = ", CFG.Hide_RL_TkOne);
  Refresh();
}

void ToggleRankingMask() { Flip(kRLM); }
void ToggleSpyPanel() { Flip(kSPY); }
void ToggleCashFrame() { Flip(kSUM); }
void ToggleSumFields() { Flip(kSum2); }

void AskBoardTest() {
  bInfoTblTest = 0;
  if (MsgBox_YesNoDefNo("UKLJUCUJETE TESTIRANJE TABLI? ")) bInfoTblTest = 1;
}

void AskCheckDuration() { Ask(kWaitPall); }
void AskCheckBlinkTicks() { Ask(kWaitBlink); }
void ToggleAutoCheck() { Flip(kAutoChk); }
void ToggleAutoCheck2() { Flip(kAutoChk2); }

void SetBoardProtocol(int v) {
  Log("ProtoklT = ", v);
  Protokl_Set(v);
  Refresh();
}
void SetBlinkSystem(int v) { Choose(CFG.ProtoklBlink, v, "ProtoklBlink = "); }
void SetBingoTombola(int v) {
  Choose(CFG.BingoTombola, v, "Bingo/Tombola = ");
  CFG_SaveIfValid();
}
void SetGameNamesKind(int v) {
  Choose(CFG.VII, v, "VII = ");
  CFG_SaveIfValid();
  VI_Defaults();
}

void ToggleDrum2() {
  FlipByte(CFG.BUB2);
  BubTepor.Bub2 = CFG.BUB2 == 1 ? 1 : 0;
  Log("BUB2 = ", CFG.BUB2);
  Refresh();
}
void ToggleDrum2C() {
  FlipByte(CFG.BUB2C);
  BubTepor.Bub2C = CFG.BUB2C == 1 ? 1 : 0;
  // A console can switch it through the same file; a failure to create or delete it is not shown.
  if (BubTepor.Bub2C == 1)
    plat::CreateFlagFile(File_NetAltN);
  else
    plat::DeleteFlagFile(File_NetAltN);
  Log("BUB2C = ", CFG.BUB2C);
  Refresh();
}
void ToggleBatch() { Flip(kBatch); }
void ToggleJ3() { Flip(kJ3); }
void ToggleJ3NotSuper() { Flip(kJ3neSup); }
void ToggleRulesCG() { Flip(kCG); }
void ToggleNumbersBoardOnly() { Flip(kCIF); }

void SetSalesEntryUnit(int v) { Choose(CFG.TkTbUnos, v, "TkTb UNOS = "); }
void SetPriceUnit(int v) { Choose(CurrentGame().TkTb, v, "TkTb PRIKAZ = "); }
void SetPriceDecimals(int v) { Choose(CurrentGame().Deli, v, "CEN DEC = "); }
void SetBoardDecimalDigit(int v) { Choose(DG->CDC, v, "CDC = "); }
void SetFundDecimals(int v) { Choose(CFG.ZRZ_FND, v, "ZRZ_FND = "); }

void ToggleEuroCent() {
  CFG.EuroCent = static_cast<std::uint8_t>((CFG.EuroCent + 1) & 1);
  Log("EuroCent = ", CFG.EuroCent);
  Refresh();
}

void ToggleCent25() {
  const std::int32_t c = std::abs(CFG.Cent25 % 101);
  CFG.Cent25 = c > 1 ? 1 : 25;
  Log("25 Cent = ", CFG.Cent25);
  Refresh();
}

void ShowSuperLinePremiums() { FormOpcijeSPL_ShowModal(); }
void ShowSuperBingoPremiums() { FormOpcijeSPB_ShowModal(); }
void ShowJockerPrizes() { FormOpcijeJCK_ShowModal(); }
void ShowSellerNames() { FormOpcijePrdvc_ShowModal(); }
