/*
 * Builds the error's text, such as "must be positive (parameter 'capacity')", or "value out of
 * range (parameter 'index')" without a message.
 */
#include "menus/circular_buffer.h"

namespace {
std::string describe(const std::string& paramName, const std::string& message) {
  return (message.empty() ? std::string("value out of range") : message) + " (parameter '" + paramName + "')";
}
}  // namespace

// The base is initialised first, so describe reads both strings before they are moved.
ArgumentOutOfRangeError::ArgumentOutOfRangeError(std::string paramName, std::string message)
    : std::out_of_range(describe(paramName, message)), paramName_(std::move(paramName)), message_(std::move(message)) {}
