// The global records of this subsystem, declared in one place.
#pragma once
#include <cstdint>

#include "draw/board_ball_list.h"
#include "draw/ticket_base.h"

// The ticket base of the run: created at program start, freed at shut-down.
extern TTkBase* BazaTik;

// Drawn flags used by every evaluation, check, ranking and ticket view: [1..91] copy DG->Izv,
// [0] stays 0; 91 is the jocker ball "91".
inline constexpr int Kug_Max = 91;
extern std::uint8_t KugIzv[Kug_Max + 1];
// 1 when the jocker ball "91" is allowed and drawn.
extern std::uint8_t KugJoker;

// The board's own ball list (Kugle.dat).
extern TKugW KugW;

// Back to the state at program entry (tests); BazaTik is created and zero-filled so tests can use it.
void ResetDrawGlobals();
