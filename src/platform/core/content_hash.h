#pragma once
// A running 64-bit hash of what a frame would show, so a frame identical to the one on screen
// can be left undrawn. Not for storage or security: only equal inputs are promised equal hashes.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/core/math.h"

class ContentHash {
 public:
  void add(uint64_t v) {
    h_ ^= v + 0x9e3779b97f4a7c15ull + (h_ << 6) + (h_ >> 2);
    h_ *= 0xff51afd7ed558ccdull;
  }
  void add(float v) {
    uint32_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    add(static_cast<uint64_t>(bits));
  }
  void add(const void* pointer) { add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(pointer))); }
  void add(const Vector2& v) { add(v.x), add(v.y); }
  void add(const Color& c) { add(c.r), add(c.g), add(c.b), add(c.a); }
  void add(const Matrix4x4& m) { addBytes(m.m, sizeof m.m); }
  void add(std::string_view text) { addBytes(text.data(), text.size()); }
  // Eight bytes at a time, the tail padded with zeros; the length counts too.
  void addBytes(const void* data, size_t size) {
    const auto* p = static_cast<const unsigned char*>(data);
    size_t i = 0;
    for (; i + 8 <= size; i += 8) {
      uint64_t word = 0;
      std::memcpy(&word, p + i, 8);
      add(word);
    }
    uint64_t tail = 0;
    if (size > i) std::memcpy(&tail, p + i, size - i);
    add(tail);
    add(static_cast<uint64_t>(size));
  }
  uint64_t value() const { return h_; }

 private:
  uint64_t h_ = 0xcbf29ce484222325ull;
};
