#pragma once

#include <QObject>

#include <csignal>
#include <iterator>

class QSocketNotifier;

// The requests to stop that reach the process as signals (SIGTERM from a session manager or
// systemd, SIGHUP from a closed terminal, SIGINT from Ctrl+C) become the Qt signal `Stopped`,
// delivered on the thread that made this object, in its event loop. The handler itself only
// writes the number into a pipe, since nothing else is safe inside it; the rest happens when
// the loop reads the pipe. One listener at a time; its end gives the earlier handlers back.
class StopSignals : public QObject {
  Q_OBJECT

 public:
  explicit StopSignals(QObject* parent = nullptr);
  ~StopSignals() override;
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // False when the pipe could not be made; then the signals keep their earlier handling.
  bool Listening() const { return notifier_ != nullptr; }

  static constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

 signals:
  void Stopped(int signalNumber);

 private:
  void Drain();

  int readEnd_ = -1;
  int writeEnd_ = -1;
  QSocketNotifier* notifier_ = nullptr;
  struct sigaction previous_[std::size(kSignals)] = {};
};
