#pragma once
// Reads a parsed JSON document field by field, keeping the path of the field being read
// ("paths[0].radius"), so every refusal names exactly what is wrong. Used by the loaders of
// this folder only; failures throw DataError, which the loaders turn into a DataResult.
#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/math.h"

// The largest magnitude any number of a data file may have.
inline constexpr double MAX_DATA_MAGNITUDE = 1e6;

// A number as a message shows it: "4", "0.5", "2981.04".
std::string formatNumber(double value);

// "field.path: what is wrong"
class DataError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class JsonReader {
 public:
  JsonReader(const nlohmann::json& value, std::string path) : value_(&value), path_(std::move(path)) {}

  const std::string& path() const { return path_; }
  [[noreturn]] void fail(std::string_view message) const;

  bool has(std::string_view key) const;
  // A required member of an object.
  JsonReader field(std::string_view key) const;
  // An element of an array.
  JsonReader at(std::size_t index) const;
  // The number of elements of an array (fails on anything else).
  std::size_t size() const;
  bool isObject() const { return value_->is_object(); }

  float number() const;  // any finite number within MAX_DATA_MAGNITUDE
  float numberIn(float min, float max) const;
  float positive() const;  // > 0
  int integer() const;
  int integerIn(int min, int max) const;
  bool boolean() const;
  std::string string() const;  // non-empty
  Vector3 vector3() const;     // [x, y, z]
  Color color() const;         // [r, g, b] or [r, g, b, a], each 0..1

  // Optional members with a default when absent (present but malformed still fails).
  float numberInOr(std::string_view key, float min, float max, float fallback) const;
  int integerOr(std::string_view key, int fallback) const;
  bool booleanOr(std::string_view key, bool fallback) const;

 private:
  const nlohmann::json* value_;
  std::string path_;
};
