/*
 * Defines the shared state of the draw code and the resets that put it back to its starting
 * values; the full reset keeps an already allocated ticket base and clears its contents.
 */
#include "draw/draw_globals.h"

#include <cstring>

TTkBase* BazaTik = nullptr;
std::uint8_t KugIzv[Kug_Max + 1] = {};
std::uint8_t KugJoker = 0;
TKugW KugW{};
TKugW_Board* BallBoard = nullptr;
TRL_Entry RL_List[RL_Last + 2];
std::int32_t nRL_Found = 0;
std::string BoxTK_sTK;
TGameChk_ShowTK TicketShower = nullptr;
TTicketsW TicketsW;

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

void ResetRankingList() {
  std::memset(RL_List, 0, sizeof(RL_List));
  nRL_Found = 0;
}

void ResetTicketCheck() {
  BoxTK_sTK.clear();
  TicketShower = nullptr;
}
