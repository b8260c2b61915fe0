// Game-type names (two built-in sets, the names file cVIw.txt and its copy for the consoles) and
// the default rules and funds of the game types (RezDefW.txt). Both files are read by the day start.
#pragma once
#include <cstdint>
#include <string>

// The built-in set CFG.VII (0 or 1) into VI_Names.
void VI_Defaults();
// The 14 lines of File_cVIw into VI_Names; true when every line was read.
bool VI_ReadFile();
// A names file that exists but cannot be read brings the built-in set back; none keeps the tables.
void VI_Ini();
// The 14 lines (game types 0..13), CR LF, replacing path atomically; false (and logged) on a failure.
bool VI_WriteFile(const std::string& path);
// VI_WriteFile(File_NetCVI): the consoles' copy.
void VI_Save();

// Empty texts for a game type outside 0..14.
std::string VI_Code(int g);
std::string VI_Short(int g);
std::string VI_Name10(int g);  // the first 10 characters of the name
std::string VI_Name(int g);
// The game type in 11 down to 1 whose order number is k + 1, else 0; board protocol 6 gives 11
// for k = 0, 1 and 2.
std::uint8_t VI_FindSlot(int k);

// Clears IgreDan, IgreTek, IgreBak and IgreRep, then reads File_RezDefW into IgreTek (with JPInk
// and AutoMxL), or installs and writes the built-in defaults when it cannot be opened or is empty.
// A file with a damaged line is never rewritten: the rows from that line on take the built-in rules.
void RezDef_Ini();
// Reads the defaults file's text: one line of 27 whole numbers per game type, at most 15 lines.
// False when a line holds fewer than 27 whole numbers, or no line does.
bool RezDef_Read(const std::string& text);
// The rows read into IgreTek; -(g + 1) when row g's line is damaged (the rows before it are taken).
int ReadRulesRows(const std::string& text);
// The built-in rules of game type g.
void BuiltinRules(int g);
// The built-in defaults into IgreTek, JPInk and AutoMxL (all 15 game types), then RezDef_Write.
void RezDef_Defaults();
// The 14 lines of IgreTek[0..13] into File_RezDefW.
void RezDef_Write();
