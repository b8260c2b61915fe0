#include "draw/draw_globals.h"

void Draw_ResetGlobals() {
}
