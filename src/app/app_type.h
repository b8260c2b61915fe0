// The program mode from the command line, and the test on the program file's name.
#pragma once
#include <cstdint>
#include <string>

#include "app/app_globals.h"

enum : std::uint8_t { AppType_BINGO = 0, AppType_REPORT = 1, AppType_SetUp = 2 };

void AppType_Init();
std::uint8_t AppType_FromParam();
std::uint8_t AppType_FromChar(char c);
std::uint8_t AppType_Get();

// The first character after the last backslash of path (0 when there is none).
char uAppTC_FirstChar(const std::string& path);
// The running program's file name begins with "C" or "c".
bool uAppTC_IsC();
