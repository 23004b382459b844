#include "view/music.h"

#include "view/audiodevice.h"
#include "view/audiolibrary.h"

#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QSet>

#include <algorithm>
#include <cstdint>
#include <utility>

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

// The synthesizer writes its complaints about damaged files to stderr. The game keeps quiet
// about them (a bad file simply does not play).
void SilenceSynthesizerLog(const AudioLibrary& audio) {
  static const bool silenced = [&audio] {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
      audio.fluid_set_log_function(level, nullptr, nullptr);
    return true;
  }();
  (void)silenced;
}

}  // namespace

// One synthesizer with the soundfont loaded, and the player of the present piece, which the
// audio thread renders while it plays.
class Music::Synthesizer : public MusicSource {
 public:
  // `ended` runs in the audio thread when a piece it plays reaches its end.
  static std::unique_ptr<Synthesizer> Create(const QString& soundFont, const Synthesis& how,
                                             int rate, std::function<void()> ended = {}) {
    // Played through the device, the libraries are loaded already; rendered offline, the first
    // piece loads them.
    const AudioLibrary* audio = AudioLibrary::Get();
    if (audio == nullptr) return nullptr;
    SilenceSynthesizerLog(*audio);
    std::unique_ptr<Synthesizer> made(new Synthesizer(*audio));
    made->ended_ = std::move(ended);
    made->settings_ = audio->new_fluid_settings();
    if (made->settings_ == nullptr) return nullptr;
    audio->fluid_settings_setnum(made->settings_, "synth.sample-rate", rate);
    audio->fluid_settings_setint(made->settings_, "synth.reverb.active", how.reverb ? 1 : 0);
    audio->fluid_settings_setint(made->settings_, "synth.chorus.active", how.chorus ? 1 : 0);
    audio->fluid_settings_setint(made->settings_, "synth.polyphony", how.polyphony);
    audio->fluid_settings_setnum(made->settings_, "synth.gain", how.gain);
    // Only the instruments a piece uses are read from the soundfont, and nothing is locked
    // into memory.
    audio->fluid_settings_setint(made->settings_, "synth.dynamic-sample-loading", 1);
    audio->fluid_settings_setint(made->settings_, "synth.lock-memory", 0);
    made->synth_ = audio->new_fluid_synth(made->settings_);
    if (made->synth_ == nullptr) return nullptr;
    audio->fluid_synth_set_interp_method(made->synth_, -1, how.interpolation);
    if (audio->fluid_synth_sfload(made->synth_, soundFont.toLocal8Bit().constData(), 1) ==
        FLUID_FAILED)
      return nullptr;
    return made;
  }

  ~Synthesizer() override {
    Stop();
    if (synth_ != nullptr) audio_.delete_fluid_synth(synth_);
    if (settings_ != nullptr) audio_.delete_fluid_settings(settings_);
  }

  // Plays the piece from its start; `heard` hands it to the audio thread.
  bool Start(const QByteArray& piece, bool heard = true) {
    Stop();
    player_ = audio_.new_fluid_player(synth_);
    if (player_ == nullptr) return false;
    if (audio_.fluid_player_add_mem(player_, piece.constData(),
                                    static_cast<size_t>(piece.size())) != FLUID_OK ||
        audio_.fluid_player_play(player_) != FLUID_OK) {
      Stop();
      return false;
    }
    endTold_ = false;
    if (heard) AudioDevice::SetMusic(this);
    return true;
  }

  void Stop() {
    AudioDevice::RemoveMusic(this);
    if (player_ != nullptr) {
      audio_.delete_fluid_player(player_);
      player_ = nullptr;
    }
    if (synth_ != nullptr) audio_.fluid_synth_system_reset(synth_);
  }

  bool Playing() const {
    return player_ != nullptr && audio_.fluid_player_get_status(player_) == FLUID_PLAYER_PLAYING;
  }

  // A piece the synthesizer could not read ends at once, without a single tick.
  bool Failed() const {
    return player_ != nullptr && audio_.fluid_player_get_status(player_) == FLUID_PLAYER_DONE &&
           audio_.fluid_player_get_total_ticks(player_) <= 0;
  }

