/*
 * Turns parsed JSON values into checked C++ values, and a value of the wrong type or range into a
 * DataError that starts with its path. A reader is a pointer into the parsed document plus a path
 * string, so the document must outlive it. Stepping to a member or element gives a new reader with
 * a longer path. The typed reads build on each other: range checks on the plain number reads,
 * vectors and colours on element reads. The first failure throws and ends the reading.
 */
#include "content/data/json_reader.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

// Six significant digits, switching to an exponent for large values: 20000 stays "20000", while
// 1000000 shows as "1e+06".
std::string formatNumber(double value) {
  std::ostringstream out;
  out.precision(6);
  out << value;
  return out.str();
}

namespace {
// The top level has an empty path, so its members get no leading dot: "roads", but
// "paths[0].radius".
std::string join(const std::string& path, std::string_view key) {
  return path.empty() ? std::string(key) : path + "." + std::string(key);
}
}  // namespace

void JsonReader::fail(std::string_view message) const {
  throw DataError((path_.empty() ? std::string("(top level)") : path_) + ": " + std::string(message));
}

// False for anything but an object, so the reads with a fallback then return it instead of
// failing.
bool JsonReader::has(std::string_view key) const {
  return value_->is_object() && value_->contains(key);
}

JsonReader JsonReader::field(std::string_view key) const {
  if (!value_->is_object()) fail("expected an object");
  auto it = value_->find(key);
  // Names the absent member itself; fail would name only the object around it.
  if (it == value_->end()) throw DataError(join(path_, key) + ": missing");
  return JsonReader(*it, join(path_, key));
}

JsonReader JsonReader::at(std::size_t index) const {
  if (!value_->is_array()) fail("expected an array");
  if (index >= value_->size()) fail("index " + std::to_string(index) + " out of range");
  return JsonReader((*value_)[index], path_ + "[" + std::to_string(index) + "]");
}

std::size_t JsonReader::size() const {
  if (!value_->is_array()) fail("expected an array");
  return value_->size();
}

float JsonReader::number() const {
  if (!value_->is_number()) fail("expected a number");
  double v = value_->get<double>();
  // Nothing in a map or car is anywhere near this big; a number past it is a typo or an attack
  // on the builders, and every field with a tighter range checks it too.
  if (!std::isfinite(v) || std::fabs(v) > MAX_DATA_MAGNITUDE)
    fail("number out of range: " + formatNumber(v) + " (data files stay within " + formatNumber(-MAX_DATA_MAGNITUDE) + ".." +
         formatNumber(MAX_DATA_MAGNITUDE) + ")");
  // The magnitude check comes first, so narrowing cannot overflow a float.
  return static_cast<float>(v);
}

float JsonReader::numberIn(float min, float max) const {
  float v = number();
  if (v < min || v > max) {
    fail("must be between " + formatNumber(min) + " and " + formatNumber(max) + ", is " + formatNumber(v));
  }
  return v;
}

float JsonReader::positive() const {
  float v = number();
  if (!(v > 0)) fail("must be greater than 0, is " + formatNumber(v));
  return v;
}

int JsonReader::integer() const {
  // The parser stores 4.0 as a floating-point number, so it is refused here although its value is
  // whole.
  if (!value_->is_number_integer()) fail("expected a whole number");
  // The parser keeps non-negative integers as unsigned. They get their own check, because one
  // above the int64 range would turn negative if read as signed.
  if (value_->is_number_unsigned()) {
    auto u = value_->get<std::uint64_t>();
    if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) fail("number out of range");
    return static_cast<int>(u);
  }
  auto v = value_->get<std::int64_t>();
  if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) fail("number out of range");
  return static_cast<int>(v);
}

int JsonReader::integerIn(int min, int max) const {
  int v = integer();
  if (v < min || v > max) {
    fail("must be between " + formatNumber(min) + " and " + formatNumber(max) + ", is " + formatNumber(v));
  }
  return v;
}

bool JsonReader::boolean() const {
  if (!value_->is_boolean()) fail("expected true or false");
  return value_->get<bool>();
}

std::string JsonReader::string() const {
  if (!value_->is_string()) fail("expected a string");
  std::string s = value_->get<std::string>();
  if (s.empty()) fail("must not be empty");
  return s;
}

Vector3 JsonReader::vector3() const {
  if (!value_->is_array() || value_->size() != 3) fail("expected [x, y, z]");
  return {at(0).number(), at(1).number(), at(2).number()};
}

Color JsonReader::color() const {
  if (!value_->is_array() || (value_->size() != 3 && value_->size() != 4)) fail("expected [r, g, b] or [r, g, b, a]");
  Color c{at(0).numberIn(0, 1), at(1).numberIn(0, 1), at(2).numberIn(0, 1), 1.0f};
  if (value_->size() == 4) c.a = at(3).numberIn(0, 1);
  return c;
}

// The fallback is returned as given, without the range check. A member that is present but null
// counts as present and fails.
float JsonReader::numberInOr(std::string_view key, float min, float max, float fallback) const {
  return has(key) ? field(key).numberIn(min, max) : fallback;
}

int JsonReader::integerOr(std::string_view key, int fallback) const {
  return has(key) ? field(key).integer() : fallback;
}

bool JsonReader::booleanOr(std::string_view key, bool fallback) const {
  return has(key) ? field(key).boolean() : fallback;
}
