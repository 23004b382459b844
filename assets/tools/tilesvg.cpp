#include "tilesvg.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Hues of the tiles. Each has a light, a middle and a dark shade; the gradients run through
// them so that a figure looks round or lit from the upper left.
enum Hue { kRed, kOrange, kYellow, kLime, kGreen, kCyan, kBlue, kPurple, kMagenta, kWhite };

struct Shade {
  char letter;
  const char* light;
  const char* mid;
  const char* dark;
};

constexpr Shade kShades[] = {
    {'r', "#ffa89c", "#f0281e", "#6e0804"}, {'o', "#ffe0a0", "#ff8c10", "#7a3400"},
    {'y', "#fffbd0", "#ffe21a", "#9a7a00"}, {'l', "#eeffb0", "#94e620", "#3a6a00"},
    {'g', "#b0f8c0", "#16b84a", "#03461a"}, {'c', "#d0ffff", "#18d0ea", "#005a6e"},
    {'b', "#b8d4ff", "#2e6cf4", "#0a1e6a"}, {'p', "#e6c4ff", "#9a44ee", "#36086a"},
    {'m', "#ffc4f0", "#f034c4", "#660852"}, {'w', "#ffffff", "#d4d6e0", "#6a6c7a"},
};

std::string Num(double v, int decimals = 2) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, v);
  std::string s = buffer;
  while (s.back() == '0') s.pop_back();
  if (s.back() == '.') s.pop_back();
  if (s == "-0") s = "0";
  return s;
}

// Fills: radial (round, lit), linear (top light to bottom dark), and the three flat shades.
std::string Ball(Hue h) { return std::string("url(#r") + kShades[h].letter + ")"; }
std::string Sheen(Hue h) { return std::string("url(#l") + kShades[h].letter + ")"; }
std::string Light(Hue h) { return kShades[h].light; }
std::string Mid(Hue h) { return kShades[h].mid; }
std::string Dark(Hue h) { return kShades[h].dark; }
const std::string kBlack = "#000";

struct Point {
  double x;
  double y;
};

class Tile {
 public:
  std::string text;

  void Circle(double cx, double cy, double r, const std::string& fill) {
    text += "<circle cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" r=\"" + Num(r) + "\" fill=\"" +
            fill + "\"/>";
  }
  void Ellipse(double cx, double cy, double rx, double ry, const std::string& fill) {
    text += "<ellipse cx=\"" + Num(cx) + "\" cy=\"" + Num(cy) + "\" rx=\"" + Num(rx) + "\" ry=\"" +
            Num(ry) + "\" fill=\"" + fill + "\"/>";
  }
  void Rect(double x, double y, double w, double h, const std::string& fill, double radius = 0) {
    text += "<rect x=\"" + Num(x) + "\" y=\"" + Num(y) + "\" width=\"" + Num(w) + "\" height=\"" +
            Num(h) + "\"";
    if (radius > 0) text += " rx=\"" + Num(radius) + "\"";
    text += " fill=\"" + fill + "\"/>";
  }
  void Poly(const std::vector<Point>& points, const std::string& fill) {
    text += "<polygon points=\"";
    for (size_t i = 0; i < points.size(); ++i) {
      if (i) text += ' ';
      text += Num(points[i].x) + "," + Num(points[i].y);
    }
    text += "\" fill=\"" + fill + "\"/>";
  }
  void Path(const std::string& d, const std::string& fill) {
    text += "<path d=\"" + d + "\" fill=\"" + fill + "\"/>";
  }
  void Stroke(const std::string& d, const std::string& colour, double width) {
    text += "<path d=\"" + d + "\" fill=\"none\" stroke=\"" + colour + "\" stroke-width=\"" +
            Num(width) + "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>";
  }
  void Line(const std::vector<Point>& points, const std::string& colour, double width) {
    std::string d;
    for (size_t i = 0; i < points.size(); ++i)
      d += (i ? "L" : "M") + Num(points[i].x) + " " + Num(points[i].y);
    Stroke(d, colour, width);
  }
  void Star(double cx, double cy, int n, double outer, double inner, double turn,
            const std::string& fill) {
    std::vector<Point> points;
    for (int i = 0; i < 2 * n; ++i) {
      double a = turn + i * kPi / n - kPi / 2;
      double r = i % 2 ? inner : outer;
      points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Poly(points, fill);
  }
  // A group placed at (x, y), scaled and turned (degrees): unit shapes are drawn about 0,0.
  void Open(double x, double y, double scale = 1, double degrees = 0) {
    text += "<g transform=\"translate(" + Num(x) + " " + Num(y) + ")";
    if (degrees != 0) text += " rotate(" + Num(degrees) + ")";
    if (scale != 1) text += " scale(" + Num(scale) + ")";
    text += "\">";
  }
  void Close() { text += "</g>"; }
};

// Unit shapes, about 0,0 and within +-46.
const char* kHeart =
    "M0 42C-30 20-46 4-46-14C-46-32-34-42-22-42C-12-42-4-36 0-27C4-36 12-42 22-42C34-42 46-32 "
    "46-14C46 4 30 20 0 42Z";
const char* kSpade =
    "M0-46C-28-22-44-6-44 10C-44 26-34 32-23 32C-14 32-7 27-3 21L-11 46H11L3 21C7 27 14 32 23 "
    "32C34 32 44 26 44 10C44-6 28-22 0-46Z";
const char* kArrow = "M0-46L42-4H17V46H-17V-4H-42Z";
const char* kDrop = "M0-47C12-26 34-6 34 14C34 34 19 46 0 46C-19 46-34 34-34 14C-34-6-12-26 0-47Z";
const char* kBolt = "M12-48L-32 6H-4L-16 48L32-10H4L22-48Z";

void Cube(Tile& t, Hue hue) {
  t.Poly({{0, -46}, {40, -23}, {0, 0}, {-40, -23}}, Light(hue));
  t.Poly({{-40, -23}, {0, 0}, {0, 46}, {-40, 23}}, Mid(hue));
  t.Poly({{0, 0}, {40, -23}, {40, 23}, {0, 46}}, Dark(hue));
}

// The part of a convex polygon inside the square low..high in both directions.
std::vector<Point> ClipToSquare(std::vector<Point> polygon, double low, double high) {
  auto clip = [&polygon](auto inside, auto cross) {
    std::vector<Point> out;
    for (size_t i = 0; i < polygon.size(); ++i) {
      Point a = polygon[i];
      Point b = polygon[(i + 1) % polygon.size()];
      if (inside(a)) out.push_back(a);
      if (inside(a) != inside(b)) out.push_back(cross(a, b));
    }
    polygon = out;
  };
  auto atX = [](double x) {
    return [x](Point a, Point b) { return Point{x, a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x)}; };
  };
  auto atY = [](double y) {
    return [y](Point a, Point b) { return Point{a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y), y}; };
  };
  clip([low](Point p) { return p.x >= low; }, atX(low));
  clip([high](Point p) { return p.x <= high; }, atX(high));
  clip([low](Point p) { return p.y >= low; }, atY(low));
  clip([high](Point p) { return p.y <= high; }, atY(high));
  return polygon;
}

