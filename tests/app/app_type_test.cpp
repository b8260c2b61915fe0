/*
 * Feeds tables of command lines and program paths through the platform setters and checks the two
 * answers taken from them: the running mode and whether the program's name begins with C.
 */
#include "app/app_type.h"

#include <gtest/gtest.h>

#include "platform/program_info.h"
#include "support/fixture.h"

namespace {

class AppTypeTest : public testsupport::TivarroTest {};

struct ParamCase {
  std::vector<std::string> params;
  std::uint8_t mode;
};

TEST_F(AppTypeTest, ModeFromSecondCharacterOfFirstParameter) {
  // The first character is not looked at, so "xr" gives REPORT, while "R" has no second one and
  // gives BINGO.
  const ParamCase cases[] = {
      {{}, AppType_BINGO},        {{""}, AppType_BINGO},         {{"R"}, AppType_BINGO},
      {{"/r"}, AppType_REPORT},   {{"-R"}, AppType_REPORT},      {{"xr"}, AppType_REPORT},
      {{"/S"}, AppType_SetUp},    {{"/s", "/r"}, AppType_SetUp}, {{"/ "}, AppType_BINGO},
      {{"/x"}, AppType_BINGO},    {{"a", "/R"}, AppType_BINGO},  {{"/R", "x"}, AppType_REPORT},
  };
  for (const auto& c : cases) {
    plat::SetCommandParams(c.params);
    AppType_Init();
    EXPECT_EQ(AppType_Get(), c.mode) << (c.params.empty() ? "(none)" : c.params[0]);
  }
}

TEST_F(AppTypeTest, ProgramNameBeginningWithC) {
  // Only the last part of the path counts: the folder in "/opt/cx/tivarro" does not make it a C
  // program.
  const std::pair<const char*, bool> cases[] = {
      {"C:\\ZR\\Bingo\\C1.exe", true},  {"C:\\ZR\\Bingo\\c.exe", true},
      {"C:\\ZR\\Bingo\\Hall.exe", false}, {"C:\\ZR\\Bingo\\tivarro", false},
      {"/opt/bin/cbingo", true},          {"/opt/cx/tivarro", false},
  };
  for (const auto& [path, isC] : cases) {
    plat::SetProgramPath(path);
    EXPECT_EQ(uAppTC_IsC(), isC) << path;
  }
  // A path that ends in a separator has no name, hence 0.
  EXPECT_EQ(uAppTC_FirstChar("C:\\A\\"), 0);
}

}  // namespace
