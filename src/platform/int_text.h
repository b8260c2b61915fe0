// The standard text-to-integer conversion (Delphi's StrToInt): optional leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$" or "0x"; nothing may follow. Hexadecimal takes all 32 bits ("$FFFFFFFF" is -1);
// a decimal value outside the 32-bit range is not a number.
#pragma once
#include <cstdint>
#include <string_view>

namespace plat {

bool TextToInt(std::string_view text, std::int32_t& value);

}  // namespace plat
