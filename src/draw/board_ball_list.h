// The board's own ball list KugW: drawn balls, draw order, taken-back balls, and its file Kugle.dat.
// Every ball the operator enters passes this gate before it reaches the day record.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Kugle.dat: the list's file image, 454 bytes, no header. Arrays hold balls 1..90 at index 0..89.
struct TKugW_Rec {
  std::uint8_t Cnt;           // balls in the list, 0..90
  std::uint8_t Last;          // last ball drawn, 0 when none
  std::uint8_t CancelCnt;     // balls taken back in this round
  std::uint8_t Spare;         // reserved, 0
  std::uint8_t Izv[90];       // 1 when ball i+1 is drawn
  std::uint8_t Red[90];       // balls in draw order; 0..Cnt-1 valid
  std::uint8_t Cancel[90];    // balls taken back, in order; 0..CancelCnt-1 valid
  std::uint8_t CancelAt[90];  // for a ball taken back: the count left after it, negated as a signed byte
  std::uint8_t Spare2[90];    // reserved, 0
};
static_assert(sizeof(TKugW_Rec) == 454);
static_assert(offsetof(TKugW_Rec, Cnt) == 0);
static_assert(offsetof(TKugW_Rec, Last) == 1);
static_assert(offsetof(TKugW_Rec, CancelCnt) == 2);
static_assert(offsetof(TKugW_Rec, Spare) == 3);
static_assert(offsetof(TKugW_Rec, Izv) == 4);
static_assert(offsetof(TKugW_Rec, Red) == 94);
static_assert(offsetof(TKugW_Rec, Cancel) == 184);
static_assert(offsetof(TKugW_Rec, CancelAt) == 274);
static_assert(offsetof(TKugW_Rec, Spare2) == 364);

// The list in memory: the stored fields and the two texts rebuilt from them.
struct TKugW : TKugW_Rec {
  std::string sIzv;     // drawn balls, newest first, "nn " each
  std::string sCancel;  // balls taken back, newest first
};

inline constexpr const char* cFile_Kugle = "C:\\ZR\\Bingo\\Arh\\CfgW\\Kugle.dat";

// The number board the list marks. The main window installs its board; without one nothing is marked.
class TKugW_Board {
 public:
  virtual ~TKugW_Board() = default;
  virtual void BtnSet(int v) = 0;   // button |v|: drawn when v > 0, last mark cleared
  virtual void BtnLast(int k) = 0;  // button k gets the last mark
  virtual void PaintAll() = 0;
};
void SetBallBoard(TKugW_Board* board);  // nullptr: no board

// The ball road: +v enters ball v, -v takes ball v back; true when the list changed. The number
// is not spoken here: the caller saves the day first and then calls AnnounceDrawnBall.
bool uIzvlW_Ball(int v);
// Speaks a ball the road has just drawn (with the default sound type, waits until it ends).
void AnnounceDrawnBall(int v);
void uIzvlW_Ini();      // at the window's start: load the list, make it follow the day, refresh
// Where the list and the day's draw differ (a kill between writing Kugle.dat and the day file),
// the day's draw and taken-back balls replace the list's; the difference is logged and the file
// written again.
void BallListFollowDay();
void uIzvlW_Fin();      // at the window's end
void uIzvlW_New();      // end of a game: empty list written, refresh
void uIzvlW_Refresh();  // texts, board from the day record, repaint

// Changes the list and writes the file: -1 taken back, 1 drawn, 0 refused.
int uKugW_Ball(int v);
void uKugW_Refresh();   // both texts, then uKugW_CifFromDG
void uKugW_CifFromDG(); // board buttons from the day record
void uKugW_Load();
void uKugW_New();
void uKugW_Clear();
void uKugW_Save();
bool uKugW_Read();

int uKugW_Cnt();
int uKugW_Last();
int uKugW_Prev(int k);
std::uint8_t uKugW_IsIzv(int ball);
std::string uKugW_LastStr();
std::string uKugW_IzvStr();
std::string uKugW_CancelStr();
