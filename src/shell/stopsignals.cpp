#include "shell/stopsignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Where the handler writes; -1 while nobody listens.
volatile sig_atomic_t writeEndForHandler = -1;

void OnStopSignal(int signalNumber) {
  const int savedErrno = errno;
  const int end = writeEndForHandler;
  if (end >= 0) {
    const unsigned char number = static_cast<unsigned char>(signalNumber);
    // A full pipe already holds a request to stop; one more would tell nothing new.
    [[maybe_unused]] const ssize_t written = ::write(end, &number, 1);
  }
  errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals(QObject* parent) : QObject(parent) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) return;
  readEnd_ = ends[0];
  writeEnd_ = ends[1];
  writeEndForHandler = writeEnd_;
  notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, &StopSignals::Drain);

  struct sigaction action = {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // A system call the signal interrupts goes on; the stop is handled by the loop.
  action.sa_flags = SA_RESTART;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &action, &previous_[i]);
  }
}

StopSignals::~StopSignals() {
  if (!Listening()) return;
  for (std::size_t i = 0; i < std::size(kSignals); ++i) {
    ::sigaction(kSignals[i], &previous_[i], nullptr);
  }
  writeEndForHandler = -1;
  delete notifier_;
  ::close(readEnd_);
  ::close(writeEnd_);
}

void StopSignals::Drain() {
  unsigned char numbers[64];
  for (;;) {
    const ssize_t got = ::read(readEnd_, numbers, sizeof numbers);
    if (got > 0) {
      for (ssize_t i = 0; i < got; ++i) emit Stopped(numbers[i]);
      continue;
    }
    if (got < 0 && errno == EINTR) continue;
    return;
  }
}
