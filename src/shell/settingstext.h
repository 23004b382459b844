#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

// The one reading of a stored integer: an optional minus and decimal digits, nothing else, and
// within the signed 32-bit range. Blanks, a plus sign, trailing text or an overflowing number
// make the text unreadable, and the caller falls back to its default.
inline std::optional<std::int32_t> ParseSettingsInteger(std::string_view text) {
  if (text.empty()) return std::nullopt;
  const std::string_view digits = text.front() == '-' ? text.substr(1) : text;
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return std::nullopt;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}
