// The state of balls, tickets and checks, declared in one place: the ticket base, the drawn-ball
// flags, the board's ball list, the ranking list, the ticket check and the statistics copy.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "draw/board_ball_list.h"
#include "draw/ticket_base.h"
#include "draw/ticket_stats.h"

// The ticket base of the run: created at program start, freed at shut-down.
extern TTkBase* BazaTik;

// Drawn flags used by every evaluation, check, ranking and ticket view: [1..91] copy DG->Izv,
// [0] stays 0; 91 is the jocker ball "91".
inline constexpr int Kug_Max = 91;
extern std::uint8_t KugIzv[Kug_Max + 1];
// 1 when the jocker ball "91" is allowed and drawn.
extern std::uint8_t KugJoker;

// The board's own ball list (Kugle.dat), and the number board it marks: the main window's, nullptr
// without one (SetBallBoard).
extern TKugW KugW;
extern TKugW_Board* BallBoard;

// The ranking list (draw/ranking_list.h).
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

// The ticket check (draw/ticket_check.h): the number typed in the ticket box, right-aligned in five
// places, empty when cancelled; the routine the window installs to show ticket BazaTik->TK
// full-screen (or say it is not sold), nullptr: nothing is shown.
extern std::string BoxTK_sTK;
using TGameChk_ShowTK = void (*)();
extern TGameChk_ShowTK TicketShower;

// The ticket statistics copy (draw/ticket_stats.h), empty until uTicketsW_Ini.
struct TTicketsW {
  std::vector<TTiket> Tiket;  // [1..24192]; entry 0 unused
  int Variant = TkW_VariantStart;
  std::array<std::uint16_t, Tk_Cells + 2> Card{};  // sold tickets by numbers missing, 0..16
  int Min = TkW_Need_None;
};
extern TTicketsW TicketsW;

// Back to the state at program entry (tests); BazaTik is created and zero-filled so tests can use it.
void ResetDrawGlobals();
// Parts of it: the ranking list empty and nothing found; the ticket box and the shower cleared.
void ResetRankingList();
void ResetTicketCheck();
