// A small, fully known playing day for the report tests: two closed rounds with their sales,
// prizes, gifts, jocker and fund additions set by hand, the funds in force and at opening of game
// types 0, 3 and 5, and the report read back as lines.
#pragma once
#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/app_globals.h"
#include "app/config_record.h"
#include "app/file_names.h"
#include "app/folders.h"
#include "day/day_files.h"
#include "day/day_globals.h"
#include "day/day_start.h"
#include "day/fund_additions.h"
#include "platform/file_io.h"
#include "platform/win_path.h"
#include "report/day_report.h"
#include "support/fixture.h"

namespace reporttest {

// Expected lines are written with the box characters in UTF-8; the report holds them in code page 437.
inline std::string Cp437(std::string s) {
  static const std::pair<const char*, char> kBox[] = {{"═", '\xCD'}, {"║", '\xBA'}, {"╔", '\xC9'},
                                                      {"╗", '\xBB'}, {"╚", '\xC8'}, {"╝", '\xBC'}};
  for (const auto& [utf8, cp] : kBox) {
    const std::string from(utf8);
    for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + 1))
      s.replace(at, from.size(), 1, cp);
  }
  return s;
}

inline std::string HH(std::size_t n) { return std::string(n, '\xCD'); }
inline std::string Blanks(std::size_t n) { return std::string(n, ' '); }

// The four lines of a section box around a 26-character title.
inline std::vector<std::string> Box(const std::string& title) {
  return {"", Cp437("╔") + HH(70) + Cp437("╗"), Cp437("║") + Blanks(22) + title + Blanks(22) + Cp437("║"),
          Cp437("╚") + HH(70) + Cp437("╝")};
}

// The folders of the day file and the report, the built-in file names, and game-type codes GA, GB, ...
inline void MakeReportFolders() {
  for (const char* f : {"C:\\ZR\\Bingo\\Arh", "C:\\ZR\\Bingo\\Arh\\Dg", "C:\\ZR\\Bingo\\Arh\\Rep"})
    ASSERT_TRUE(plat::MakeFolder(f));
  AppHalt_FileNames_Make();
  for (int g = 0; g < VI_Cnt; ++g) VI_Names[g].Code = std::string("G") + static_cast<char>('A' + g);
}

