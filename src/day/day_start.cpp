#include "day/day_start.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/city_file.h"
#include "app/config_record.h"
#include "app/dates.h"
#include "app/folders.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/game_names.h"
#include "day/round_engine.h"
#include "draw/drawn_balls.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"
#include "link/link_globals.h"
#include "link/protocol_file.h"
#include "platform/file_io.h"

namespace {

// Shift '0' of a first start and of a new day: the day key's character 8.
constexpr char cShift_First = '0';
constexpr std::size_t cKey_ShiftAt = 7;

void ClearDayStep() {
  std::memset(static_cast<void*>(DG), 0, sizeof(TDG));
  BubTepor = TBubTepor{};
  BubTepor.AltN = 1;
  BubTepor.AltV = 1;
  BubTepor.Enable = 1;
  BubTepor.Restart = 2;  // the drum frame: a round may be resumed after a restart
}

void FindCityStep() {
  const bool fromFile = uGrad_Find();
  Log_Start(std::string(fromFile ? "1" : "0") + " " + DG->Grad.str() + " ");
}

void TodayStep() {
  Dates_SetToday();
  Log_Start(sToday + " ");
}

void SellerNamesStep() {
  for (int i = 0; i <= 5; ++i) DG->Prodavci[i] = "PR" + std::to_string(i) + " ";
}

void SuperPremiumStartsStep() {
  DG->SPL[0] = 5;
  DG->SPL[1] = 15;
  DG->SPB[0] = 35;
  DG->SPB[1] = 46;
}

void FindDayFileStep() {
  uDGFind_First();
  if (DG->TkB > 3) DG->TkB = 0;
  // The restart marker stays 2 until the first round closes, with or without drawn balls: the
  // drum frame's mode and the boards' drawn bitmap read it that way.
}

void LoadTicketBaseStep() { CFG.TkB_Ok[DG->TkB] = TkBase_Load() ? 1 : 0; }

void ClearRefreshFlagsStep() {
  DG->ImaPromene = 0;
  DG->NextF3 = 0;
}

struct TStartStep {
  const char* text;  // nullptr: the step logs itself
  void (*run)();
  bool skippedWhenC;  // skipped when the program file's name begins with C
};

constexpr TStartStep cStartSteps[] = {
    {"FillChar (DG,0)&(BubTepor)", ClearDayStep, false},
    {"uVI_Default", VI_Defaults, false},
    {"uRezDef_Read", RezDef_Ini, false},
    {"uVI_Read", VI_Ini, false},
    {"uGrad_Find", FindCityStep, false},
    {"uDates_Find", TodayStep, false},
    {"Prodavci", SellerNamesStep, false},
    {"SuperPremije", SuperPremiumStartsStep, false},
    {"uDGFind_First", FindDayFileStep, true},
    {nullptr, LoadTicketBaseStep, false},
    {"uProtokl_Main", BoardProtocolStep, false},
    {"uKug_Izv_UpDate", KUG_LopUpd, true},
    {"uIntervl_UpDate", Intervl_Refresh, false},
    {"ImaPromene i NextF3", ClearRefreshFlagsStep, false},
};

void StampConfigTag() { CFG.Tag = cCFG_Tag; }

// Two decimal digits of the day key from position at; false when they are not a number.
bool KeyNumber(const std::string& key, std::size_t at, std::int32_t& v) {
  return key.size() >= at + 2 && TryStrToInt(key.substr(at, 2), v) && v >= 0;
}

}  // namespace

void uDGStart_Run() { uDGStart_Ini(); }

void uDGStart_Ini() {
  const bool isC = uAppTC_IsC();
  for (const TStartStep& s : cStartSteps) {
    if (s.skippedWhenC && isC) continue;
    if (s.text != nullptr) LogStepStart(s.text);
    s.run();
    if (s.text != nullptr) LogStepDone(s.text);
  }
}

// A day file that the search passed over as unusable keeps its name: the new day takes the next
// shift whose file does not exist yet.
static std::string FreeShiftKey(std::string key) {
  auto taken = [&] { return plat::EntryExists(Files_Join(cFold_Dg, key.substr(0, 8) + ".DG")); };
  while (key.size() > cKey_ShiftAt && key[cKey_ShiftAt] < 'Z' && taken())
    key[cKey_ShiftAt] = NextShiftChar(key[cKey_ShiftAt]);
  return key;
}

