#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A 50 x 50 picture button without caption: a normal face, a face while the pointer is over it,
// and a face while disabled; pressed shows the normal face. Faces carry their own transparency,
// so whatever lies behind shows through.
class ImageButton : public QAbstractButton {
  Q_OBJECT

 public:
  explicit ImageButton(QWidget* parent = nullptr);

  // A null disabled face falls back to the normal face.
  void SetFaces(const QPixmap& normal, const QPixmap& over, const QPixmap& disabled = QPixmap());
  // The face shown now.
  const QPixmap& CurrentFace() const;
  // Lit as if the pointer were over it, for a choice made with the keys; hiding ends it.
  void SetLit(bool lit);

  QSize sizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  QPixmap normal_;
  QPixmap over_;
  QPixmap disabled_;
  bool pointerOver_ = false;
  bool keyLit_ = false;
};
