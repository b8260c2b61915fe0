// The day record on disk: the day file (replaced atomically), its round, network and floppy
// copies, the ball-order text of the finished rounds, and the search for the newest day file.
#pragma once
#include <string>
#include <vector>

#include "day/day_record.h"

// Paths of the current day key sDayKey ("yymmdd" + city letter + shift + ".DG"; key8 = its first 8).
std::string DayFilePath();        // C:\ZR\Bingo\Arh\Dg\ + key8 + ".DG"
std::string RoundCopyPath();      // C:\ZR\Bingo\Arh\DMG\ + key characters 3..8 + round Kolo - 1 + ".DG"
std::string NetworkCopyPath();    // Fold_Net\ + key8 + ".DG"
std::string DriveACopyPath();     // A:\ + key8 + ".DG"
std::string BallOrderFilePath();  // C:\ZR\Bingo\Arh\Bub\ + key8 + ".TXT"

// A record that can be a day: signature "DG12" and version 256, and the fields used as an index or
// a count within their tables (the round, the balls drawn and taken back, the sold runs, and the
// game type, ticket base and winner counts of the current and the last round). The day's own
// ticket base above 3 is taken as base 0 by the day start; the archived rounds are read through
// checks of their own.
bool DayRecordPlausible(const TDG& d);
// The first record of path into DG; false (and logged) when the file holds no whole record or one
// that is not plausible, and then DG is left as it was.
bool DG_Read(const std::string& path);
// Replaces path with DG atomically; a failure is logged. True on success.
bool DG_Write(const std::string& path);
// Replaces path with DG atomically, without a log line; true on success.
bool DG_WriteOk(const std::string& path);

// The day file; its result also sets DaySave_FailedPath. True on success.
bool DG_SaveDay();
bool DG_LoadDay();
// The day file into DG for the report. While the day in memory is not saved it is saved first;
// when that fails again the day in memory, newer than the file, is kept (and true returned).
bool ReloadDayForReport();
// Copies; the round and network copies fail silently.
void DG_SaveKolo();
void DG_SaveNet();
// The floppy copy (its menu command): logged when drive A: cannot be written.
void DG_SaveA();

// One block of the finished round's ball order added at the end of path (created when missing),
// CR LF; the file is replaced whole and atomically. A file that already ends in a block of this
// round (a close cut short by a kill) keeps one: the same block is not written again, a different
// one takes its place.
void DG_WriteBalls(const std::string& path);
void DG_SaveBallsTxt();
// The block's text: asterisks, round, ball count, the balls ten to a line ("L" at the line ball).
std::string BallOrderText();

// In the normal program mode only: day file, round copy, names for the consoles, network copy.
void DGSave_All();

// The day files of the city (Grad's first letter) in folder that can hold a day record: plain
// files "??????" + letter + "*.DG" whose size is a non-zero multiple of the record; newest first.
std::vector<std::string> ListCityDayFiles(const std::string& folder);
// The newest of them (name without folder), or the empty text.
std::string uDGFind_Last(const std::string& folder);
// The day start's step: the newest day file that loads, else a first start; then the fund additions.
void uDGFind_First();

// The letter of the city in the day key: Grad's first letter; the built-in city's when Grad is
// empty or its first character cannot stand in a file name.
char DayKeyCityLetter();
