// The signals that ask the process to stop, as the game's loop sees them.
#include "shell/stopsignals.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// Written from a signal handler, hence volatile sig_atomic_t; 0 means the handler has not run.
volatile sig_atomic_t earlierHandlerRan = 0;
void EarlierHandler(int signalNumber) { earlierHandlerRan = signalNumber; }

TEST(StopSignalsTest, EachStopSignalReachesTheLoopOnceAndTheProcessGoesOn) {
  for (const int signalNumber : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signalNumber);
    // A fresh listener for each signal, so installing and removing the handlers is checked each
    // round.
    StopSignals listener;
    ASSERT_TRUE(listener.Listening());
    QSignalSpy stopped(&listener, &StopSignals::Stopped);
    ASSERT_EQ(std::raise(signalNumber), 0);
    // Nothing happens inside the handler: the news waits for the loop.
    EXPECT_EQ(stopped.count(), 0);
    // Waiting runs the event loop, which is where Stopped gets delivered.
    ASSERT_TRUE(stopped.wait(2000));
    ASSERT_EQ(stopped.count(), 1);
    EXPECT_EQ(stopped.front().front().toInt(), signalNumber);
  }
}

TEST(StopSignalsTest, SignalsBeforeTheLoopRunsAreAllKept) {
  StopSignals listener;
  QSignalSpy stopped(&listener, &StopSignals::Stopped);
  std::raise(SIGHUP);
  std::raise(SIGTERM);
  ASSERT_TRUE(stopped.wait(2000));
  // The second signal may come in a later pass of the loop, so keep waiting in 200 ms slices until
  // both are seen or a wait times out.
  while (stopped.count() < 2 && stopped.wait(200)) {
  }
  ASSERT_EQ(stopped.count(), 2);
  // Stopped reports the signals in the order they were raised.
  EXPECT_EQ(stopped.at(0).front().toInt(), SIGHUP);
  EXPECT_EQ(stopped.at(1).front().toInt(), SIGTERM);
}

TEST(StopSignalsTest, TheEarlierHandlingComesBackWhenTheListenerGoes) {
  struct sigaction earlier = {};
  earlier.sa_handler = EarlierHandler;
  sigemptyset(&earlier.sa_mask);
  struct sigaction original = {};
  // Installs EarlierHandler and keeps the original handling to put back at the end.
  ASSERT_EQ(sigaction(SIGTERM, &earlier, &original), 0);
  {
    StopSignals listener;
    QSignalSpy stopped(&listener, &StopSignals::Stopped);
    std::raise(SIGTERM);
    // While the listener lives it takes the signal instead of the earlier handler.
    EXPECT_EQ(earlierHandlerRan, 0);
    EXPECT_TRUE(stopped.wait(2000));
  }
  // With the listener gone, the earlier handler is back in place.
  std::raise(SIGTERM);
  EXPECT_EQ(earlierHandlerRan, SIGTERM);
  sigaction(SIGTERM, &original, nullptr);
}

}  // namespace
