/*
 * Draws the game's button faces, option faces, tick and cross marks, waving flags and the logo as
 * images. Each public function picks a ground, a figure and a tilt, then hands Keyed a size, a key
 * colour, the scale and a lambda that paints in face coordinates: 50 x 50 for the faces and 105 x
 * 77 for the logo. Grounds paint a black rounded rim first, then a gradient and a gloss. Figures
 * are painted over them, turned about the centre (25, 25). Flags are painted flat at four times
 * their size and then laid onto a sine-shaped cloth in thin strips, and disabled toolbar faces are
 * passed through Greyed with the white key.
 */
#include "faces.h"

#include "paintkit.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <functional>

namespace {

// All figure coordinates assume this 50 x 50 face: Turn rotates about (25, 25), and Ground's outer
// rectangle is 0..50 each way.
constexpr QSize kFace(50, 50);
// Key colour for every face except the flags. The figures paint their whites in kOffWhite rather
// than this pure white.
const QColor kWhiteKey(255, 255, 255);
const QColor kOffWhite(236, 236, 236);
const QColor kInk(0, 0, 0);

// Ink pen shared by the figures; round caps and joins keep corners soft at thick widths.
QPen Outline(double width = 1.6) {
  return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// Gradient that changes only with y, from a at top to b at bottom; Qt pads the end colours beyond
// that range.
QLinearGradient Vertical(double top, double bottom, const QColor& a, const QColor& b) {
  QLinearGradient g(0, top, 0, bottom);
  g.setColorAt(0, a);
  g.setColorAt(1, b);
  return g;
}

// The square with curved corners under every toolbar and option figure. Its black rim is drawn
// first, so the keyed edge against the transparent corners is black, never a light fringe.
void Ground(QPainter& p, const QColor& top, const QColor& bottom) {
  // The black rounded square covers the full 0..50 face, and the coloured square is inset by 2
  // with a radius 2 smaller (11 to 9), so the rim stays an even 2 pixels wide round the curves.
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  p.drawRoundedRect(QRectF(0, 0, 50, 50), 11, 11);
  p.setBrush(Vertical(2, 48, top, bottom));
  p.drawRoundedRect(QRectF(2, 2, 46, 46), 9, 9);
  // A soft gloss on the upper half gives the cartoon button its shine.
  p.setBrush(Vertical(3, 24, QColor(255, 255, 255, 120), QColor(255, 255, 255, 0)));
  // The gloss is a white whose alpha fades from 120 at y 3 to 0 at y 24, so only the upper half
  // brightens.
  p.drawRoundedRect(QRectF(4.5, 3.5, 41, 20), 7, 7);
}

void BlueGround(QPainter& p) { Ground(p, QColor(120, 178, 255), QColor(16, 58, 168)); }
void YellowGround(QPainter& p) { Ground(p, QColor(255, 242, 140), QColor(232, 150, 8)); }
// The lit pair is lighter at both ends than the unlit pair, so a lit option face reads as brighter
// overall.
void TealGround(QPainter& p, bool lit) {
  if (lit)
    Ground(p, QColor(170, 255, 240), QColor(24, 170, 170));
  else
    Ground(p, QColor(90, 200, 196), QColor(8, 96, 118));
}

// Turns the painter about the face's centre.
void Turn(QPainter& p, double degrees) {
  // Qt rotates about the origin, so the painter is moved to the centre, rotated, and moved back.
  // Callers wrap this in save and restore, as Face does, so the turn does not leak into later
  // drawing.
  p.translate(25, 25);
  p.rotate(degrees);
  p.translate(-25, -25);
}

// A thick line drawn as a black rim with a coloured core, the cartoon way.
void InkedStroke(QPainter& p, const QPainterPath& path, double width, const QBrush& core) {
  // No brush, so open paths such as steam or arcs are stroked but never filled.
  p.setBrush(Qt::NoBrush);
  // The black pen is 3.2 wider than the core, leaving 1.6 pixels of black on each side once the
  // core is drawn over it; reversing the two draws would hide the core.
  p.setPen(QPen(kInk, width + 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
  p.setPen(QPen(core, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(path);
}

QPainterPath TextPath(const QString& text, int pixelSize, bool italic = false) {
  QFont font("Liberation Sans");
  font.setPixelSize(pixelSize);
  font.setBold(true);
  font.setItalic(italic);
  QPainterPath path;
  // addText puts the baseline at y 0, so the glyphs lie mostly above zero. Callers re-centre the
  // path from its boundingRect before drawing.
  path.addText(0, 0, font, text);
  return path;
}

// Figures, drawn in the 50 x 50 face about its centre.

void Rocket(QPainter& p) {
  p.setPen(Outline());
  // Drawing order gives the layering: flame and fins first, then the body over their inner ends,
  // then the nose, window, highlight and the red block at the tail.
  QPainterPath flame;
  flame.moveTo(20.5, 35);
  flame.cubicTo(20, 41, 23, 45, 25, 49);
  flame.cubicTo(27, 45, 30, 41, 29.5, 35);
  flame.closeSubpath();
  p.setBrush(Vertical(35, 49, QColor(255, 236, 90), QColor(255, 110, 10)));
  p.drawPath(flame);
  p.setBrush(QColor(222, 36, 36));
  p.drawPolygon(QPolygonF({{19.5, 25}, {12, 34}, {12, 39}, {20, 34}}));
  p.drawPolygon(QPolygonF({{30.5, 25}, {38, 34}, {38, 39}, {30, 34}}));
  QPainterPath body;
  body.moveTo(25, 3);
  body.cubicTo(33, 10, 32, 24, 30, 36);
  body.lineTo(20, 36);
  body.cubicTo(18, 24, 17, 10, 25, 3);
  QLinearGradient metal(18, 0, 32, 0);
  metal.setColorAt(0, kOffWhite);
  metal.setColorAt(0.7, QColor(200, 204, 214));
  metal.setColorAt(1, QColor(140, 146, 160));
  p.setBrush(metal);
  p.drawPath(body);
  QPainterPath nose;
  nose.moveTo(25, 3);
  nose.cubicTo(28.5, 6, 30.2, 9.5, 30.9, 13);
  nose.lineTo(19.1, 13);
  nose.cubicTo(19.8, 9.5, 21.5, 6, 25, 3);
  p.setBrush(QColor(222, 36, 36));
  p.drawPath(nose);
  p.setBrush(QColor(70, 150, 250));
  p.drawEllipse(QPointF(25, 21), 4, 4);
  // The window highlight has no outline; the ink pen is set again before the last rectangle.
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(210, 235, 255));
  p.drawEllipse(QPointF(23.8, 19.8), 1.4, 1.2);
  p.setPen(Outline());
  p.setBrush(QColor(222, 36, 36));
  p.drawRect(QRectF(22.5, 29, 5, 7));
}

void Trophy(QPainter& p) {
  QLinearGradient gold(12, 0, 38, 0);
  gold.setColorAt(0, QColor(255, 244, 150));
  gold.setColorAt(0.45, QColor(255, 206, 40));
  gold.setColorAt(1, QColor(190, 120, 8));
  QPainterPath handles;
  handles.moveTo(15, 13);
  handles.cubicTo(5, 12, 6, 26, 18, 26);
  handles.moveTo(35, 13);
  handles.cubicTo(45, 12, 44, 26, 32, 26);
  // The handles are stroked before the bowl, so the bowl covers where they join it.
  InkedStroke(p, handles, 2.6, QColor(240, 180, 30));
  p.setPen(Outline());
  p.setBrush(gold);
  QPainterPath bowl;
  bowl.moveTo(12, 8);
  bowl.lineTo(38, 8);
  bowl.cubicTo(38, 22, 33, 30, 25, 31);
  bowl.cubicTo(17, 30, 12, 22, 12, 8);
  p.drawPath(bowl);
  p.drawRect(QRectF(22.5, 31, 5, 6));
  p.drawRoundedRect(QRectF(16, 36.5, 18, 4.5), 1.5, 1.5);
  p.setBrush(QColor(120, 60, 20));
  p.drawRoundedRect(QRectF(13, 41, 24, 6), 1.5, 1.5);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 255, 230, 200));
  p.drawRoundedRect(QRectF(15.5, 10, 3, 12), 1.5, 1.5);
  // A star pressed into the cup.
  QPolygonF star;
  // Ten points alternate between outer radius 5.5 and inner radius 2.4, stepping 36 degrees from
  // straight up around (26, 17.5). For example, i = 0 gives (26, 12), the top point.
  for (int i = 0; i < 10; ++i) {
    double a = -M_PI / 2 + i * M_PI / 5;
    double r = i % 2 ? 2.4 : 5.5;
    star << QPointF(26 + r * std::cos(a), 17.5 + r * std::sin(a));
  }
  p.setPen(QPen(QColor(150, 90, 0), 1));
  p.setBrush(QColor(255, 236, 120));
  p.drawPolygon(star);
}

void Coffee(QPainter& p) {
  QPainterPath steam;
  // Steam is drawn first so that the cup's rim and coffee cover its lower ends.
  steam.moveTo(19, 15);
  steam.cubicTo(15, 11, 23, 8, 19, 3);
  steam.moveTo(27, 15);
  steam.cubicTo(23, 11, 31, 8, 27, 3);
  InkedStroke(p, steam, 1.8, kOffWhite);
  p.setPen(Outline());
  p.setBrush(Vertical(38, 46, kOffWhite, QColor(170, 176, 190)));
  p.drawEllipse(QPointF(24, 42), 20, 5);
  QPainterPath handle;
  // Two concentric circles in one path: with QPainterPath's default odd-even fill, the inner one
  // becomes a hole and the handle is a ring. The cup drawn next covers its left half.
  handle.addEllipse(QPointF(36, 27), 6.5, 6.5);
  handle.addEllipse(QPointF(36, 27), 3.2, 3.2);
  p.setBrush(QColor(226, 40, 40));
  p.drawPath(handle);
  QPainterPath cup;
  cup.moveTo(9, 18);
  cup.lineTo(39, 18);
  cup.cubicTo(39, 32, 34, 41, 24, 41);
  cup.cubicTo(14, 41, 9, 32, 9, 18);
  QLinearGradient glaze(9, 0, 39, 0);
  glaze.setColorAt(0, QColor(255, 110, 100));
  glaze.setColorAt(0.5, QColor(226, 40, 40));
  glaze.setColorAt(1, QColor(140, 16, 16));
  p.setBrush(glaze);
  p.drawPath(cup);
  p.setBrush(QColor(110, 58, 22));
  p.drawEllipse(QPointF(24, 18), 15, 3.4);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 200, 190, 200));
  p.drawRoundedRect(QRectF(12.5, 23, 3, 10), 1.5, 1.5);
}

void Door(QPainter& p, bool open) {
  p.setPen(Outline());
  p.setBrush(QColor(96, 52, 20));
  p.drawRect(QRectF(11, 5, 28, 42));
  // The closed door returns early; the open branch below draws a different scene inside the same
  // frame.
  if (!open) {
    p.setBrush(Vertical(7, 45, QColor(206, 130, 60), QColor(140, 76, 28)));
    p.drawRect(QRectF(14, 8, 22, 39));
    p.setPen(QPen(QColor(90, 46, 16), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(17, 11, 16, 13));
    p.drawRect(QRectF(17, 28, 16, 15));
    p.setPen(Outline(1.2));
    p.setBrush(QColor(255, 214, 60));
    p.drawEllipse(QPointF(32, 27), 2.2, 2.2);
    return;
  }
  // Open: night sky through the doorway and the door swung out towards the player.
  p.setBrush(Vertical(8, 47, QColor(10, 20, 60), QColor(40, 70, 140)));
  p.drawRect(QRectF(14, 8, 22, 39));
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 250, 200));
  p.drawEllipse(QPointF(30, 15), 1.3, 1.3);
  p.drawEllipse(QPointF(24, 22), 0.9, 0.9);
  p.drawEllipse(QPointF(33, 30), 0.9, 0.9);
  p.setBrush(QColor(60, 150, 60));
  p.drawRect(QRectF(14.8, 38, 20.4, 8.2));
  p.setPen(Outline());
  p.setBrush(Vertical(3, 50, QColor(214, 138, 66), QColor(140, 76, 28)));
  // The swung-out leaf reaches from y 2 to 49, beyond the frame's 5..47, so it appears to stand
  // nearer the viewer.
  p.drawPolygon(QPolygonF({{14, 8}, {24, 2}, {24, 49}, {14, 47}}));
  p.setBrush(QColor(255, 214, 60));
  p.drawEllipse(QPointF(21.5, 27), 1.4, 2.2);
}