std::vector<Point> SpiralPoints(double turns, double inner, double outer, double start) {
  std::vector<Point> points;
  int steps = static_cast<int>(turns * 24);
  for (int i = 0; i <= steps; ++i) {
    double f = static_cast<double>(i) / steps;
    double a = start + f * turns * 2 * kPi;
    double r = inner + (outer - inner) * f;
    points.push_back({50 + r * std::cos(a), 50 + r * std::sin(a)});
  }
  return points;
}

// Balls and rings: tiles 0..9.
void DrawBalls(int k, Tile& t) {
  switch (k) {
    case 0:
      t.Circle(50, 50, 44, Ball(kYellow));
      break;
    case 1:  // a planet with its ring
      t.Ellipse(50, 52, 47, 14, Mid(kOrange));
      t.Ellipse(50, 52, 36, 8, kBlack);
      t.Circle(50, 50, 28, Ball(kOrange));
      t.Path("M14 56A36 8 0 0 0 86 56L92 54A47 14 0 0 1 8 54Z", Mid(kOrange));
      break;
    case 2:  // two balls on the diagonal
      t.Circle(31, 31, 25, Ball(kRed));
      t.Circle(69, 69, 25, Ball(kRed));
      break;
    case 3:  // four balls
      for (int i = 0; i < 4; ++i) t.Circle(28 + 44 * (i % 2), 28 + 44 * (i / 2), 21, Ball(kCyan));
      break;
    case 4:  // a ring of beads
      for (int i = 0; i < 8; ++i)
        t.Circle(50 + 34 * std::cos(i * kPi / 4), 50 + 34 * std::sin(i * kPi / 4), 12,
                 Ball(kMagenta));
      break;
    case 5:  // a dome
      t.Path("M4 78A46 46 0 0 1 96 78Z", Ball(kGreen));
      t.Rect(4, 82, 92, 12, Mid(kGreen), 3);
      break;
    case 6:  // a beach ball
      t.Circle(50, 50, 45, Light(kWhite));
      t.Path("M50 5C30 20 30 80 50 95C38 90 5 75 5 50C5 25 38 10 50 5Z", Mid(kRed));
      t.Path("M50 5C70 20 70 80 50 95C62 90 95 75 95 50C95 25 62 10 50 5Z", Mid(kBlue));
      break;
    case 7:  // a target
      t.Circle(50, 50, 46, Mid(kRed));
      t.Circle(50, 50, 35, Light(kWhite));
      t.Circle(50, 50, 24, Mid(kRed));
      t.Circle(50, 50, 12, Light(kWhite));
      break;
    case 8:  // nine dots
      for (int i = 0; i < 9; ++i) t.Circle(20 + 30 * (i % 3), 20 + 30 * (i / 3), 13, Ball(kLime));
      break;
    case 9:  // a ball with a star on it
      t.Circle(50, 50, 45, Ball(kPurple));
      t.Star(50, 52, 5, 30, 12, 0, Mid(kYellow));
      break;
    default:
      break;
  }
}

