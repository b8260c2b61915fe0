/*
 * Keeps the list of drawn and taken-back balls in KugW, mirrors each change to its file, and marks
 * the balls on a board if one is installed. A ball goes from uIzvlW_Ball to uKugW_Ball, which
 * changes the record, its texts and the file; the board and the ticket order follow only if the
 * list changed. The record is the source, and the two texts are derived from it. At the start the
 * list is loaded, compared with the draw in DG and replaced where the two differ, so loading must
 * come before that comparison.
 */
#include "draw/board_ball_list.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/logs.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "draw/ticket_stats.h"
#include "platform/file_io.h"
#include "voice/sound_play.h"

namespace {

// "nn " for one ball, the leading zero below 10.
std::string BallItem(int b) {
  char s[4] = {static_cast<char>('0' + b / 10), static_cast<char>('0' + b % 10), ' ', 0};
  return s;
}

// Items of balls[0..n-1], the newest (last) first.
std::string NewestFirst(const std::uint8_t* balls, int n) {
  std::string s;
  for (int i = n - 1; i >= 0; --i) s += BallItem(balls[i]);
  return s;
}

void BoardSet(int v) {
  if (BallBoard) BallBoard->BtnSet(v);
}
void BoardLast(int k) {
  if (BallBoard) BallBoard->BtnLast(k);
}
void BoardPaintAll() {
  if (BallBoard) BallBoard->PaintAll();
}

// Taken-back list full: the oldest entry gives way, as the day record's own history does.
void CancelPush(std::uint8_t b) {
  // A ball can be drawn and taken back repeatedly, so this history can outgrow 90 entries although
  // there are only 90 balls.
  if (KugW.CancelCnt >= 90) {
    std::memmove(KugW.Cancel, KugW.Cancel + 1, 89);
    KugW.CancelCnt = 89;
  }
  KugW.Cancel[KugW.CancelCnt++] = b;
}

// Removes b from the draw order after Cnt was lowered.
void RedRemove(std::uint8_t b) {
  // The caller has already lowered Cnt, so the old length is Cnt + 1. With 5, 12, 40 and b = 12,
  // Cnt is 2, 40 moves to index 1 and index 2 becomes 0.
  const int oldCnt = KugW.Cnt + 1;
  int p = 0;
  while (p < oldCnt && KugW.Red[p] != b) ++p;
  for (int i = p; i + 1 < oldCnt; ++i) KugW.Red[i] = KugW.Red[i + 1];
  if (KugW.Cnt < 90) KugW.Red[KugW.Cnt] = 0;
  // Read after the shift, so taking back the newest ball makes the one before it the last.
  KugW.Last = static_cast<std::uint8_t>(uKugW_Last());
}

// A file image the list can use: counts within 90, every listed ball 1..90, flags 0 or 1.
bool RecValid(const std::uint8_t* d) {
  TKugW_Rec r;
  std::memcpy(&r, d, sizeof r);
  if (r.Cnt > 90 || r.CancelCnt > 90 || r.Last > 90) return false;
  for (int i = 0; i < 90; ++i) {
    if (r.Izv[i] > 1) return false;
    if (i < r.Cnt && (r.Red[i] < 1 || r.Red[i] > 90)) return false;
    if (i < r.CancelCnt && (r.Cancel[i] < 1 || r.Cancel[i] > 90)) return false;
  }
  return true;
}

// The day's drawn balls 1..90 in draw order, each once.
std::vector<std::uint8_t> DayDraw() {
  const TDG& d = *DG;
  std::vector<std::uint8_t> balls;
  bool seen[91] = {};
  // The list must stay free of repeats: this caps it at 90 entries, the size of the arrays it is
  // copied into.
  for (int i = 1; i <= d.BrLop && i <= d.Red.kHi; ++i) {
    const std::uint8_t b = d.Red[i];
    if (b >= 1 && b <= 90 && d.Izv[b] != 0 && !seen[b]) {
      seen[b] = true;
      balls.push_back(b);
    }
  }
  return balls;
}

}  // namespace

void SetBallBoard(TKugW_Board* board) { BallBoard = board; }

// A ball is taken back only if it is drawn, and drawn only if it is not, so a repeated entry
// returns 0 and writes nothing.
int uKugW_Ball(int v) {
  if (v < 0 && v >= -90 && KugW.Izv[-v - 1] == 1 && KugW.Cnt > 0) {
    const auto b = static_cast<std::uint8_t>(-v);
    KugW.Cnt--;
    KugW.Izv[b - 1] = 0;
    // With 12 balls drawn, taking one back leaves 11, stored as 245, which is -11 as a signed
    // byte.
    KugW.CancelAt[b - 1] = static_cast<std::uint8_t>(-KugW.Cnt);
    CancelPush(b);
    RedRemove(b);
    KugW.sIzv = NewestFirst(KugW.Red, KugW.Cnt);
    KugW.sCancel = NewestFirst(KugW.Cancel, KugW.CancelCnt);
    uKugW_Save();
    return -1;
  }
  if (v > 0 && v <= 90 && KugW.Izv[v - 1] == 0 && KugW.Cnt < 90) {
    KugW.Red[KugW.Cnt++] = static_cast<std::uint8_t>(v);
    KugW.Last = static_cast<std::uint8_t>(v);
    KugW.Izv[v - 1] = 1;
    // The newest ball stands first, so prepending gives the same text as a full rebuild.
    KugW.sIzv = BallItem(v) + KugW.sIzv;
    uKugW_Save();
    return 1;
  }
  return 0;
}