void InfoLetter(QPainter& p) {
  QLinearGradient blue(16, 0, 34, 0);
  blue.setColorAt(0, QColor(110, 170, 255));
  blue.setColorAt(1, QColor(20, 70, 200));
  p.setPen(Outline(1.8));
  p.setBrush(blue);
  p.drawEllipse(QPointF(25, 11), 5, 5);
  // The letter's stem and foot serif are one closed outline, so the ink runs round them without
  // inner seams.
  QPainterPath stem;
  stem.moveTo(17, 19);
  stem.lineTo(30, 19);
  stem.lineTo(30, 38);
  stem.lineTo(34, 38);
  stem.lineTo(34, 45);
  stem.lineTo(16, 45);
  stem.lineTo(16, 38);
  stem.lineTo(20, 38);
  stem.lineTo(20, 25);
  stem.lineTo(17, 25);
  stem.closeSubpath();
  p.drawPath(stem);
}

void QuestionMark(QPainter& p) {
  QPainterPath hook;
  hook.moveTo(15, 16);
  hook.cubicTo(15, 4, 35, 4, 35, 16);
  hook.cubicTo(35, 24, 25, 23, 25, 32);
  QLinearGradient red(0, 5, 0, 35);
  red.setColorAt(0, QColor(255, 110, 90));
  red.setColorAt(1, QColor(190, 20, 20));
  // The hook is an open path, so it goes through InkedStroke; the dot is a separate filled circle
  // below it.
  InkedStroke(p, hook, 6, red);
  p.setPen(Outline(1.8));
  p.setBrush(QColor(210, 30, 30));
  p.drawEllipse(QPointF(25, 41), 4.4, 4.4);
}

