// The full refresh of the main window after the ball displays: information board, sales, game
// names, funds, waiting counts and both winners panels, then the sum labels of the frames.
#pragma once
#include <cstdint>
#include <string>

class TFormBingo;

// The text of the label, edit or button called name; nothing when the window has none.
void SetComponentText(const TFormBingo& f, const std::string& name, const std::string& text);

// A numbered component's name: prefix, i, suffix ("EditProSer" 3 -> "EditProSer3").
std::string NumberedName(const char* prefix, int i, const char* suffix = "");

// Every value of the refresh from the information board to the rotation command, the ranking
// table included, then the four money frames, in the window's order.
void RefreshAllValues(TFormBingo& f);
// After the layout rule: the sum labels of the embedded frames, the winners' checklist and the
// winner texts.
void RefreshLastParts(TFormBingo& f);

// What tickets sold less free tickets pay at the current game's price; a price per board is
// divided by the tickets of a board of the base in play. Truncated.
std::int32_t SalesPaid(std::int32_t tickets);
