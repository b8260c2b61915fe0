#include "draw/ticket_stats.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "app/logs.h"
#include "app/msg_boxes.h"
#include "draw/board_ball_list.h"
#include "draw/draw_globals.h"
#include "draw/ticket_base.h"
#include "platform/file_io.h"

namespace {

constexpr const char* kFold = "C:\\ZR\\Bingo\\Arh\\Cfg\\A";

// The slots exist from the first use on; a slot no file filled holds empty cells.
void Slots() {
  if (TicketsW.Tiket.empty()) TicketsW.Tiket.assign(TkwCount[TkW_Variants - 1] + 1, TTiket{});
}

std::string TicketEnds(int t) {
  const TTiket& tk = TicketsW.Tiket[t];
  return std::to_string(tk.Num[0]) + " " + std::to_string(tk.Num[Tk_Cells - 1]);
}

}  // namespace

std::string StatsFileName(int variant) {
  if (variant < 0 || variant >= TkW_Variants) return {};
  return kFold + std::to_string(TkwCount[variant]) + ".3x5";
}

void uTicketsW_Ini() {
  Slots();
  TicketsW.Variant = TkW_VariantStart;
  uTicketsW_Read(TicketsW.Variant);
}

void uTicketsW_Fin() { TicketsW = TTicketsW{}; }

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
  if (n > 0) std::memcpy(static_cast<void*>(&TicketsW.Tiket[1]), image.data(), n * sizeof(TTiket));
  return static_cast<int>(n);
}

int uTicketsW_Base(int v) {
  if (v < 0 || v >= TkW_Variants) return TicketsW.Variant;
  TicketsW.Variant = v;
  const int n = uTicketsW_Read(v);
  // Nothing read names no ticket: the count alone.
  MsgBox_Info(n > 0 ? std::to_string(n) + "\n" + TicketEnds(1) + "\n" + TicketEnds(n) : std::to_string(n));
  return TicketsW.Variant;
}

void uTicketsW_Sort() {
  TicketsW.Card.fill(0);
  TicketsW.Min = TkW_Need_None;
  if (TicketsW.Tiket.empty()) return;
  // Drawn by cell value; an empty cell and a number outside 1..90 count as not drawn.
  std::array<std::uint8_t, 256> drawn{};
  for (int b = 1; b <= Tk_MaxNum; ++b) drawn[b] = uKugW_IsIzv(b) != 0 ? 1 : 0;
  for (int t = TkW_SoldFirst; t <= TkW_SoldLast; ++t) {
    int card = Tk_Cells;
    for (std::uint8_t c : TicketsW.Tiket[t].Num) card -= drawn[c];
    ++TicketsW.Card[card];
    TicketsW.Min = std::min(TicketsW.Min, card);
  }
}

int uTicketsW_Need(int k) { return std::min(TicketsW.Min + k, TkW_Need_None); }

int uTicketsW_CntNeed(int k) {
  const int m = TicketsW.Min + k;
  return m >= 0 && m <= Tk_Cells ? TicketsW.Card[m] : 0;
}

int StatsVariant() { return TicketsW.Variant; }

const std::uint8_t* StatsTicket(int t) {
  if (TicketsW.Tiket.empty() || t < 1 || t > TkwCount[TkW_Variants - 1]) return nullptr;
  return TicketsW.Tiket[t].Num;
}
