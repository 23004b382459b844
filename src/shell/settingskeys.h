#pragma once

// The keys of the settings group "common", each written in one place only.
inline constexpr const char* kSoundKey = "sound";
inline constexpr const char* kMusicKey = "music";
inline constexpr const char* kTongueKey = "tongue";
inline constexpr const char* kBackModeKey = "backmode";
inline constexpr const char* kPlayerKey = "player";
// The high-score entries are "hs0" .. "hs14".
inline constexpr const char* kHighscoreKeyPrefix = "hs";
inline constexpr const char* kPlacementKey = "MainForm";
// Left by older versions; removed when the placement is saved.
inline constexpr const char* kOldColorKey = "MainFormColor";
inline constexpr const char* kOldFontKey = "MainFormFont";
