#include "draw/draw_globals.h"

#include <cstring>

#include "draw/ranking_list.h"
#include "draw/ticket_check.h"
#include "draw/ticket_stats.h"

TTkBase* BazaTik = nullptr;
std::uint8_t KugIzv[Kug_Max + 1] = {};
std::uint8_t KugJoker = 0;
TKugW KugW{};

void ResetDrawGlobals() {
  TkBase_Create();
  std::memset(KugIzv, 0, sizeof(KugIzv));
  KugJoker = 0;
  uKugW_Clear();
  SetBallBoard(nullptr);
  ResetRankingList();
  ResetTicketCheck();
  uTicketsW_Fin();
}
