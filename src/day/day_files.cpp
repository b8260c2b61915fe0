#include "day/day_files.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>

#include "app/app_globals.h"
#include "app/app_type.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "app/logs.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/fund_additions.h"
#include "day/game_names.h"
#include "draw/ticket_base.h"
#include "platform/file_io.h"
#include "platform/text_case.h"

namespace {

constexpr char cDG_Ext[] = ".DG";
constexpr char cBalls_Ext[] = ".TXT";
constexpr char cFold_A[] = "A:\\";
constexpr char cBuiltInCityLetter = 'G';  // of the built-in city "Gorvica"
constexpr int cBalls_PerLine = 10;

std::string DayKey8() { return sDayKey.substr(0, 8); }

// "??????" + letter + "*.DG": six characters, the city letter, anything, ".DG"; hidden names
// (a leading point) are not day files.
bool DayFileNameMatches(const std::string& name, char letter) {
  return name.size() >= 7 + std::strlen(cDG_Ext) && name[0] != '.' && plat::UpCase(name[6]) == plat::UpCase(letter) &&
         plat::EndsWithText(name, cDG_Ext);
}

// A character that can stand in a file name on the hall PC: no control character and none of the
// characters Windows keeps for paths and patterns.
bool FileNameChar(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 32 && u != 127 && std::strchr("<>:\"/\\|?*", c) == nullptr;
}

// The ball-order text: where its last block begins (its line of asterisks), npos when it has none.
std::size_t LastBlockAt(const std::string& text) {
  const std::string stars = std::string(39, '*') + cLog_LineEnd;
  const std::size_t at = text.rfind(stars);
  return at == std::string::npos || at == 0 || text[at - 1] == '\n' ? at : std::string::npos;
}

// A block's first two lines: the asterisks and the round.
std::string BlockHead(const std::string& block) {
  const std::size_t first = block.find('\n');
  const std::size_t second = first == std::string::npos ? first : block.find('\n', first + 1);
  return second == std::string::npos ? block : block.substr(0, second + 1);
}

}  // namespace

std::string DayFilePath() { return Files_Join(cFold_Dg, DayKey8() + cDG_Ext); }
std::string RoundCopyPath() {
  // Characters 3..8 of the day key; a program that never set one still names its round copies.
  const std::string part = sDayKey.size() > 2 ? sDayKey.substr(2, 6) : std::string();
  return Files_Join(cFold_DMG, part + ByteHL_Str2Z(DG->Kolo - 1) + cDG_Ext);
}
std::string NetworkCopyPath() { return Files_Join(Fold_Net, DayKey8() + cDG_Ext); }
std::string DriveACopyPath() { return Files_Join(cFold_A, DayKey8() + cDG_Ext); }
std::string BallOrderFilePath() { return Files_Join(cFold_Bub, DayKey8() + cBalls_Ext); }

bool DayRecordPlausible(const TDG& d) {
  const auto roundOk = [](const TKolo& k) {
    if (k.VI >= VI_Cnt || k.TkB >= TkB_Bases) return false;
    for (const TKoloDobCnt& c : k.DobCnt)
      if (c.CntAuto > decltype(TKoloDob::Auto)::kHi || c.CntChk > decltype(TKoloDob::Chk)::kHi) return false;
    return true;
  };
  return std::memcmp(d.Sig, TDG_Sig, sizeof d.Sig) == 0 && d.Ver == TDG_Ver && d.Kolo <= Kolo_Max &&
         d.BrLop <= d.Red.kHi && d.BrBrisanih <= d.Brisane.kHi && d.BrInt <= d.IntOd.kHi && roundOk(d.KoloTek) &&
         roundOk(d.KoloLast);
}

bool DG_Read(const std::string& path) {
  std::vector<std::uint8_t> image;
  const auto read = std::make_unique<TDG>();
  const bool whole = plat::ReadFile(path, image) && image.size() >= TDG_Size;
  if (whole) std::memcpy(static_cast<void*>(read.get()), image.data(), TDG_Size);
  // A file of the right size that cannot be a day (all zeros, garbage) is damaged like one that
  // cannot be read: taking it would show an empty day or index the tables with its bytes.
  if (!whole || !DayRecordPlausible(*read)) {
    LogReadFailed(path);
    return false;
  }
  *DG = *read;
  return true;
}

bool DG_Write(const std::string& path) {
  if (plat::ReplaceFile(path, DG, TDG_Size)) return true;
  LogSaveFailed(path);
  return false;
}

