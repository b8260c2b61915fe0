// The sold-run bookkeeping: the six sellers' ranges of the current round as the sold flags of the
// ticket base, the sale counts and the short list of runs of consecutive sold tickets.
#pragma once
#include <cstdint>

// BazaTik->Prodat[first..last] := value, within the capacity; nothing when last < first.
void Intervl_SetFlags(std::uint16_t first, std::uint16_t last, std::uint8_t value);
// DG->IntOd, IntDo, BrInt from the sold flags of the base in play (none in game type 14).
void Intervl_MakeList();
// The whole update from DG->KoloTek.ProBlok: flags, per-seller and total counts, runs.
void Intervl_Refresh();
