// The command core of the Opcije and Cena option switches: each routine flips or sets one option of
// CFG, of the day record or of the current game type, writes "name = value" to the daily log and,
// where the day must be recalculated (and so saved and redrawn), sets the refresh flag. The
// Bingo/Tombola and game-name choices save CfgC2.cfg at once, the board protocol its own file.
#pragma once

// Opcije > SUPER FONDOVI > LIMIT: the number boxes of the four limits.
void AskLineLimit();
void AskBingoLimit();
void AskSuperLineFloor();
void AskSuperBingoFloor();

// Opcije > SUPER FONDOVI: the super-line, super-bingo and jocker dialogs; Opcije > Prikaz INFO
// Grafika: the seller names. No log line; a dialog's "&DA" sets the refresh flag.
void ShowSuperLinePremiums();
void ShowSuperBingoPremiums();
void ShowJockerPrizes();
void ShowSellerNames();

// Opcije > Prikaz INFO Tabla.
void ToggleLastRoundBoard();  // INFO Tabla: stays on from the fifth ball on, always clears INFO Zadrzi
void ToggleHoldBoard();
void ToggleHoldBallsZero();
void ToggleHidePrice();
void ToggleHideSales();
void ToggleProHide();
void ToggleLastJackpot();
void ToggleSuperLineSum();
void ToggleSuperBingoSum();
void ToggleBothSuperBingo();
void AskRankingFromBall();   // the ball from which the ranking frame lists tickets
void AskRankingOneTicket();  // the single ticket of the ranking views; 0 or unsold: off
// These four change what the window shows; the window then applies CFG on its refresh.
void ToggleRankingMask();
void ToggleSpyPanel();
void ToggleCashFrame();
void ToggleSumFields();
void AskBoardTest();  // switches the board test off, then offers to switch it on

// Opcije > Prikaz INFO Grafika > Grafika.
void AskCheckDuration();
void AskCheckBlinkTicks();
void ToggleAutoCheck();
void ToggleAutoCheck2();

// Opcije > SISTEM; the radio choices take v, the member's Tag already reduced.
void SetBoardProtocol(int v);
void SetBlinkSystem(int v);
void SetBingoTombola(int v);
void SetGameNamesKind(int v);
void ToggleDrum2();
void ToggleDrum2C();  // also creates or deletes the network flag file AltN.txt
void ToggleBatch();
void ToggleJ3();
void ToggleJ3NotSuper();
void ToggleRulesCG();
void ToggleNumbersBoardOnly();

// Cena.
void SetSalesEntryUnit(int v);
void SetPriceUnit(int v);      // the current game type's entry only
void SetPriceDecimals(int v);  // the current game type's entry only
void SetBoardDecimalDigit(int v);
void SetFundDecimals(int v);
void ToggleEuroCent();
void ToggleCent25();  // alternates CFG.Cent25 between 25 and 1