// Stars: tiles 10..19.
void DrawStars(int k, Tile& t) {
  switch (k) {
    case 10:
      t.Star(50, 54, 5, 50, 21, 0, Ball(kYellow));
      break;
    case 11:
      t.Star(50, 50, 6, 47, 26, 0, Ball(kLime));
      break;
    case 12:  // a sparkle
      t.Star(50, 50, 4, 48, 12, 0, Ball(kCyan));
      break;
    case 13:
      t.Star(50, 50, 8, 47, 28, kPi / 8, Ball(kMagenta));
      t.Circle(50, 50, 15, Light(kMagenta));
      break;
    case 14:  // a hollow star
      t.Star(50, 54, 5, 50, 21, 0, Mid(kRed));
      t.Star(50, 54, 5, 27, 11, 0, kBlack);
      break;
    case 15:  // three small stars
      t.Star(28, 30, 5, 24, 10, 0, Ball(kWhite));
      t.Star(72, 30, 5, 24, 10, 0, Ball(kWhite));
      t.Star(50, 72, 5, 24, 10, 0, Ball(kWhite));
      break;
    case 16:  // a star cut out of a disc
      t.Circle(50, 50, 46, Ball(kGreen));
      t.Star(50, 53, 5, 38, 15, 0, kBlack);
      break;
    case 17:  // a sun
      t.Star(50, 50, 12, 48, 34, 0, Mid(kOrange));
      t.Circle(50, 50, 30, Ball(kYellow));
      break;
    case 18:  // a lifebuoy
      t.Circle(50, 50, 46, Light(kWhite));
      for (int i = 0; i < 4; ++i) {
        t.Open(50, 50, 1, 90 * i);
        t.Path("M0 0V-46A46 46 0 0 1 32.53-32.53Z", Mid(kRed));
        t.Close();
      }
      t.Circle(50, 50, 21, kBlack);
      break;
    case 19:  // a shooting star
      t.Path("M6 94L50 42L60 54Z", Sheen(kPurple));
      t.Star(62, 40, 5, 36, 15, 0.3, Ball(kPurple));
      break;
    default:
      break;
  }
}

// Hearts, suits and other signs: tiles 20..29.
void DrawHearts(int k, Tile& t) {
  switch (k) {
    case 20:
      t.Open(50, 50, 1.05);
      t.Path(kHeart, Ball(kRed));
      t.Close();
      break;
    case 21:  // two hearts
      t.Open(34, 36, 0.62, -15);
      t.Path(kHeart, Ball(kMagenta));
      t.Close();
      t.Open(66, 66, 0.62, 15);
      t.Path(kHeart, Ball(kMagenta));
      t.Close();
      break;
    case 22:  // a hollow heart
      t.Open(50, 50, 1.05);
      t.Path(kHeart, Mid(kMagenta));
      t.Close();
      t.Open(50, 46, 0.55);
      t.Path(kHeart, kBlack);
      t.Close();
      t.Rect(45, 40, 10, 6, kBlack);
      break;
    case 23:  // a broken heart
      t.Open(47, 50, 0.98);
      t.Path("M-4 40C-30 20-46 4-46-14C-46-32-34-42-22-42C-12-42-6-36-2-29L-10-10L4 4L-8 18Z",
             Ball(kOrange));
      t.Close();
      t.Open(53, 50, 0.98);
      t.Path("M4 40C30 20 46 4 46-14C46-32 34-42 22-42C12-42 6-36 2-29L-6-10L8 4L-4 18Z",
             Ball(kOrange));
      t.Close();
      break;
    case 24:
      t.Open(50, 50);
      t.Path(kSpade, Ball(kBlue));
      t.Close();
      break;
    case 25:  // a club
      t.Circle(50, 28, 20, Ball(kWhite));
      t.Circle(29, 58, 20, Ball(kWhite));
      t.Circle(71, 58, 20, Ball(kWhite));
      t.Poly({{50, 44}, {60, 94}, {40, 94}}, Mid(kWhite));
      t.Circle(50, 52, 12, Mid(kWhite));
      break;
    case 26:  // a diamond
      t.Poly({{50, 3}, {86, 50}, {50, 97}, {14, 50}}, Sheen(kRed));
      break;
    case 27:  // a heart cut out of a square
      t.Rect(6, 6, 88, 88, Sheen(kYellow), 12);
      t.Open(50, 52, 0.78);
      t.Path(kHeart, kBlack);
      t.Close();
      break;
    case 28:  // four little hearts
      for (int i = 0; i < 4; ++i) {
        t.Open(28 + 44 * (i % 2), 28 + 44 * (i / 2), 0.46);
        t.Path(kHeart, Ball(kPurple));
        t.Close();
      }
      break;
    case 29:  // a crescent moon
      t.Circle(50, 50, 45, Ball(kYellow));
      t.Circle(67, 39, 32, kBlack);
      break;
    default:
      break;
  }
}

