// Values several frame builders read from the day record and the configuration.
#pragma once
#include <cstdint>

#include "day/round_records.h"

// The game type of the current round, KoloTek.VI (a value outside 0..14 counts as the empty 14).
int FrameGameType();
// The game of the current round: IgreTek[FrameGameType()].
const TVIParam& FrameGame();
// Pad code of amounts: the cent rule while the boards show cents.
int AmountPad();
// Digits of an amount field under the current protocol (3 pairs, protocol 9: 4).
int AmountPairs();
// Tickets sold less free tickets, 0 when not positive.
std::int32_t TicketsSoldNet();
// The board test is on.
bool BoardTestOn();
// |Kug| x 10101: the digit of the ball field repeated (the board test's amount pattern).
std::int64_t TestAmount();
// v when it is a ball 1..90, else 0.
int BallOrZero(int v);
// |v| and |v| mod m.
std::int64_t AbsValue(std::int64_t v);
std::int64_t AbsMod(std::int64_t v, std::int64_t m);