void Tools(QPainter& p) {
  // The screwdriver, lying from upper left to lower right.
  p.save();
  // Each tool is drawn in its own save, translate and rotate block, along the x axis about the
  // face centre; restore returns the painter to face coordinates before the next tool.
  p.translate(25, 25);
  p.rotate(45);
  p.setPen(Outline(1.4));
  p.setBrush(Vertical(-2, 2, QColor(230, 232, 240), QColor(120, 126, 140)));
  p.drawRect(QRectF(-21, -1.8, 24, 3.6));
  p.drawPolygon(QPolygonF({{-21, -1.8}, {-24, -0.6}, {-24, 0.6}, {-21, 1.8}}));
  p.setBrush(Vertical(-5, 5, QColor(255, 120, 110), QColor(170, 20, 20)));
  p.drawRoundedRect(QRectF(3, -5, 19, 10), 4, 4);
  p.setPen(QPen(QColor(120, 10, 10), 1));
  p.drawLine(QPointF(8, -2.2), QPointF(19, -2.2));
  p.drawLine(QPointF(8, 2.2), QPointF(19, 2.2));
  p.restore();
  // The spanner over it, from lower left to upper right.
  p.save();
  p.translate(25, 25);
  p.rotate(-45);
  QPainterPath spanner;
  spanner.addRoundedRect(QRectF(-22, -3.4, 30, 6.8), 3.4, 3.4);
  QPainterPath head;
  head.addEllipse(QPointF(13, 0), 8.5, 8.5);
  QPainterPath jaw;
  jaw.addRect(QRectF(14, -3.4, 12, 6.8));
  // The round head is united with the handle, then a rectangle reaching past the head's right edge
  // is cut away, leaving the open jaw.
  spanner = spanner.united(head).subtracted(jaw);
  p.setPen(Outline(1.4));
  p.setBrush(Vertical(-8, 8, QColor(240, 242, 248), QColor(110, 116, 130)));
  p.drawPath(spanner);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(60, 64, 76));
  // The hole near the far end of the handle is drawn without an outline.
  p.drawEllipse(QPointF(-17, 0), 1.6, 1.6);
  p.restore();
}