// Crosses: tiles 30..39.
void DrawCrosses(int k, Tile& t) {
  switch (k) {
    case 30:
      t.Path("M36 5H64V36H95V64H64V95H36V64H5V36H36Z", Sheen(kGreen));
      break;
    case 31:
      t.Open(50, 50, 0.92, 45);
      t.Path("M-14-58H14V-14H58V14H14V58H-14V14H-58V-14H-14Z", Sheen(kRed));
      t.Close();
      break;
    case 32:  // a white cross on a blue square
      t.Rect(5, 5, 90, 90, Sheen(kBlue), 10);
      t.Path("M40 18H60V40H82V60H60V82H40V60H18V40H40Z", Light(kWhite));
      break;
    case 33:  // a cross with flared arms
      for (int i = 0; i < 4; ++i) {
        t.Open(50, 50, 1, 90 * i);
        t.Path("M0-6L-30-46L0-36L30-46Z", Ball(kBlue));
        t.Close();
      }
      t.Circle(50, 50, 10, Mid(kBlue));
      break;
    case 34:  // a cross in a ring
      t.Circle(50, 50, 44, Mid(kOrange));
      t.Circle(50, 50, 32, kBlack);
      t.Path("M42 4H58V42H96V58H58V96H42V58H4V42H42Z", Sheen(kOrange));
      break;
    case 35:  // a thin cross between four dots
      t.Path("M44 4H56V44H96V56H56V96H44V56H4V44H44Z", Mid(kCyan));
      for (int i = 0; i < 4; ++i) t.Circle(22 + 56 * (i % 2), 22 + 56 * (i / 2), 15, Ball(kCyan));
      break;
    case 36:  // a hollow cross
      t.Path("M32 4H68V32H96V68H68V96H32V68H4V32H32Z", Mid(kYellow));
      t.Path("M42 14H58V42H86V58H58V86H42V58H14V42H42Z", kBlack);
      break;
    case 37:  // a bow tie of four triangles
      t.Poly({{6, 6}, {94, 6}, {50, 50}}, Sheen(kMagenta));
      t.Poly({{6, 94}, {94, 94}, {50, 50}}, Dark(kMagenta));
      t.Poly({{6, 14}, {6, 86}, {40, 50}}, Light(kMagenta));
      t.Poly({{94, 14}, {94, 86}, {60, 50}}, Light(kMagenta));
      break;
    case 38:  // an asterisk
      for (int i = 0; i < 3; ++i) {
        t.Open(50, 50, 1, 60 * i);
        t.Rect(-8, -47, 16, 94, Sheen(kWhite), 8);
        t.Close();
      }
      break;
    case 39:  // a cross set off-centre on a banner
      t.Rect(4, 14, 92, 72, Sheen(kPurple), 6);
      t.Path("M30 14H46V42H96V58H46V86H30V58H4V42H30Z", Mid(kLime));
      break;
    default:
      break;
  }
}

// Solids: tiles 40..49.
void DrawSolids(int k, Tile& t) {
  switch (k) {
    case 40:
      t.Open(50, 50);
      Cube(t, kRed);
      t.Close();
      break;
    case 41:  // three stacked cubes
      t.Open(28, 70, 0.54);
      Cube(t, kBlue);
      t.Close();
      t.Open(72, 70, 0.54);
      Cube(t, kBlue);
      t.Close();
      t.Open(50, 33, 0.54);
      Cube(t, kBlue);
      t.Close();
      break;
    case 42:  // a pyramid
      t.Poly({{50, 4}, {4, 78}, {58, 94}}, Light(kYellow));
      t.Poly({{50, 4}, {58, 94}, {96, 72}}, Dark(kYellow));
      break;
    case 43:  // a cylinder
      t.Path("M14 20V80A36 14 0 0 0 86 80V20Z", Sheen(kGreen));
      t.Ellipse(50, 20, 36, 14, Light(kGreen));
      break;
    case 44: {  // a cog wheel
      std::vector<Point> cog;
      for (int i = 0; i < 9; ++i) {
        double a = i * 2 * kPi / 9;
        for (auto [r, da] : {std::pair{36.0, -0.3}, {47.0, -0.16}, {47.0, 0.16}, {36.0, 0.3}})
          cog.push_back({50 + r * std::cos(a + da), 50 + r * std::sin(a + da)});
      }
      t.Poly(cog, Ball(kOrange));
      t.Circle(50, 50, 14, kBlack);
      break;
    }
    case 45:  // stairs
      t.Path("M4 96V72H28V50H52V28H76V4H96V96Z", Sheen(kPurple));
      break;
    case 46:  // a hexagon
      t.Star(50, 50, 3, 47, 47, kPi / 3, Ball(kCyan));
      t.Star(50, 50, 3, 24, 24, kPi / 3, kBlack);
      break;
    case 47:  // a shield with a chevron
      t.Path("M10 6H90V44C90 70 72 86 50 96C28 86 10 70 10 44Z", Sheen(kMagenta));
      t.Path("M10 26L50 52L90 26V44L50 70L10 44Z", Light(kMagenta));
      break;
    case 48:  // a stop sign
      t.Star(50, 50, 4, 48, 48, kPi / 8, Sheen(kRed));
      t.Rect(18, 42, 64, 16, Light(kWhite), 3);
      break;
    case 49:  // a square frame
      t.Rect(5, 5, 90, 90, Sheen(kLime), 8);
      t.Rect(25, 25, 50, 50, kBlack, 4);
      t.Rect(38, 38, 24, 24, Mid(kLime), 3);
      break;
    default:
      break;
  }
}

// Arrows: tiles 50..59.
void DrawArrows(int k, Tile& t) {
  switch (k) {
    case 50:
      t.Open(50, 50);
      t.Path(kArrow, Sheen(kLime));
      t.Close();
      break;
    case 51:
      t.Open(50, 50, 1, 180);
      t.Path(kArrow, Sheen(kRed));
      t.Close();
      break;
    case 52:
      t.Open(50, 50, 1, 270);
      t.Path(kArrow, Sheen(kBlue));
      t.Close();
      break;
    case 53:
      t.Open(50, 50, 1, 90);
      t.Path(kArrow, Sheen(kYellow));
      t.Close();
      break;
    case 54:  // left and right
      t.Path("M4 50L34 18V38H66V18L96 50L66 82V62H34V82Z", Sheen(kCyan));
      break;
    case 55:  // up and down
      t.Path("M50 4L82 34H62V66H82L50 96L18 66H38V34H18Z", Sheen(kOrange));
      break;
    case 56:  // two chevrons
      t.Path("M6 8H30L56 50L30 92H6L32 50Z", Sheen(kMagenta));
      t.Path("M44 8H68L94 50L68 92H44L70 50Z", Sheen(kMagenta));
      break;
    case 57:  // up and to the right
      t.Open(50, 50, 1.1, 45);
      t.Path(kArrow, Sheen(kWhite));
      t.Close();
      break;
    case 58:  // four arrows out of the middle
      for (int i = 0; i < 4; ++i) {
        t.Open(50, 50, 1, 90 * i);
        t.Path("M0-48L18-28H8V-8H-8V-28H-18Z", Ball(kPurple));
        t.Close();
      }
      t.Circle(50, 50, 12, Mid(kPurple));
      break;
    case 59:  // an arrow going round
      t.Stroke("M82 62A34 34 0 1 1 70 22", Mid(kLime), 15);
      t.Poly({{56, 6}, {92, 18}, {64, 42}}, Mid(kLime));
      break;
    default:
      break;
  }
}

