/*
 * Tests the TChiffre text scrambler. It checks a fixed encoding under the default alphabet and
 * key, and how keys are normalised to a positive magnitude below a cap. It checks that Decode and
 * Encode undo each other for every alphabet without repeated characters, and that each shift
 * depends only on a byte's position. It also covers a one-character alphabet and one with a
 * repeat. Encoding keeps the text's length and passes bytes outside the alphabet through
 * unchanged.
 */
#include "scores/chiffre.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// Negating this value overflows int32; the key cases expect it to end at the cap like any other
// key that is too large.
constexpr std::int32_t kMostNegative = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

TEST(ChiffreTest, DefaultScramblerGivesTheKnownText) {
  // An empty alphabet and a zero key both select the defaults, as the normalisation test confirms
  // for each.
  const TChiffre chiffre("", 0);
  EXPECT_EQ(chiffre.Encode("0,Mr. Quibble"), "t,Kn. xhVaDu0");
  EXPECT_EQ(chiffre.Decode("t,Kn. xhVaDu0"), "0,Mr. Quibble");
  EXPECT_EQ(chiffre.Encode(""), "");
  EXPECT_EQ(chiffre.Decode(""), "");
}

TEST(ChiffreTest, KeysAreNormalisedToTheirMagnitudeWithinTheCap) {
  struct Case {
    std::int32_t given;
    std::int32_t used;
  };
  // Each case pairs a given key with the one Key() reports, and encoding under either must match.
  // Examples: 0 becomes 31846, -7 becomes 7, and any magnitude past 2147482863 is clamped to it.
  const std::vector<Case> cases = {
      {0, 31846},
      {31846, 31846},
      {-31846, 31846},
      {-7, 7},
      {2147482863, 2147482863},
      {2147482864, 2147482863},
      {kLargest, 2147482863},
      {kMostNegative, 2147482863},
      {-2147482863, 2147482863},
  };
  const std::string text = "12345,Some player name with 0123456789 digits";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.given);
    const TChiffre given("", c.given);
    EXPECT_EQ(given.Key(), c.used);
    EXPECT_EQ(given.Encode(text), TChiffre("", c.used).Encode(text));
  }
  // An empty alphabet argument falls back to kDefaultAlphabet.
  EXPECT_EQ(TChiffre("", 0).Alphabet(), TChiffre::kDefaultAlphabet);
}

TEST(ChiffreTest, DecodeUndoesEncodeForEveryKeyAndAlphabetWithoutRepeats) {
  // None of these alphabets repeats a character; a repeat breaks decoding, as a later test shows.
  const std::vector<std::string> alphabets = {"", TChiffre::kDefaultAlphabet, "x", "0123456789",
                                              "ab.,"};
  const std::vector<std::int32_t> keys = {0,          1,          -1,       31846,        -99991,
                                          2147482863, 2147482864, kLargest, kMostNegative};
  // Covers an empty text, a negative score, two non-ASCII bytes and a 300-character run, so long
  // positions are exercised too.
  const std::vector<std::string> texts = {
      "",
      "0,Mr. Quibble",
      "-2147483648,a,b,c",
      "987654321,",
      "5,J\xC3\xBCrgen",  // UTF-8: the two bytes of the umlaut lie outside every alphabet
      std::string(300, 'Z') + "tail 0123456789",
  };
  for (const auto& alphabet : alphabets) {
    for (std::int32_t key : keys) {
      const TChiffre chiffre(alphabet, key);
      for (const auto& text : texts) {
        SCOPED_TRACE("alphabet '" + alphabet + "' key " + std::to_string(key) + " text " + text);
        const std::string encoded = chiffre.Encode(text);
        EXPECT_EQ(encoded.size(), text.size());
        EXPECT_EQ(chiffre.Decode(encoded), text);
        // Decoding first and then encoding must also return the input, so the two are inverses on
        // any text, not only on encoded output.
        EXPECT_EQ(chiffre.Encode(chiffre.Decode(text)), text);
      }
    }
  }
}

TEST(ChiffreTest, ShiftsDependOnThePositionOnly) {
  const TChiffre chiffre("", 0);
  // Outside bytes pass unchanged but use up their step: the A after them is shifted exactly as
  // the A at the same place of a text without them.
  const std::string plain = chiffre.Encode("AAAAAAAAA");
  // Position 0 is an A, positions 1 to 6 are four punctuation bytes and the two UTF-8 bytes, and
  // positions 7 and 8 are A again.
  const std::string mixed = chiffre.Encode(
      "A, .-\xC3\xBC"
      "AA");
  EXPECT_EQ(mixed.substr(1, 6), ", .-\xC3\xBC");
  EXPECT_EQ(mixed[0], plain[0]);
  EXPECT_EQ(mixed.substr(7), plain.substr(7));

  // Equal beginnings give equal beginnings.
  const std::string first = chiffre.Encode("1500,Anna");
  const std::string second = chiffre.Encode("1500,Anton der Zweite");
  EXPECT_EQ(first.substr(0, 6), second.substr(0, 6));
  // The texts share "1500,A" and also agree at position 6, but differ at positions 7 and 8, so
  // this three-byte slice must differ.
  EXPECT_NE(first.substr(6, 3), second.substr(6, 3));
}

TEST(ChiffreTest, OneCharacterAlphabetNeverMoves) {
  // With one character every shift wraps round to the same index, so q stays q; the comma and
  // blank lie outside the alphabet and pass through.
  const TChiffre chiffre("q", 12345);
  EXPECT_EQ(chiffre.Encode("qqq,qq q"), "qqq,qq q");
  EXPECT_EQ(chiffre.Decode("qqq,qq q"), "qqq,qq q");
}

TEST(ChiffreTest, RepeatedCharacterIsTakenFromItsFirstPlace) {
  // A four-letter alphabet without repeats reveals the shift of each position.
  const std::string probe = TChiffre("wxyz", 777).Encode(std::string(40, 'w'));
  const std::string alphabet = "abca";
  const std::string text = "aaaabbbbccccaaaabbbbccccaaaabbbbccccaaaa";
  const std::string encoded = TChiffre(alphabet, 777).Encode(text);
  ASSERT_EQ(encoded.size(), text.size());
  for (std::size_t p = 0; p < text.size(); ++p) {
    const std::size_t shift = static_cast<std::size_t>(probe[p] - 'w');
    const std::size_t first = alphabet.find(text[p]);
    // The expected letter lies shift places after the first index of the input letter, wrapped by
    // the alphabet size of 4.
    EXPECT_EQ(encoded[p], alphabet[(first + shift) % alphabet.size()]) << "position " << p;
  }
  // Both a's scramble from index 0, so unscrambling cannot always give the text back.
  EXPECT_NE(TChiffre(alphabet, 777).Decode(encoded), text);
}

TEST(ChiffreTest, TransformWithTheNegatedKeyIsDecode) {
  const TChiffre chiffre("", 4242);
  const std::string text = "31337,Level Zwanzig";
  // Encode is Transform with the stored key, and the next line shows that the negated key undoes
  // it.
  EXPECT_EQ(chiffre.Transform(text, 4242), chiffre.Encode(text));
  EXPECT_EQ(chiffre.Transform(chiffre.Encode(text), -4242), text);
  // Any key at all, even one construction would have replaced, gives a text of the same length.
  EXPECT_EQ(chiffre.Transform(text, 0).size(), text.size());
  EXPECT_EQ(chiffre.Transform(text, kMostNegative).size(), text.size());
}

}  // namespace
