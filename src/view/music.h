#pragma once

#include <QString>

// The music player `midi` and the search over the "*.mid" files of the program's folder.
class Music {
 public:
  // programFolder ends with a '/'.
  explicit Music(QString programFolder);
  ~Music();
  Music(const Music&) = delete;
  Music& operator=(const Music&) = delete;

  void FindMusic();
  void KeepMusicPlaying();
  void StopMusic();
  void StartNextMusic();
  // The bare file name of the present music file (empty when none).
  QString CurrentName() const;

  bool MusicOn = true;
  bool MusicFound = false;
};
