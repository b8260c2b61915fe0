// The command core of the Opcije and Cena option switches: each routine flips or sets one option of
// CFG, of the day record or of the current game type, writes "name = value" to the daily log and,
// where the day must be recalculated (and so saved and redrawn), sets the refresh flag. The
// Bingo/Tombola and game-name choices save CfgC2.cfg at once, the board protocol its own file.
#pragma once

// Opcije > SUPER FONDOVI > LIMIT: the number boxes of the four limits.
void AcCore_Opt_Limit_Lin();
void AcCore_Opt_Limit_Bin();
void AcCore_Opt_Limit_SPL();
void AcCore_Opt_Limit_SPB();

// Opcije > SUPER FONDOVI: the super-line, super-bingo and jocker dialogs; Opcije > Prikaz INFO
// Grafika: the seller names. No log line; a dialog's "&DA" sets the refresh flag.
void AcCore_Opt_SUPFND_LIN();
void AcCore_Opt_SUPFND_BIN();
void AcCore_Opt_SUPFND_JCKR();
void AcCore_Opt_ProdavciImena();

// Opcije > Prikaz INFO Tabla.
void AcCore_Opt_InfoTBL();  // INFO Tabla: stays on from the fifth ball on, always clears INFO Zadrzi
void AcCore_Opt_InfoZadrzi();
void AcCore_Opt_InfoZadrziLop0();
void AcCore_Opt_Hide_Cen();
void AcCore_Opt_Hide_Pro();
void AcCore_Opt_FxPro();
void AcCore_Opt_InfoLastJP();
void AcCore_Opt_InfoSupLIN();
void AcCore_Opt_InfoSupBIN();
void AcCore_Opt_InfoJPoba();
void AcCore_Opt_InfoRLT();         // the ball from which the ranking frame lists tickets
void AcCore_Opt_InfoRLT_Tk_One();  // the single ticket of the ranking views; 0 or unsold: off
// These four change what the window shows; the window then applies CFG on its refresh.
void AcCore_Opt_InfoTbl_RLM();
void AcCore_Opt_InfoTbl_SPY();
void AcCore_Opt_InfoTbl_SUM();
void AcCore_Opt_InfoTbl_Sum2();
void AcCore_Opt_InfoTblTest();  // switches the board test off, then offers to switch it on

// Opcije > Prikaz INFO Grafika > Grafika.
void AcCore_Opt_Grafika_Traje();
void AcCore_Opt_Grafika_Blink();
void AcCore_Opt_Grafika_AutoChk();
void AcCore_Opt_Grafika_AutoChk2();

// Opcije > SISTEM; the radio choices take v, the member's Tag already reduced.
void AcCore_Opt_Protokol_Change(int v);
void AcCore_Opt_Sys_Blink_Change(int v);
void AcCore_Opt_BingoTombola_Change(int v);
void AcCore_Opt_VII_Change(int v);
void AcCore_Opt_Bub2();
void AcCore_Opt_Bub2C();  // also creates or deletes the network flag file AltN.txt
void AcCore_Opt_Batch();
void AcCore_Opt_J3();
void AcCore_Opt_J3neSup();
void AcCore_Opt_Sistem_CG();
void AcCore_Opt_CIF_Only();

// Cena.
void AcCore_Opt_TkTbUnos_Change(int v);
void AcCore_Opt_TkTb_Change(int v);  // the current game type's entry only
void AcCore_Opt_Deli_Change(int v);  // the current game type's entry only
void AcCore_Opt_CDC_Change(int v);
void AcCore_Opt_ZRZ_Fnd_Change(int v);
void AcCore_Opt_Euro();
void AcCore_Opt_25cent();  // alternates CFG.Cent25 between 25 and 1
