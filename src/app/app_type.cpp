/*
 * Derives the program mode from the first command-line parameter and stores it in nAppType, and
 * separately tests the first letter of the program's file name.
 */
#include "app/app_type.h"

#include "platform/program_info.h"
#include "platform/text_case.h"

std::uint8_t AppType_FromChar(char c) {
  switch (c) {
    case 'R': return AppType_REPORT;
    case 'S': return AppType_SetUp;
    default: return AppType_BINGO;
  }
}

std::uint8_t AppType_FromParam() {
  const auto& params = plat::CommandParams();
  // The letter is the second character, after a switch sign: "/r" gives report mode. A missing or
  // one-character parameter means bingo.
  if (params.empty() || params[0].size() < 2) return AppType_BINGO;
  return AppType_FromChar(plat::UpCase(params[0][1]));
}

void AppType_Init() { nAppType = AppType_FromParam(); }

std::uint8_t AppType_Get() { return nAppType; }

char uAppTC_FirstChar(const std::string& path) {
  // A host path outside the root keeps its slashes; both separate folders.
  std::size_t cut = path.find_last_of("\\/");
  std::size_t at = cut == std::string::npos ? 0 : cut + 1;
  // An empty path, or one ending in a separator, gives 0.
  return at < path.size() ? path[at] : 0;
}

bool uAppTC_IsC() {
  char c = uAppTC_FirstChar(plat::ProgramPath());
  return c == 'C' || c == 'c';
}
