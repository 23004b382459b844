#pragma once

#include "shell/pictures.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class ImageButton;
class PicturePanel;
class QLabel;
class QWidget;

// The pieces every dialog of the game is built from, at fixed pixel sizes: fonts are given by
// their character height in pixels so that no screen resolution scales them.

// Positions in the dialog picture list that more than one dialog shows.
namespace DlgsPicture {
inline constexpr int kBackground = 1;
inline constexpr int kPanel = 2;
inline constexpr int kLogo = 3;
inline constexpr int kTick = 5;
inline constexpr int kTickLit = 6;
inline constexpr int kCross = 7;
inline constexpr int kCrossLit = 8;
inline constexpr int kGermanFlag = 21;
inline constexpr int kGermanFlagLit = 22;
inline constexpr int kEnglishFlag = 23;
inline constexpr int kEnglishFlagLit = 24;
}  // namespace DlgsPicture

// A transparent label in `family` at a character height in pixels: whatever lies beneath shows
// through and clicks fall through to it.
QLabel* MakeTransparentLabel(QWidget* parent, const QString& family, int pixelHeight, bool bold,
                             const QColor& colour);

// A transparent label in Arial, without automatic sizing.
QLabel* MakeDialogLabel(QWidget* parent, const QRect& geometry, int pixelHeight, bool bold,
                        const QColor& colour,
                        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop);

// A panel filled with a picture of the dialog list, with the given edge widths.
PicturePanel* MakeDialogPanel(QWidget* parent, const QRect& geometry, int picture, int outerBevel,
                              int border, int innerBevel);

// A 50 x 50 picture button with its normal and lit faces; while disabled it shows the normal
// face greyed and faded, since the picture lists carry no face of their own for that.
ImageButton* MakeDialogButton(QWidget* parent, QPoint position, PictureList list, int face,
                              int litFace);

// The logo at the top left of the tall dialogs.
QLabel* MakeDialogLogo(QWidget* parent);

// The face of a disabled button: grey, half transparent, its own transparency kept.
QPixmap GreyedFace(const QPixmap& face);

// Where a dialog goes over the main window: centred across the whole window, and vertically on
// its client area counted up from the window's bottom edge. mainFrame is the window's outer
// rectangle. Divisions truncate toward zero, so a wider dialog sticks out evenly.
QPoint PlaceOverClientArea(const QRect& mainFrame, int mainClientHeight, QSize dialog);

// The high-score list's place: centred on the whole main window, two pixels higher.
QPoint PlaceCentredHigher(const QRect& mainFrame, QSize dialog);

// The main window a dialog may be placed over: not null and visible.
bool CanPlaceOver(const QWidget* mainWindow);
