// The round's gifts without widgets: the working texts from and into the day record (LIN, LnM,
// LN2, BON in Pkl[Kolo], the bingo gift in BinGift[Kolo]), the range check of all five amounts, and
// what accepting or cancelling the gift dialog leaves.
#pragma once
#include <cstdint>
#include <string>

#include "app/range_array.h"
#include "day/round_records.h"

// Largest gift either way: -PKL_Max..PKL_Max.
inline constexpr std::int32_t PKL_Max = 999999;
// Characters an edit of the dialog takes.
inline constexpr int PKL_EditLen = 6;

// PKL_sUnos: the gift texts by category LIN, LnM, LN2, BON, BIN while the dialog is open.
using TPKLTexts = RangeArray<std::string, Kat_LIN, Kat_BIN>;

// The caption of a category's field, which a refused check names ("LnM" has no field).
const char* GiftFieldName(int kat);

// DBoxPKL_Show's fill: Pkl[Kolo][5..8] and BinGift[Kolo] as decimal texts.
void FillGiftTexts(TPKLTexts& t);

// DBoxPKL_Validate: every text must be a whole number within -PKL_Max..PKL_Max. All five are
// stored (LIN..BON into Pkl[Kolo], BIN into BinGift[Kolo]) and true is answered only when all pass;
// otherwise the first wrong field is named in one box and the record is left as it was.
bool DBoxPKL_Validate(const TPKLTexts& t);

// The dialog's outcome: accepted sets the refresh flag (the recalculation adds the gifts to the
// funds in force); cancelled changes nothing.
void FinishGifts(bool accepted);
