#include "ui/pro_check_store.h"

#include "app/config_record.h"
#include "app/msg_boxes.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/price_calc.h"
#include "day/round_engine.h"
#include "draw/sold_runs.h"
#include "draw/ticket_base.h"

namespace {

// One seller's texts with the check's defaults for empty fields.
struct TRowText {
  std::string ser, first, next, free;
};

TRowText WithDefaults(const TPROTexts& t, int s) {
  TRowText r{t.Ser[s], t.Poc[s], t.End[s], t.Bes[s]};
  if (r.ser.empty()) r.ser = "1";
  if (r.first.empty()) r.first = "1";
  if (r.next.empty()) r.next = r.first;
  if (r.free.empty()) r.free = "0";
  return r;
}

// A typed "OD:" or "DO:" number as a ticket number, and a stored ticket number as shown.
std::int32_t AsTicket(std::int32_t typed) { return SalesInBoards() ? (typed - 1) * SalesTicketsPerBoard() + 1 : typed; }
std::int32_t AsShown(std::int32_t ticket) { return SalesInBoards() ? ticket / SalesTicketsPerBoard() + 1 : ticket; }

// The texts as typed hold digits only; anything else counts as 0 in the running sums.
std::int32_t Typed(const std::string& s) {
  std::int32_t v = 0;
  return TryStrToInt(s, v) ? v : 0;
}

// Money of a count of paid tickets: per ticket, or per board of K tickets.
std::int32_t SalesAmount(std::int32_t prodato, std::int32_t cena) {
  const TVIParam* g = DG->KoloTek.VI < VI_Cnt ? &DG->IgreTek[DG->KoloTek.VI] : nullptr;
  const std::int64_t d = g && g->TkTb == 1 ? SalesTicketsPerBoard() : 1;
  return static_cast<std::int32_t>(static_cast<std::int64_t>(prodato) * cena / d);
}

// The first refusal's text and the flag that stops the storing from that row on.
struct TRefusal {
  bool error = false;
  std::string msg;
  void Set(const std::string& text) {
    if (!error) msg = text;
    error = true;
  }
};

}  // namespace

TPRORowCmd RowCommandOf(const std::string& cmd) {
  TPRORowCmd r;
  if (cmd.size() != 2 || (cmd[0] != '*' && cmd[0] != '+')) return r;
  const int d = cmd[1] >= '0' && cmd[1] <= '9' ? cmd[1] - '0' : 0;
  r.Row = d % 7;
  r.Only = r.Row != 0 && cmd[0] == '*';
  return r;
}

std::int32_t BaseTicketCount() { return TicketCount(DG->TkB); }

std::uint8_t SalesTicketsPerBoard() { return CenCalc_TkPoTbl(DG->TkB); }

bool SalesInBoards() { return CFG.BingoTombola == 1 && CFG.TkTbUnos == 1; }

std::int32_t SalesPrice() { return DG->KoloTek.VI < VI_Cnt ? DG->IgreTek[DG->KoloTek.VI].Cen : 0; }

void PRO_LoadDefaults() {
  TDG& d = *DG;
  TPROBlok& p = d.KoloTek.ProBlok;
  if (d.TkB == d.KoloLast.TkB) {
    if (d.Kolo != 0) return;
    const TPROBlok& last = d.KoloLast.ProBlok;
    for (int s = 0; s < PRO_Sellers; ++s) {
      p.Ser[s] = last.Ser[s];
      p.Poc[s] = last.End[s];
      p.End[s] = last.End[s];
    }
  } else if (d.TkB < TkB_Bases) {
    const TPROBlok& base = d.PROTkB[d.TkB];
    for (int s = 0; s < PRO_Sellers; ++s) {
      p.Ser[s] = base.Ser[s];
      p.Poc[s] = base.End[s];
    }
  }
}

void PRO_RecordToBuffers(TPROTexts& t) {
  if (DG->BrLop == 0) PRO_LoadDefaults();
  TPROBlok& p = DG->KoloTek.ProBlok;
  if (SalesInBoards() && p.End[0] == 1) p.End[0] = 501;  // seller 1: boards 1 to 100
  for (int s = 0; s < PRO_Sellers; ++s) {
    t.Ser[s] = std::to_string(p.Ser[s]);
    t.Poc[s] = std::to_string(AsShown(p.Poc[s]));
    t.End[s] = std::to_string(AsShown(p.End[s]));
    t.Bes[s] = std::to_string(p.Bes[s] / PRO_TkPoTraci);
  }
}

