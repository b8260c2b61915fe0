#include "draw/ticket_stats.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/logs.h"
#include "app/msg_boxes.h"
#include "draw/board_ball_list.h"
#include "draw/ticket_base.h"
#include "platform/file_io.h"

namespace {

constexpr const char* kFold = "C:\\ZR\\Bingo\\Arh\\Cfg\\A";
constexpr int kVariantStart = 1;

struct TTicketsW {
  std::vector<TTiket> Tiket;  // [1..24192]; entry 0 unused
  int Variant = kVariantStart;
  std::array<std::uint16_t, Tk_Cells + 2> Card{};  // sold tickets by numbers missing, 0..16
  int Min = TkW_Need_None;
};

TTicketsW W;

// The slots exist from the first use on; a slot no file filled holds empty cells.
void Slots() {
  if (W.Tiket.empty()) W.Tiket.assign(TkwCount[TkW_Variants - 1] + 1, TTiket{});
}

std::string TicketEnds(int t) {
  const TTiket& tk = W.Tiket[t];
  return std::to_string(tk.Num[0]) + " " + std::to_string(tk.Num[Tk_Cells - 1]);
}

}  // namespace

std::string StatsFileName(int variant) {
  if (variant < 0 || variant >= TkW_Variants) return {};
  return kFold + std::to_string(TkwCount[variant]) + ".3x5";
}

void uTicketsW_Ini() {
  Slots();
  W.Variant = kVariantStart;
  uTicketsW_Read(W.Variant);
}

void uTicketsW_Fin() { W = TTicketsW{}; }

int uTicketsW_Read(int variant) {
  const std::string path = StatsFileName(variant);
  if (path.empty()) return 0;
  Slots();
  std::vector<std::uint8_t> image;
  if (!plat::ReadFile(path, image)) {
    LogReadFailed(path);
    return 0;
  }
  // Records are read one by one up to the variant's count: a partial one among them fails the read,
  // and the copy keeps what it held.
  const std::size_t want = TkwCount[variant];
  if (image.size() < want * sizeof(TTiket) && image.size() % sizeof(TTiket) != 0) {
    LogReadFailed(path);
    return 0;
  }
  const std::size_t n = std::min(image.size() / sizeof(TTiket), want);
  if (n > 0) std::memcpy(static_cast<void*>(&W.Tiket[1]), image.data(), n * sizeof(TTiket));
  return static_cast<int>(n);
}

int uTicketsW_Base(int v) {
  if (v < 0 || v >= TkW_Variants) return W.Variant;
  W.Variant = v;
  const int n = uTicketsW_Read(v);
  // Nothing read names no ticket: the count alone.
  MsgBox_Info(n > 0 ? std::to_string(n) + "\n" + TicketEnds(1) + "\n" + TicketEnds(n) : std::to_string(n));
  return W.Variant;
}

void uTicketsW_Sort() {
  W.Card.fill(0);
  W.Min = TkW_Need_None;
  if (W.Tiket.empty()) return;
  // Drawn by cell value; an empty cell and a number outside 1..90 count as not drawn.
  std::array<std::uint8_t, 256> drawn{};
  for (int b = 1; b <= Tk_MaxNum; ++b) drawn[b] = uKugW_IsIzv(b) != 0 ? 1 : 0;
  for (int t = TkW_SoldFirst; t <= TkW_SoldLast; ++t) {
    int card = Tk_Cells;
    for (std::uint8_t c : W.Tiket[t].Num) card -= drawn[c];
    ++W.Card[card];
    W.Min = std::min(W.Min, card);
  }
}

int uTicketsW_Need(int k) { return std::min(W.Min + k, TkW_Need_None); }

int uTicketsW_CntNeed(int k) {
  const int m = W.Min + k;
  return m >= 0 && m <= Tk_Cells ? W.Card[m] : 0;
}

int StatsVariant() { return W.Variant; }

const std::uint8_t* StatsTicket(int t) {
  if (W.Tiket.empty() || t < 1 || t > TkwCount[TkW_Variants - 1]) return nullptr;
  return W.Tiket[t].Num;
}