bool DG_WriteOk(const std::string& path) { return plat::ReplaceFile(path, DG, TDG_Size); }

bool DG_SaveDay() {
  const std::string path = DayFilePath();
  const bool ok = DG_Write(path);
  DaySave_FailedPath = ok ? std::string() : path;
  return ok;
}

bool DG_LoadDay() { return DG_Read(DayFilePath()); }

bool ReloadDayForReport() {
  if (!DaySave_FailedPath.empty() && !DG_SaveDay()) return true;
  return DG_LoadDay();
}
void DG_SaveKolo() { DG_WriteOk(RoundCopyPath()); }
void DG_SaveNet() { DG_WriteOk(NetworkCopyPath()); }

void DG_SaveA() {
  const std::string path = DriveACopyPath();
  if (!DG_WriteOk(path)) LogSaveFailed(path);
}

std::string BallOrderText() {
  std::string t = std::string(39, '*') + cLog_LineEnd;
  t += "KOLO                       : " + std::to_string(DG->Kolo) + cLog_LineEnd;
  t += "Broj izvucenih loptica     : " + std::to_string(DG->BrLop) + cLog_LineEnd;
  t += std::string("Redosled izvucenih loptica : ") + cLog_LineEnd;
  const int lineBall = DG->KoloTek.DobLop[Faza_Lin];
  for (int i = 1; i <= DG->BrLop && i <= DG->Red.kHi; ++i) {
    // Four places per ball: the number in two, and the line mark "L" in the last place.
    t += i == lineBall ? ByteHL_Str3(DG->Red[i]) + "L" : ByteHL_Str4(DG->Red[i]);
    if (i % cBalls_PerLine == 0) t += cLog_LineEnd;
  }
  t += cLog_LineEnd;
  return t;
}

void DG_WriteBalls(const std::string& path) {
  // The file is replaced whole with the block added: a kill leaves it with or without the block,
  // never with part of one. A link at the name holds none of the day's blocks. A file that already
  // ends in a block of this round (its end cut short by a kill) keeps one block of the round.
  std::string text;
  if (!plat::IsLink(path) && plat::FileExists(path) && !plat::ReadText(path, text)) {
    LogSaveFailed(path);
    return;
  }
  const std::string block = BallOrderText();
  const std::size_t last = LastBlockAt(text);
  if (last != std::string::npos && BlockHead(text.substr(last)) == BlockHead(block)) {
    if (text.compare(last, std::string::npos, block) == 0) return;  // written before the kill
    text.erase(last);
  }
  text += block;
  if (!plat::ReplaceFile(path, text.data(), text.size())) LogSaveFailed(path);
}

void DG_SaveBallsTxt() { DG_WriteBalls(BallOrderFilePath()); }

void DGSave_All() {
  if (AppType_Get() != AppType_BINGO) return;
  DG_SaveDay();
  DG_SaveKolo();
  VI_Save();
  DG_SaveNet();
}

char DayKeyCityLetter() {
  const std::string grad = DG->Grad.str();
  return grad.empty() || !FileNameChar(grad[0]) ? cBuiltInCityLetter : grad[0];
}

std::vector<std::string> ListCityDayFiles(const std::string& folder) {
  Folders_Force(folder, false);
  const char letter = DayKeyCityLetter();
  std::vector<std::string> names;
  for (const plat::DirEntry& e : plat::ListFolder(folder)) {
    // An empty file holds no day: taking it would start the day afresh under its name.
    if (e.isFile && e.size > 0 && e.size % static_cast<std::int64_t>(TDG_Size) == 0 &&
        DayFileNameMatches(e.name, letter)) {
      names.push_back(e.name);
    }
  }
  std::sort(names.begin(), names.end(), std::greater<>());  // character codes: latest date, highest shift
  return names;
}

std::string uDGFind_Last(const std::string& folder) {
  const std::vector<std::string> names = ListCityDayFiles(folder);
  return names.empty() ? std::string() : names.front();
}

void uDGFind_First() {
  bool taken = false;
  // A day file that cannot be read is passed over for the next newest.
  for (const std::string& name : ListCityDayFiles(cFold_Dg)) {
    if (name.size() < 5 || name < "1001") break;  // the rest sort lower still
    sDayKey = name;
    if (DG_LoadDay()) {
      taken = true;
      break;
    }
  }
  if (taken) {
    DG->DanKljuc = sDayKey.substr(0, 12);
    DG->sDatum = sDayKey.substr(0, 6);
  } else {
    DG_FirstStart();
  }
  Dodat_Compute();
}
