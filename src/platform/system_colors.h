// The Windows system colours the program's views name, as fixed RGB values (0xRRGGBB): the
// defaults of the standard Windows colour scheme, since Linux has no such table to ask.
#pragma once
#include <cstdint>

namespace plat {

inline constexpr std::uint32_t clInactiveCaptionText = 0xD4D0C8;      // 212, 208, 200
inline constexpr std::uint32_t clGradientInactiveCaption = 0xC0C0C0;  // 192, 192, 192
inline constexpr std::uint32_t clBtnText = 0x000000;
inline constexpr std::uint32_t clBtnShadow = 0x808080;
inline constexpr std::uint32_t clBtnFace = 0xD4D0C8;
inline constexpr std::uint32_t clBtnHighlight = 0xFFFFFF;

}  // namespace plat
