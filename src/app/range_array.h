// Fixed arrays of the record files with the index range of the system's own tables
// (Red [1..91], Ispl [5..9], Izv [0..91]): a[i] reads element i - Lo.
#pragma once
#include <cassert>
#include <cstddef>

template <typename T, int Lo, int Hi>
struct RangeArray {
  static_assert(Hi >= Lo);
  static constexpr int kLo = Lo;
  static constexpr int kHi = Hi;
  static constexpr std::size_t kCount = static_cast<std::size_t>(Hi - Lo + 1);

  T a[kCount];

  constexpr T& operator[](int i) {
    assert(i >= Lo && i <= Hi);
    return a[i - Lo];
  }
  constexpr const T& operator[](int i) const {
    assert(i >= Lo && i <= Hi);
    return a[i - Lo];
  }
  static constexpr std::size_t size() { return kCount; }
  T* begin() { return a; }
  T* end() { return a + kCount; }
  const T* begin() const { return a; }
  const T* end() const { return a + kCount; }
};

static_assert(sizeof(RangeArray<short, 1, 7>) == 14 && alignof(RangeArray<short, 1, 7>) == alignof(short));
