/*
 * Fills two tables from text files and writes them back: the game-type names, and the default
 * rules with their funds. Names come from a built-in set that a readable names file replaces, and
 * are written out as a copy with shortened names. Rules are cleared first, then read line by line
 * into IgreTek, JPInk and AutoMxL, with built-in rules standing in when the file cannot be opened,
 * is empty or is damaged. In both files the order of the lines decides the game type, and the
 * writer's column layout has to suit its reader.
 */
#include "day/game_names.h"

#include <cstring>
#include <sstream>
#include <vector>

#include "app/config_record.h"
#include "app/file_names.h"
#include "app/logs.h"
#include "app/number_text.h"
#include "day/day_globals.h"
#include "link/protocol_file.h"
#include "platform/file_io.h"

namespace {

struct TVIBuiltIn {
  const char* code;
  const char* shortName;
  const char* name;
  // VI_FindSlot looks for 1 when k is 0 and higher for larger k, so a game type with order 0 is
  // not found by them.
  std::uint8_t order;
};

// The two built-in name sets, chosen by CFG.VII.
constexpr TVIBuiltIn cVI_Set[2][VI_Cnt] = {
    {{"J7", "JCK7", "J.POT ~7~", 0},
     {"F2", "FIX2", "FI~X~NA 2", 0},
     {"F1", "FIX1", "~F~IXNA 1", 0},
     {"J6", "JCK6", "J.POT ~6~", 0},
     {"J5", "JCK5", "J.POT ~5~", 0},
     {"J4", "JCK4", "J.POT ~4~", 0},
     {"J3", "JCK3", "J.POT ~3~", 6},
     {"J2", "JCK2", "J.POT ~2~", 5},
     {"J1", "JCK1", "J.POT ~1~", 4},
     {"SJ", "SUPJP", "~S~UPER J.POT", 3},
     {"AJ", "AKMJP", "~A~KUM J.POT", 2},
     {"EP", "EXTJP", "~E~XTRA J.POT", 1},
     {"SL", "SL", "SL", 0},
     {"RZ", "RZ", "RZ", 0},
     {"PR", "PRAZN", "PRAZNO", 0}},
    {{"FX", "FIXNA", "~F~IXNA", 0},
     {"OB", "OBICN", "~O~BICNA", 0},
     {"KR", "KRT", "~K~ARTICE", 3},
     {"IG", "ZAIGR", "ZA ~I~GRACE", 5},
     {"NG", "NAGRD", "~N~AGRADNA IGRA", 10},
     {"DN", "DNBON", "~D~NEVNI BONUS", 7},
     {"BO", "BONUS", "~B~ONUS", 8},
     {"MG", "MEGA", "ME~G~A", 9},
     {"MJ", "MJSTR", "~M~AJSTORICA", 4},
     {"DB", "SUPER", "~S~UPER BINGO", 2},
     {"J2", "JPOT2", "JACK POT ~2~", 1},
     {"J1", "JPOT1", "~J~ACK POT 1", 6},
     {"SL", "SL", "SL", 0},
     {"RZ", "RZ", "RZ", 0},
     {"PR", "PRAZN", "PRAZNO", 0}},
};

// Game types 0..13 are in both files; 14 is not.
constexpr int cVI_FileLines = 14;
constexpr char cRezDefW[] = "RezDefW.txt";

// Right-aligned in width; a longer text is kept whole, as a text file's field width does.
std::string RightAlign(const std::string& v, std::size_t width) {
  return v.size() >= width ? v : std::string(width - v.size(), ' ') + v;
}
std::string RightAlign(std::int32_t v, std::size_t width) { return RightAlign(std::to_string(v), width); }

std::string TrimLeft(const std::string& v) {
  std::size_t at = v.find_first_not_of(' ');
  return at == std::string::npos ? std::string() : v.substr(at);
}

// The lines of a text file, without their CR LF (or LF) ends.
std::vector<std::string> TextLines(const std::string& text) {
  // A line end after the last line adds no empty line, but empty lines in between are kept and
  // count as lines.
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

bool ValidGame(int g) { return g >= 0 && g < VI_Cnt; }

// One names-file line read field by field at the writer's fixed positions: 2 characters (the
// line number), a whole number, skip 1, 2 characters, skip 1, 5 characters, skip 1, the rest
// (at most 20). Characters past the end of the line read as nothing.
bool ReadGameNameLine(const std::string& line, TVIName& n) {
  // The line number in the first two characters is not read; the caller goes by the line's place
  // in the file.
  std::size_t pos = 2;
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  std::size_t numEnd = pos;
  if (numEnd < line.size() && (line[numEnd] == '+' || line[numEnd] == '-')) ++numEnd;
  std::size_t digits = numEnd;
  while (numEnd < line.size() && line[numEnd] >= '0' && line[numEnd] <= '9') ++numEnd;
  if (numEnd == digits) return false;
  std::int32_t order = 0;
  if (!TryStrToInt(std::string_view(line).substr(pos, numEnd - pos), order)) return false;
  auto take = [&line](std::size_t at, std::size_t count) {
    return at < line.size() ? line.substr(at, count) : std::string();
  };
  // Nothing is stored before the number is accepted, so a rejected line leaves n as it was. In the
  // line " 1  0 J7  JCK7" the number ends at position 5, the code is taken from 6 and the short
  // name from 9.
  n.Order = static_cast<std::uint8_t>(order);
  n.Code = take(numEnd + 1, 2);
  n.Short = TrimLeft(take(numEnd + 4, 5));
  n.Name = TrimLeft(take(numEnd + 10, 20));
  return true;
}

// The 27 fields of one defaults line, in file order.
struct TRezDefLine {
  std::int32_t f[27];
};
// Each width must be larger than the longest value it holds: ParseRulesLine splits at blanks, so
// two numbers that touch would be read as one.
constexpr std::size_t cRezDefWidth[27] = {5, 3, 3, 3, 3, 8, 8, 8, 8, 8, 4, 4, 4, 4, 4, 4, 4, 4, 4,
                                          3, 3, 3, 3, 3, 3, 3, 8};

// Fills the fields in the order in which RulesLineToTable takes them; a field added to one must
// also go into the other, the widths and the count of 27.
TRezDefLine RulesLineFromTable(int g) {
  const TVIParam& t = DG->IgreTek[g];
  TRezDefLine l{};
  int i = 0;
  l.f[i++] = t.Cen;
  l.f[i++] = t.SUP;
  l.f[i++] = t.JP;
  l.f[i++] = t.JP5;
  // Category codes 5..8 stand in the file as 0..3, so 7 is written as 2.
  l.f[i++] = DG->JPInk[g] - 5;
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) l.f[i++] = t.Fnd[k];
  for (int k = Kat_LIN; k <= Kat_pJ3; ++k) l.f[i++] = t.Prc[k];
  l.f[i++] = t.PrcBon2;
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) l.f[i++] = t.MxL[k];
  l.f[i++] = DG->AutoMxL[g].nZa - 5;
  l.f[i++] = DG->AutoMxL[g].nPlus1;
  l.f[i++] = DG->AutoMxL[g].nNa;
  return l;
}