// Chequers and stripes: tiles 60..69.
void DrawChequers(int k, Tile& t) {
  switch (k) {
    case 60:
      t.Rect(4, 4, 92, 92, Light(kWhite), 4);
      t.Rect(50, 4, 46, 46, kBlack);
      t.Rect(4, 50, 46, 46, kBlack);
      t.Rect(8, 8, 38, 38, Mid(kYellow), 2);
      t.Rect(54, 54, 38, 38, Mid(kYellow), 2);
      t.Rect(4, 4, 92, 92, "none");
      break;
    case 61:  // a 4 x 4 chequer
      for (int i = 0; i < 16; ++i)
        if ((i % 4 + i / 4) % 2 == 0) t.Rect(4 + 23 * (i % 4), 4 + 23 * (i / 4), 23, 23, Mid(kRed));
      break;
    case 62:  // a 3 x 3 chequer
      for (int i = 0; i < 9; ++i)
        if ((i % 3 + i / 3) % 2 == 0)
          t.Rect(5 + 30 * (i % 3), 5 + 30 * (i / 3), 30, 30, Sheen(kBlue), 3);
        else
          t.Rect(9 + 30 * (i % 3), 9 + 30 * (i / 3), 22, 22, Dark(kBlue), 3);
      break;
    case 63:  // lying stripes
      for (int i = 0; i < 4; ++i) t.Rect(4, 6 + 24 * i, 92, 14, Sheen(kGreen), 7);
      break;
    case 64:  // standing stripes
      for (int i = 0; i < 4; ++i) t.Rect(6 + 24 * i, 4, 14, 92, Mid(kOrange), 7);
      break;
    case 65:  // slanting stripes in a square
      t.Rect(6, 6, 88, 88, Dark(kMagenta));
      for (int i = 0; i < 5; ++i) {
        double x = -46 + 34 * i;
        t.Poly(ClipToSquare({{x, 94}, {x + 16, 94}, {x + 104, 6}, {x + 88, 6}}, 6, 94),
               Mid(kMagenta));
      }
      break;
    case 66:  // squares in squares
      t.Rect(4, 4, 92, 92, Mid(kCyan));
      t.Rect(14, 14, 72, 72, kBlack);
      t.Rect(24, 24, 52, 52, Mid(kCyan));
      t.Rect(34, 34, 32, 32, kBlack);
      t.Rect(42, 42, 16, 16, Light(kCyan));
      break;
    case 67:  // rings
      t.Circle(50, 50, 46, Mid(kGreen));
      t.Circle(50, 50, 37, kBlack);
      t.Circle(50, 50, 28, Mid(kGreen));
      t.Circle(50, 50, 19, kBlack);
      t.Circle(50, 50, 10, Light(kGreen));
      break;
    case 68:  // diamonds in a lattice
      for (int i = 0; i < 5; ++i) {
        double cx = i < 4 ? 25 + 50 * (i % 2) : 50;
        double cy = i < 4 ? 25 + 50 * (i / 2) : 50;
        t.Poly({{cx, cy - 21}, {cx + 21, cy}, {cx, cy + 21}, {cx - 21, cy}}, Ball(kPurple));
      }
      break;
    case 69:  // zigzag bands
      t.Path("M4 30L27 8L50 30L73 8L96 30V48L73 26L50 48L27 26L4 48Z", Mid(kLime));
      t.Path("M4 70L27 48L50 70L73 48L96 70V88L73 66L50 88L27 66L4 88Z", Light(kLime));
      break;
    default:
      break;
  }
}

