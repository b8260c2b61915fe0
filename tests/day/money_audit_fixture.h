// A day record set up for checking the money of a round against figures worked out on paper: the
// playing day of the money tests with a price of 1 unit a ticket, so the stake is the number of
// tickets paid.
#pragma once
#include <vector>

#include "day/money_fixture.h"

namespace moneyaudit {

// The five amounts of a TPKL, Fnd or Ispl row (LIN, LnM, LN2, BON, BIN) as a list to compare.
template <typename Row>
std::vector<int> Five(const Row& r) {
  return {r[Kat_LIN], r[Kat_LnM], r[Kat_LN2], r[Kat_BON], r[Kat_BIN]};
}

class MoneyAudit : public moneytest::MoneyTest {
 protected:
  static constexpr int g = 0;  // the game type played unless a test says otherwise

  void SetUp() override {
    MoneyTest::SetUp();
    for (int v = 0; v < VI_Cnt; ++v) DG->IgreDan[v].Cen = 1;  // the stake is the number of tickets paid
    Publish();
  }

  TVIParam& Tek(int v = g) { return DG->IgreTek[v]; }
  TVIParam& Bak(int v = g) { return DG->IgreBak[v]; }
  TKolo& K() { return DG->KoloTek; }

  // The stake-split tests: the counts the sold-run bookkeeping leaves, then the whole computation.
  void Tickets(int sold, int free = 0) {
    K().Kat[Kat_PRO] = sold;
    K().Kat[Kat_BES] = free;
    Kolo_Obracun();
  }

  // The day record and the configuration together, byte for byte.
  static std::vector<unsigned char> State() {
    std::vector<unsigned char> v = Image();
    const auto* c = reinterpret_cast<const unsigned char*>(&CFG);
    v.insert(v.end(), c, c + sizeof(TCFG));
    return v;
  }
};

}  // namespace moneyaudit