  void Render(float* stereo, int frames) override {
    audio_.fluid_synth_write_float(synth_, frames, stereo, 0, 2, stereo, 1, 2);
    // The player reaches its end while it renders; it says so once.
    if (endTold_ || player_ == nullptr ||
        audio_.fluid_player_get_status(player_) != FLUID_PLAYER_DONE)
      return;
    endTold_ = true;
    if (ended_) ended_();
  }

 private:
  explicit Synthesizer(const AudioLibrary& audio) : audio_(audio) {}

  const AudioLibrary& audio_;
  fluid_settings_t* settings_ = nullptr;
  fluid_synth_t* synth_ = nullptr;
  fluid_player_t* player_ = nullptr;
  std::function<void()> ended_;
  // Set by the audio thread. Start resets it before the audio thread has the piece, and Stop
  // takes the piece away from it first, so the two threads never touch it at once.
  bool endTold_ = false;
};

Music::Music(QString programFolder, QString soundFont, Synthesis synthesis)
    : device_(std::make_unique<AudioDevice>()),
      listener_(std::make_unique<QObject>()),
      search_(std::move(programFolder)),
      soundFont_(std::move(soundFont)),
      synthesis_(synthesis) {}

// midi_, declared last, goes before the device it plays through. Once the audio thread has let
// go of it, no word of an ended piece can come any more, and the listener drops what is still on
// its way.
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

bool Music::Waiting() const { return MusicFound && MusicOn && IsOpen() && !IsPlaying(); }

void Music::KeepMusicPlaying() {
  if (!Waiting()) return;
  // The player stands either at the start or at the end of the piece; both play from the top.
  if (!Play()) {
    Close();
    MusicOn = false;
  }
}

void Music::StopMusic() {
  Close();
  // Switched off, the music holds no memory: the soundfont is loaded again when it comes back.
  midi_.reset();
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

bool Music::IsOpen() const { return open_; }

bool Music::IsPlaying() const { return open_ && midi_ != nullptr && midi_->Playing(); }

bool Music::Open() {
  Close();
  const QFileInfo info(search_.Path());
  // Only plain files are read: a folder or a pipe named "*.mid" is no music.
  if (!info.isFile() || info.size() > kLargestPiece) return false;
  QFile file(search_.Path());
  if (!file.open(QIODevice::ReadOnly)) return false;
  piece_ = file.read(kLargestPiece + 1);
  // Without its soundfont the synthesizer would play silence and call it music; that is no
  // music found.
  const QFileInfo soundFont(soundFont_);
  if (!LooksLikeMidi(piece_) || !soundFont.isFile() || !soundFont.isReadable()) {
    piece_.clear();
    return false;
  }
  open_ = true;
  return true;
}

bool Music::Play() {
  if (!open_ || !device_->Open()) return false;
  if (midi_ != nullptr && midi_->Failed()) return false;
  if (midi_ == nullptr) {
    // The audio thread never waits for the player's thread: the word goes as a queued call.
    QObject* listener = listener_.get();
    midi_ = Synthesizer::Create(soundFont_, synthesis_, AudioDevice::Frequency(), [this, listener] {
      QMetaObject::invokeMethod(
          listener,
          [this] {
            if (PieceEnded) PieceEnded();
          },
          Qt::QueuedConnection);
    });
  }
  return midi_ != nullptr && midi_->Start(piece_);
}

std::size_t Music::RenderOffline(const QByteArray& piece, const Synthesis& how, int rate,
                                 std::size_t frames, float* stereo) {
  if (!LooksLikeMidi(piece)) return 0;
  const std::unique_ptr<Synthesizer> synth = Synthesizer::Create(kSoundFont, how, rate);
  if (synth == nullptr || !synth->Start(piece, false)) return 0;
  constexpr int kBlock = 256;
  std::size_t done = 0;
  while (done < frames) {
    const int block = static_cast<int>(std::min<std::size_t>(kBlock, frames - done));
    synth->Render(stereo + 2 * done, block);
    done += static_cast<std::size_t>(block);
  }
  return done;
}

void Music::Close() {
  if (midi_ != nullptr) midi_->Stop();
  open_ = false;
  piece_.clear();
}
