// The per-round detail: one block per closed round with its rules, jocker, sellers, stake parts,
// payouts with the first winners, and the funds left.
#pragma once
#include "report/report_file.h"

// The section box, then the blocks of rounds 1 .. Kolo - 1.
void RepDetal_Write(TRepFile& file);
// The head, the jocker line when the round is marked, the seller lines, the fund lines.
void RepDetal_WriteRound(TRepFile& file, int r);
// The three framed lines with the round's number, game type and rules.
void RepDetal_WriteRoundHead(TRepFile& file, int r);
// One line per seller with a sale; the first carries the round's funds without its parts.
void RepDetal_WriteRoundBody(TRepFile& file, int r);
// "  UL ", "  IZ ", "  UK " and the further bingo winners.
void RepDetal_WriteRoundFunds(TRepFile& file, int r);
