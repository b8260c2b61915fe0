/*
 * Answers small questions for the frame builders from the day record, the configuration and the
 * protocol row, read anew on each call.
 */
#include "link/frame_values.h"

#include "app/config_record.h"
#include "day/day_globals.h"
#include "link/frame_fields.h"
#include "link/link_globals.h"
#include "link/protocol_table.h"

int FrameGameType() { return GameTypeInPlay(*DG); }

const TVIParam& FrameGame() { return DG->IgreTek[FrameGameType()]; }

int AmountPad() { return CFG.EuroCent == 1 ? kPadCent : kPadBlank; }

int AmountPairs() { return ProtocolRow().bWide ? 4 : 3; }

std::int32_t TicketsSoldNet() {
  // The subtraction runs in 64 bits so that it cannot overflow: 5 sold and 7 free give -2,
  // returned as 0.
  const std::int64_t v = static_cast<std::int64_t>(DG->KoloTek.Kat[Kat_PRO]) - DG->KoloTek.Kat[Kat_BES];
  return v > 0 ? static_cast<std::int32_t>(v) : 0;
}

bool BoardTestOn() { return bInfoTblTest != 0; }

// 42 gives 424242, 7 gives 70707.
std::int64_t TestAmount() { return AbsValue(static_cast<std::int64_t>(DG->Kug) * 10101); }

int BallOrZero(int v) { return (v >= 1 && v <= 90) ? v : 0; }

std::int64_t AbsValue(std::int64_t v) { return v < 0 ? -v : v; }

std::int64_t AbsMod(std::int64_t v, std::int64_t m) { return AbsValue(v) % m; }
