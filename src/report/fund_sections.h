// The three fund sections by game type (bonus, line, bingo): the fund in force against the
// opening fund, split into parts minus payouts, gifts and the rest added by other means, with the
// club's remainder carried from section to section.
#pragma once
#include <cstdint>

#include "report/report_file.h"

// One fund of one game type (or of the day): in force, at opening, parts, payouts, gifts, and what
// was added besides; kd is the club's remainder after these additions.
struct TRepFund {
  std::int32_t tek;   // fund in force
  std::int32_t rep;   // fund at the opening of the day
  std::int32_t deo;   // stake parts (the bonus with the jackpot parts)
  std::int32_t ispl;  // payouts
  std::int32_t pkl;   // gifts
  std::int32_t dod;   // added by other means
  std::int32_t kd;    // remainder after dod
};

// A game type's or the day's chain: from the club's part through the three funds to the remainder.
struct TRepFundChain {
  std::int32_t klb;  // the club's part the chain starts from
  TRepFund bon, lin, bin;
  std::int32_t spl, spb;  // super premiums
  std::int32_t ksl;       // after the line funds and the super line premiums
  std::int32_t ksn;       // after the bingo funds and the super bingo premiums
};

// Game type g, 0..11, from the day sums and the tables in force and at opening.
TRepFundChain GameFundChain(int g);
// The day, from the day sums; its ksn is the club's remainder of the day, SPP.
TRepFundChain DayFundChain();

void RepSum_WriteBonusFunds(TRepFile& file);
void RepSum_WriteLineFunds(TRepFile& file);
void RepSum_WriteBingoFunds(TRepFile& file);
