// The ranking list: the sold tickets nearest to winning, best first, up to 101 of them; by the
// fewest numbers missing in one row during the line phase, by the numbers missing on the card after.
#pragma once
#include <cstdint>

struct TRL_Entry {
  std::int32_t ticket;   // 0 in an empty entry
  std::uint8_t missing;  // the ticket's Fali when listed (the level)
  std::uint8_t counter;  // line phase, leading levels: the card's numbers not yet drawn
  std::uint8_t wait;     // one number short of the full card: that number
};

inline constexpr int RL_Last = 100;  // entries 0..100 are used; 101 stays empty
extern TRL_Entry RL_List[RL_Last + 2];
// The bingo tickets holding the last drawn ball, found by the last build.
extern std::int32_t nRL_Found;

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

// Back to the state at program entry: the list empty, nothing found (tests).
void ResetRankingList();
