#pragma once
// The text forms of stored numbers. Floats are written the same way on every device (shortest
// general form, at most 7 significant digits, '.' as the decimal mark) and read with either '.'
// or ',' so saves written under a comma locale still load.
#include <optional>
#include <string>
#include <string_view>

namespace ValueText {
std::string fromInt(int value);
std::string fromFloat(float value);
// Whole text as a decimal integer (optional sign); nothing when it does not parse or overflows.
std::optional<int> toInt(std::string_view text);
std::optional<float> toFloat(std::string_view text);
}  // namespace ValueText
