// The day record as a byte image: fields addressed by the system's own index ranges land at the
// file offsets, and the reset leaves a zero block behind DG.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "day/day_globals.h"
#include "support/fixture.h"

namespace {

// Pins the memory layout of the day record, so that an image copied to or from a file keeps its
// meaning. The fixture views the block behind DG as raw bytes, rereading the pointer at each call,
// so offsets stay right after a new allocation. One group of tests covers the block's lifetime,
// one compares field addresses with fixed offsets, and one writes values and inspects the bytes.
// The category codes are checked apart, without the fixture.
class DayRecordTest : public testsupport::TivarroTest {
 protected:
  const std::uint8_t* Bytes() const { return reinterpret_cast<const std::uint8_t*>(DG); }
  // Byte offset of a field's storage within the record.
  std::ptrdiff_t At(const void* p) const { return static_cast<const std::uint8_t*>(p) - Bytes(); }
};

TEST_F(DayRecordTest, ResetLeavesAZeroRecord) {
  ASSERT_NE(DG, nullptr);
  TDG* before = DG;
  // A non-zero pattern goes in first, so the zeros found later must come from the reset.
  std::memset(static_cast<void*>(DG), 0xAB, sizeof(TDG));
  testsupport::ResetAllGlobals();
  EXPECT_EQ(DG, before);  // allocated once, kept for the run
  // ASSERT stops at the first non-zero byte instead of reporting every one.
  for (std::size_t i = 0; i < sizeof(TDG); ++i) ASSERT_EQ(Bytes()[i], 0) << "byte " << i;
}

TEST_F(DayRecordTest, FreeClearsAndAllocGivesANewBlock) {
  DG_Free();
  EXPECT_EQ(DG, nullptr);
  DG_Alloc();
  ASSERT_NE(DG, nullptr);
  TDG* first = DG;
  // With a block already in place the second call must keep it, or pointers into the record would
  // dangle.
  DG_Alloc();
  EXPECT_EQ(DG, first);
}

// Indexed fields at the offsets of the day file (first, last, and entries inside sub-records).
TEST_F(DayRecordTest, IndexedFieldsLandAtTheirFileOffsets) {
  struct Case {
    const char* what;
    const void* field;
    std::ptrdiff_t offset;
  };
  // Offsets are spelled out as base plus index times entry size. Arrays whose first index is not 0
  // subtract it: Red[91] lies at 106 + 90 = 196, and Dob[8] is entry 3 because Dob starts at phase
  // 5.
  const Case cases[] = {
      {"Prodavci[5]", &DG->Prodavci[5], 68 + 5 * 6},
      {"Red[1]", &DG->Red[1], 106},
      {"Red[91]", &DG->Red[91], 196},
      {"Brisane[1]", &DG->Brisane[1], 197},
      {"IntOd[1]", &DG->IntOd[1], 288},
      {"IntDoLast[7]", &DG->IntDoLast[7], 342},
      {"PROTkB[3].Bes[5]", &DG->PROTkB[3].Bes[5], 344 + 3 * 60 + 48 + 10},
      {"Izv[91]", &DG->Izv[91], 675},
      {"AutoMxL[14].nNa", &DG->AutoMxL[14].nNa, 784 + 14 * 8 + 4},
      {"SPB[91]", &DG->SPB[91], 1272 + 91 * 4},
      {"KoloTek.Ispl[5]", &DG->KoloTek.Ispl[Kat_LIN], 1876 + 60},
      {"KoloTek.Ispl[9]", &DG->KoloTek.Ispl[Kat_BIN], 1876 + 76},
      {"KoloTek.Dob[8].Chk[5]", &DG->KoloTek.Dob[Faza_Bin].Chk[5], 1876 + 140 + 3 * 20 + 10 + 8},
      {"KoloTek.DobCnt[7].CntChk", &DG->KoloTek.DobCnt[Faza_Ln2].CntChk, 1876 + 220 + 2 * 2 + 1},
      {"KoloTek.DobLop[6]", &DG->KoloTek.DobLop[6], 1876 + 229},
      {"BinGift[0]", &DG->BinGift[0], 2112},
      {"BinGift[150]", &DG->BinGift[150], 2112 + 150 * 4},
      {"Dodato[150][9]", &DG->Dodato[150][Kat_BIN], 3320 + 150 * 20 + 16},
      {"Pkl[1][5]", &DG->Pkl[1][Kat_LIN], 6340 + 20},
      {"IgreArh[150].JP5", &DG->IgreArh[150].JP5, 9360 + 150 * 80 + 72},
      {"IgreTek[9].Fnd[8]", &DG->IgreTek[VI_J3].Fnd[Kat_BON], 22640 + 9 * 80 + 20 + 12},
      {"IgreTek[12].Fnd[5]", &DG->IgreTek[VI_SL].Fnd[5], 22640 + 12 * 80 + 20},
      {"IgreRep[14].Prc[12]", &DG->IgreRep[14].Prc[Kat_pJ3], 25040 + 14 * 80 + 13},
      {"KoloArh[150].VI2", &DG->KoloArh[150].VI2, 26240 + 150 * 236 + 232},
      {"Ostatak[150]", &DG->Ostatak[150], 61880 + 150 * 8},
      {"Jocker[150]", &DG->Jocker[150], 63088 + 150 * 4},
      {"JckKolo[150]", &DG->JckKolo[150], 63842},
      {"JckLop[2]", &DG->JckLop[Jck_91], 63846},
      {"JckFnd[1]", &DG->JckFnd[Jck_REZERVNI], 63852},
      {"JckPoz[2]", &DG->JckPoz[Jck_91], 63868},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.field), c.offset) << c.what;
}

// Little-endian fields and short strings as they stand in the file.
TEST_F(DayRecordTest, FieldsEncodeAsInTheDayFile) {
  std::memcpy(DG->Sig, "DG12", 4);
  DG->Ver = 256;
  // In two's complement the low byte of -17 is 256 - 17 = 239, the 0xEF expected at offset 11.
  DG->Kug = -17;
  DG->CntBin = 0x1234;
  // Stored as a length byte, 11 at offset 52, then the characters from 53; the eighth, at 60, is
  // the shift.
  DG->DanKljuc = "261219B0.DG";
  DG->BrDana = -2;
  const std::uint8_t* b = Bytes();
  // Version 256 is the byte pair 00 01; the explicit length of 6 carries the comparison past the
  // zero.
  EXPECT_EQ(std::memcmp(b, "DG12\x00\x01", 6), 0);
  EXPECT_EQ(b[11], 0xEF);
  EXPECT_EQ(b[34], 0x34);
  EXPECT_EQ(b[35], 0x12);
  EXPECT_EQ(b[52], 11);
  EXPECT_EQ(b[60], '0');  // the shift character
  EXPECT_EQ(std::memcmp(b + 53, "261219B0.DG", 11), 0);
  EXPECT_EQ(std::memcmp(b + 81248, "\xFE\xFF\xFF\xFF", 4), 0);
}

TEST(KatKodTest, CodesInCategoryOrder) {
  EXPECT_EQ(KatKod[Kat_PRO], "PRO");
  EXPECT_EQ(KatKod[Kat_LnM], "LnM");
  EXPECT_EQ(KatKod[Kat_BON], "BON");
  EXPECT_EQ(KatKod[Kat_KLB], "KLB");
  EXPECT_EQ(KatKod[Kat_IBO], "IBO");
  for (std::string_view k : KatKod) EXPECT_EQ(k.size(), 3u);
}

}  // namespace