inline std::string ReportFileBytes() {
  std::ifstream in(plat::HostPath(File_Report), std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The report's lines; every line, the last one included, must end with CR LF.
inline std::vector<std::string> ReportFileLines() {
  const std::string bytes = ReportFileBytes();
  std::vector<std::string> lines;
  std::size_t from = 0;
  while (from < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", from);
    if (end == std::string::npos) {
      ADD_FAILURE() << "text after the last CR LF: " << bytes.substr(from);
      break;
    }
    const std::string line = bytes.substr(from, end - from);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos) << "bare CR or LF in: " << line;
    lines.push_back(line);
    from = end + 2;
  }
  return lines;
}

class ReportTest : public testsupport::TivarroTest {
 protected:
  void SetUp() override {
    TivarroTest::SetUp();
    MakeInstallFolders();
    MakeReportFolders();
    sDayKey = "261219B0.DG";
    DG_InitHeader();  // the day key and date, with the record's signature and version
    DG->Grad = "BEOGRAD";
    DG->Kolo = 1;
    CFG.TkB_Cnt[1] = 5952;
    CFG.TkB_Cnt[2] = 2000;
    CFG.SPB.Limit_SPB_Fnd_Mn = 1000;
    for (int g = 0; g < VI_Cnt; ++g) {
      TVIParam& t = DG->IgreTek[g];
      t.MxL[Kat_LIN] = 30;
      t.MxL[Kat_BON] = 40;
      t.MxL[Kat_BIN] = 90;
    }
  }

  // Round 1, game type 0, base 1: 100 sold (4 free) at 10, a line at ball 25 and two bingo winners
  // at ball 52; round 2, game type 3, base 2: seller 3 sells 12 (6 free) at 12.5 a board of five,
  // no checked line winner, a bingo at ball 40 with a super bingo premium of 3 x 100, gifts, a
  // jocker of 500. Game type 5 has funds that did not move.
  void TwoRounds() {
    TDG& d = *DG;
    d.Kolo = 3;
    d.SPL[25] = 50;
    d.SPL[90] = 7;
    d.SPB[52] = 20;
    d.SPB[40] = 100;
    d.AutoMxL[0] = TAutoMxL{8, 2, {0, 0}, 1000};
    d.AutoMxL[3] = TAutoMxL{5, 1, {0, 0}, 0};

    TVIParam& a1 = d.IgreArh[1];
    a1.Cen = 10;
    a1.MxL[Kat_LIN] = 30;
    a1.MxL[Kat_LnM] = 90;
    a1.MxL[Kat_BON] = 45;
    a1.MxL[Kat_BIN] = 90;
    a1.Prc[Kat_LIN] = 10;
    a1.Prc[Kat_BON] = 5;
    a1.Prc[Kat_BIN] = 40;
    a1.PrcBon2 = 3;
    a1.Fnd[Kat_LIN] = 500;
    a1.Fnd[Kat_BON] = 2000;
    a1.Fnd[Kat_BIN] = 1800;
    a1.JP5 = 1;
    TKolo& k1 = d.KoloArh[1];
    k1.VI = 0;
    k1.TkB = 1;
    SetKat(k1, {100, 4, 960, 0, 0, 96, 0, 0, 48, 384, 10, 0, 6, 416});
    k1.Ispl[Kat_LIN] = 500;
    k1.Ispl[Kat_BIN] = 1800;
    Seller(k1, 0, 1, 101, 161, 4);
    Seller(k1, 2, 2, 1, 41, 0);
    k1.Dob[Faza_Lin].Chk[1] = 123;
    k1.DobCnt[Faza_Lin].CntChk = 1;
    k1.DobLop[Faza_Lin] = 25;
    k1.Dob[Faza_Bin].Chk[1] = 150;
    k1.Dob[Faza_Bin].Chk[2] = 12;
    k1.DobCnt[Faza_Bin].CntChk = 2;
    k1.DobLop[Faza_Bin] = 52;

    TVIParam& a2 = d.IgreArh[2];
    a2.Cen = 125;
    a2.Deli = 1;
    a2.TkTb = 1;
    a2.MxL[Kat_LIN] = 35;
    a2.MxL[Kat_LN2] = 50;
    a2.MxL[Kat_BON] = 40;
    a2.MxL[Kat_BIN] = 90;
    a2.Prc[Kat_LIN] = 12;
    a2.Prc[Kat_LN2] = 8;
    a2.Prc[Kat_BON] = 6;
    a2.Prc[Kat_BIN] = 40;
    a2.Fnd[Kat_LIN] = 300;
    a2.Fnd[Kat_LN2] = 40;
    a2.Fnd[Kat_BON] = 700;
    a2.Fnd[Kat_BIN] = 1500;
    a2.SUP = 3;
    TKolo& k2 = d.KoloArh[2];
    k2.VI = 3;
    k2.TkB = 2;
    SetKat(k2, {12, 6, 15, 0, 0, 2, 0, 1, 1, 6, 0, 0, 0, 5});
    k2.Ispl[Kat_BIN] = 1200;
    Seller(k2, 3, 5, 200, 212, 6);
    k2.DobLop[Faza_Lin] = 90;
    k2.Dob[Faza_Bin].Chk[1] = 77;
    k2.DobCnt[Faza_Bin].CntChk = 1;
    k2.DobLop[Faza_Bin] = 40;
    d.Pkl[2][Kat_LIN] = 100;
    d.Pkl[2][Kat_BIN] = 50;
    d.Jocker[2] = 500;
    d.JckKolo[2] = 1;

    SetFnd(d.IgreRep[0], 400, 0, 1900, 1500);
    SetFnd(d.IgreTek[0], 96, 0, 2000, 384);
    SetFnd(d.IgreRep[3], 200, 30, 600, 1400);
    SetFnd(d.IgreTek[3], 302, 41, 701, 356);
    SetFnd(d.IgreRep[5], 100, 0, 200, 300);
    SetFnd(d.IgreTek[5], 100, 0, 200, 300);

    // The additions as the last recalculation left them.
    TDodatFnd& f = *DodatFnd;
    f[1][1][0][Kat_LIN] = 404;
    f[1][1][0][Kat_BON] = 1952;
    f[1][1][0][Kat_BIN] = 1416;
    f[1][2][3][Kat_LIN] = 150;
    f[1][2][3][Kat_LN2] = 10;
    f[1][2][3][Kat_BIN] = 80;
    DodatSum = {554, 0, 10, 1952, 1496, 0, 0, 0};
    DodatIgra = {};
    DodatIgra[0] = 3772;
    DodatIgra[3] = 240;
    DodatIgra[14] = 4012;
  }

  // The day saved to its day file, then the F6 command's routine.
  bool SaveAndReport() {
    DG_SaveDay();
    return Rep_LoadDGAndReport();
  }

  std::string ReportHost() const { return Host(File_Report); }

  std::string ReportBytes() const { return ReportFileBytes(); }
  std::vector<std::string> Lines() const { return ReportFileLines(); }

  // The lines of the section that opens with the box titled title, count lines from the box on.
  std::vector<std::string> Section(const std::string& title, std::size_t count) const {
    const std::vector<std::string> lines = Lines();
    const std::string titleLine = Box(title)[2];
    for (std::size_t i = 1; i < lines.size(); ++i) {
      if (lines[i] != titleLine) continue;
      const std::size_t first = i - 2;
      const std::size_t last = std::min(lines.size(), first + count);
      return std::vector<std::string>(lines.begin() + first, lines.begin() + last);
    }
    ADD_FAILURE() << "no section " << title;
    return {};
  }

  static void SetKat(TKolo& k, std::initializer_list<std::int32_t> kat) {
    int j = 0;
    for (std::int32_t v : kat) k.Kat[j++] = v;
  }
  static void Seller(TKolo& k, int s, int ser, int poc, int end, int free) {
    TPROBlok& p = k.ProBlok;
    p.Ser[s] = static_cast<std::uint16_t>(ser);
    p.Poc[s] = static_cast<std::uint16_t>(poc);
    p.End[s] = static_cast<std::uint16_t>(end);
    p.Sold[s] = static_cast<std::uint16_t>(end - poc);
    p.Bes[s] = static_cast<std::uint16_t>(free);
  }
  static void SetFnd(TVIParam& t, std::int32_t lin, std::int32_t ln2, std::int32_t bon, std::int32_t bin) {
    t.Fnd[Kat_LIN] = lin;
    t.Fnd[Kat_LN2] = ln2;
    t.Fnd[Kat_BON] = bon;
    t.Fnd[Kat_BIN] = bin;
  }
};

}  // namespace reporttest
