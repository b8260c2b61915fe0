// The drawn-ball state of the day record (DG->Izv, Red, Brisane and their counts) and the drawn
// flags KugIzv that every evaluation reads.
#pragma once
#include <cstdint>

// KUG_Count, then applies DG->Kug (+b draws b, -b takes it back; a repeat changes nothing), then
// keeps BrLopMax.
void KUG_LopUpd();
// KugIzv[1..91] := Izv[1..91]; BrLop := the drawn entries among 1..91.
void KUG_Count();
void KUG_LopAdd(std::uint8_t b);
void KUG_LopDel(std::uint8_t b);
// Removes b from the draw order (the count already lowered), keeping the order of the others.
void KUG_RedDel(std::uint8_t b);
// Appends b to the taken-back balls, dropping the oldest when all 90 places are used.
void KUG_HistPush(std::uint8_t b);
