// The round bookkeeping of the day record: opening, stepping and closing the current round, the
// sellers' ranges carried from round to round, the archives and the funds after the payouts.
#pragma once

// The current round's sales block: zeros, then series, first and next ticket 1 for every seller.
void Kolo_InitPRO();
// As Kolo_InitPRO, and the same for the last round's block and the block of every ticket base.
void Kolo_InitPROSve();
// Clears the current round record and its draw data.
void Kolo_Clear();
// Opens a fresh current round from the last one: its game type, its sellers' next tickets, the
// rules and funds of the backup.
void Kolo_Novo();
// IgreTek := IgreBak for the game types 0..11 other than the current one.
void Kolo_VratiIgre();
// Steps to the next round number when due, restores the other game types, recomputes the money.
void Kolo_Sledece();
// Closes the round: archives, jockers and J3, payouts out of the funds, the new backup, next number.
void Kolo_Zatvori();
