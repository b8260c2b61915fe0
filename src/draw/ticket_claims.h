// Checks of one claimed ticket against the drawn balls, recording the confirmed winners of the
// current round (DG->KoloTek.Dob[p].Chk). Checking a ticket twice records it twice.
#pragma once
#include <cstdint>

// A full row; a further line winner counts only while no ball was drawn after the first one.
bool KUG_TkChkLin(std::uint16_t t);
// Two full rows; the same rule with bLn2.
bool KUG_TkChkLn2(std::uint16_t t);
// All fifteen numbers, or all but one with the jocker "91"; recorded up to five, at any ball.
bool KUG_TkChkBin(std::uint16_t t);
