#pragma once

#include <QTemporaryDir>

#include <string>
#include <vector>

// Routes SDL's audio output into a file through its "disk" driver while it lives, so a test
// hears what the player would have heard. SDL reads the driver when the audio device is first
// opened, so the capture must be made before the Sound or Music under test.
class AudioCapture {
 public:
  AudioCapture();
  ~AudioCapture();

  // The recording so far, as mono samples in -1..1 at Rate(). Complete once every Sound and
  // Music has been destroyed (the device is closed then).
  std::vector<double> Recorded() const;
  // The same, both channels: left and right samples in turn.
  std::vector<double> RecordedStereo() const;
  static int Rate();

 private:
  QTemporaryDir folder_;
  std::string file_;
};

// Makes the next audio device fail to open, as on a machine without sound.
class NoAudioDevice {
 public:
  NoAudioDevice();
  ~NoAudioDevice();
};

// Waits in real time (the disk driver plays at real speed).
void WaitMilliseconds(int milliseconds);
