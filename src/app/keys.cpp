/*
 * Answers both shift-key queries through the platform's keyboard callbacks; an unset callback
 * counts as not pressed.
 */
#include "app/keys.h"

#include "platform/keyboard.h"

namespace {
bool Ask(const std::function<bool()>& query) { return query ? query() : false; }
}  // namespace

bool uKeyPres_ShiftR() { return Ask(plat::Keyboard().shiftRight); }
bool uKeyPres_ShiftL() { return Ask(plat::Keyboard().shiftLeft); }
