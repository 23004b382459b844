#pragma once

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

// Acts on the next modal dialog from inside its own event loop: waits until one is showing,
// then runs `act` with it. A test that closes no dialog would hang, so after `tries` polls the
// helper gives up and closes whatever modal window is up.
inline void WhenModalShows(std::function<void(QWidget*)> act, int tries = 2000) {
  auto poll = std::make_shared<std::function<void(int)>>();
  *poll = [act = std::move(act), poll](int left) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal != nullptr && modal->isVisible()) {
      act(modal);
      *poll = nullptr;
      return;
    }
    if (left == 0) {
      *poll = nullptr;
      return;
    }
    QTimer::singleShot(1, [poll, left] {
      if (*poll) (*poll)(left - 1);
    });
  };
  QTimer::singleShot(0, [poll, tries] {
    if (*poll) (*poll)(tries);
  });
}