void LanguageFigure(QPainter& p) {
  // The box and tail are united into one path, so the outline runs round the whole bubble without
  // a line where the tail meets the box.
  auto bubble = [&p](const QRectF& box, const QPolygonF& tail, const QColor& fill) {
    QPainterPath path;
    path.addRoundedRect(box, 6, 6);
    QPainterPath tailPath;
    tailPath.addPolygon(tail);
    tailPath.closeSubpath();
    p.setPen(Outline());
    p.setBrush(fill);
    p.drawPath(path.united(tailPath));
  };
  bubble(QRectF(5, 6, 26, 18), QPolygonF({{10, 22}, {9, 31}, {18, 22}}), QColor(255, 214, 50));
  bubble(QRectF(19, 21, 26, 18), QPolygonF({{38, 37}, {40, 46}, {32, 37}}), kOffWhite);
  p.setPen(Qt::NoPen);
  p.setBrush(kInk);
  QPainterPath de = TextPath("DE", 11);
  // Subtracting the bounding box centre puts the centre of "DE" at (18, 15), inside the first
  // bubble; "EN" goes to (32, 30) in the second.
  p.drawPath(
      de.translated(18 - de.boundingRect().center().x(), 15 - de.boundingRect().center().y()));
  QPainterPath en = TextPath("EN", 11);
  p.drawPath(
      en.translated(32 - en.boundingRect().center().x(), 30 - en.boundingRect().center().y()));
}

