// The drum tests' presets: balls marked as drawn in the day record for trying out the drum and the
// boards. The caller logs and asks for the recalculation.
#pragma once

inline constexpr char cBubSila_Napuni = 't';  // balls 1 to |Kug|
inline constexpr char cBubSila_RND = 'u';     // |Kug| random draws of 1..90
inline constexpr char cBubSila_Lin = 'v';     // the first row of the first sold ticket
inline constexpr char cBubSila_Bin = 'w';     // all numbers of the first sold ticket
inline constexpr char cBubSila_Test = static_cast<char>(0xDB);  // no preset: marks nothing

// Sets DG.Izv[b] := 1 for the balls of the preset code; any other code marks nothing. The sold-ticket
// presets leave BazaTik->TK on the ticket they took (the last of the base when none is sold).
void Bub_SilaMark(char code);
