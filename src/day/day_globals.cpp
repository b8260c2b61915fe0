#include "day/day_globals.h"

void Day_ResetGlobals() {
}
