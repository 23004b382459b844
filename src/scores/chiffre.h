#pragma once

#include <cstdint>
#include <string>

// Scrambles the stored high-score entries: every byte found in the alphabet moves along it,
// cyclically, by a shift that a key stream gives for its position; all other bytes pass
// unchanged but still use up their step of the stream. The stream is computed in x87
// extended precision, so this file must never be built with fast-math or FMA contraction:
// entries stored under one rounding unscramble wrongly under another.
class TChiffre {
 public:
  static constexpr const char* kDefaultAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static constexpr std::int32_t kDefaultKey = 31846;
  // 784 below the largest signed 32-bit value; a larger magnitude is brought down to it.
  static constexpr std::int32_t kKeyCap = 2147482863;

  // An empty alphabet means the default one; the key's magnitude is used, 0 meaning the default.
  TChiffre(const std::string& alphabet, std::int32_t key);

  std::string Encode(const std::string& text) const;
  std::string Decode(const std::string& text) const;
  // Forward along the alphabet for a positive key, backward for a negative one.
  std::string Transform(std::string text, std::int32_t signedKey) const;

  const std::string& Alphabet() const { return alphabet_; }
  std::int32_t Key() const { return key_; }

 private:
  std::string alphabet_;
  std::int32_t key_;
};
