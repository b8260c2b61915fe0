// The rules of the new-round dialog without its window: what it shows, the game choice, the check
// and store of its texts into the game-type tables, and what cancel and close do. All of it works
// on DG and CFG directly, for the current game type KoloTek.VI.
#pragma once
#include <string>

#include "day/day_record.h"

// The texts of the dialog's edits: shown by the dialog, taken by "&DA".
struct TF1Texts {
  std::string CEN;
  std::string LinMxL, Ln1MxL, Ln2MxL, BinMxL, BonMxL, JP1MxL, JP2MxL, JP3MxL, GBMxL;
  std::string LinPrc, Ln1Prc, Ln2Prc, BinPrc, BonPrc, JP1Prc, JP2Prc, JP3Prc, JPTPrc;
  std::string LinFND, Ln1FND, Ln2FND, BinFND, BonFND, JP1FND, JP2FND, JP3FND, JPTFND;
  std::string LN1b, SUP, JP, JP5, Limit;
};

// The game lists hold game types 11 down to 0: position p stands for game type 11 - p.
inline constexpr int F1_GameListCount = 12;
inline int GameAtListPos(int pos) { return F1_GameListCount - 1 - pos; }

// The common line settings of game type 12 coupled into the current game type, in the table in
// force: with LN1b = 1 its line plays as LnM (LIN maximum ball, percent 0, fund 0).
void CoupleCommonLine();
// The edits' texts from the tables as they stand: rules from IgreTek, funds from IgreBak; the J1
// to J3 maximum balls and funds stay empty while bSistem_CG is 0.
TF1Texts NewRoundTexts();

// A choice in the game lists at position pos (0..11), taking effect at once: "VI = " / "VI2 = ".
// A position outside the lists changes nothing.
void ChooseGame(int pos);
void ChooseGame2(int pos);

// What "&DA" stores before the check and keeps when the check refuses: Limit ("1".."9" set the
// limit of the game type, anything else clears it) and GB (36..89, else ignored).
void StoreLimitAndGB(const TF1Texts& t);
// Checks every field against its range and stores what it accepts, names the first wrong field
// in one box, then puts each fund change and the J3 floor raise to the operator; only confirmed
// changes reach IgreBak, and only a fund written from its text counts as changed (one the check
// did not reach still holds the recalculation's fund in force). The other game types' jackpots
// (J1 to J3 maximum balls and funds) are stored only when every field was accepted. True when
// every field was accepted.
bool F1_CheckAndStore(const TF1Texts& t);

// The game-type tables as the dialog found them when it opened.
struct TF1Opening {
  decltype(TDG::IgreTek) Tek{};
  decltype(TDG::IgreBak) Bak{};
};
// Taken when the dialog opens, before it writes anything.
TF1Opening OpenNewRound();
// "&NE" and Esc: the table in force as it stood when the dialog opened (not the backup, which an
// accepted F1 earlier in the round has left behind: its price and percentages stand with its
// sales). A fund change confirmed into the backup while the dialog was open is kept in the fund in
// force as well. The game choice stays.
void CancelNewRound(const TF1Opening& opening);
// Every close of the dialog: the table of the last round is shown next, the last round itself not.
void CloseNewRound();