// Spirals and swirls: tiles 70..79.
void DrawSwirls(int k, Tile& t) {
  switch (k) {
    case 70:
      t.Line(SpiralPoints(2.6, 2, 44, 0), Mid(kYellow), 9);
      break;
    case 71:  // a square spiral
      t.Open(-14.4, -15.55, 1.15);
      t.Line({{50, 50},
              {60, 50},
              {60, 64},
              {36, 64},
              {36, 36},
              {74, 36},
              {74, 78},
              {22, 78},
              {22, 22},
              {90, 22},
              {90, 92}},
             Mid(kCyan), 9);
      t.Close();
      break;
    case 72: {  // a rainbow
      const Hue bands[] = {kRed, kYellow, kGreen, kBlue};
      for (int i = 0; i < 4; ++i) {
        double r = 42 - 9.5 * i;
        t.Stroke(
            "M" + Num(50 - r) + " 82A" + Num(r) + " " + Num(r) + " 0 0 1 " + Num(50 + r) + " 82",
            Mid(bands[i]), 9.5);
      }
      break;
    }
    case 73:  // a pinwheel
      for (int i = 0; i < 4; ++i) {
        t.Open(50, 50, 1, 90 * i);
        t.Path("M0 0L0-47A47 47 0 0 1 33-33Z", i % 2 ? Dark(kOrange) : Mid(kOrange));
        t.Path("M0 0L33-33L23-10Z", Light(kOrange));
        t.Close();
      }
      break;
    case 74:  // two halves that swirl into each other
      t.Circle(50, 50, 46, Mid(kBlue));
      t.Path("M50 4A46 46 0 0 1 50 96A23 23 0 0 1 50 50A23 23 0 0 0 50 4Z", Light(kWhite));
      t.Circle(50, 27, 7, Light(kWhite));
      t.Circle(50, 73, 7, Mid(kBlue));
      break;
    case 75:  // waves
      for (int i = 0; i < 3; ++i) {
        double y = 22 + 28 * i;
        t.Stroke("M6 " + Num(y) + "C20 " + Num(y - 16) + " 36 " + Num(y - 16) + " 50 " + Num(y) +
                     "S80 " + Num(y + 16) + " 94 " + Num(y),
                 Mid(kBlue), 10);
      }
      break;
    case 76:  // radio waves
      t.Circle(18, 82, 11, Mid(kGreen));
      t.Stroke("M18 52A30 30 0 0 1 48 82", Mid(kGreen), 11);
      t.Stroke("M18 28A54 54 0 0 1 72 82", Mid(kGreen), 11);
      t.Stroke("M18 10A72 72 0 0 1 90 82", Mid(kGreen), 11);
      break;
    case 77:  // a whirl of blades
      for (int i = 0; i < 6; ++i) {
        t.Open(50, 50, 0.88, 60 * i);
        t.Path("M0 0C10-20 30-34 46-26C36-38 16-44 0-36Z", Ball(kRed));
        t.Close();
      }
      t.Circle(50, 50, 8, Light(kRed));
      break;
    case 78:  // a flower
      for (int i = 0; i < 6; ++i) {
        t.Open(50, 50, 1, 60 * i);
        t.Ellipse(0, -27, 15, 21, Ball(kMagenta));
        t.Close();
      }
      t.Circle(50, 50, 15, Ball(kYellow));
      break;
    case 79:  // a spring
      t.Line({{50, 8}, {18, 16}, {82, 29}, {18, 42}, {82, 55}, {18, 68}, {82, 81}, {50, 91}},
             Mid(kPurple), 9);
      break;
    default:
      break;
  }
}

