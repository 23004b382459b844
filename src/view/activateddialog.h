#pragma once

#include <QDialog>

// A frameless game dialog that places itself and sets its texts each time it becomes active:
// before it first appears, and again when the player comes back to it from another program.
class ActivatedDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ActivatedDialog(QWidget* parent);

  virtual void FormActivate() = 0;

 protected:
  bool event(QEvent* event) override;
  void showEvent(QShowEvent* event) override;
};