void DG_FirstStart() {
  const std::string text = "Prvi put startujete program BINGO";
  Log_App(text, false);
  Log_Info(text);
  StampConfigTag();
  DG_FirstStartInit();
}

void DG_FirstStartInit() {
  sDayKey = FreeShiftKey(sToday.substr(0, 6) + DayKeyCityLetter() + cShift_First + ".DG");
  DG_InitHeader();
  DG->Kolo = 0;
  DG->TkB = 1;
  DG->KoloTek.TkB = 1;
  Kolo_InitPRO();
  DG->KoloLast = DG->KoloTek;
  Kolo_InitPROSve();
  DG->IgreDan = DG->IgreTek;  // the day rules keep the defaults' funds
  for (int g = 0; g <= VI_LastFund; ++g) {
    for (int k = Kat_LIN; k <= Kat_BIN; ++k) DG->IgreTek[g].Fnd[k] = 0;
  }
  DG->IgreBak = DG->IgreTek;
  DG->IgreRep = DG->IgreTek;
  DG->CDC = 0;
  DG->KoloArh[DG->Kolo] = DG->KoloTek;
}

void DG_InitHeader() {
  std::memcpy(DG->Sig, TDG_Sig, sizeof DG->Sig);
  DG->Ver = TDG_Ver;
  DG->Rsv6[0] = 0;
  DG->Rsv6[1] = 0;
  DG->DanKljuc = sDayKey.substr(0, 12);
  DG->sDatum = sDayKey.substr(0, 6);
}

char NextShiftChar(char c) { return c == '9' ? 'A' : static_cast<char>(c + 1); }

void DG_NoviDan() {
  const std::string key = DG->DanKljuc.str();
  std::int32_t year = 0, month = 0, day = 0;
  if (!KeyNumber(key, 0, year) || !KeyNumber(key, 2, month) || !KeyNumber(key, 4, day)) {
    const std::string text = "NE MOZE NOVI DAN !";
    MsgBox_Info(text);
    Log_Game(text);
    return;
  }
  std::string next = key;
  if (key.substr(0, 6) < sToday.substr(0, 6)) {
    auto m = static_cast<std::uint16_t>(month), d = static_cast<std::uint16_t>(day);
    auto y = static_cast<std::uint16_t>(year);
    Dates_NextDay(m, d, y);
    next = ByteHL_Str2Z(y % 100) + ByteHL_Str2Z(m) + ByteHL_Str2Z(d) + sDayKey.substr(std::min<std::size_t>(6, sDayKey.size()), 5);
    if (next.size() > cKey_ShiftAt) next[cKey_ShiftAt] = cShift_First;
  } else {
    if (!MsgBox_YesNo("NE MOZE NOVI DAN, ALI MOZE SM+1")) return;
    if (next.size() > cKey_ShiftAt) next[cKey_ShiftAt] = NextShiftChar(next[cKey_ShiftAt]);
  }
  DG->DanKljuc = FreeShiftKey(next);
  DG_ResetDay();
}

void DG_ResetDay() {
  sDayKey = DG->DanKljuc.str().substr(0, 12);
  DG->KoloLast = DG->KoloTek;
  Kolo_Novo();
  DG->Kolo = 0;
  auto zero = [](auto& block) { std::memset(static_cast<void*>(&block), 0, sizeof(block)); };
  zero(DG->KoloArh);
  zero(DG->IgreArh);
  zero(DG->Pkl);
  zero(DG->Jocker);
  zero(DG->BinGift);
  zero(DG->Rsv2716);
  zero(DG->Dodato);
  zero(DG->Ostatak);
  zero(DG->JckKolo);
  zero(DG->JckFnd);
  zero(DG->Rsv78236);
  CFG.JPTd = 0;
  if (CFG.BingoTombola == 1) DG->JckDoz[Jck_JOCKER] = 1;
  DG->KoloArh[0] = DG->KoloTek;
  DG->IgreRep = DG->IgreTek;  // the new day's opening funds
  DG->BrDana = DG->BrDana + 1;
  DG->bNoviDan = 1;
}