// Pictures and signs: tiles 80..99.
void DrawPictures(int k, Tile& t) {
  switch (k) {
    case 80:
      t.Open(50, 50);
      t.Path(kBolt, Sheen(kYellow));
      t.Close();
      break;
    case 81:  // a give-way sign
      t.Path("M4 8H96L50 94Z", Mid(kRed));
      t.Path("M22 19H78L50 72Z", Light(kWhite));
      break;
    case 82:
      t.Open(50, 50);
      t.Path(kDrop, Ball(kCyan));
      t.Close();
      break;
    case 83:  // a note
      t.Ellipse(32, 76, 20, 14, Ball(kWhite));
      t.Rect(44, 8, 9, 68, Mid(kWhite));
      t.Path("M44 8C60 12 80 22 78 50C74 34 62 30 53 30V8Z", Mid(kWhite));
      break;
    case 84:  // a smiling face
      t.Circle(50, 50, 46, Ball(kLime));
      t.Ellipse(35, 38, 7, 10, kBlack);
      t.Ellipse(65, 38, 7, 10, kBlack);
      t.Stroke("M27 60C36 78 64 78 73 60", kBlack, 8);
      break;
    case 85:  // a house
      t.Poly({{50, 4}, {96, 46}, {4, 46}}, Mid(kRed));
      t.Rect(14, 44, 72, 52, Sheen(kYellow));
      t.Rect(40, 62, 20, 34, kBlack);
      break;
    case 86:  // a fir tree
      t.Poly({{50, 4}, {78, 36}, {22, 36}}, Mid(kGreen));
      t.Poly({{50, 20}, {86, 60}, {14, 60}}, Mid(kGreen));
      t.Poly({{50, 38}, {96, 84}, {4, 84}}, Mid(kGreen));
      t.Rect(42, 84, 16, 12, Mid(kOrange));
      break;
    case 87:  // a fish
      t.Path("M4 50C20 20 60 14 78 50C60 86 20 80 4 50Z", Ball(kYellow));
      t.Poly({{70, 50}, {96, 22}, {96, 78}}, Mid(kOrange));
      t.Circle(24, 44, 6, kBlack);
      break;
    case 88:  // a crown
      t.Path("M9 84V24L29 52L50 14L71 52L91 24V84Z", Sheen(kYellow));
      t.Circle(9, 20, 6, Light(kYellow));
      t.Circle(50, 10, 6, Light(kYellow));
      t.Circle(91, 20, 6, Light(kYellow));
      t.Rect(9, 88, 82, 8, Mid(kOrange));
      break;
    case 89:  // a bell
      t.Path("M50 6C28 6 22 24 22 44C22 62 14 72 6 80H94C86 72 78 62 78 44C78 24 72 6 50 6Z",
             Ball(kOrange));
      t.Circle(50, 86, 10, Mid(kOrange));
      break;
    case 90:  // a clover leaf
      for (int i = 0; i < 4; ++i) {
        t.Open(50, 50, 1, 90 * i + 45);
        t.Open(0, -22);
        t.Path(
            "M0 18C-10 10-24 0-24-12C-24-20-16-26-10-26C-4-26 0-20 0-16C0-20 4-26 10-26C16-26 "
            "24-20 24-12C24 0 10 10 0 18Z",
            Ball(kLime));
        t.Close();
        t.Close();
      }
      break;
    case 91:  // a leaf
      t.Path("M8 92C4 40 34 6 94 6C94 60 62 94 8 92Z", Sheen(kGreen));
      t.Stroke("M12 88L76 24", kBlack, 5);
      break;
    case 92:  // a toadstool
      t.Path("M4 56C4 24 26 6 50 6C74 6 96 24 96 56Z", Ball(kRed));
      t.Rect(36, 56, 28, 38, Mid(kWhite), 6);
      t.Circle(30, 28, 7, Light(kWhite));
      t.Circle(62, 22, 6, Light(kWhite));
      t.Circle(76, 42, 6, Light(kWhite));
      t.Circle(44, 44, 5, Light(kWhite));
      break;
    case 93:  // an umbrella
      t.Path(
          "M4 50C4 22 26 6 50 6C74 6 96 22 96 50C88 42 78 42 72 50C66 42 56 42 50 50C44 42 "
          "34 42 28 50C22 42 12 42 4 50Z",
          Ball(kPurple));
      t.Stroke("M50 48V84C50 94 36 94 36 84", Mid(kPurple), 8);
      break;
    case 94:  // an hourglass
      t.Rect(10, 4, 80, 10, Mid(kCyan), 3);
      t.Rect(10, 86, 80, 10, Mid(kCyan), 3);
      t.Path("M18 14H82L54 50L82 86H18L46 50Z", Light(kCyan));
      t.Path("M30 26H70L50 48Z", Mid(kCyan));
      t.Path("M50 66L74 84H26Z", Mid(kCyan));
      break;
    case 95:  // an endless loop
      t.Stroke("M50 50C38 27 8 25 8 50C8 75 38 73 50 50C62 27 92 25 92 50C92 75 62 73 50 50Z",
               Mid(kMagenta), 12);
      break;
    case 96:  // an eye
      t.Path("M4 50C22 18 78 18 96 50C78 82 22 82 4 50Z", Light(kWhite));
      t.Circle(50, 50, 20, Ball(kBlue));
      t.Circle(50, 50, 9, kBlack);
      break;
    case 97:  // a cut gem
      t.Poly({{22, 10}, {78, 10}, {96, 36}, {4, 36}}, Light(kCyan));
      t.Poly({{4, 36}, {50, 36}, {50, 94}}, Mid(kCyan));
      t.Poly({{50, 36}, {96, 36}, {50, 94}}, Dark(kCyan));
      t.Poly({{36, 10}, {64, 10}, {50, 36}}, "#ffffff");
      break;
    case 98:  // a little ghost
      t.Path("M12 94V44C12 20 30 6 50 6C70 6 88 20 88 44V94L75 82L62 94L50 82L38 94L25 82Z",
             Sheen(kWhite));
      t.Ellipse(36, 42, 8, 11, kBlack);
      t.Ellipse(64, 42, 8, 11, kBlack);
      break;
    case 99:  // a flag on a pole
      t.Rect(8, 4, 8, 92, Mid(kWhite), 3);
      t.Path("M16 8C40 0 60 20 94 10V56C60 66 40 46 16 54Z", Sheen(kRed));
      break;
    default:
      break;
  }
}

// Ten tiles to a family, the pictures and signs twenty; a number outside 0..99 draws nothing.
void DrawTile(int k, Tile& t) {
  using Family = void (*)(int, Tile&);
  constexpr Family kFamilies[] = {DrawBalls,  DrawStars,    DrawHearts, DrawCrosses,  DrawSolids,
                                  DrawArrows, DrawChequers, DrawSwirls, DrawPictures, DrawPictures};
  if (k >= 0 && k < 100) kFamilies[k / 10](k, t);
}

std::string Defs() {
  std::string s = "<defs>";
  for (const Shade& shade : kShades) {
    std::string id(1, shade.letter);
    s += "<radialGradient id=\"r" + id +
         "\" cx=\".5\" cy=\".5\" r=\".62\" fx=\".34\" fy=\".3\">"
         "<stop offset=\"0\" stop-color=\"" +
         shade.light + "\"/><stop offset=\".5\" stop-color=\"" + shade.mid +
         "\"/><stop offset=\"1\" stop-color=\"" + shade.dark + "\"/></radialGradient>";
    s += "<linearGradient id=\"l" + id +
         "\" x1=\"0\" y1=\"0\" x2=\"0\" y2=\"1\"><stop offset=\"0\" stop-color=\"" + shade.light +
         "\"/><stop offset=\".45\" stop-color=\"" + shade.mid +
         "\"/><stop offset=\"1\" stop-color=\"" + shade.dark + "\"/></linearGradient>";
  }
  return s + "</defs>\n";
}

