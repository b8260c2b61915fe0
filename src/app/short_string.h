// Short strings of the record files: one length byte, then N characters.
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

template <std::size_t N>
struct ShortStr {
  std::uint8_t len;
  char s[N];

  std::string str() const { return std::string(s, len <= N ? len : N); }
  // Longer texts are cut to N characters; the unused characters are zeroed.
  void set(std::string_view v) {
    std::size_t n = v.size() < N ? v.size() : N;
    std::memset(s, 0, N);
    std::memcpy(s, v.data(), n);
    len = static_cast<std::uint8_t>(n);
  }
  ShortStr& operator=(std::string_view v) {
    set(v);
    return *this;
  }
  bool operator==(std::string_view v) const { return str() == v; }
};

static_assert(sizeof(ShortStr<8>) == 9 && alignof(ShortStr<8>) == 1);
