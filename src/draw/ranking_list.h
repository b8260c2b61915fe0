// The ranking list (RL_List in draw/draw_globals.h): the sold tickets nearest to winning, best
// first, up to 101 of them; by the fewest numbers missing in one row during the line phase, by the
// numbers missing on the card after.
#pragma once
#include <cstdint>

#include "draw/draw_globals.h"

// Rebuilds the list, JckPoz[0..1] of the jocker block and the automatic winner list of the round.
void RL_Make();

// Queries of the built list; 0 for an entry beyond 100.
std::int32_t RL_Ticket(int i);
std::uint8_t RL_Missing(int i);  // the level's low four bits
std::uint8_t RL_WaitBall(int i);
std::int32_t RL_Found();
// The ball drawn k places before the last (k = 0: the last), 0 when fewer were drawn.
std::uint8_t RL_LastBall(int k);
// One of t's fifteen numbers is b; false for t = 0 or t above 24192.
bool RL_TicketHasBall(std::int32_t t, int b);
// Sold tickets 1..24193 whose Fali is n.
std::int32_t RL_CountMissing(int n);
bool RL_LinePhase();
// The top tickets into Dob[5] (line phase) or Dob[8].Auto of the current round.
void RL_StoreTop();
// Orders one level's entries first..last by their counter (an exchange sort).
void RL_SortRange(int first, int last);
