/*
 * Picks one winner code from the day record and turns it into a play call. The checks run from
 * line to two lines to bingo, and each later hit overwrites the code, so a bingo outranks the
 * others. The code text then gets its play count, and last it is turned into a number for
 * PlaySnd_Ball.
 */
#include "voice/winner_sound.h"

#include <algorithm>

#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/jackpots.h"
#include "draw/ranking_list.h"
#include "voice/sound_play.h"

namespace {

// After a bingo, each matching refinement replaces the code before it.
struct BingoCode {
  bool (*applies)(const TDG& d);
  const char* code;
};
const BingoCode kBingoCodes[] = {
    {[](const TDG& d) { return d.KoloTek.Ispl[Kat_BON] > 0; }, "93"},
    {[](const TDG&) { return J3_Aktivan(); }, "93"},
    {[](const TDG& d) { return d.JckPoz[Jck_JOCKER] > 0; }, "94"},
    {[](const TDG& d) { return d.JckPoz[Jck_REZERVNI] > 0; }, "95"},
};

constexpr int kMaxPlays = 10;

}  // namespace

void uGameWav_Chk() {
  const TDG& d = *DG;
  const TKolo& k = d.KoloTek;
  std::string code;
  if (d.bLin == 0 && d.BrLop >= 5 && k.DobCnt[Faza_Lin].CntAuto > 0) code = "91";
  if (d.bLn2 == 0 && k.Ispl[Kat_LN2] > 0 && k.DobCnt[Faza_Ln2].CntAuto > 0) code = "99";
  if (d.bBin == 0 && d.BrLop >= 15 && k.DobCnt[Faza_Bin].CntAuto > 0) {
    code = "92";
    for (const BingoCode& b : kBingoCodes)
      if (b.applies(d)) code = b.code;
  }
  if (!code.empty()) uGameWav_PlayCode(code);
}

void uGameWav_PlayCode(const std::string& code) {
  std::int32_t n = 1;
  if (code == "91") n = DG->CntLin;
  // Codes compare as text, so "99" passes here too and the next line must follow to give it
  // CntLn2. With nRL_Found at 0 a "93" still plays once.
  if (code >= "92") n = std::max(nRL_Found, 1);
  if (code == "99") n = DG->CntLn2;
  uGameWav_Play(code, static_cast<std::uint8_t>(std::min(n, kMaxPlays)));
}

void uGameWav_Play(const std::string& code, std::uint8_t n) {
  std::int32_t no;
  if (TryStrToInt(code, no) && no >= 0 && no <= 99) PlaySnd_Ball(static_cast<std::uint8_t>(no), n);
}