void MusicFigure(QPainter& p) {
  QLinearGradient gold(0, 6, 0, 44);
  gold.setColorAt(0, QColor(255, 246, 150));
  gold.setColorAt(1, QColor(240, 160, 20));
  p.setPen(Outline());
  p.setBrush(gold);
  p.drawPolygon(QPolygonF({{18, 14}, {40, 8}, {40, 15}, {18, 21}}));
  p.drawRect(QRectF(16, 14, 3.4, 24));
  p.drawRect(QRectF(37.6, 8, 3.4, 24));
  // Each note head is turned by -22 degrees about its own centre, so both tilt the same way
  // whatever their position.
  for (QPointF head : {QPointF(12.5, 38), QPointF(34, 32)}) {
    p.save();
    p.translate(head);
    p.rotate(-22);
    p.drawEllipse(QPointF(0, 0), 6.6, 4.8);
    p.restore();
  }
}

void SoundFigure(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(Vertical(16, 34, kOffWhite, QColor(150, 156, 170)));
  p.drawPolygon(QPolygonF({{6, 18}, {15, 18}, {26, 8}, {26, 42}, {15, 32}, {6, 32}}));
  for (int i = 0; i < 3; ++i) {
    double r = 6 + 6 * i;
    QPainterPath wave;
    // Qt angles run counter-clockwise from three o'clock, so starting at 40 and sweeping -80 draws
    // the right-hand arc from 40 to -40 degrees. Radii 6, 12 and 18 all share the centre (26, 25).
    wave.arcMoveTo(QRectF(26 - r, 25 - r, 2 * r, 2 * r), 40);
    wave.arcTo(QRectF(26 - r, 25 - r, 2 * r, 2 * r), 40, -80);
    InkedStroke(p, wave, 2.2, QColor(255, 230, 70));
  }
}

void BackgroundFigure(QPainter& p) {
  p.setPen(Outline());
  p.setBrush(Vertical(7, 43, QColor(255, 226, 120), QColor(170, 100, 20)));
  p.drawRect(QRectF(5, 8, 40, 34));
  QRectF inner(10, 13, 30, 24);
  p.setBrush(Vertical(13, 37, QColor(110, 190, 255), QColor(200, 236, 255)));
  p.drawRect(inner);
  p.save();
  // The sun and hills are clipped to the picture area. After restore, the inner rectangle is
  // outlined again so their clipped edges sit under a line.
  p.setClipRect(inner);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(255, 214, 40));
  p.drawEllipse(QPointF(33, 19), 3.5, 3.5);
  p.setBrush(QColor(40, 150, 60));
  QPainterPath hills;
  hills.moveTo(9, 38);
  hills.cubicTo(14, 24, 20, 24, 26, 32);
  hills.cubicTo(30, 27, 36, 26, 41, 31);
  hills.lineTo(41, 38);
  p.drawPath(hills);
  p.restore();
  p.setPen(Outline(1.2));
  p.setBrush(Qt::NoBrush);
  p.drawRect(inner);
}

using Figure = std::function<void(QPainter&)>;

// The ground is drawn untilted; only the figure is turned, inside its own save and restore.
QImage Face(const std::function<void(QPainter&)>& ground, const Figure& figure, double tilt,
            int scale) {
  return Keyed(
      kFace, kWhiteKey,
      [&](QPainter& p) {
        ground(p);
        p.save();
        Turn(p, tilt);
        figure(p);
        p.restore();
      },
      scale);
}

// The lit face of a dialog button: a warm round glow behind the picture, rimmed in black so
// that it ends cleanly on the dark panel.
void Glow(QPainter& p) {
  QRadialGradient glow(QPointF(25, 25), 24);
  glow.setColorAt(0, QColor(255, 252, 225));
  glow.setColorAt(0.6, QColor(255, 236, 150));
  glow.setColorAt(1, QColor(250, 190, 50));
  p.setPen(QPen(kInk, 1.4));
  p.setBrush(glow);
  // The ellipse radius of 23.8 stays inside the 50 x 50 face, so the black rim is not cut off at
  // its edges.
  p.drawEllipse(QPointF(25, 25), 23.8, 23.8);
}

