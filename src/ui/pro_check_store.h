// The sales of the round without widgets: the sellers' row texts from and into the current round's
// sales block, the row command of the ball field, the running sums and the check of the runs
// against the ticket base in play.
#pragma once
#include <array>
#include <cstdint>
#include <string>

inline constexpr int PRO_Sellers = 6;
// Free tickets per strip entered in "Bespl".
inline constexpr std::int32_t PRO_TkPoTraci = 6;

// The dialog's working texts: seller s is dialog row s + 1.
struct TPROTexts {
  std::array<std::string, PRO_Sellers> Ser;  // series
  std::array<std::string, PRO_Sellers> Poc;  // "OD:", first ticket (or board) sold
  std::array<std::string, PRO_Sellers> End;  // "DO:", next unsold ticket (or board)
  std::array<std::string, PRO_Sellers> Bes;  // "Bespl", free strips
  std::int32_t Cena = 0;                     // PRO_Cena: the price the running sums use
};

// The row a ball-field command selects: "*d" or "+d" picks row d mod 7 (0: none); "*" leaves
// only that row editable.
struct TPRORowCmd {
  int Row = 0;
  bool Only = false;
};
TPRORowCmd RowCommandOf(const std::string& cmd);

// Tickets of the base in play (N), tickets per board (K), and whether "OD:" / "DO:" take boards.
std::int32_t BaseTicketCount();
std::uint8_t SalesTicketsPerBoard();
bool SalesInBoards();
// Price of the current game type, IgreTek[KoloTek.VI].Cen.
std::int32_t SalesPrice();

// Before the first ball: each seller continues where the last round, or the new base, stopped.
void PRO_LoadDefaults();
// The current round's sales block as row texts (defaults first while no ball is drawn; with
// board entry seller 1's empty start becomes boards 1 to 100). Cena is left as it is.
void PRO_RecordToBuffers(TPROTexts& t);

// The running sums on the texts as typed; index 0..5 the sellers, 6 the total.
struct TPROSums {
  std::array<std::int32_t, PRO_Sellers + 1> Prodato{};
  std::array<std::int32_t, PRO_Sellers + 1> Uplata{};
  std::int32_t Zbir = 0;  // free strips
};
TPROSums SalesSums(const TPROTexts& t);

// Checks every row and the total; when all are accepted stores them into KoloTek.ProBlok and the
// round's PRO and BES totals and answers true. Otherwise the first refusal is shown in one box and
// nothing is stored.
bool PRO_CheckAndStore(const TPROTexts& t);
// "&DA": the check, its result in NextF3 before the first ball, and on success the sold runs
// rebuilt and the round recomputed. True when the dialog closes.
bool AcceptSales(const TPROTexts& t);
