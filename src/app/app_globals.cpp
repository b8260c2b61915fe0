#include "app/app_globals.h"

void App_ResetGlobals() {
}
