#pragma once
// The result of loading a data file: the data, or the reason it was refused. The reason names
// the file and the field, e.g. "assets/maps/tokyo.json: paths[0].waypoints: a path needs at
// least two waypoints", so a log line is enough to find the fault.
#include <optional>
#include <string>
#include <utility>

template <class T>
class DataResult {
 public:
  static DataResult success(T value) {
    DataResult r;
    r.value_ = std::move(value);
    return r;
  }
  static DataResult failure(std::string error) {
    DataResult r;
    r.error_ = error.empty() ? std::string("unknown error") : std::move(error);
    return r;
  }

  bool ok() const { return value_.has_value(); }
  // Only valid when ok().
  const T& value() const& { return *value_; }
  T& value() & { return *value_; }
  T&& value() && { return std::move(*value_); }
  // Empty when ok().
  const std::string& error() const { return error_; }

 private:
  DataResult() = default;
  std::optional<T> value_;
  std::string error_;
};
