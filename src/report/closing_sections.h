// The closing sections of the day report: the day totals, the tickets by price, the stake parts
// and additions by game type, the fund sections, and the closing lines with the signatures.
#pragma once
#include "report/report_file.h"

// Every closing section in order, the fund sections included.
void RepSum_Write(TRepFile& file);
// The day totals of tickets, stake, payouts, club and premiums, twice.
void RepSum_WriteSum(TRepFile& file);
// Tickets and stakes by price; fills DaySumTkCntB and DaySumTkUplB.
void RepSum_WriteByPrice(TRepFile& file);
// Stake parts, additions and gifts by game type.
void RepSum_WriteFunds(TRepFile& file);
// The club's remainder, the jockers, the takings, place and date, the signature fields.
void RepSum_WriteClosing(TRepFile& file);
