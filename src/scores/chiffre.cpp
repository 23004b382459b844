#include "scores/chiffre.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// Pi to a 64-bit significand: the stream must see exactly this constant.
constexpr long double kPi = 3.1415926535897932385L;
constexpr long double kMultiplier = 997.0L;

std::int32_t NormalisedKey(std::int32_t key) {
  // Widened first so that the most negative key has a magnitude at all.
  std::int64_t magnitude = std::llabs(static_cast<std::int64_t>(key));
  if (magnitude == 0) return TChiffre::kDefaultKey;
  if (magnitude > TChiffre::kKeyCap) return TChiffre::kKeyCap;
  return static_cast<std::int32_t>(magnitude);
}

}  // namespace

TChiffre::TChiffre(const std::string& alphabet, std::int32_t key)
    : alphabet_(alphabet.empty() ? std::string(kDefaultAlphabet) : alphabet),
      key_(NormalisedKey(key)) {}

std::string TChiffre::Encode(const std::string& text) const { return Transform(text, key_); }

std::string TChiffre::Decode(const std::string& text) const { return Transform(text, -key_); }

std::string TChiffre::Transform(std::string text, std::int32_t signedKey) const {
  if (text.empty()) return text;
  const auto length = static_cast<std::int64_t>(alphabet_.size());
  const long double extendedLength = static_cast<long double>(length);

  // x lives as a double between the steps; every step is formed in extended precision and
  // only then rounded, exactly as stored entries were made.
  double x = static_cast<double>(std::fabs(static_cast<long double>(signedKey) / kPi));
  for (char& c : text) {
    x = x - std::trunc(x);
    auto shift = static_cast<std::int64_t>(extendedLength * static_cast<long double>(x));
    if (signedKey < 0) shift = -shift;
    const long double next = static_cast<long double>(x) * kMultiplier + kPi;
    x = static_cast<double>(next);

    const auto found = alphabet_.find(c);
    if (found != std::string::npos) {
      const auto index = static_cast<std::int64_t>(found);
      c = alphabet_[static_cast<std::size_t>((index + length + shift) % length)];
    }
  }
  return text;
}
