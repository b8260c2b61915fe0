/*
 * Loads the city name from its text file into the day record, falling back to a built-in name that
 * is also written to the file.
 */
#include "app/city_file.h"

#include <string>

#include "app/file_names.h"
#include "day/day_globals.h"
#include "platform/file_io.h"
#include "platform/text_case.h"

bool uGrad_Find() {
  std::string text;
  const bool ok = plat::ReadText(File_GradW, text);
  if (ok) {
    // The first line only; the record holds its first 8 characters.
    DG->Grad = std::string_view(text).substr(0, text.find_first_of("\r\n"));
  } else {
    uGrad_Default();
  }
  // Runs after the default was saved, so the file keeps "Gorvica" while the record holds
  // "GORVICA".
  for (int i = 0; i < DG->Grad.len; ++i) DG->Grad.s[i] = plat::UpCase(DG->Grad.s[i]);
  return ok;
}

void uGrad_Default() {
  DG->Grad = cGrad_Default;
  uGrad_Save();
}

void uGrad_Save() {
  const std::string city = DG->Grad.str();
  plat::ReplaceFile(File_GradW, city.data(), city.size());
}
