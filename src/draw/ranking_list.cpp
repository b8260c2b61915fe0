/*
 * Builds the ranking by scanning the ticket base level by level, from the lowest number missing
 * upward, until the list is full. RL_Make only reads BazaTik->Fali and the minima and counts in
 * DG, so these have to be up to date before it runs. TRL_Build holds the write position at which
 * each level appends, and RL_StoreTop finally copies the first entries into the current round.
 */
#include "draw/ranking_list.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_eval.h"

namespace {

constexpr int cRL_LevelMax = 16;
constexpr std::uint16_t cRL_TicketsTested = 24192;  // tickets whose numbers RL_TicketHasBall reads
constexpr int cRL_StoreMax = 5;

bool Sold(int t) { return BazaTik->Prodat[t] != 0; }

bool Drawn(std::uint8_t n) { return n != 0 && KugIzv[n] != 0; }

// The card's cells not yet drawn; an empty cell counts as not drawn.
std::uint8_t NotDrawnCells(int t) {
  const TTiket& tk = BazaTik->Tiket[t];
  std::uint8_t n = 0;
  for (std::uint8_t c : tk.Num) n += Drawn(c) ? 0 : 1;
  return n;
}

// The last number of the ticket, in row order, that lies in 1..90 and is not drawn.
std::uint8_t WaitNumber(int t) {
  const TTiket& tk = BazaTik->Tiket[t];
  std::uint8_t w = 0;
  for (std::uint8_t c : tk.Num) {
    if (c >= 1 && c <= Tk_MaxNum && !Drawn(c)) w = c;
  }
  return w;
}

struct TRL_Build {
  int pos = 0;
  void Add(int t, int level) {
    RL_List[pos].ticket = t;
    RL_List[pos].missing = static_cast<std::uint8_t>(level);
    ++pos;
  }
  bool Full() const { return pos > RL_Last; }
};

// The full cards: those holding the last ball first (counted), then the others.
void AddFullCards(TRL_Build& b) {
  const std::uint8_t last = RL_LastBall(0);
  for (int t = 1; t <= TkB_Max && !b.Full(); ++t) {
    if (BazaTik->Fali[t] != 0 || !Sold(t) || !RL_TicketHasBall(t, last)) continue;
    b.Add(t, 0);
    ++nRL_Found;
    for (int k = Jck_JOCKER; k <= Jck_REZERVNI; ++k) {
      // Rewritten for each further winner, so it ends as their total: three such cards leave 3. It
      // stays 0 unless the last ball equals JckLop[k] and JckDoz[k] is set.
      if (last == DG->JckLop[k] && DG->JckDoz[k] != 0) DG->JckPoz[k] = static_cast<std::uint16_t>(nRL_Found);
    }
  }
  for (int t = 1; t <= TkB_Max && !b.Full(); ++t) {
    if (BazaTik->Fali[t] == 0 && Sold(t) && !RL_TicketHasBall(t, last)) b.Add(t, 0);
  }
}

void AddLevel(TRL_Build& b, int level, bool linePhase) {
  const bool withWait = level == 1 && DG->bLin != 0;
  // Levels beyond this keep counter 0, so RL_SortRange finds nothing to swap and they stay in
  // ticket order.
  const bool withCounter = linePhase && level <= DG->CntLin + 1;
  for (int t = 1; t <= TkB_Max && !b.Full(); ++t) {
    if (BazaTik->Fali[t] != level || !Sold(t)) continue;
    // Taken before Add moves pos on, so that wait and counter land in this ticket's entry.
    TRL_Entry& e = RL_List[b.pos];
    b.Add(t, level);
    if (withWait) e.wait = WaitNumber(t);
    if (withCounter) e.counter = NotDrawnCells(t);
  }
}

}  // namespace

void RL_Make() {
  std::memset(RL_List, 0, sizeof(RL_List));
  const bool linePhase = RL_LinePhase();
  int level = linePhase ? DG->MinLin : DG->MinBin;
  nRL_Found = 0;
  DG->JckPoz[Jck_JOCKER] = 0;
  DG->JckPoz[Jck_REZERVNI] = 0;
  TRL_Build b;
  do {
    if (level == 0 && !linePhase) {
      AddFullCards(b);
      // Left at 0, the level would make AddLevel list the full cards a second time.
      level = 1;
    }
    AddLevel(b, level, linePhase);
    if (linePhase) {
      const int c = RL_CountMissing(level);
      const int before = b.pos - c;  // entries standing before this level's tickets
      // When the list fills inside a level, c also counts tickets that found no place: 5 entries
      // plus 96 of 98 tickets give 101 - 98 = 3. The range then takes in earlier entries, which
      // RL_SortRange does not mix with this level. A level starting after index 6 stays unsorted.
      if (before <= 6 && before >= 0 && b.pos > 0) RL_SortRange(before, b.pos - 1);
    }
    ++level;
  } while (!b.Full() && level <= cRL_LevelMax);
  RL_StoreTop();
}

std::int32_t RL_Ticket(int i) { return i >= 0 && i <= RL_Last ? RL_List[i].ticket : 0; }
std::uint8_t RL_Missing(int i) { return i >= 0 && i <= RL_Last ? RL_List[i].missing & 0x0F : 0; }
std::uint8_t RL_WaitBall(int i) { return i >= 0 && i <= RL_Last ? RL_List[i].wait : 0; }
std::int32_t RL_Found() { return nRL_Found; }

std::uint8_t RL_LastBall(int k) { return k >= 0 && k < DG->BrLop ? DG->Red[DG->BrLop - k] : 0; }

bool RL_TicketHasBall(std::int32_t t, int b) {
  if (t <= 0 || t > cRL_TicketsTested) return false;
  const TTiket& tk = BazaTik->Tiket[t];
  return std::find(std::begin(tk.Num), std::end(tk.Num), b) != std::end(tk.Num);
}

std::int32_t RL_CountMissing(int n) {
  std::int32_t c = 0;
  for (int t = 1; t <= TkB_Max; ++t) c += (BazaTik->Fali[t] == n && Sold(t)) ? 1 : 0;
  return c;
}

bool RL_LinePhase() { return LinePhaseOpen(); }

void RL_StoreTop() {
  const bool linePhase = RL_LinePhase();
  const int p = linePhase ? Faza_Lin : Faza_Bin;
  const int n = std::min<int>(linePhase ? DG->CntLin : DG->CntBin, cRL_StoreMax);
  // The list counts from 0 and Auto from 1; places beyond n keep what they held.
  for (int k = 1; k <= n; ++k) DG->KoloTek.Dob[p].Auto[k] = static_cast<std::uint16_t>(RL_List[k - 1].ticket);
  if (DG->bLin == 0 && DG->MinLin == 0) {
    // uGameChk_Main chooses the automatic line check only while this is above 0. A CntLin of 7 is
    // stored as 5.
    DG->KoloTek.DobCnt[Faza_Lin].CntAuto = static_cast<std::uint8_t>(std::min<int>(DG->CntLin, cRL_StoreMax));
  }
}

void RL_SortRange(int first, int last) {
  last = std::min(last, RL_Last);
  if (last == 0 || last <= first) return;
  for (int i = first; i < last; ++i) {
    for (int j = i + 1; j <= last; ++j) {
      // Counters 7, 4, 6 of one level become 4, 7, 6 and then 4, 6, 7.
      if (RL_List[i].counter > RL_List[j].counter && RL_List[i].missing == RL_List[j].missing) {
        std::swap(RL_List[i], RL_List[j]);
      }
    }
  }
}
