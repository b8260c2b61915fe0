// The option dialogs without widgets: the fixed-length texts of the jocker, super-premium and
// seller-name dialogs filled from the day record, and what their "&DA" stores. Every store that
// writes the record sets the refresh flag, so the next main tick recalculates and saves the day.
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "app/range_array.h"
#include "day/day_record.h"

// The jocker dialog: balls 0..JCK_LopMax in JCK_LopLen characters, funds 0..JCK_FndMax in
// JCK_FndLen characters.
inline constexpr int JCK_LopLen = 2;
inline constexpr int JCK_FndLen = 6;
inline constexpr std::int32_t JCK_LopMax = 91;
inline constexpr std::int32_t JCK_FndMax = 999999;

struct TJCKTexts {
  std::array<std::string, Jck_Cnt> Lop;
  std::array<std::string, Jck_Cnt> Fnd;
  std::array<bool, Jck_Cnt> Doz{};
};

// RefreshValues: JckLop, JckFnd and JckDoz of the three jockers; texts cut to their lengths.
void FillJockerTexts(TJCKTexts& t);
// Balls 1..3, then funds 1..3, each must be a whole number within its range; only when all six
// pass are the balls, the funds and the permissions stored, all nine together. True when stored.
// A field left as it was shown keeps the record's value (it may have been shown cut).
bool OpcijeJCK_CheckAndStore(const TJCKTexts& t);

// A super-premium table of the day record edited for the ball counts Lo..Hi, Len characters each;
// the counts 2..Lo-1 always take the value of Lo.
struct TSupTable {
  RangeArray<std::int32_t, 0, 91> TDG::*table;
  int Lo;
  int Hi;
  int Len;
};
inline constexpr TSupTable SUP_Linija{&TDG::SPL, 5, 20, 8};
inline constexpr TSupTable SUP_Bingo{&TDG::SPB, 35, 64, 6};

// The amount texts by ball count (entries Lo..Hi used).
using TSupTexts = std::array<std::string, 92>;

void FillSuperPremiumTexts(const TSupTable& s, TSupTexts& t);
// Every text that is a whole number (blanks before it and a sign allowed) stores its absolute
// value; any other text, or one left as it was shown, keeps that count's value. Then 2..Lo-1 := Lo.
void StoreSuperPremiums(const TSupTable& s, const TSupTexts& t);

// The seller names, five characters each.
inline constexpr int Prdvc_Len = 5;
using TPrdvcTexts = std::array<std::string, 6>;

void FillSellerNameTexts(TPrdvcTexts& t);
// Every name cut to five characters and stored, without any check.
void StoreSellerNames(const TPrdvcTexts& t);

// The first n characters of s (the dialogs' fixed-length buffers).
std::string CutTo(const std::string& s, int n);
