#include "draw/ticket_base.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/config_record.h"
#include "app/file_names.h"
#include "app/logs.h"
#include "app/msg_boxes.h"
#include "day/day_globals.h"
#include "draw/draw_globals.h"
#include "platform/file_io.h"

namespace {

constexpr char kBadBase[] = "Baza tiketa nije u redu!";

// The whole 15-byte records of a base file of size bytes that base b takes.
std::size_t WholeRecords(std::size_t size, std::uint8_t b) {
  return std::min<std::size_t>(size / sizeof(TTiket), TicketCount(b));
}

}  // namespace

void TkBase_Create() {
  if (BazaTik == nullptr) {
    BazaTik = new TTkBase;
    BazaTik->Tiket = new TTiket[TkB_Max + 1];
  }
  TTiket* tiket = BazaTik->Tiket;
  std::memset(static_cast<void*>(BazaTik), 0, sizeof(TTkBase));
  BazaTik->Tiket = tiket;
  BazaTik->Loaded = TkB_None;
  std::memset(static_cast<void*>(tiket), 0, sizeof(TTiket) * (TkB_Max + 1));
}

void TkBase_Free() {
  if (BazaTik == nullptr) return;
  delete[] BazaTik->Tiket;
  delete BazaTik;
  BazaTik = nullptr;
}

std::uint16_t TicketCount(std::uint8_t b) {
  if (b >= TkB_Bases) return 0;
  return std::min<std::uint16_t>(CFG.TkB_Cnt[b], TkB_Max);
}

bool CellsValid(const TTiket* tikets, std::size_t count) {
  const std::uint8_t* cell = tikets[0].Num;
  return std::all_of(cell, cell + count * Tk_Cells, [](std::uint8_t n) { return n <= Tk_MaxNum; });
}

void TkBase_LoadFile(std::uint8_t b, bool& ok) {
  ok = b < TkB_Bases && plat::FileExists(File_TkB[b]);
  if (!ok) return;
  std::vector<std::uint8_t> image;
  std::size_t count = 0;
  bool replaced = false;
  if (!plat::ReadFile(File_TkB[b], image)) {
    ok = false;
    Log_ErrorBoth(kBadBase);
  } else {
    count = WholeRecords(image.size(), b);
    const auto* records = reinterpret_cast<const TTiket*>(image.data());
    if (count > 0 && !CellsValid(records, count)) {
      // A number outside 0..90 would index past the drawn flags: keep the base as it was.
      ok = false;
      Log_ErrorBoth(kBadBase);
    } else if (count > 0) {  // an empty file has no data to copy from
      std::memcpy(static_cast<void*>(&BazaTik->Tiket[1]), records, count * sizeof(TTiket));
      replaced = true;
    }
  }
  // A count beyond the capacity cannot be held whole: never complete.
  ok = ok && count == CFG.TkB_Cnt[b];
  CFG.TkB_Ok[b] = ok ? 1 : 0;
  if (replaced) BazaTik->Loaded = ok ? b : TkB_None;
}

bool LoadBaseInPlay(std::uint8_t b) {
  bool ok = false;
  TkBase_LoadFile(b, ok);
  // A missing file stays silent, as the start-up's file check has logged it.
  if (ok || b >= TkB_Bases || !plat::FileExists(File_TkB[b])) return ok;
  const std::size_t count = WholeRecords(static_cast<std::size_t>(plat::FileSize(File_TkB[b])), b);
  if (count != CFG.TkB_Cnt[b]) {  // an unreadable file or a bad number has been logged already
    Log_ErrorBoth(kBadBase);
    Log_ErrorBoth(File_TkB[b] + " : " + std::to_string(count) + " / " + std::to_string(CFG.TkB_Cnt[b]));
  }
  MsgBox_Info(std::string(kBadBase) + "\r\n" + File_TkB[b]);
  return ok;
}

bool EnsureBaseLoaded(std::uint8_t b) {
  if (BazaTik->Loaded == b && b < TkB_Bases) return true;
  return LoadBaseInPlay(b);
}

bool TkBase_Load() {
  LogStepStart("BazaTik. Molim sacekajte");
  bool ok = false;
  TkBase_LoadFile(DG->TkB, ok);
  Log_Info(ok ? "1 " : "0 ");
  LogStepDone("BazaTik");
  return ok;
}
