#include "view/activateddialog.h"

#include <QEvent>

ActivatedDialog::ActivatedDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint) {}

bool ActivatedDialog::event(QEvent* event) {
  if (event->type() == QEvent::WindowActivate) FormActivate();
  return QDialog::event(event);
}

void ActivatedDialog::showEvent(QShowEvent* event) {
  // Placed and worded before it is mapped, whether or not the platform activates it, so it never
  // shows up somewhere else first.
  FormActivate();
  QDialog::showEvent(event);
}
