/*
 * Builds square textures that repeat every 100 units, at any whole scale. PerPixel asks a colour
 * function for each output pixel; most textures then paint figures over that ground through
 * Scaled, which sets painter units, and Wrapped, which repeats a figure across the edges. Every
 * SmoothNoise call takes period 100 so the ground repeats with the square. Background picks a
 * texture by mode, and BackdropSheet stacks all seven beside darkened copies.
 */
#include "textures.h"

#include "paintkit.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Side of every texture in its own units; noise periods, Wrapped's shifts and the sheet layout all
// rely on it.
constexpr int kSide = 100;
constexpr double kPi = 3.14159265358979323846;

// Rounds, then holds the result to 0..255, so grain added near black or white stays a valid
// channel value.
int Clamp(double v) { return std::clamp(static_cast<int>(std::lround(v)), 0, 255); }

QColor Mix(const QColor& a, const QColor& b, double t) {
  // t is clamped, so callers may pass values past either end: Mix((0,0,0), (100,200,50), 0.5)
  // gives (50,100,25), and t = 1.7 gives b.
  t = std::clamp(t, 0.0, 1.0);
  return QColor(Clamp(a.red() + (b.red() - a.red()) * t),
                Clamp(a.green() + (b.green() - a.green()) * t),
                Clamp(a.blue() + (b.blue() - a.blue()) * t));
}

// One pixel of a texture drawn at some scale. x, y: the pixel's centre in the texture's own
// units, for smooth shades; ix, iy: the texture unit it lies in, for lines and edges; gx, gy:
// the pixel itself, for the grain, which stays as fine as the pixels. At scale 1 all are equal.
struct Pixel {
  double x, y;
  int ix, iy;
  int gx, gy;
};

QImage PerPixel(int scale, const std::function<QColor(const Pixel&)>& colourAt) {
  const int side = kSide * scale;
  QImage image(side, side, QImage::Format_RGB32);
  for (int gy = 0; gy < side; ++gy) {
    for (int gx = 0; gx < side; ++gx) {
      const Pixel at{
          (gx + 0.5) / scale - 0.5, (gy + 0.5) / scale - 0.5, gx / scale, gy / scale, gx, gy};
      image.setPixel(gx, gy, colourAt(at).rgb());
    }
  }
  return image;
}

// Figures drawn over a per-pixel ground are drawn in the texture's own units.
void Scaled(QPainter& painter, int scale) {
  painter.setRenderHint(QPainter::Antialiasing);
  if (scale != 1) painter.scale(scale, scale);
}

// Draws a figure nine times, shifted by a whole square each way, so whatever crosses an edge
// comes back in on the other side and the square repeats without a seam.
void Wrapped(QPainter& painter, const std::function<void(QPainter&)>& draw) {
  // The shift is in units, because the painter's scale is set first. A leaf at x = 96 with size 10
  // reaches x = 106; the copy at dx = −1 brings its last 6 units in at the left edge.
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      painter.save();
      painter.translate(dx * kSide, dy * kSide);
      draw(painter);
      painter.restore();
    }
  }
}

// Fine grain so flat areas do not look like plastic.
double Grain(int x, int y, int seed) { return LatticeNoise(x, y, seed) - 0.5; }

