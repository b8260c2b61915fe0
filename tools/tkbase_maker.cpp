// tkbase_maker <count> <seed> <out host path>: writes a ".3x5" ticket base of count tickets.
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "draw/ticket_maker.h"

namespace {

// The first character must be a digit because strtoull itself accepts leading blanks and signs,
// and would turn "-1" into the largest value. errno is cleared first, since strtoull sets it on
// overflow but never resets it. "12x" fails because end stops at the x.
bool ParseWhole(const char* text, unsigned long long max, unsigned long long& out) {
  if (text == nullptr || *text < '0' || *text > '9') return false;
  char* end = nullptr;
  errno = 0;
  out = std::strtoull(text, &end, 10);
  return errno == 0 && *end == '\0' && out <= max;
}

}  // namespace

int main(int argc, char** argv) {
  unsigned long long count = 0;
  unsigned long long seed = 0;
  if (argc != 4 || !ParseWhole(argv[1], TkB_Max, count) || !ParseWhole(argv[2], ~0ull, seed)) {
    std::fprintf(stderr, "usage: tkbase_maker <count 0..%u> <seed> <out host path>\n", unsigned{TkB_Max});
    return 2;
  }
  const auto tikets = MakeTickets(static_cast<std::uint32_t>(count), seed);
  std::ofstream out(argv[3], std::ios::binary | std::ios::trunc);
  // The records are written as they lie in memory, so the file's size is count times
  // sizeof(TTiket); a count of 0 gives an empty file.
  out.write(reinterpret_cast<const char*>(tikets.data()),
            static_cast<std::streamsize>(tikets.size() * sizeof(TTiket)));
  // Closing flushes the buffer, so a write that fails only then is still caught by the check
  // below.
  out.close();
  if (!out) {
    std::fprintf(stderr, "tkbase_maker: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