// Byte fields take the number as a byte; the two category codes end in 5..8.
void RulesLineToTable(const TRezDefLine& l, int g) {
  TVIParam& t = DG->IgreTek[g];
  auto byte = [](std::int32_t v) { return static_cast<std::uint8_t>(v); };
  // Values outside 0..3 are pulled in before the 5 is added: -2 is stored as 5 and 9 as 8.
  auto code = [](std::int32_t v) { return static_cast<std::uint8_t>((v < 0 ? 0 : v > 3 ? 3 : v) + 5); };
  int i = 0;
  t.Cen = l.f[i++];
  t.SUP = byte(l.f[i++]);
  t.JP = byte(l.f[i++]);
  t.JP5 = byte(l.f[i++]);
  DG->JPInk[g] = code(l.f[i++]);
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) t.Fnd[k] = l.f[i++];
  for (int k = Kat_LIN; k <= Kat_pJ3; ++k) t.Prc[k] = byte(l.f[i++]);
  t.PrcBon2 = byte(l.f[i++]);
  for (int k = Kat_LIN; k <= Kat_BIN; ++k) t.MxL[k] = byte(l.f[i++]);
  DG->AutoMxL[g].nZa = code(l.f[i++]);
  DG->AutoMxL[g].nPlus1 = byte(l.f[i++]);
  DG->AutoMxL[g].nNa = l.f[i++];
}

