// The end of a game after the checks: a confirmed bingo with tickets sold closes and archives the
// round, opens the next one and empties the board's ball list.
#pragma once

void uGameChk_EndMG();
