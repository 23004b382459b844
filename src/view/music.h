#pragma once

#include "view/musicsearch.h"

#include <QByteArray>
#include <QString>

#include <memory>

class AudioDevice;
struct _Mix_Music;

// The music player `midi` and the search over the "*.mid" files of the program's folder.
class Music {
 public:
  // The General MIDI soundfont the pieces are played with.
  static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

  // programFolder ends with a '/'. Without the soundfont the music stays silent.
  explicit Music(QString programFolder, QString soundFont = kSoundFont);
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
  // The player's own choice, what is stored: a piece that fails to play turns MusicOn off for
  // this run only, while the options' switch changes both.
  bool MusicChosen = true;
  bool MusicFound = false;

  // The player's own states: a file is loaded, and it is sounding.
  bool IsOpen() const;
  bool IsPlaying() const;

 private:
  bool Open();
  bool Play();
  void Close();

  std::unique_ptr<AudioDevice> device_;
  MusicSearch search_;
  QString soundFont_;
  _Mix_Music* midi_ = nullptr;
  // The file as read when it was opened; the player plays from this copy.
  QByteArray piece_;
};
