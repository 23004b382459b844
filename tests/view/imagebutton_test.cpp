#include "view/imagebutton.h"

#include <QApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QPixmap>

#include <gtest/gtest.h>

namespace {

QPixmap Face(Qt::GlobalColor colour) {
  QPixmap face(50, 50);
  face.fill(colour);
  return face;
}

void PointerEnters(ImageButton& button) {
  QEnterEvent enter(QPointF(25, 25), QPointF(25, 25), QPointF(25, 25));
  QApplication::sendEvent(&button, &enter);
}

}  // namespace

TEST(ImageButton, IsLitOnlyWhileThePointerIsOverIt) {
  QDialog dialog;
  auto* button = new ImageButton(&dialog);
  button->SetFaces(Face(Qt::green), Face(Qt::yellow), Face(Qt::gray));
  dialog.show();
  EXPECT_EQ(button->CurrentFace().toImage().pixel(0, 0), QColor(Qt::green).rgb());

  PointerEnters(*button);
  EXPECT_EQ(button->CurrentFace().toImage().pixel(0, 0), QColor(Qt::yellow).rgb());

  // The dialog goes away under the pointer (a click on the button closed it) and comes back
  // later with the pointer elsewhere: no leave was ever heard, yet the button is not lit.
  dialog.hide();
  dialog.show();
  EXPECT_EQ(button->CurrentFace().toImage().pixel(0, 0), QColor(Qt::green).rgb());

  QEvent leave(QEvent::Leave);
  PointerEnters(*button);
  QApplication::sendEvent(button, &leave);
  EXPECT_EQ(button->CurrentFace().toImage().pixel(0, 0), QColor(Qt::green).rgb());
}
