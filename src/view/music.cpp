#include "view/music.h"

#include "view/audiodevice.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdint>

namespace {

// Far beyond any real piece; a larger "*.mid" is not music and is not read into memory.
constexpr qint64 kLargestPiece = 8 * 1024 * 1024;

std::uint32_t BigEndian(const QByteArray& bytes, qsizetype at) {
  std::uint32_t value = 0;
  for (qsizetype i = at; i < at + 4; ++i)
    value = (value << 8) | static_cast<std::uint8_t>(bytes[i]);
  return value;
}

// A Standard MIDI File: a header chunk and chunks that fill the file, at least one a track.
// The synthesizer accepts some damaged files at loading and only fails when it plays them, so
// they are turned away here, before the player is opened on them.
bool LooksLikeMidi(const QByteArray& bytes) {
  if (bytes.size() < 14 || !bytes.startsWith("MThd") || BigEndian(bytes, 4) < 6) return false;
  qsizetype at = 0;
  bool hasTrack = false;
  while (at + 8 <= bytes.size()) {
    const qint64 length = BigEndian(bytes, at + 4);
    if (at + 8 + length > bytes.size()) return false;
    hasTrack = hasTrack || bytes.mid(at, 4) == "MTrk";
    at += 8 + length;
  }
  return hasTrack && at == bytes.size();
}

}  // namespace

Music::Music(QString programFolder, QString soundFont)
    : device_(std::make_unique<AudioDevice>()),
      search_(std::move(programFolder)),
      soundFont_(std::move(soundFont)) {}

Music::~Music() { Close(); }

void Music::FindMusic() {
  MusicFound = false;
  if (!search_.First()) return;
  // An entry that cannot be played (a damaged file, a folder) is passed over for the next one.
  do {
    if (Open()) {
      MusicFound = true;
      return;
    }
  } while (search_.Next());
}

void Music::KeepMusicPlaying() {
  if (!MusicFound || !MusicOn || !IsOpen() || IsPlaying()) return;
  // The player stands either at the start or at the end of the piece; both play from the top.
  if (!Play()) {
    Close();
    MusicOn = false;
  }
}

void Music::StopMusic() {
  Close();
  MusicOn = false;
  MusicChosen = false;
}

void Music::StartNextMusic() {
  Close();
  MusicOn = false;
  MusicChosen = true;
  // Try every entry at most once, from the one after the present entry round to the present one.
  QSet<QString> tried;
  while (search_.Next() || search_.First()) {
    if (tried.contains(search_.Name())) return;
    tried.insert(search_.Name());
    if (Open() && Play()) {
      MusicOn = true;
      return;
    }
    Close();
  }
}

QString Music::CurrentName() const { return search_.Name(); }

bool Music::IsOpen() const { return midi_ != nullptr; }

bool Music::IsPlaying() const { return IsOpen() && Mix_PlayingMusic() != 0; }

bool Music::Open() {
  Close();
  if (!device_->IsOpen()) return false;
  const QFileInfo info(search_.Path());
  // Only plain files are read: a folder or a pipe named "*.mid" is no music.
  if (!info.isFile() || info.size() > kLargestPiece) return false;
  QFile file(search_.Path());
  if (!file.open(QIODevice::ReadOnly)) return false;
  piece_ = file.read(kLargestPiece + 1);
  if (!LooksLikeMidi(piece_)) {
    piece_.clear();
    return false;
  }
  // Without its soundfont the synthesizer would play silence and call it music; that is no
  // music found.
  if (!QFileInfo(soundFont_).isFile() || !QFileInfo(soundFont_).isReadable()) return false;
  Mix_SetSoundFonts(soundFont_.toLocal8Bit().constData());
  SDL_RWops* source = SDL_RWFromConstMem(piece_.constData(), static_cast<int>(piece_.size()));
  if (source != nullptr) midi_ = Mix_LoadMUSType_RW(source, MUS_MID, 1);
  if (midi_ == nullptr) piece_.clear();
  return midi_ != nullptr;
}

bool Music::Play() { return IsOpen() && Mix_PlayMusic(midi_, 0) == 0; }

void Music::Close() {
  if (midi_ != nullptr) {
    Mix_HaltMusic();
    Mix_FreeMusic(midi_);
    midi_ = nullptr;
  }
  piece_.clear();
}
