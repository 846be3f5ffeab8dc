#pragma once
// Fixed-size arrays with inclusive index bounds, so that code indexes them as
// the tables of the analysis do: IERR(0..7), XC(1..6, 1..200),
// HIST(0..500, 1..6, 1..2). Storage is column-major (first index fastest),
// so XC(1..N, j) -- one vertex -- is contiguous. The checked build checks
// every index against its bounds (runtime/check.h).
#include <array>
#include <cstddef>

#include "runtime/check.h"

namespace tess {

template <class T, int Lo, int Hi>
class FArray {
 public:
  static_assert(Hi >= Lo);
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  static constexpr int extent = Hi - Lo + 1;

  T& operator()(int i) {
    TESS_CHECK(i >= Lo && i <= Hi);
    return d_[static_cast<std::size_t>(i - Lo)];
  }
  const T& operator()(int i) const {
    TESS_CHECK(i >= Lo && i <= Hi);
    return d_[static_cast<std::size_t>(i - Lo)];
  }
  // Pointer to element i; contiguous up to Hi.
  T* at(int i) { return &(*this)(i); }
  const T* at(int i) const { return &(*this)(i); }
  void fill(const T& v) { d_.fill(v); }
  bool operator==(const FArray&) const = default;

 private:
  std::array<T, extent> d_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2>
class FArray2 {
 public:
  static constexpr int n1 = Hi1 - Lo1 + 1;
  static constexpr int n2 = Hi2 - Lo2 + 1;

  T& operator()(int i, int j) {
    TESS_CHECK(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2);
    return d_[static_cast<std::size_t>((i - Lo1) + n1 * (j - Lo2))];
  }
  const T& operator()(int i, int j) const {
    TESS_CHECK(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2);
    return d_[static_cast<std::size_t>((i - Lo1) + n1 * (j - Lo2))];
  }
  T* at(int i, int j) { return &(*this)(i, j); }
  const T* at(int i, int j) const { return &(*this)(i, j); }
  void fill(const T& v) { d_.fill(v); }
  bool operator==(const FArray2&) const = default;

 private:
  std::array<T, static_cast<std::size_t>(n1* n2)> d_{};
};

template <class T, int Lo1, int Hi1, int Lo2, int Hi2, int Lo3, int Hi3>
class FArray3 {
 public:
  static constexpr int n1 = Hi1 - Lo1 + 1;
  static constexpr int n2 = Hi2 - Lo2 + 1;
  static constexpr int n3 = Hi3 - Lo3 + 1;

  T& operator()(int i, int j, int k) {
    TESS_CHECK(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3);
    return d_[index(i, j, k)];
  }
  const T& operator()(int i, int j, int k) const {
    TESS_CHECK(i >= Lo1 && i <= Hi1 && j >= Lo2 && j <= Hi2 && k >= Lo3 && k <= Hi3);
    return d_[index(i, j, k)];
  }
  void fill(const T& v) { d_.fill(v); }
  bool operator==(const FArray3&) const = default;

 private:
  static std::size_t index(int i, int j, int k) {
    return static_cast<std::size_t>((i - Lo1) + n1 * ((j - Lo2) + n2 * (k - Lo3)));
  }
  std::array<T, static_cast<std::size_t>(n1* n2* n3)> d_{};
};

// A 1-based view of a vector of values: P(1) .. P(n).
template <class T>
struct Vec1 {
  T* base;  // element 1
  T& operator()(int i) const { return base[i - 1]; }
};

}  // namespace tess
