// The command core of the Konzole, SetUp and Help menus: switching the server PC off, the flag files
// that tell the hall's console PCs to leave their program, restart or power off, the rules dialogs
// that may be opened only during the first rounds of the day, and the help texts.
#pragma once
#include <cstdint>

// The questions of the console commands.
inline constexpr const char* AcCore_sQServerOff = "Iskljucivanje Server racunara (TURN OFF)?";
inline constexpr const char* AcCore_sQKonzoleExit = "Iskljucivanje programa Bingo Konzole?";
inline constexpr const char* AcCore_sQKonzoleRestart = "Restartovanje konzola (MS WIN RESTART)?";
inline constexpr const char* AcCore_sQKonzoleOff = "Iskljucivanje konzola (TURN OFF)?";

// The last round in which the SetUp rules may still be changed.
inline constexpr std::uint8_t KoloMaxSetUp = 2;

// Konzole. The server command ends the program and asks the system to power off; the console
// commands create their flag file in the network folder and leave the server running. Each writes
// its question (the console commands also " : " and 0 or 1) to the settings log.
void AcCore_Console_TurnOffServerPC();
void AcCore_Console_TurnOffConsoleExit();  // Off2.txt
void AcCore_Console_RestartWin();          // Off3.txt
void AcCore_Console_TurnOffConsolePC();    // Off1.txt

// SetUp: refused after round KoloMaxSetUp; no log line. The five Pravila commands open their rules
// dialog (which sets the refresh flag when "&DA" stored anything), the other three are not built.
void AcCore_SetUp_Pravila_SUP();
void AcCore_SetUp_Pravila_JP();
void AcCore_SetUp_Pravila_FND();
void AcCore_SetUp_Pravila_MxL();
void AcCore_SetUp_Pravila_AUTO();
void AcCore_SetUp_VI();
void AcCore_SetUp_Grad();
void AcCore_SetUp_TkB_File3x5();

void AcCoreSet_Pravila_SUP();
void AcCoreSet_Pravila_JP();
void AcCoreSet_Pravila_FND();
void AcCoreSet_Pravila_MxL();
void AcCoreSet_Pravila_AUTO();
void AcCoreSet_VI();
void AcCoreSet_Grad();
void AcCoreSet_TkB_File3x5();

// Settings > Main Timer > "Main Timer Interval...": the interval box, which logs, stores and saves
// Audio.ini itself; the window then gives its timer the new interval.
void AcCore_MainTimer_Interval();

// "U IZGRADNJI!" for a command that is not built.
void AcCore_UIzgradnji();
void AcCoreSet_MsgUIzgradnji();
// "Podaci se mogu menjati samo do 2.og kola!"
void AcCoreSet_MsgKoloLimit();

// Help: the memory and system texts in an information box, and the About box.
void AcCore_Help_HwInfoMemory();
void AcCore_Help_HwWinVer();
void AcCore_Help_About();
