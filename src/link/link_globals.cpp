#include "link/link_globals.h"

void Link_ResetGlobals() {
}