// Draws a flat flag image onto a waving cloth, a column at a time.
void WavyFlag(QPainter& p, const QImage& flat, double amplitude) {
  const double left = 6;
  const double top = 12;
  const double height = 27;
  // The wave has a 40-pixel period starting at x 6: wave(6) = 0, wave(16) = amplitude, wave(26) =
  // 0 and wave(36) = -amplitude.
  auto wave = [amplitude](double x) { return amplitude * std::sin((x - 6) / 40 * 2 * M_PI); };
  QPainterPath cloth;
  cloth.moveTo(left, top + wave(left));
  // The top edge runs left to right and the bottom edge, 27 below, runs back, enclosing the cloth
  // from x 6 to 46.
  for (int x = 7; x <= 46; ++x) cloth.lineTo(x, top + wave(x));
  for (int x = 46; x >= 6; --x) cloth.lineTo(x, top + height + wave(x));
  cloth.closeSubpath();
  p.save();
  p.setClipPath(cloth);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  // There are 80 strips, each half a pixel apart but 0.7 wide, so neighbours overlap and leave no
  // gaps. Each takes 1/80 of the flat image: 3 source pixels for the 240-pixel German flat. Each
  // strip is shifted by the wave at its middle (x + 0.25) and made 1 pixel taller at each end; the
  // clip trims the excess.
  for (int step = 0; step < 80; ++step) {
    double x = 6 + step * 0.5;
    QRectF source(step * flat.width() / 80.0, 0, flat.width() / 80.0, flat.height());
    p.drawImage(QRectF(x, top + wave(x + 0.25) - 1, 0.7, height + 2), flat, source);
  }
  // Folds: light where the cloth faces up, shade where it turns away.
  QLinearGradient folds(6, 0, 46, 0);
  for (int i = 0; i <= 8; ++i) {
    // The slope is the cosine matching the wave's gradient at x = 6 + 5i. At i = 0 it is 1, giving
    // white at alpha 50; at i = 4 (x 26) it is -1, giving black at alpha 60; near i = 2 and 6 it
    // is about zero, so almost nothing is added.
    double slope = std::cos((i * 5.0) / 40 * 2 * M_PI);
    folds.setColorAt(i / 8.0, slope > 0 ? QColor(255, 255, 255, static_cast<int>(50 * slope))
                                        : QColor(0, 0, 0, static_cast<int>(-60 * slope)));
  }
  // The fill covers the whole face but is still clipped to the cloth; the clip ends at the restore
  // after it.
  p.fillRect(QRectF(0, 0, 50, 50), folds);
  p.restore();
  p.setPen(Outline(1.6));
  p.setBrush(Qt::NoBrush);
  // The outline and pole are drawn after the restore, so they are not clipped and lie over the
  // cloth's edge.
  p.drawPath(cloth);
  // The pole.
  p.setBrush(Vertical(0, 50, QColor(230, 200, 150), QColor(120, 80, 30)));
  p.drawRoundedRect(QRectF(3, 8, 3.4, 40), 1.5, 1.5);
  p.setBrush(QColor(255, 214, 60));
  p.drawEllipse(QPointF(4.7, 7), 2.6, 2.6);
}

// Flat flags are drawn four times larger than they show, so the waving strips sample smoothly.
constexpr int kFlagScale = 4;

QImage GermanFlat() {
  // The flat is 60 x 36 logical pixels, 240 x 144 actual; the three 12-pixel stripes cover it all,
  // so no fill is needed first.
  QImage flat(60 * kFlagScale, 36 * kFlagScale, QImage::Format_RGB32);
  QPainter p(&flat);
  p.scale(kFlagScale, kFlagScale);
  p.fillRect(0, 0, 60, 12, QColor(24, 24, 24));
  p.fillRect(0, 12, 60, 12, QColor(221, 0, 0));
  p.fillRect(0, 24, 60, 12, QColor(255, 206, 0));
  return flat;
}

QImage UnionFlat() {
  QImage flat(60 * kFlagScale, 30 * kFlagScale, QImage::Format_RGB32);
  // The blue fill is the ground. Pens are in logical units, because the scale is set before any
  // drawing.
  flat.fill(QColor(1, 33, 105));
  QPainter p(&flat);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(kFlagScale, kFlagScale);
  p.setPen(QPen(QColor(255, 255, 255), 6));
  p.drawLine(QPointF(0, 0), QPointF(60, 30));
  p.drawLine(QPointF(60, 0), QPointF(0, 30));
  p.setPen(QPen(QColor(200, 16, 46), 2));
  // The red diagonals are four separate segments, each offset from the white diagonal and stopping
  // short of the centre. They start at -1 or 31 so their ends reach past the flag's edges.
  p.drawLine(QPointF(0, -1), QPointF(30, 14));
  p.drawLine(QPointF(60, 31), QPointF(30, 16));
  p.drawLine(QPointF(60, -1), QPointF(31, 14));
  p.drawLine(QPointF(0, 31), QPointF(29, 16));
  p.setPen(Qt::NoPen);
  // The white cross, then the narrower red cross, are drawn last and cover the middle of the
  // diagonals.
  p.fillRect(QRectF(25, 0, 10, 30), QColor(255, 255, 255));
  p.fillRect(QRectF(0, 10, 60, 10), QColor(255, 255, 255));
  p.fillRect(QRectF(27, 0, 6, 30), QColor(200, 16, 46));
  p.fillRect(QRectF(0, 12, 60, 6), QColor(200, 16, 46));
  return flat;
}

