// The folder and file-name variables (declared in app/app_globals.h): built-in defaults at
// start-up, then the program's INI file and the audio settings. Each holds at most 40 characters.
#pragma once
#include <cstddef>
#include <string>

#include "app/app_globals.h"

inline constexpr std::size_t cFileName_Max = 40;

// The first 40 characters of v.
std::string CutTo40(const std::string& v);
