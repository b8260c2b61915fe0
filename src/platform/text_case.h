// Letter case as the program's texts know it: single-byte names, only the ASCII letters fold,
// whatever the locale says.
#pragma once
#include <string>
#include <string_view>

namespace plat {

inline bool IsLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
inline char UpCase(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
inline char LowCase(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

inline std::string UpCaseText(std::string s) {
  for (char& c : s) c = UpCase(c);
  return s;
}
inline std::string LowCaseText(std::string s) {
  for (char& c : s) c = LowCase(c);
  return s;
}

inline bool SameText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (UpCase(a[i]) != UpCase(b[i])) return false;
  return true;
}

// s ends with tail, without regard to case.
inline bool EndsWithText(std::string_view s, std::string_view tail) {
  return s.size() >= tail.size() && SameText(s.substr(s.size() - tail.size()), tail);
}

}  // namespace plat
