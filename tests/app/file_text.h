// Whole host files read and written by the foundation tests.
#pragma once
#include <fstream>
#include <sstream>
#include <string>

namespace apptest {

inline std::string Slurp(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void WriteHost(const std::string& hostPath, const std::string& bytes) {
  std::ofstream(hostPath, std::ios::binary) << bytes;
}

}  // namespace apptest
