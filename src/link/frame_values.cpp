#include "link/frame_values.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/frame_fields.h"
#include "link/link_globals.h"
#include "link/protocol_table.h"

int Frm_VI() { return GameTypeInPlay(*DG); }

const TVIParam& Frm_Game() { return DG->IgreTek[Frm_VI()]; }

int Frm_AmountPad() { return CFG.EuroCent == 1 ? kPadCent : kPadBlank; }

int Frm_AmountPairs() { return Protokl_Row().bWide ? 4 : 3; }

std::int32_t Frm_TicketsSold() {
  const std::int64_t v = static_cast<std::int64_t>(DG->KoloTek.Kat[Kat_PRO]) - DG->KoloTek.Kat[Kat_BES];
  return v > 0 ? static_cast<std::int32_t>(v) : 0;
}

bool Frm_Test() { return bInfoTblTest != 0; }

std::int64_t Frm_TestAmount() { return Frm_Abs(static_cast<std::int64_t>(DG->Kug) * 10101); }

int Frm_Ball(int v) { return (v >= 1 && v <= 90) ? v : 0; }

std::int64_t Frm_Abs(std::int64_t v) { return v < 0 ? -v : v; }

std::int64_t Frm_Mod(std::int64_t v, std::int64_t m) { return Frm_Abs(v) % m; }