void uKugW_Refresh() {
  KugW.sIzv = NewestFirst(KugW.Red, KugW.Cnt);
  KugW.sCancel = NewestFirst(KugW.Cancel, KugW.CancelCnt);
  uKugW_CifFromDG();
}

void uKugW_CifFromDG() {
  for (int b = 1; b <= 90; ++b) BoardSet(DG->Izv[b] ? b : -b);
  if (DG->Kug > 0 && DG->Kug <= 90) BoardLast(DG->Kug);
}

void uKugW_Clear() {
  // Assigns only the stored part; the texts lie outside it and are cleared separately.
  static_cast<TKugW_Rec&>(KugW) = TKugW_Rec{};
  KugW.sIzv.clear();
  KugW.sCancel.clear();
}

void uKugW_Save() {
  if (!plat::ReplaceFile(cFile_Kugle, static_cast<const TKugW_Rec*>(&KugW), sizeof(TKugW_Rec)))
    Log_IOErr(std::string("Neuspesno snimanje fajla : ") + cFile_Kugle);
}

bool uKugW_Read() {
  std::vector<std::uint8_t> data;
  // The image is checked before the copy, so a failed read leaves KugW as it was. Bytes beyond the
  // record are ignored.
  if (!plat::ReadFile(cFile_Kugle, data) || data.size() < sizeof(TKugW_Rec) || !RecValid(data.data())) {
    Log_IOErr(std::string("Neuspesno citanje fajla : ") + cFile_Kugle);
    return false;
  }
  std::memcpy(static_cast<TKugW_Rec*>(&KugW), data.data(), sizeof(TKugW_Rec));
  return true;
}

void uKugW_Load() {
  uKugW_Clear();
  if (!uKugW_Read()) uKugW_Clear();
}

void uKugW_New() {
  uKugW_Clear();
  uKugW_Save();
}

int uKugW_Cnt() { return KugW.Cnt; }

int uKugW_Last() { return KugW.Cnt > 0 && KugW.Cnt <= 90 ? KugW.Red[KugW.Cnt - 1] : 0; }

// k counts back from the newest ball: 0 is the newest, 1 the one before it, and 0 is returned when
// there is none.
int uKugW_Prev(int k) { return k >= KugW.Cnt || k < 0 ? 0 : KugW.Red[KugW.Cnt - 1 - k]; }

std::uint8_t uKugW_IsIzv(int ball) { return ball >= 1 && ball <= 90 ? KugW.Izv[ball - 1] : 0; }

std::string uKugW_LastStr() { return KugW.Last ? std::to_string(KugW.Last) : std::string(); }
std::string uKugW_IzvStr() { return KugW.sIzv; }
std::string uKugW_CancelStr() { return KugW.sCancel; }

bool uIzvlW_Ball(int v) {
  if (v == 0 || v > 90 || v < -90) return false;
  switch (uKugW_Ball(v)) {
    case -1:
      uIzvlW_Refresh();
      // The refresh marks the board from DG, which may still hold this ball, so its button is
      // cleared afterwards.
      BoardSet(v);
      BoardLast(uKugW_Last());
      return true;
    case 1:
      BoardSet(v);
      BoardLast(v);
      // BtnSet also clears the last mark, so the previous ball stays drawn but loses it.
      if (uKugW_Prev(1)) BoardSet(uKugW_Prev(1));
      uTicketsW_Sort();
      return true;
    default:
      return false;
  }
}

void AnnounceDrawnBall(int v) {
  if (v >= 1 && v <= 90) PlaySnd_Ball(static_cast<std::uint8_t>(v), 1);
}

void uIzvlW_Ini() {
  uTicketsW_Ini();
  uKugW_Load();
  BallListFollowDay();
  uIzvlW_Refresh();
}

void BallListFollowDay() {
  const std::vector<std::uint8_t> day = DayDraw();
  // Compares length as well as order. Only the draw counts: a difference in taken-back balls alone
  // changes nothing.
  if (std::equal(day.begin(), day.end(), KugW.Red, KugW.Red + KugW.Cnt)) return;
  const std::string was = NewestFirst(KugW.Red, KugW.Cnt);
  TKugW_Rec& r = KugW;
  r.Cnt = static_cast<std::uint8_t>(day.size());
  std::memset(r.Izv, 0, sizeof r.Izv);
  std::memset(r.Red, 0, sizeof r.Red);
  for (std::size_t i = 0; i < day.size(); ++i) {
    r.Red[i] = day[i];
    r.Izv[day[i] - 1] = 1;
  }
  // Needs the new Cnt and Red, from which uKugW_Last reads.
  r.Last = static_cast<std::uint8_t>(uKugW_Last());
  // CancelAt stays: it is the per-ball mark of the last taking-back, kept also for a ball drawn again.
  std::memset(r.Cancel, 0, sizeof r.Cancel);
  r.CancelCnt = 0;
  for (int i = 1; i <= DG->BrBrisanih && i <= DG->Brisane.kHi; ++i)
    if (DG->Brisane[i] >= 1 && DG->Brisane[i] <= 90) r.Cancel[r.CancelCnt++] = DG->Brisane[i];
  KugW.sIzv = NewestFirst(r.Red, r.Cnt);
  KugW.sCancel = NewestFirst(r.Cancel, r.CancelCnt);
  Log_Info("Kugle.dat ispravljen po danu: " + was + "-> " + KugW.sIzv);
  uKugW_Save();
}

void uIzvlW_Fin() { uTicketsW_Fin(); }

void uIzvlW_New() {
  uKugW_New();
  uIzvlW_Refresh();
}

void uIzvlW_Refresh() {
  uKugW_Refresh();
  uTicketsW_Sort();
  BoardPaintAll();
}
