#pragma once
// Coins, stars and counters only ever grow by adding; at the edge of their type they stop there
// instead of wrapping round to a negative (a wrapped Cash buys nothing and is saved that way).
#include <limits>
#include <type_traits>

template <typename T>
constexpr T saturatingAdd(T a, T b) {
  static_assert(std::is_integral_v<T>);
  if (b > 0 && a > std::numeric_limits<T>::max() - b) return std::numeric_limits<T>::max();
  if (b < 0 && a < std::numeric_limits<T>::min() - b) return std::numeric_limits<T>::min();
  return static_cast<T>(a + b);
}