// Whole numbers separated by blanks; false when fewer than 27 stand on the line.
bool ParseRulesLine(const std::string& line, TRezDefLine& l) {
  std::istringstream in(line);
  std::string word;
  for (std::int32_t& v : l.f) {
    // Words after the 27th are ignored; on false, l is only partly filled and must not be used.
    if (!(in >> word) || !TryStrToInt(word, v)) return false;
  }
  return true;
}

bool BlankLine(const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; }

}  // namespace

void VI_Defaults() {
  const int set = CFG.VII == 0 ? 0 : 1;
  for (int g = 0; g < VI_Cnt; ++g) {
    const TVIBuiltIn& b = cVI_Set[set][g];
    VI_Names[g] = TVIName{b.order, b.code, b.shortName, b.name};
  }
}

bool VI_ReadFile() {
  std::string text;
  if (!plat::ReadText(File_cVIw, text)) return false;
  const std::vector<std::string> lines = TextLines(text);
  // Lines past the 14th are ignored, and game type 14 keeps the name it had.
  if (lines.size() < static_cast<std::size_t>(cVI_FileLines)) return false;
  for (int g = 0; g < cVI_FileLines; ++g) {
    if (!ReadGameNameLine(lines[g], VI_Names[g])) return false;
  }
  return true;
}

void VI_Ini() {
  // A failed read may already have replaced the first rows, so all of them are set again.
  if (plat::FileExists(File_cVIw) && !VI_ReadFile()) VI_Defaults();
}

bool VI_WriteFile(const std::string& path) {
  std::string text;
  for (int g = 0; g < cVI_FileLines; ++g) {
    const TVIName& n = VI_Names[g];
    // The name is cut to 10 characters with its ~ marks counted, so ~D~NEVNI BONUS is written as
    // ~D~NEVNI B. The widths leave the blanks that ReadGameNameLine skips.
    text += RightAlign(g + 1, 2) + RightAlign(n.Order, 3) + RightAlign(n.Code, 3) + RightAlign(n.Short, 6) +
            RightAlign(n.Name.substr(0, 10), 20) + cLog_LineEnd;
  }
  if (plat::ReplaceFile(path, text.data(), text.size())) return true;
  LogSaveFailed(path);
  return false;
}

void VI_Save() { VI_WriteFile(File_NetCVI); }

std::string VI_Code(int g) { return ValidGame(g) ? VI_Names[g].Code : std::string(); }
std::string VI_Short(int g) { return ValidGame(g) ? VI_Names[g].Short : std::string(); }
std::string VI_Name10(int g) { return ValidGame(g) ? VI_Names[g].Name.substr(0, 10) : std::string(); }
std::string VI_Name(int g) { return ValidGame(g) ? VI_Names[g].Name : std::string(); }

std::uint8_t VI_FindSlot(int k) {
  if (Protokl_Get() == 6 && k >= 0 && k <= 2) return VI_J1;
  // The highest game type wins when two share an order. In the first built-in set k = 3 looks for
  // order 4 and gives 8.
  for (int g = VI_J1; g >= 1; --g) {
    if (VI_Names[g].Order == k + 1) return static_cast<std::uint8_t>(g);
  }
  return 0;
}

