// The money of a round: the stake, its split by the game type's percentages into the prize, jackpot
// and club parts, the funds in force, and what each prize category pays at the present ball count.
#pragma once
#include <cstdint>
#include <limits>

// Every prize depends on the parts being computed in x87 extended precision (64-bit mantissa).
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the x87 extended format");

// Nearest whole number, an exact half going to the even neighbour (12.5 -> 12, 13.5 -> 14), kept to
// 32 bits as an Integer amount.
std::int32_t RoundHalfEven(long double x);
// Round(base / 100 x percent - sub), evaluated in exactly that order.
std::int32_t PercentPart(long double base, std::uint8_t percent, long double sub);
// Nearest multiple of 25 by integer division: 12 goes down, 13 up.
std::int32_t Kolo_Zaokruzi25(std::int32_t v);

// First pass on the real stake: DG->KoloTek.Kat[UPL] and DG->Ostatak[Kolo] (the unrounded remainder).
void Kolo_RaspodelaUPL();
// The automatic maximum balls of the current game type and of the J1 jackpot.
void Kolo_AutoMxL();
// The whole computation of the current round: parts, funds in force, jackpot funds, payouts.
void Kolo_Obracun();
