/*
 * An empty start hook: it prepares nothing and touches no state.
 */
#include "draw/ticket_views_start.h"

void uGraf_Ini() {}