void RezDef_Ini() {
  for (auto* table : {&DG->IgreDan, &DG->IgreTek, &DG->IgreBak, &DG->IgreRep}) {
    std::memset(static_cast<void*>(table), 0, sizeof(*table));
  }
  std::string text;
  if (!plat::ReadText(File_RezDefW, text)) {
    RezDef_Defaults();
    return;
  }
  // Only the rows the file holds are filled: after 14 good lines, row 14 of IgreTek keeps the
  // zeros set above.
  const int rows = ReadRulesRows(text);
  if (rows == 0) {
    RezDef_Defaults();  // an empty file would leave every game type without price or maximum balls
  } else if (rows < 0) {
    // The hall's own file is kept: the rows from its damaged line on take the built-in rules.
    LogReadFailed(File_RezDefW);
    // With rows at -3, game types 0 and 1 stay as read and the built-in rules start at 2.
    for (int g = -rows - 1; g < VI_Cnt; ++g) BuiltinRules(g);
  }
}

int ReadRulesRows(const std::string& text) {
  Log_Info(std::string("Ucitava se datoteka ") + cRezDefW);
  int g = 0;
  for (const std::string& line : TextLines(text)) {
    if (g >= VI_Cnt) break;  // the table has 15 rows, whatever the file holds
    // A blank line uses up no row, so the next filled line still belongs to game type g.
    if (BlankLine(line)) continue;
    TRezDefLine l;
    // The 1 added to g keeps damage in row 0 (-1) apart from a file without rows (0).
    if (!ParseRulesLine(line, l)) return -(g + 1);
    RulesLineToTable(l, g++);
  }
  return g;
}

bool RezDef_Read(const std::string& text) { return ReadRulesRows(text) > 0; }

void BuiltinRules(int g) {
  TVIParam t{};
  t.Cen = (g == 0 || g == VI_SL || g == VI_RZ) ? 0 : 10;
  t.JP5 = 1;
  t.Prc[Kat_LIN] = g == 0 ? 0 : 10;
  t.Prc[Kat_BIN] = 50;
  t.MxL[Kat_LIN] = 90;
  t.MxL[Kat_LnM] = 90;
  t.MxL[Kat_LN2] = 90;
  t.MxL[Kat_BON] = g == VI_J3 ? 45 : 40;  // 45: the J3 starting maximum ball
  t.MxL[Kat_BIN] = 90;
  if (g == VI_SL) {
    t.MxL[Kat_LIN] = 13;
    t.MxL[Kat_LnM] = 13;
    t.MxL[Kat_BON] = 13;
  }
  DG->IgreTek[g] = t;
  // Both category codes need a value in 5..8, because the file holds them less 5.
  DG->JPInk[g] = Kat_BON;
  DG->AutoMxL[g] = TAutoMxL{};
  DG->AutoMxL[g].nZa = Kat_BON;
}

void RezDef_Defaults() {
  Log_Info(std::string("Nije pronadjen ") + cRezDefW + ", pa je pocetni rezim svih fondova isti");
  Log_Info("Press Any Key To Continue...");
  // All 15 game types get rules in memory, while the file written next holds the first 14.
  for (int g = 0; g < VI_Cnt; ++g) BuiltinRules(g);
  RezDef_Write();
}

void RezDef_Write() {
  std::string text;
  for (int g = 0; g < cVI_FileLines; ++g) {
    const TRezDefLine l = RulesLineFromTable(g);
    for (int i = 0; i < 27; ++i) text += RightAlign(l.f[i], cRezDefWidth[i]);
    text += cLog_LineEnd;
  }
  if (!plat::ReplaceFile(File_RezDefW, text.data(), text.size())) LogSaveFailed(File_RezDefW);
}
