#pragma once

// Tongue as stored: German exactly when it is 1; every other value, the unchosen -1 included,
// is English.
inline constexpr int kTongueUnchosen = -1;
inline constexpr int kTongueEnglish = 0;
inline constexpr int kTongueGerman = 1;

inline bool IsGerman(int tongue) { return tongue == kTongueGerman; }
