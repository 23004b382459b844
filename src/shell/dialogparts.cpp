/*
 * Factory helpers create the labels, panels, logo and buttons of the dialogs as children of the
 * given parent, so Qt's parent ownership deletes them with it. Pictures come from the dialog
 * picture list by number, and GreyedFace derives the disabled face of each button from its normal
 * one. The remaining functions only compute positions from the main window's geometry and say
 * whether it may be used.
 */
#include "shell/dialogparts.h"

#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QFont>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QWidget>

QLabel* MakeTransparentLabel(QWidget* parent, const QString& family, int pixelHeight, bool bold,
                             const QColor& colour) {
  auto* label = new QLabel(parent);
  QFont font(family);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setAutoFillBackground(false);
  // Clicks pass through to the widget beneath the label.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

QLabel* MakeDialogLabel(QWidget* parent, const QRect& geometry, int pixelHeight, bool bold,
                        const QColor& colour, Qt::Alignment alignment) {
  QLabel* label = MakeTransparentLabel(parent, QStringLiteral("Arial"), pixelHeight, bold, colour);
  label->setAlignment(alignment);
  label->setGeometry(geometry);
  return label;
}

QLabel* MakeDialogLogo(QWidget* parent) {
  auto* logo = new QLabel(parent);
  logo->setGeometry(0, 12, 105, 77);
  logo->setPixmap(Picture(PictureList::Dlgs, DlgsPicture::kLogo));
  return logo;
}

PicturePanel* MakeDialogPanel(QWidget* parent, const QRect& geometry, int picture, int outerBevel,
                              int border, int innerBevel) {
  auto* panel = new PicturePanel(parent);
  panel->SetPicture(Picture(PictureList::Dlgs, picture));
  panel->SetEdge(outerBevel, border, innerBevel);
  panel->setGeometry(geometry);
  return panel;
}

ImageButton* MakeDialogButton(QWidget* parent, QPoint position, PictureList list, int face,
                              int litFace) {
  auto* button = new ImageButton(parent);
  const QPixmap normal = Picture(list, face);
  // The disabled face is computed from the normal face.
  button->SetFaces(normal, Picture(list, litFace), GreyedFace(normal));
  button->move(position);
  return button;
}

QPixmap GreyedFace(const QPixmap& face) {
  if (face.isNull()) return face;
  // Unpremultiplied ARGB32 makes each scan line an array of QRgb, one per pixel, so halving alpha
  // leaves the colour values intact.
  QImage image = face.toImage().convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < image.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      const int grey = qGray(line[x]);
      // qGray weights red, green and blue 11:16:5 over 32; opaque red (255, 0, 0, 255) becomes
      // (87, 87, 87, 127).
      line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) / 2);
    }
  }
  return QPixmap::fromImage(image);
}

// Example: frame at top 100 and 500 high, client area 480 high, dialog 158 high: top = 100 + 500 -
// (480 + 158) / 2 = 281, centring the dialog on the client area, which spans 120 to 600. A frame
// at left 0 and 500 wide with a dialog 319 wide gives left = (500 - 319) / 2 = 90.
QPoint PlaceOverClientArea(const QRect& mainFrame, int mainClientHeight, QSize dialog) {
  return {mainFrame.left() + (mainFrame.width() - dialog.width()) / 2,
          mainFrame.top() + mainFrame.height() - (mainClientHeight + dialog.height()) / 2};
}

// Example: frame (0, 0) 800 x 600, dialog 320 x 476: x = 240, y = 62 - 2 = 60.
QPoint PlaceCentredHigher(const QRect& mainFrame, QSize dialog) {
  return {mainFrame.left() + (mainFrame.width() - dialog.width()) / 2,
          mainFrame.top() + (mainFrame.height() - dialog.height()) / 2 - 2};
}

bool CanPlaceOver(const QWidget* mainWindow) {
  return mainWindow != nullptr && mainWindow->isVisible();
}