// Where a tile's figure sits in its square. The game copies each tile from a sheet of side
// 10 (cell - 2) + 2 in squares of cell - 2 pixels, so the square copied for column c starts
// 0.2 c pixels before the picture's own tile c, taking in the right end of tile c - 1. The
// cursor frame's 2-pixel pen is drawn over the first pixel row and column of what was copied,
// and hidden again in black: that row and column must be black in every tile. So a figure keeps
// a margin of one pixel and a little more on the left of column 0, less further right, and a
// margin that grows to 1.8 pixels on the right of column 8 (none is needed right of column 9);
// rows alike. Measured at the smallest cell the game draws: the largest board (20 x 20) in the
// smallest window (640 x 480) has cells of 18 pixels; larger cells only widen the margins.
struct Span {
  double low;
  double high;
};

Span FreeSpan(int column) {
  constexpr int kSmallestCell = 18;
  constexpr double kSlackPixels = 0.3;  // antialiased edges reach a little further
  constexpr double kUnitsPerPixel = 1000.0 / (10 * (kSmallestCell - 2) + 2);
  // In the picture itself, too, every figure keeps clear of its neighbours.
  constexpr double kLeastMargin = 2;
  const double low = std::max(kLeastMargin, (1 - 0.2 * column + kSlackPixels) * kUnitsPerPixel);
  const double high =
      100 - std::max(kLeastMargin,
                     column == 9 ? 0 : (0.2 * (column + 1) + kSlackPixels) * kUnitsPerPixel);
  return {low, high};
}

// The part of a tile's square its figure covers, in the tile's units: the figure drawn alone
// (defs included) and measured at eight pixels a unit.
struct Extent {
  double left;
  double top;
  double right;
  double bottom;
};

Extent Measure(const std::string& defs, const std::string& figure) {
  constexpr int kPixelsPerUnit = 8;
  const std::string svg =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\" "
      "viewBox=\"0 0 100 100\">" +
      defs + figure + "</svg>";
  QSvgRenderer renderer(QByteArray::fromStdString(svg));
  QImage image(100 * kPixelsPerUnit, 100 * kPixelsPerUnit, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    renderer.render(&painter);
  }
  int left = image.width(), top = image.height(), right = -1, bottom = -1;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      if (qAlpha(line[x]) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {50, 50, 50, 50};
  return {static_cast<double>(left) / kPixelsPerUnit, static_cast<double>(top) / kPixelsPerUnit,
          static_cast<double>(right + 1) / kPixelsPerUnit,
          static_cast<double>(bottom + 1) / kPixelsPerUnit};
}

// Figures that already keep their margins stay as drawn; the others shrink about their middle
// as little as they must and move the least into their free span.
std::string Placement(int k, const Extent& extent) {
  const Span across = FreeSpan(k % 10);
  const Span down = FreeSpan(k / 10);
  double scale = std::min({1.0, (across.high - across.low) / (extent.right - extent.left),
                           (down.high - down.low) / (extent.bottom - extent.top)});
  scale = std::floor(scale * 1000) / 1000;
  auto shift = [scale](double low, double high, const Span& span) {
    const double middle = (low + high) / 2;
    const double from = middle + scale * (low - middle);
    const double to = middle + scale * (high - middle);
    double move = 0;
    if (from < span.low) move = span.low - from;
    if (to > span.high) move = span.high - to;
    // Rounded up into the span, as it is written.
    const double offset = middle * (1 - scale) + move;
    return move >= 0 ? std::ceil(offset * 100) / 100 : std::floor(offset * 100) / 100;
  };
  const double x = shift(extent.left, extent.right, across);
  const double y = shift(extent.top, extent.bottom, down);
  std::string transform =
      "translate(" + Num(100 * (k % 10) + x) + " " + Num(100 * (k / 10) + y) + ")";
  if (scale < 1) transform += " scale(" + Num(scale, 3) + ")";
  return transform;
}

}  // namespace

std::string TileSheetSvg() {
  std::string s =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
      "width=\"1000\" height=\"1000\" viewBox=\"0 0 1000 1000\">\n";
  s += Defs();
  s += "<rect width=\"1000\" height=\"1000\" fill=\"#000\"/>\n";
  const std::string defs = Defs();
  for (int k = 0; k < 100; ++k) {
    Tile tile;
    DrawTile(k, tile);
    // Figures are drawn in 0..100 of their own tile and set into it with a black margin.
    s += "<g transform=\"" + Placement(k, Measure(defs, tile.text)) + "\">" + tile.text + "</g>\n";
  }
  return s + "</svg>\n";
}

std::string IconSvg() {
  // Nine tiles with the white pick frame over the middle three by three of a larger board.
  std::string s =
      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.2\" baseProfile=\"tiny\" "
      "width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n";
  s += Defs();
  s += "<rect x=\"4\" y=\"4\" width=\"248\" height=\"248\" rx=\"40\" fill=\"#101828\"/>\n";
  const int picks[9] = {0, 20, 50, 30, 10, 82, 40, 29, 78};
  for (int i = 0; i < 9; ++i) {
    Tile tile;
    DrawTile(picks[i], tile);
    double x = 28 + 68 * (i % 3);
    double y = 28 + 68 * (i / 3);
    s += "<g transform=\"translate(" + Num(x) + " " + Num(y) + ") scale(.64)\">" +
         "<rect width=\"100\" height=\"100\" fill=\"#000\"/>" + tile.text + "</g>\n";
  }
  s += "<rect x=\"18\" y=\"18\" width=\"220\" height=\"220\" rx=\"8\" fill=\"none\" "
       "stroke=\"#fff\" stroke-width=\"8\"/>\n";
  return s + "</svg>\n";
}