TPROSums SalesSums(const TPROTexts& t) {
  TPROSums r;
  for (int s = 0; s < PRO_Sellers; ++s) {
    const TRowText row = WithDefaults(t, s);
    const std::int32_t strips = Typed(row.free);
    r.Zbir += strips;
    r.Prodato[s] = AsTicket(Typed(row.next)) - AsTicket(Typed(row.first)) - PRO_TkPoTraci * strips;
    r.Uplata[s] = SalesAmount(r.Prodato[s], t.Cena);
    r.Prodato[PRO_Sellers] += r.Prodato[s];
  }
  r.Uplata[PRO_Sellers] = SalesAmount(r.Prodato[PRO_Sellers], t.Cena);
  return r;
}

bool PRO_CheckAndStore(const TPROTexts& t) {
  // Checked on a copy and stored whole: a refused entry leaves the round as it was, so a cancel
  // after it keeps no half of the rows, and no sale the operator never confirmed reaches the money.
  TKolo k = DG->KoloTek;
  TPROBlok& p = k.ProBlok;
  const std::int32_t n = BaseTicketCount();
  const std::string beyond = std::to_string(n + 1);
  TRefusal refused;
  std::int32_t sum = 0;
  for (int s = 0; s < PRO_Sellers; ++s) {
    const TRowText row = WithDefaults(t, s);
    std::int32_t v = 0;
    if (ByteHL_ValInRange(row.ser, v, 1, 99)) {
      p.Ser[s] = static_cast<std::uint16_t>(v);
    } else {
      refused.Set("Serija tiketa mora biti dvocifrena");
    }
    std::int32_t first = 1;
    if (!ByteHL_ValInRange(row.first, first, 1, n)) {
      refused.Set("Pocetni tiket mora biti manji od " + beyond);
      first = 1;
    }
    std::int32_t next = 1;
    if (!ByteHL_ValInRange(row.next, next, 1, n + 1)) {
      refused.Set("Poslednji tiket mora biti manji od " + beyond);
      next = 1;
    }
    first = AsTicket(first);
    next = AsTicket(next);
    std::int32_t free = 0;
    if (ByteHL_ValInRange(row.free, v, 0, 99)) {
      // An unchanged strip count keeps the stored free tickets, also one that is no whole strip.
      free = v == p.Bes[s] / PRO_TkPoTraci ? p.Bes[s] : PRO_TkPoTraci * v;
    } else {
      refused.Set("Broj besplatnih tiketa mora biti manji od 100");
    }
    if (first > next || next - first < free || first > n + 1 || next > n + 1)
      refused.Set("Broj prodatih tiketa " + std::to_string(next - first - free) + " mora biti veci od 0");
    if (refused.error) continue;
    p.Poc[s] = static_cast<std::uint16_t>(first);
    p.End[s] = static_cast<std::uint16_t>(next);
    p.Bes[s] = static_cast<std::uint16_t>(free);
    if (p.End[s] > p.Poc[s] && p.Poc[s] > 0) sum += p.End[s] - p.Poc[s];
  }
  if (sum >= 1 && sum <= n + 1) {
    k.Kat[Kat_PRO] = sum;
  } else {
    refused.Set("Ukupan broj prodatih tiketa " + std::to_string(sum) + " mora biti veci od 0 i manji od " + beyond);
  }
  std::int32_t bes = 0;
  for (int s = 0; s < PRO_Sellers; ++s) bes += p.Bes[s];
  k.Kat[Kat_BES] = bes;
  if (refused.error) {
    MsgBox_Info("POGRESAN UNOS PRODATIH TIKETA ! \r\n" + refused.msg);
    return false;
  }
  DG->KoloTek = k;
  return true;
}

bool AcceptSales(const TPROTexts& t) {
  const bool ok = PRO_CheckAndStore(t);
  if (DG->BrLop == 0) DG->NextF3 = ok ? 1 : 0;
  if (!ok) return false;
  Intervl_Refresh();
  Kolo_Sledece();
  DG->ImaPromene = 1;
  return true;
}
