#pragma once

#include "view/musicsearch.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <functional>
#include <memory>

class AudioDevice;
class QObject;

// How the synthesizer renders the pieces.
struct Synthesis {
  bool reverb;
  bool chorus;
  int polyphony;
  // Sample interpolation: 0 none, 1 linear, 4 and 7 the higher orders.
  int interpolation;
  // The synthesizer's output gain.
  double gain;
};

// The music player `midi` and the search over the "*.mid" files of the program's folder.
// A file counts as open once it has been read and checked; the synthesizer and its soundfont
// are loaded only when music is first played, and let go again when the music is switched off.
class Music {
 public:
  // The General MIDI soundfont the pieces are played with.
  static constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
  // The pieces are written for plain instruments: they need no chorus, use few voices at once,
  // and sound the same with linear interpolation, at a small part of the cost of the
  // synthesizer's defaults. The gain sets the music's loudness.
  static constexpr Synthesis kSynthesis = {true, false, 64, 1, 2.5};
  // The synthesizer's own defaults, for comparison.
  static constexpr Synthesis kFullSynthesis = {true, true, 256, 4, 2.5};

  // programFolder ends with a '/'. Without the soundfont the music stays silent.
  explicit Music(QString programFolder, QString soundFont = kSoundFont,
                 Synthesis synthesis = kSynthesis);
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

  // Runs in the thread that made the player, soon after a piece has played to its end.
  std::function<void()> PieceEnded;
  // A piece stands still that KeepMusicPlaying would start: music is found and wanted, and the
  // open piece has ended or was never started.
  bool Waiting() const;

  // Renders the first `frames` stereo frames of a piece into `stereo` as the audio thread
  // would, without a device; returns the frames rendered (0 when it cannot be played).
  static std::size_t RenderOffline(const QByteArray& piece, const Synthesis& how, int rate,
                                   std::size_t frames, float* stereo);

  // The player's own states: a file is loaded, and it is sounding.
  bool IsOpen() const;
  bool IsPlaying() const;

 private:
  bool Open();
  bool Play();
  void Close();

  class Synthesizer;

  std::unique_ptr<AudioDevice> device_;
  // Receives, in this player's thread, the word from the audio thread that a piece has ended.
  std::unique_ptr<QObject> listener_;
  MusicSearch search_;
  QString soundFont_;
  Synthesis synthesis_;
  bool open_ = false;
  // The file as read when it was opened; the player plays from this copy.
  QByteArray piece_;
  std::unique_ptr<Synthesizer> midi_;
};
