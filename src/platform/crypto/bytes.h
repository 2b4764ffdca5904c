#pragma once
// Byte buffers and the result of an operation that can refuse its input.
#include <cstdint>
#include <string>
#include <vector>

namespace Crypto {
using Bytes = std::vector<std::uint8_t>;

// Either bytes, or an error text saying why the input was refused.
struct BytesResult {
  Bytes bytes;
  std::string error;  // empty on success
  bool ok() const { return error.empty(); }
};
}  // namespace Crypto