QImage Flag(const QImage& flat, const QColor& key, bool lit, int scale) {
  return Keyed(
      kFace, key,
      [&](QPainter& p) {
        // Lit: the glow behind it, and the cloth waving harder.
        if (lit) Glow(p);
        // Lit faces add the glow behind the cloth and wave with amplitude 3.4 instead of 2.2.
        WavyFlag(p, flat, lit ? 3.4 : 2.2);
      },
      scale);
}

QImage Mark(const QPainterPath& stroke, const QColor& light, const QColor& dark, bool lit,
            int scale) {
  return Keyed(
      kFace, kWhiteKey,
      [&](QPainter& p) {
        if (lit) Glow(p);
        QLinearGradient core(0, 6, 0, 44);
        core.setColorAt(0, lit ? light.lighter(125) : light);
        core.setColorAt(1, lit ? dark.lighter(150) : dark);
        p.setBrush(Qt::NoBrush);
        // The black pen is 12.5 wide under an 8-wide core, leaving 2.25 pixels of black on each
        // side.
        p.setPen(QPen(kInk, 12.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(stroke);
        p.setPen(QPen(core, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(stroke);
        // A shine along the stroke; brighter when lit.
        p.setPen(QPen(QColor(255, 255, 255, lit ? 200 : 110), 2, Qt::SolidLine, Qt::RoundCap));
        // The shine follows the same path moved up and left by (1.2, 1.6), so it sits on the
        // upper-left side of the stroke.
        p.drawPath(stroke.translated(-1.2, -1.6));
      },
      scale);
}

}  // namespace

QImage ToolbarFace(FaceFigure figure, FaceState state, int scale) {
  // Every figure starts with the yellow ground and a tilt of 15 when the pointer is over it, else
  // 0; the cases below override these.
  bool over = state == FaceState::Over;
  std::function<void(QPainter&)> ground = YellowGround;
  Figure draw;
  double tilt = over ? 15 : 0;
  switch (figure) {
    case FaceFigure::Rocket:
      ground = BlueGround;
      draw = Rocket;
      // The rocket rests tilted at 18 degrees and swings to 42 when the pointer is over it.
      tilt = over ? 42 : 18;
      break;
    case FaceFigure::Trophy:
      ground = BlueGround;
      draw = Trophy;
      break;
    case FaceFigure::Coffee:
      ground = BlueGround;
      draw = Coffee;
      tilt = over ? -15 : 0;
      break;
    case FaceFigure::Door:
      draw = [over](QPainter& p) { Door(p, over); };
      // The door never tilts; its over state shows the open scene instead.
      tilt = 0;
      break;
    case FaceFigure::Info:
      draw = InfoLetter;
      break;
    case FaceFigure::Question:
      draw = QuestionMark;
      break;
    case FaceFigure::Tools:
      draw = Tools;
      tilt = over ? -18 : 0;
      break;
  }
  QImage face = Face(ground, draw, tilt, scale);
  // A disabled face is drawn exactly as the normal one, including the rocket's resting tilt,
  // before Greyed is applied with the white key.
  return state == FaceState::Disabled ? Greyed(face, kWhiteKey) : face;
}

QImage OptionFace(OptionFigure figure, bool lit, int scale) {
  Figure draw;
  switch (figure) {
    case OptionFigure::Language:
      draw = LanguageFigure;
      break;
    case OptionFigure::Music:
      draw = MusicFigure;
      break;
    case OptionFigure::Sound:
      draw = SoundFigure;
      break;
    case OptionFigure::Background:
      draw = BackgroundFigure;
      break;
  }
  // Option faces all use the teal ground; lit ones use its bright pair and tilt the figure by -10
  // degrees.
  return Face([lit](QPainter& p) { TealGround(p, lit); }, draw, lit ? -10 : 0, scale);
}

QImage TickFace(bool lit, int scale) {
  QPainterPath tick;
  tick.moveTo(9, 26);
  tick.lineTo(20, 38);
  tick.lineTo(41, 11);
  // The tick is one open path: down to (20, 38), then up to (41, 11). Mark strokes it and never
  // fills it.
  return Mark(tick, QColor(150, 250, 110), QColor(10, 140, 30), lit, scale);
}

QImage CrossFace(bool lit, int scale) {
  QPainterPath cross;
  cross.moveTo(12, 12);
  cross.lineTo(38, 38);
  cross.moveTo(38, 12);
  // Two moveTo calls make the cross two separate strokes, so their round caps stay separate.
  cross.lineTo(12, 38);
  return Mark(cross, QColor(255, 130, 110), QColor(180, 14, 14), lit, scale);
}

// UnionFlat paints pure white, which would match kWhiteKey, so the flags key on pure blue and pure
// green instead. Neither flat paints either of those colours.
QImage GermanFlag(bool lit, int scale) { return Flag(GermanFlat(), QColor(0, 0, 255), lit, scale); }
QImage EnglishFlag(bool lit, int scale) { return Flag(UnionFlat(), QColor(0, 255, 0), lit, scale); }

QImage Logo(int scale) {
  return Keyed(
      QSize(105, 77), kWhiteKey,
      [](QPainter& p) {
        // Nine little tiles with the white pick frame round them, as on the board.
        const QColor colours[9] = {{255, 226, 26}, {240, 40, 30},  {46, 108, 244},
                                   {22, 184, 74},  {240, 52, 196}, {255, 140, 16},
                                   {24, 208, 234}, {154, 68, 238}, {148, 230, 32}};
        // A black rim outside the white frame keeps its edge dark on the dialog.
        p.setPen(QPen(kInk, 5));
        p.setBrush(kInk);
        // The 5-wide black pen and the 2.2-wide white pen share one rectangle, leaving 1.4 pixels
        // of black inside and outside the white. The black brush also fills behind the tiles.
        p.drawRoundedRect(QRectF(37.5, 2.5, 30, 30), 3, 3);
        p.setPen(QPen(kOffWhite, 2.2));
        p.drawRoundedRect(QRectF(37.5, 2.5, 30, 30), 3, 3);
        for (int i = 0; i < 9; ++i) {
          // The tiles are 7.6 pixels wide on an 8.6 pitch from (40, 5), so the grid spans 40..65.8
          // inside the frame's 37.5..67.5.
          QRectF cell(40 + 8.6 * (i % 3), 5 + 8.6 * (i / 3), 7.6, 7.6);
          // Each tile's gradient centre is moved 1.4 up and left of the cell centre, putting the
          // highlight on the upper left.
          QRadialGradient ball(cell.center() - QPointF(1.4, 1.4), 5.4);
          ball.setColorAt(0, colours[i].lighter(150));
          ball.setColorAt(1, colours[i].darker(130));
          p.setPen(Qt::NoPen);
          p.setBrush(ball);
          p.drawRoundedRect(cell, 2, 2);
        }
        // The logo lies on the dialog's left edge, whose bevel and border are 7 pixels wide: the
        // lettering and its black rim keep a few pixels clear of them, and as far from the right
        // edge, where the inner panel begins. Narrowed rather than lowered, so it keeps its height.
        constexpr double kMargin = 11;
        QPainterPath word = TextPath("Tessary", 30, true);
        QRectF box = word.boundingRect();
        QTransform fit;
        // This local scale is only the horizontal fit factor; the no-capture lambda cannot see the
        // function's scale argument. A width of w gives 83 / w, so the word spans x 11 to 94.
        double scale = (105 - 2 * kMargin) / box.width();
        fit.translate(kMargin, 42);
        // The vertical factor is capped by the glyph height, so the word is at most 31 high from y
        // 42, ending by 73, where the gold gradient ends.
        fit.scale(scale, std::min(99.0 / box.width(), 31.0 / box.height()));
        // QTransform applies the last call first: the box's top left goes to the origin, then it
        // is scaled, then moved to (11, 42).
        fit.translate(-box.left(), -box.top());
        word = fit.map(word);
        // The black stroke is drawn before the unstroked gold fill, so only the outer half of the
        // 3.4-wide rim shows around the letters.
        p.setPen(QPen(kInk, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(word);
        QLinearGradient gold(0, 42, 0, 73);
        gold.setColorAt(0, QColor(255, 248, 170));
        gold.setColorAt(0.5, QColor(255, 204, 30));
        gold.setColorAt(1, QColor(230, 110, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(gold);
        p.drawPath(word);
      },
      scale);
}
