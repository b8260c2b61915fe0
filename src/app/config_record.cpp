/*
 * Keeps the configuration record: fills in defaults, brings loaded values into range, and reads
 * and writes the record as one raw block. At start-up CFG_Ini reads the file into a local copy and
 * takes it over only after CFG_Check accepts it; otherwise the defaults go into CFG and to the
 * file. The range rules are a table of byte offsets into TCFG.
 */
#include "app/config_record.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "app/file_names.h"
#include "app/logs.h"
#include "platform/file_io.h"

namespace {

// The fixed tag written by the defaults; nothing reads it back.

enum class Norm { ByteMod, IntAbsMod, DoubleAbs };

// A rule covers count neighbouring fields from off, so moving a field in TCFG can make a rule
// change the wrong one. A modulus is one above the largest value kept: 101 leaves 0..100.
struct NormRule {
  std::size_t off;
  std::size_t count;  // consecutive fields of the same kind
  Norm kind;
  std::int64_t mod;
};

#define CFG_AT(f) offsetof(TCFG, f)
// The counts of TkB_Cnt are Words, so their modulus of 100000 never changes a value: no rule.
constexpr NormRule cNormRules[] = {
    {CFG_AT(BUB2), 3, Norm::ByteMod, 2},  // BUB2, BUB2C, BATCH
    {CFG_AT(VII), 1, Norm::ByteMod, 2},
    {CFG_AT(Spare9), 1, Norm::ByteMod, 5},
    {CFG_AT(cJ3), 2, Norm::ByteMod, 2},  // cJ3, EuroCent
    {CFG_AT(ProtoklBlink), 1, Norm::ByteMod, 10},
    {CFG_AT(Spare32), 1, Norm::ByteMod, 2},
    {CFG_AT(JPT_Prc), 15, Norm::ByteMod, 101},
    {CFG_AT(SPL.Lop_A), 2, Norm::ByteMod, 91},
    {CFG_AT(SPL.Limit_SPL_Fnd_Mn), 2, Norm::IntAbsMod, 1000001},
    {CFG_AT(SPB.Lop_A), 2, Norm::ByteMod, 91},
    {CFG_AT(SPB.Limit_SPB_Fnd_Mn), 2, Norm::IntAbsMod, 1000001},
    {CFG_AT(JPT_Kolo), 1, Norm::IntAbsMod, 1000001},
    {CFG_AT(G.Wait_Base), 1, Norm::IntAbsMod, 100000},
    {CFG_AT(G.Wait_Blink), 1, Norm::IntAbsMod, 1000},
    {CFG_AT(Sub_BIN), 3, Norm::DoubleAbs, 0},  // Sub_BIN, Sub_JP, Sub_KLB
    {CFG_AT(JPTd), 2, Norm::IntAbsMod, 1000001},  // JPTd, JPT
};
#undef CFG_AT

// Copies the value out and back with memcpy, since p is only a byte address inside the record.
// Out-of-range values wrap rather than clamp: a percentage of 150 with modulus 101 becomes 49.
template <typename T>
void NormField(std::uint8_t* p, Norm kind, std::int64_t mod) {
  T v;
  std::memcpy(&v, p, sizeof v);
  // Doubles only lose their sign. Their rule has modulus 0, which must not reach the % below.
  if (kind == Norm::DoubleAbs) {
    v = static_cast<T>(std::fabs(static_cast<double>(v)));
  } else {
    // In 64 bits, so the most negative Integer also comes out non-negative.
    std::int64_t w = static_cast<std::int64_t>(v);
    v = static_cast<T>((w < 0 ? -w : w) % mod);
  }
  std::memcpy(p, &v, sizeof v);
}

// The step between fields is the field size: 1 byte, 4 for an Integer, 8 for a double.
void ApplyRule(TCFG& r, const NormRule& rule) {
  auto* base = reinterpret_cast<std::uint8_t*>(&r) + rule.off;
  for (std::size_t i = 0; i < rule.count; ++i) {
    switch (rule.kind) {
      case Norm::ByteMod: NormField<std::uint8_t>(base + i, rule.kind, rule.mod); break;
      case Norm::IntAbsMod: NormField<std::int32_t>(base + 4 * i, rule.kind, rule.mod); break;
      case Norm::DoubleAbs: NormField<double>(base + 8 * i, rule.kind, rule.mod); break;
    }
  }
}

bool CountValid(std::uint16_t n) { return n >= 10 && n <= 10000; }

}  // namespace

std::int32_t CFG_GWaitPall(const TCFG& r) {
  // The multiplication is unsigned because signed overflow would be undefined. The default base of
  // 150 gives 15000000.
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(r.G.Wait_Base) * 100000u);
}

void CFG_Defaults() {
  std::memset(static_cast<void*>(&CFG), 0, sizeof CFG);
  CFG.Tag = cCFG_Tag;
  CFG.VII = 1;
  for (int b = 0; b < 4; ++b) CFG.TkB_Cnt[b] = CFG_TkB_CntDefault[b];
  CFG.SPB.Lop_A = 52;
  CFG.SPB.Lop_B = 57;
  CFG.Spare108 = 1;
  CFG.G.Wait_Base = 150;
  CFG.G.Wait_Blink = 10;
  // Needs Wait_Base, set two lines earlier; before that the product would be 0.
  CFG.G.Wait_Pall = CFG_GWaitPall(CFG);
  CFG.Sub_BIN = 0.2;
  CFG.Sub_JP = 0.4;
  CFG.Sub_KLB = 0.4;
  CFG.Spare192 = 1;
  CFG.Info_Sum = 1;
  CFG.Spare195 = 1;
  CFG.Info_RLM = 1;
  CFG.Info_Sum2 = 1;
  CFG.ShowTablLast = 1;
  CFG.ShowSumSPL = 1;
  CFG.ShowSumSPB = 1;
  CFG.ShowLastJP1 = 1;
}

// Changes r even when it returns false. Wait_Pall is recomputed after the rules, so it follows the
// corrected Wait_Base and not the stored product.
bool CFG_Check(TCFG& r) {
  for (const NormRule& rule : cNormRules) ApplyRule(r, rule);
  r.G.Wait_Pall = CFG_GWaitPall(r);
  return CountValid(r.TkB_Cnt[0]) && CountValid(r.TkB_Cnt[1]);
}

void CFG_Save() {
  if (!plat::ReplaceFile(File_CfgC2, &CFG, sizeof CFG)) LogSaveFailed(File_CfgC2);
}

bool CFG_Read(TCFG& r) {
  std::vector<std::uint8_t> bytes;
  // A longer file passes here and only its first 240 bytes are used; a shorter one leaves r
  // untouched.
  if (!plat::ReadFile(File_CfgC2, bytes) || bytes.size() < sizeof r) return false;
  std::memcpy(static_cast<void*>(&r), bytes.data(), sizeof r);
  return true;
}

void CFG_SaveIfValid() {
  if (CFG_Check(CFG)) CFG_Save();
}

void CFG_Ini() {
  Log_Start("Ucitava se: CFG_Ini...");
  TCFG r{};
  // The size must match exactly, which is stricter than CFG_Read. The tests run left to right, so
  // CFG_Check sees only a record that was really read.
  if (plat::FileSize(File_CfgC2) == static_cast<std::int64_t>(sizeof r) && CFG_Read(r) && CFG_Check(r)) {
    CFG = r;
  } else {
    CFG_Defaults();
    CFG_SaveIfValid();
  }
  Log_Info("Ucitan  je: CFG_Ini");
}
