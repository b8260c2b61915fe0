// GradW.txt, the city.
#include "app/city_file.h"

#include <gtest/gtest.h>

#include <string>

#include "app/app_fixture.h"
#include "app/file_names.h"
#include "day/day_globals.h"
#include "platform/file_io.h"

namespace {

using CityFileTest = apptest::CfgFolderTest;

TEST_F(CityFileTest, FirstLineOfTheFileInUpperCase) {
  struct Case {
    const char* what;
    std::string file;
    std::string grad;
  };
  // The city keeps at most eight characters, so "beogradsko" ends as "BEOGRADS". The line stops at
  // CR LF, at LF or at the end of the file.
  const Case cases[] = {
      {"ten lower-case letters", "beogradsko\r\nnext line\r\n", "BEOGRADS"},
      {"empty file", "", ""},
      {"mixed case, LF", "Novi Sad\nx", "NOVI SAD"},
      {"no line end", "nis", "NIS"},
      {"empty first line", "\r\nGorvica", ""},
      {"only a..z change", "\xe8" "a1-z", "\xe8" "A1-Z"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(plat::WriteText(File_GradW, c.file));
    // A leftover value shows that an empty first line clears the city and does not leave the old
    // one.
    DG->Grad = "old";
    EXPECT_TRUE(uGrad_Find());
    EXPECT_EQ(DG->Grad.str(), c.grad);
    EXPECT_EQ(FileText(File_GradW), c.file);  // not rewritten
  }
}

TEST_F(CityFileTest, MissingFileGivesTheBuiltInCityAndCreatesIt) {
  // False reports the missing file. Memory gets upper case while the file gets "Gorvica", which a
  // later load turns into the same GORVICA.
  EXPECT_FALSE(uGrad_Find());
  EXPECT_EQ(DG->Grad.str(), "GORVICA");
  EXPECT_EQ(FileText(File_GradW), "Gorvica");
}

TEST_F(CityFileTest, SaveWritesTheCityWithoutALineBreak) {
  DG->Grad = "KRAGUJEV";
  uGrad_Save();
  EXPECT_EQ(FileText(File_GradW), "KRAGUJEV");
}

}  // namespace