QImage GreenWaves(int scale) {
  return PerPixel(scale, [](const Pixel& at) {
    const double x = at.x;
    const double y = at.y;
    // Both sines complete whole periods across kSide, so the wobble matches at the left and right
    // edges.
    double wobble = 0.09 * std::sin(2 * kPi * x / kSide) + 0.04 * std::sin(4 * kPi * x / kSide + 1);
    // Three bands a square: y = 0 and y = 100 differ by a phase of exactly 3, so the stripes meet
    // across the top and bottom edges.
    double phase = 3.0 * y / kSide + wobble;
    double v = 0.5 + 0.5 * std::sin(2 * kPi * phase);
    // The eighth power keeps highlights to the crests: v = 0.9 gives 0.43, v = 0.5 only 0.004.
    double crest = std::pow(v, 8);
    QColor c = Mix(QColor(6, 58, 28), QColor(40, 150, 70), v);
    c = Mix(c, QColor(170, 240, 150), crest * 0.8);
    // The same grain goes onto all three channels, so it lightens or darkens without tinting.
    double g = Grain(at.gx, at.gy, 11) * 8;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
}

QImage MetalPlates(int scale) {
  QImage image = PerPixel(scale, [](const Pixel& at) {
    const double x = at.x;
    const double y = at.y;
    // Plates are 50-unit quarters: plate 0 top left, 1 top right, 2 bottom left, 3 bottom right.
    // Tones come out 128, 137, 146 and 133.
    int plate = (at.ix / 50) + 2 * (at.iy / 50);
    double tone = 128 + plate * 9 - (plate == 3 ? 22 : 0);
    // Brushed: streaks run along the plate, so they change slowly in x and fast in y.
    double brushed = (SmoothNoise(x, y * 10.0, 25, 100, 3 + plate) - 0.5) * 26;
    double v = tone + brushed + Grain(at.gx, at.gy, 5) * 6;
    int px = at.ix % 50;
    int py = at.iy % 50;
    // Tests run in this order, so where a seam row crosses a highlight column the dark seam wins.
    if (px == 0 || py == 0)
      v = 62;
    else if (px == 1 || py == 1)
      v = std::min(235.0, v + 50);
    else if (px == 49 || py == 49)
      v -= 36;
    return QColor(Clamp(v), Clamp(v + 2), Clamp(v + 6));
  });
  QPainter painter(&image);
  Scaled(painter, scale);
  for (int plate = 0; plate < 4; ++plate) {
    for (int corner = 0; corner < 4; ++corner) {
      // Rivets sit 7.5 units in from each corner of a plate; the low bit of corner picks the right
      // side, the high bit the bottom.
      QPointF at(50 * (plate % 2) + (corner % 2 ? 42.5 : 7.5),
                 50 * (plate / 2) + (corner / 2 ? 42.5 : 7.5));
      painter.setPen(Qt::NoPen);
      painter.setBrush(QColor(40, 42, 46, 160));
      // A translucent shadow offset down and right, then a head lit from the upper left.
      painter.drawEllipse(at + QPointF(0.8, 0.8), 3.4, 3.4);
      QRadialGradient head(at - QPointF(1, 1), 4);
      head.setColorAt(0, QColor(245, 246, 250));
      head.setColorAt(0.6, QColor(150, 152, 160));
      head.setColorAt(1, QColor(70, 72, 80));
      painter.setBrush(head);
      painter.drawEllipse(at, 3, 3);
    }
  }
  return image;
}

QImage BlueBubbles(int scale) {
  QImage image = PerPixel(scale, [](const Pixel& at) {
    double n = SmoothNoise(at.x, at.y, 25, 100, 21);
    QColor c = Mix(QColor(8, 34, 110), QColor(20, 80, 170), n);
    double g = Grain(at.gx, at.gy, 23) * 5;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
  QPainter painter(&image);
  Scaled(painter, scale);
  struct Bubble {
    double x, y, r;
  };
  const Bubble bubbles[] = {{18, 22, 13}, {62, 14, 8},  {84, 52, 15}, {40, 58, 10},
                            {10, 84, 7},  {64, 86, 11}, {34, 90, 4},  {92, 8, 5},
                            {50, 34, 4},  {24, 50, 5},  {76, 30, 3},  {6, 44, 3}};
  for (const Bubble& b : bubbles) {
    Wrapped(painter, [&](QPainter& p) {
      // Nearly clear in the middle and strong at the rim, so each bubble reads as hollow.
      QRadialGradient body(QPointF(b.x, b.y), b.r);
      body.setColorAt(0, QColor(60, 130, 220, 40));
      body.setColorAt(0.75, QColor(110, 180, 250, 90));
      body.setColorAt(1, QColor(200, 235, 255, 220));
      p.setPen(Qt::NoPen);
      p.setBrush(body);
      p.drawEllipse(QPointF(b.x, b.y), b.r, b.r);
      p.setBrush(QColor(240, 250, 255, 220));
      // A small highlight set 0.4 r up and to the left of the centre.
      p.drawEllipse(QPointF(b.x - b.r * 0.4, b.y - b.r * 0.4), b.r * 0.22, b.r * 0.16);
    });
  }
  return image;
}

QImage IceCrystals(int scale) {
  QImage image = PerPixel(scale, [](const Pixel& at) {
    double n = SmoothNoise(at.x, at.y, 20, 100, 31);
    double m = SmoothNoise(at.x, at.y, 50, 100, 37);
    // A finer and a coarser noise mixed 60 : 40 for uneven frost.
    QColor c = Mix(QColor(150, 196, 226), QColor(206, 232, 248), 0.6 * n + 0.4 * m);
    double g = Grain(at.gx, at.gy, 33) * 5;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
  QPainter painter(&image);
  Scaled(painter, scale);
  struct Crystal {
    double x, y, r, turn;
  };
  const Crystal crystals[] = {{24, 26, 17, 0.2}, {74, 64, 20, 0.5}, {78, 14, 9, 0.1},
                              {20, 78, 11, 0.4}, {50, 50, 6, 0.0},  {94, 92, 6, 0.3}};
  for (const Crystal& c : crystals) {
    Wrapped(painter, [&](QPainter& p) {
      for (int pass = 0; pass < 2; ++pass) {
        // A soft blue shadow first, the white crystal over it.
        QPointF shift = pass ? QPointF(0, 0) : QPointF(0.8, 0.8);
        p.setPen(QPen(pass ? QColor(250, 253, 255, 235) : QColor(70, 120, 170, 120),
                      c.r > 10 ? 1.6 : 1.2, Qt::SolidLine, Qt::RoundCap));
        for (int arm = 0; arm < 6; ++arm) {
          // Six arms 60° apart, turned by c.turn radians.
          double a = c.turn + arm * kPi / 3;
          QPointF centre(c.x, c.y);
          QPointF dir(std::cos(a), std::sin(a));
          QPointF end = centre + dir * c.r;
          p.drawLine(centre + shift, end + shift);
          // Two pairs of side branches at ±45°: for r = 17 they start 7.65 and 12.24 units out,
          // and are 5.44 and 3.74 long.
          for (double f : {0.45, 0.72}) {
            QPointF base = centre + dir * (c.r * f);
            double len = c.r * (f < 0.5 ? 0.32 : 0.22);
            for (double side : {-1.0, 1.0}) {
              double b = a + side * kPi / 4;
              p.drawLine(base + shift, base + QPointF(std::cos(b), std::sin(b)) * len + shift);
            }
          }
        }
      }
    });
  }
  return image;
}

QImage GlowingBlobs(int scale) {
  struct Blob {
    double x, y, r, heat;
  };
  const Blob blobs[] = {{22, 24, 18, 1.0}, {70, 30, 14, 0.8}, {50, 70, 20, 1.1},
                        {88, 82, 12, 0.7}, {12, 70, 10, 0.6}, {90, 6, 9, 0.6}};
  // blobs is captured by reference; PerPixel finishes before the function returns.
  return PerPixel(scale, [&](const Pixel& at) {
    const double x = at.x;
    const double y = at.y;
    double field = 0;
    for (const Blob& b : blobs) {
      double dx = std::fabs(x - b.x);
      double dy = std::fabs(y - b.y);
      // Distance is taken the short way round the square: blob x = 90 and pixel x = 5 give 15, not
      // 85, so blobs near an edge also warm the opposite edge.
      dx = std::min(dx, kSide - dx);
      dy = std::min(dy, kSide - dy);
      // Gaussian falloff: a pixel r from the centre gets heat × 0.37. Fields add, so overlaps run
      // hotter.
      field += b.heat * std::exp(-(dx * dx + dy * dy) / (b.r * b.r));
    }
    field += (SmoothNoise(x, y, 10, 100, 41) - 0.5) * 0.15;
    QColor c;
    if (field < 0.35)
      c = Mix(QColor(50, 4, 2), QColor(150, 20, 8), field / 0.35);
    else if (field < 0.75)
      c = Mix(QColor(150, 20, 8), QColor(240, 90, 10), (field - 0.35) / 0.4);
    else
      c = Mix(QColor(240, 90, 10), QColor(255, 210, 90), (field - 0.75) / 0.5);
    double g = Grain(at.gx, at.gy, 43) * 5;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
}

QImage BrickWall(int scale) {
  return PerPixel(scale, [](const Pixel& at) {
    const int x = at.ix;
    const int y = at.iy;
    const int rowHeight = 20;
    int row = y / rowHeight;
    // Rows are 20 units high; odd rows shift by half a 50-unit brick.
    int shift = row % 2 ? 25 : 0;
    int bx = (x + shift) % 50;
    int by = y % rowHeight;
    // Brick number for its tone. At row 1, x = 99 gives (124 / 50) % 2 = 0, as x = 0 does, so a
    // brick cut by the right edge keeps one tone on both sides.
    int brick = ((x + shift) / 50) % 2 + 2 * row;
    // Mortar is the first three units of each brick, on its left and top.
    bool mortar = bx < 3 || by < 3;
    double g = Grain(at.gx, at.gy, 51) * 10;
    if (mortar) {
      double v = 168 + g * 0.8;
      return QColor(Clamp(v), Clamp(v - 2), Clamp(v - 6));
    }
    // Each brick gets its own tone from its number, within ±9, then a finer mottling and the
    // grain.
    double v = 232 + (LatticeNoise(brick, 0, 53) - 0.5) * 18 +
               (SmoothNoise(at.x, at.y, 5, 100, 55) - 0.5) * 14 + g;
    // A lit row and column just inside the mortar and a shaded last row and column give each brick
    // a bevel.
    if (by == 3 || bx == 3) v += 10;
    if (by == rowHeight - 1 || bx == 49) v -= 16;
    return QColor(Clamp(v), Clamp(v - 3), Clamp(v - 9));
  });
}

QImage AutumnLeaves(int scale) {
  QImage image = PerPixel(scale, [](const Pixel& at) {
    double n = SmoothNoise(at.x, at.y, 20, 100, 61);
    QColor c = Mix(QColor(46, 26, 10), QColor(96, 60, 26), n);
    double g = Grain(at.gx, at.gy, 63) * 8;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
  QPainter painter(&image);
  Scaled(painter, scale);
  struct Leaf {
    double x, y, size, turn;
    QColor colour;
  };
  const Leaf leaves[] = {
      {20, 20, 17, 30, QColor(214, 110, 24)},  {66, 24, 14, 120, QColor(170, 40, 20)},
      {48, 60, 18, 200, QColor(226, 168, 40)}, {88, 70, 13, 300, QColor(150, 76, 22)},
      {14, 72, 12, 80, QColor(190, 70, 20)},   {80, 96, 11, 250, QColor(230, 140, 30)},
      {40, 94, 9, 160, QColor(120, 50, 16)},   {96, 34, 10, 10, QColor(200, 96, 30)}};
  for (const Leaf& leaf : leaves) {
    Wrapped(painter, [&](QPainter& p) {
      p.save();
      p.translate(leaf.x, leaf.y);
      p.rotate(leaf.turn);
      // The unit leaf spans −10..10, so after scaling by size / 10 it is twice size long; turn is
      // in degrees.
      p.scale(leaf.size / 10.0, leaf.size / 10.0);
      QPainterPath shape;
      shape.moveTo(0, -10);
      shape.cubicTo(6, -6, 8, 2, 0, 10);
      shape.cubicTo(-8, 2, -6, -6, 0, -10);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(20, 10, 4, 110));
      // The shadow offset is in leaf units, so it grows with the leaf.
      p.drawPath(shape.translated(0.7, 0.7));
      QLinearGradient fill(-6, -8, 6, 8);
      fill.setColorAt(0, leaf.colour.lighter(130));
      fill.setColorAt(1, leaf.colour.darker(130));
      p.setBrush(fill);
      p.drawPath(shape);
      // Veins are drawn in leaf units too, 0.5 wide before scaling.
      p.setPen(QPen(leaf.colour.darker(170), 0.5));
      p.drawLine(QPointF(0, -8), QPointF(0, 12));
      p.drawLine(QPointF(0, -2), QPointF(3.5, -5));
      p.drawLine(QPointF(0, -2), QPointF(-3.5, -5));
      p.drawLine(QPointF(0, 3), QPointF(4, 0));
      p.drawLine(QPointF(0, 3), QPointF(-4, 0));
      p.restore();
    });
  }
  return image;
}

}  // namespace

QImage Background(int backMode, int scale) {
  // Modes 0 to 5 are named; any other value, including a negative one, gives the leaves.
  switch (backMode) {
    case 0:
      return GreenWaves(scale);
    case 1:
      return MetalPlates(scale);
    case 2:
      return BlueBubbles(scale);
    case 3:
      return IceCrystals(scale);
    case 4:
      return GlowingBlobs(scale);
    case 5:
      return BrickWall(scale);
    default:
      return AutumnLeaves(scale);
  }
}

QImage BackdropSheet(int scale) {
  const int side = kSide * scale;
  // Two columns of seven rows: mode m sits in row m, its half-bright copy to the right.
  QImage sheet(2 * side, 7 * side, QImage::Format_RGB32);
  QPainter painter(&sheet);
  for (int mode = 0; mode < 7; ++mode) {
    QImage square = Background(mode, scale);
    painter.drawImage(0, mode * side, square);
    painter.drawImage(side, mode * side, Darkened(square, 0.5));
  }
  // Painting must end before the sheet is converted; RGB888 drops the unused fourth byte of each
  // pixel.
  painter.end();
  return sheet.convertToFormat(QImage::Format_RGB888);
}

QImage DialogTexture(int scale) {
  // Deep blue with a faint lattice of diamonds, like tiles seen at a slant.
  return PerPixel(scale, [scale](const Pixel& at) {
    // Counted in pixels and then in units, so a finer picture gets a smooth slanted line
    // rather than the coarse one's steps drawn larger.
    int u = ((at.gx + at.gy) / scale) % 25;
    // Adding 100 × scale keeps the numerator non-negative, because % of a negative value stays
    // negative. At scale 1, gx = 0, gy = 25 gives 75 % 25 = 0, a line; 25 divides 100, so the
    // lattice repeats.
    int v = ((at.gx - at.gy + 100 * scale) / scale) % 25;
    bool line = u == 0 || v == 0;
    double n = SmoothNoise(at.x, at.y, 20, 100, 71);
    QColor c = Mix(QColor(14, 26, 62), QColor(24, 42, 92), n);
    // Lines are a 45% blend towards a lighter blue, not a flat colour, so the noise shows through.
    if (line) c = Mix(c, QColor(56, 84, 150), 0.45);
    double g = Grain(at.gx, at.gy, 73) * 4;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
}

QImage PanelTexture(int scale) {
  // Darker and quieter than the dialog: a faint grid of small squares.
  return PerPixel(scale, [](const Pixel& at) {
    // One grid line every 10 units, as wide as a unit, so two pixels at scale 2.
    int u = at.ix % 10;
    int v = at.iy % 10;
    double n = SmoothNoise(at.x, at.y, 25, 100, 81);
    QColor c = Mix(QColor(8, 16, 38), QColor(14, 26, 56), n);
    if (u == 0 || v == 0) c = Mix(c, QColor(30, 48, 90), 0.35);
    double g = Grain(at.gx, at.gy, 83) * 3;
    return QColor(Clamp(c.red() + g), Clamp(c.green() + g), Clamp(c.blue() + g));
  });
}
