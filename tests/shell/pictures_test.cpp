#include "shell/dlgres.h"
#include "shell/keptsheet.h"
#include "shell/packedpicture.h"
#include "shell/pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

double Luma(QRgb p) { return 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p); }

QImage RenderTileSheet(int tile) {
  QSvgRenderer renderer(TilePicture());
  EXPECT_TRUE(renderer.isValid());
  QImage sheet(10 * tile, 10 * tile, QImage::Format_RGB32);
  sheet.fill(Qt::black);
  QPainter painter(&sheet);
  renderer.render(&painter, QRectF(0, 0, sheet.width(), sheet.height()));
  return sheet;
}

QImage TileOf(const QImage& sheet, int k, int tile) {
  return sheet.copy(tile * (k % 10), tile * (k / 10), tile, tile);
}

// Mean over the pixels of the colour distance (RGB, scaled to 0..255).
double ColourDistance(const QImage& a, const QImage& b) {
  double sum = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      QRgb p = a.pixel(x, y);
      QRgb q = b.pixel(x, y);
      double dr = qRed(p) - qRed(q);
      double dg = qGreen(p) - qGreen(q);
      double db = qBlue(p) - qBlue(q);
      sum += std::sqrt((dr * dr + dg * dg + db * db) / 3);
    }
  }
  return sum / (a.width() * a.height());
}

// Mean difference of brightness, taken over 2 x 2 blocks: what a glance sees, and what a player
// who cannot tell red from green still sees.
double GreyDistance(const QImage& a, const QImage& b) {
  double sum = 0;
  int blocks = 0;
  for (int y = 0; y + 1 < a.height(); y += 2) {
    for (int x = 0; x + 1 < a.width(); x += 2) {
      double la = 0;
      double lb = 0;
      for (int i = 0; i < 4; ++i) {
        la += Luma(a.pixel(x + i % 2, y + i / 2));
        lb += Luma(b.pixel(x + i % 2, y + i / 2));
      }
      sum += std::fabs(la - lb) / 4;
      ++blocks;
    }
  }
  return sum / blocks;
}

TEST(TileSheet, EveryPairOfTilesDiffersInColourAndInBrightnessAt16Pixels) {
  // At 16-pixel tiles a figure that only changes hue would show the same grey pattern, so each
  // pair must differ clearly in both. Colour: mean RGB distance per pixel. Grey: mean brightness
  // difference over 2 x 2 blocks, what a glance takes in and what a player who cannot tell red
  // from green still sees. Both on 0..255; the thresholds are about a tenth of the range (as if
  // a tenth of the tile went from black to full brightness), and pairs near them (a ring of
  // beads against a star in a disc, a bell against a drop) were checked by eye at 16 pixels.
  const double kMinColour = 24;
  const double kMinGrey = 15;
  QImage sheet = RenderTileSheet(16);
  std::vector<QImage> tiles;
  for (int k = 0; k < 100; ++k) tiles.push_back(TileOf(sheet, k, 16));
  double closestColour = 1e9;
  double closestGrey = 1e9;
  for (int a = 0; a < 100; ++a) {
    for (int b = a + 1; b < 100; ++b) {
      double colour = ColourDistance(tiles[a], tiles[b]);
      double grey = GreyDistance(tiles[a], tiles[b]);
      closestColour = std::min(closestColour, colour);
      closestGrey = std::min(closestGrey, grey);
      EXPECT_GE(colour, kMinColour) << "tiles " << a << " and " << b;
      EXPECT_GE(grey, kMinGrey) << "tiles " << a << " and " << b;
    }
  }
  RecordProperty("closest_colour", std::to_string(closestColour));
  RecordProperty("closest_grey", std::to_string(closestGrey));
}

TEST(TileSheet, FiguresFillTheirTileAndStayInsideIt) {
  const int kTile = 100;
  QImage sheet = RenderTileSheet(kTile);
  auto lit = [](QRgb p) { return qRed(p) > 40 || qGreen(p) > 40 || qBlue(p) > 40; };
  for (int k = 0; k < 100; ++k) {
    QImage tile = TileOf(sheet, k, kTile);
    int left = kTile, right = -1, top = kTile, bottom = -1;
    bool edgeLit = false;
    for (int y = 0; y < kTile; ++y) {
      for (int x = 0; x < kTile; ++x) {
        if (!lit(tile.pixel(x, y))) continue;
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
        if (x == 0 || y == 0 || x == kTile - 1 || y == kTile - 1) edgeLit = true;
      }
    }
    // The black edge keeps neighbouring tiles apart on the board.
    EXPECT_FALSE(edgeLit) << "tile " << k << " reaches over its edge";
    EXPECT_GE(std::max(right - left, bottom - top), 80) << "tile " << k << " is too small";
    EXPECT_GE(std::min(right - left, bottom - top), 40) << "tile " << k << " is too thin";
  }
}

TEST(TileSheet, StaysLean) {
  QByteArray svg = TilePicture();
  ASSERT_FALSE(svg.isEmpty());
  EXPECT_FALSE(svg.contains("<filter"));
  EXPECT_FALSE(svg.contains("<image"));
  EXPECT_LT(svg.count("<path") + svg.count("<polygon") + svg.count("<circle") +
                svg.count("<ellipse") + svg.count("<rect"),
            1000);
  EXPECT_LT(svg.size(), 80000);
}

bool IsTruecolourPng(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  QByteArray head = file.read(26);
  // IHDR: bit depth at byte 24, colour type at byte 25 (2 = RGB without alpha).
  return head.size() == 26 && head.startsWith("\x89PNG") && head[24] == 8 && head[25] == 2;
}

// The mean jump across the wrap edge between column (or row) a and b, against the largest
// mean jump between neighbouring columns (rows) inside the square.
struct Seam {
  double across;
  double inside;
};

Seam Seams(const QImage& image, bool columns) {
  int n = columns ? image.width() : image.height();
  int m = columns ? image.height() : image.width();
  auto step = [&](int i, int j) {
    double sum = 0;
    for (int t = 0; t < m; ++t) {
      QRgb p = columns ? image.pixel(i, t) : image.pixel(t, i);
      QRgb q = columns ? image.pixel(j, t) : image.pixel(t, j);
      sum += std::fabs(Luma(p) - Luma(q)) + std::abs(qRed(p) - qRed(q)) / 3.0 +
             std::abs(qBlue(p) - qBlue(q)) / 3.0;
    }
    return sum / m;
  };
  Seam seam{step(n - 1, 0), 0};
  for (int i = 0; i + 1 < n; ++i) seam.inside = std::max(seam.inside, step(i, i + 1));
  return seam;
}

void ExpectSeamless(const QImage& square, const std::string& what) {
  for (bool columns : {true, false}) {
    Seam seam = Seams(square, columns);
    EXPECT_LE(seam.across, seam.inside) << what << (columns ? " left to right" : " top to bottom");
  }
}

TEST(BackdropSheet, SevenSeamlessBackgroundsAndTheirDarkerCopies) {
  QImage sheet = PictureImage(PictureList::Bmps, 0);
  ASSERT_EQ(sheet.size(), QSize(200, 700));
  EXPECT_TRUE(IsTruecolourPng(QString(TESSARY_PICTURES_DIR) + "/backdrop.png"));
  for (int mode = 0; mode < 7; ++mode) {
    QImage bright = sheet.copy(0, 100 * mode, 100, 100);
    QImage dark = sheet.copy(100, 100 * mode, 100, 100);
    ExpectSeamless(bright, "background " + std::to_string(mode));
    ExpectSeamless(dark, "darker background " + std::to_string(mode));
    double brightSum = 0;
    double darkSum = 0;
    int worst = 0;
    for (int y = 0; y < 100; ++y) {
      for (int x = 0; x < 100; ++x) {
        QRgb p = bright.pixel(x, y);
        QRgb q = dark.pixel(x, y);
        brightSum += Luma(p);
        darkSum += Luma(q);
        for (int c = 0; c < 3; ++c) {
          int channel = c == 0 ? qRed(p) : c == 1 ? qGreen(p) : qBlue(p);
          int darker = c == 0 ? qRed(q) : c == 1 ? qGreen(q) : qBlue(q);
          worst = std::max(worst, std::abs(2 * darker - channel));
        }
      }
    }
    EXPECT_NEAR(darkSum / brightSum, 0.5, 0.02) << "background " << mode;
    EXPECT_LE(worst, 1) << "background " << mode << " is not the same texture darkened";
  }
}

TEST(BackdropSheet, BackgroundsDifferFromEachOther) {
  QImage sheet = PictureImage(PictureList::Bmps, 0);
  for (int a = 0; a < 7; ++a)
    for (int b = a + 1; b < 7; ++b)
      EXPECT_GT(ColourDistance(sheet.copy(0, 100 * a, 100, 100), sheet.copy(0, 100 * b, 100, 100)),
                30)
          << a << " and " << b;
}

double ContrastWithWhite(QRgb p) {
  auto linear = [](int c) {
    double v = c / 255.0;
    return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  double l = 0.2126 * linear(qRed(p)) + 0.7152 * linear(qGreen(p)) + 0.0722 * linear(qBlue(p));
  return 1.05 / (l + 0.05);
}

TEST(DialogPictures, TexturesTileAndKeepWhiteTextReadable) {
  for (int position : {1, 2}) {
    QImage texture = PictureImage(PictureList::Dlgs, position);
    ASSERT_FALSE(texture.isNull()) << position;
    ExpectSeamless(texture, "dialog texture " + std::to_string(position));
    // Even on its brightest pixel, white text keeps the contrast asked of small text (7:1).
    double worst = 1e9;
    for (int y = 0; y < texture.height(); ++y)
      for (int x = 0; x < texture.width(); ++x)
        worst = std::min(worst, ContrastWithWhite(texture.pixel(x, y)));
    EXPECT_GE(worst, 7.0) << "dialog texture " << position;
  }
}

struct Keyed {
  PictureList list;
  int position;
  QRgb key;
  QSize size;
  bool rounded;  // a toolbar or option face on its square with curved corners
};

const QSize kFace(50, 50);
constexpr QRgb kWhite = qRgb(255, 255, 255);

const Keyed kKeyed[] = {
    {PictureList::Bmps, 1, kWhite, kFace, true},
    {PictureList::Bmps, 2, kWhite, kFace, true},
    {PictureList::Bmps, 3, kWhite, kFace, true},
    {PictureList::Bmps, 4, kWhite, kFace, true},
    {PictureList::Bmps, 5, kWhite, kFace, true},
    {PictureList::Bmps, 6, kWhite, kFace, true},
    {PictureList::Bmps, 8, kWhite, kFace, true},
    {PictureList::Bmps, 9, kWhite, kFace, true},
    {PictureList::Bmps, 10, kWhite, kFace, true},
    {PictureList::Btns, 1, kWhite, kFace, true},
    {PictureList::Btns, 2, kWhite, kFace, true},
    {PictureList::Btns, 3, kWhite, kFace, true},
    {PictureList::Btns, 4, kWhite, kFace, true},
    {PictureList::Btns, 5, kWhite, kFace, true},
    {PictureList::Btns, 6, kWhite, kFace, true},
    {PictureList::Btns, 7, kWhite, kFace, true},
    {PictureList::Btns, 8, kWhite, kFace, true},
    {PictureList::Opts, 1, kWhite, kFace, true},
    {PictureList::Opts, 2, kWhite, kFace, true},
    {PictureList::Opts, 3, kWhite, kFace, true},
    {PictureList::Opts, 4, kWhite, kFace, true},
    {PictureList::Opts, 6, kWhite, kFace, true},
    {PictureList::Opts, 8, kWhite, kFace, true},
    {PictureList::Opts, 12, kWhite, kFace, true},
    {PictureList::Opts, 13, kWhite, kFace, true},
    {PictureList::Dlgs, 5, kWhite, kFace, false},
    {PictureList::Dlgs, 6, kWhite, kFace, false},
    {PictureList::Dlgs, 7, kWhite, kFace, false},
    {PictureList::Dlgs, 8, kWhite, kFace, false},
    {PictureList::Dlgs, 21, qRgb(0, 0, 255), kFace, false},
    {PictureList::Dlgs, 22, qRgb(0, 0, 255), kFace, false},
    {PictureList::Dlgs, 23, qRgb(0, 255, 0), kFace, false},
    {PictureList::Dlgs, 24, qRgb(0, 255, 0), kFace, false},
    {PictureList::Dlgs, 3, kWhite, QSize(105, 77), false},
};

std::string Name(const Keyed& k) {
  const char* names[] = {"bmps", "dlgs", "opts", "btns"};
  return std::string(names[static_cast<int>(k.list)]) + " " + std::to_string(k.position);
}

TEST(Faces, KeyedCleanlyWithoutLightFringe) {
  for (const Keyed& k : kKeyed) {
    QImage image = PictureImage(k.list, k.position).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(image.size(), k.size) << Name(k);
    auto isKey = [&](int x, int y) { return (image.pixel(x, y) & 0xffffff) == (k.key & 0xffffff); };
    EXPECT_TRUE(isKey(0, 0)) << Name(k);
    EXPECT_TRUE(isKey(k.size.width() - 1, k.size.height() - 1)) << Name(k);
    int opaque = 0;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        if (isKey(x, y)) continue;
        ++opaque;
        // A pixel next to the transparent colour is part of the black rim: a light one would
        // show as a fringe on the dark toolbar and dialogs.
        bool border = false;
        for (int d = 0; d < 4; ++d) {
          int nx = x + (d == 0) - (d == 1);
          int ny = y + (d == 2) - (d == 3);
          if (nx >= 0 && ny >= 0 && nx < image.width() && ny < image.height() && isKey(nx, ny))
            border = true;
        }
        if (border) {
          EXPECT_LT(Luma(image.pixel(x, y)), 90) << Name(k) << " at " << x << "," << y;
        }
      }
    }
    EXPECT_GT(opaque, image.width() * image.height() / 4) << Name(k);
    if (k.rounded) {
      // Inside the curved corners everything is opaque: light areas use an off-white.
      for (int y = 3; y < 47; ++y)
        for (int x = 3; x < 47; ++x) {
          if ((x < 6 || x > 43) && (y < 6 || y > 43)) continue;
          EXPECT_FALSE(isKey(x, y)) << Name(k) << " at " << x << "," << y;
        }
    }
  }
}

TEST(Faces, MouseOverTiltsAndDisabledIsGrey) {
  const std::pair<PictureList, int> pairs[] = {{PictureList::Bmps, 1}, {PictureList::Bmps, 4},
                                               {PictureList::Bmps, 8}, {PictureList::Btns, 1},
                                               {PictureList::Btns, 3}, {PictureList::Btns, 5},
                                               {PictureList::Btns, 7}};
  for (auto [list, normal] : pairs) {
    QImage a = PictureImage(list, normal).convertToFormat(QImage::Format_RGB32);
    QImage b = PictureImage(list, normal + 1).convertToFormat(QImage::Format_RGB32);
    EXPECT_GT(ColourDistance(a, b), 5) << normal;
  }
  for (int disabled : {3, 6, 10}) {
    QImage image = PictureImage(PictureList::Bmps, disabled).convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x) {
        QRgb p = image.pixel(x, y);
        ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << disabled;
      }
  }
}

TEST(PictureLists, EmptyAndUnknownPositionsGiveNullPictures) {
  const std::pair<PictureList, int> empty[] = {
      {PictureList::Bmps, 7},  {PictureList::Bmps, 11}, {PictureList::Bmps, -1},
      {PictureList::Dlgs, 0},  {PictureList::Dlgs, 4},  {PictureList::Dlgs, 9},
      {PictureList::Dlgs, 20}, {PictureList::Dlgs, 25}, {PictureList::Opts, 0},
      {PictureList::Opts, 5},  {PictureList::Opts, 7},  {PictureList::Opts, 14},
      {PictureList::Btns, 0},  {PictureList::Btns, 9},  {PictureList::Btns, 1 << 30}};
  for (auto [list, position] : empty) {
    EXPECT_TRUE(Picture(list, position).isNull()) << position;
    EXPECT_TRUE(PictureImage(list, position).isNull()) << position;
  }
  TDlgResources resources;
  EXPECT_TRUE(resources.Dlgs(4).isNull());
  EXPECT_TRUE(resources.Opts(-3).isNull());
  EXPECT_TRUE(resources.Btns(100).isNull());
}

TEST(PictureLists, APictureChangedByOneCallerIsWholeForTheNext) {
  // Pictures are unpacked once and handed out as shared copies: painting on one must not
  // reach the others, at either set of pictures.
  for (const qreal ratio : {1.0, 2.0}) {
    const QImage first = PictureImage(PictureList::Dlgs, 1, ratio);
    QImage scribbled = PictureImage(PictureList::Dlgs, 1, ratio);
    scribbled.fill(Qt::red);
    QPixmap keyed = Picture(PictureList::Dlgs, 5, ratio);
    keyed.fill(Qt::red);
    EXPECT_EQ(PictureImage(PictureList::Dlgs, 1, ratio), first) << ratio;
    EXPECT_NE(PictureImage(PictureList::Dlgs, 1, ratio), scribbled) << ratio;
    EXPECT_NE(Picture(PictureList::Dlgs, 5, ratio).toImage(), keyed.toImage()) << ratio;
  }
}

TEST(PictureLists, TransparentColourIsAppliedPerPicture) {
  TDlgResources resources;
  for (const Keyed& k : kKeyed) {
    QImage stored = PictureImage(k.list, k.position);
    QImage shown = Picture(k.list, k.position).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(shown.size(), k.size) << Name(k);
    for (int y = 0; y < shown.height(); ++y)
      for (int x = 0; x < shown.width(); ++x) {
        bool key = (stored.pixel(x, y) & 0xffffff) == (k.key & 0xffffff);
        ASSERT_EQ(qAlpha(shown.pixel(x, y)), key ? 0 : 255) << Name(k) << " " << x << "," << y;
      }
  }
  // The module hands out the same pictures by position.
  EXPECT_EQ(resources.Dlgs(5).toImage(), Picture(PictureList::Dlgs, 5).toImage());
  EXPECT_EQ(resources.Opts(12).toImage(), Picture(PictureList::Opts, 12).toImage());
  EXPECT_EQ(resources.Btns(8).toImage(), Picture(PictureList::Btns, 8).toImage());
  // The backdrop sheet keeps every pixel, white ones included.
  EXPECT_FALSE(Picture(PictureList::Bmps, 0).hasAlphaChannel());
}

double TransparentShare(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int clear = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) clear += qAlpha(argb.pixel(x, y)) == 0;
  }
  return static_cast<double>(clear) / (argb.width() * argb.height());
}

TEST(PictureLists, PicturesForScaledScreensKeepTheirSizeAndTheirTransparentColour) {
  int pictures = 0;
  for (PictureList list :
       {PictureList::Bmps, PictureList::Dlgs, PictureList::Opts, PictureList::Btns}) {
    for (int position = 0; position <= 30; ++position) {
      const QPixmap plain = Picture(list, position, 1);
      if (plain.isNull()) continue;
      ++pictures;
      const double plainClear = TransparentShare(plain.toImage());
      // 2 takes the fine copy as it is; 1.5 has it scaled down once, smoothly.
      for (qreal ratio : {2.0, 1.5}) {
        const QPixmap fine = Picture(list, position, ratio);
        const std::string where = std::to_string(static_cast<int>(list)) + "/" +
                                  std::to_string(position) + " at " + std::to_string(ratio);
        EXPECT_EQ(fine.devicePixelRatio(), ratio) << where;
        // plain.size() * ratio rounds to whole pixels (the logo at 1.5: 157.5 x 115.5).
        EXPECT_EQ(fine.size(), plain.size() * ratio) << where;
        EXPECT_NEAR(fine.deviceIndependentSize().width(), plain.width(), 0.5) << where;
        EXPECT_NEAR(fine.deviceIndependentSize().height(), plain.height(), 0.5) << where;
        // Keyed like the plain picture: the same share of it clear (edges differ a little),
        // and the top-left corner clear exactly where the plain one's is.
        const QImage fineImage = fine.toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_NEAR(TransparentShare(fineImage), plainClear, 0.05) << where;
        EXPECT_EQ(qAlpha(fineImage.pixel(0, 0)) == 0,
                  qAlpha(plain.toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0)) == 0)
            << where;
      }
    }
  }
  EXPECT_EQ(pictures, 37);
  // Drawn for a ratio of 1 or less, every picture is the stored one itself.
  const QImage logo(TESSARY_PICTURES_DIR "/logo.png");
  EXPECT_EQ(PictureImage(PictureList::Dlgs, 3, 1), logo);
  EXPECT_EQ(PictureImage(PictureList::Dlgs, 3, 0.5), logo);
  const QImage backdrop = PictureImage(PictureList::Bmps, 0, 2);
  EXPECT_EQ(backdrop.size(), QSize(400, 1400));
  EXPECT_FALSE(Picture(PictureList::Bmps, 0, 2).hasAlphaChannel());
}

// The icons drawn from the vector icon pass through Qt's conversion out of premultiplied
// colour, which rounds a half up or down depending on the processor's vector unit: another
// machine makes them a level apart in a few edge pixels. Those must match to that level; every
// other file byte for byte.
bool SameToALevel(const QString& madePath, const QString& committedPath) {
  const QImage made = QImage(madePath).convertToFormat(QImage::Format_ARGB32);
  const QImage committed = QImage(committedPath).convertToFormat(QImage::Format_ARGB32);
  if (made.isNull() || made.size() != committed.size()) return false;
  for (int y = 0; y < made.height(); ++y) {
    for (int x = 0; x < made.width(); ++x) {
      const QRgb a = made.pixel(x, y);
      const QRgb b = committed.pixel(x, y);
      if (qAlpha(a) != qAlpha(b) || std::abs(qRed(a) - qRed(b)) > 1 ||
          std::abs(qGreen(a) - qGreen(b)) > 1 || std::abs(qBlue(a) - qBlue(b)) > 1) {
        return false;
      }
    }
  }
  return true;
}

TEST(Pictures, GeneratorReproducesTheCommittedFilesByteForByte) {
  QTemporaryDir out;
  ASSERT_TRUE(out.isValid());
  QProcess generator;
  generator.start(TESSARY_MAKE_PICTURES, {out.path()});
  ASSERT_TRUE(generator.waitForFinished(120000));
  ASSERT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
  QStringList made = QDir(out.path()).entryList(QDir::Files, QDir::Name);
  QStringList committed =
      QDir(TESSARY_PICTURES_DIR).entryList({"*.png", "*.svg"}, QDir::Files, QDir::Name);
  EXPECT_EQ(made, committed);
  for (const QString& name : made) {
    QFile a(out.path() + "/" + name);
    QFile b(QString(TESSARY_PICTURES_DIR) + "/" + name);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly)) << name.toStdString();
    if (a.readAll() == b.readAll()) continue;
    const bool fromVector =
        QRegularExpression("^icon_(32|48|64|128|256)\\.png$").match(name).hasMatch();
    EXPECT_TRUE(fromVector && SameToALevel(a.fileName(), b.fileName()))
        << name.toStdString() << " differs";
  }
}

TEST(Pictures, GeneratorFailsQuietlyOnAnUnwritableFolder) {
  QTemporaryDir out;
  QFile blocker(out.path() + "/file");
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  QProcess generator;
  generator.start(TESSARY_MAKE_PICTURES, {out.path() + "/file/inside"});
  ASSERT_TRUE(generator.waitForFinished(120000));
  EXPECT_NE(generator.exitCode(), 0);
}

TEST(Pictures, IconsAtEverySize) {
  for (int size : {16, 24, 32, 48, 64, 128, 256}) {
    QImage icon(QString(TESSARY_PICTURES_DIR) + QString("/icon_%1.png").arg(size));
    EXPECT_EQ(icon.size(), QSize(size, size));
    // The large icons have rounded corners; the small ones are drawn square to the pixel.
    if (size >= 32) {
      EXPECT_LT(qAlpha(icon.pixel(0, 0)), 8) << size;
    }
    EXPECT_EQ(qAlpha(icon.pixel(size / 2, size / 2)), 255) << size;
  }
  QSvgRenderer svg(QString(TESSARY_PICTURES_DIR) + "/icon.svg");
  EXPECT_TRUE(svg.isValid());
}

// What the program shows is what the generators made: every committed PNG is embedded, and
// unpacks to its own pixels in the format Qt reads it in.
TEST(Pictures, EveryEmbeddedPictureIsItsCommittedPng) {
  const QStringList names = QDir(TESSARY_PICTURES_DIR).entryList({"*.png"}, QDir::Files);
  ASSERT_FALSE(names.isEmpty());
  for (const QString& name : names) {
    const QImage committed(QString(TESSARY_PICTURES_DIR) + "/" + name);
    const QImage embedded = EmbeddedPicture(QFileInfo(name).completeBaseName());
    EXPECT_EQ(embedded.format(), committed.format()) << name.toStdString();
    EXPECT_TRUE(embedded == committed) << name.toStdString();
  }
  EXPECT_TRUE(EmbeddedPicture("no_such_picture").isNull());
}

// A packed picture that is cut short, longer than its header says, or whose header is damaged
// unpacks to nothing, never to a picture read past its end.
TEST(Pictures, OnlyAWholePackedPictureUnpacks) {
  QImage image(5, 3, QImage::Format_RGB888);  // lines padded to 16 bytes
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 5; ++x) image.setPixel(x, y, qRgb(40 * x, 80 * y, 7));
  const QByteArray whole = PackPicture(image);
  ASSERT_FALSE(whole.isEmpty());
  EXPECT_TRUE(UnpackPicture(whole) == image);
  EXPECT_EQ(UnpackPicture(whole).format(), QImage::Format_RGB888);

  const auto withNumber = [&](int at, quint32 value) {
    QByteArray changed = whole;
    for (int i = 0; i < 4; ++i) changed[at + i] = static_cast<char>(value >> (8 * i));
    return changed;
  };
  const struct {
    const char* what;
    QByteArray packed;
  } damaged[] = {
      {"nothing", QByteArray()},
      {"header only", whole.left(20)},
      {"one byte short", whole.chopped(1)},
      {"one byte more", whole + 'x'},
      {"another mark", "TPX2" + whole.mid(4)},
      {"no width", withNumber(4, 0)},
      {"a huge height", withNumber(8, 0x7fffffff)},
      {"a format with a colour table", withNumber(12, QImage::Format_Indexed8)},
      {"a format this Qt lacks", withNumber(12, 1000)},
      {"another line length", withNumber(16, 15)},
  };
  for (const auto& entry : damaged) EXPECT_TRUE(UnpackPicture(entry.packed).isNull()) << entry.what;
  EXPECT_TRUE(PackPicture(QImage(4, 4, QImage::Format_Indexed8)).isEmpty());
  EXPECT_TRUE(PackPicture(QImage()).isEmpty());
}

// The kept tile sheets read back exactly as written, and only for their size, the picture and
// the Qt they were made for; a damaged sheet is never shown, and a folder that takes no file
// leaves the game as it was.
TEST(KeptSheetTest, ReadsBackOnlyWhatItKeptWhole) {
  QTemporaryDir folder;
  const QString path = folder.filePath("cache/Bluvane/Tessary/tiles.sheet");
  const auto patterned = [](int side, int shade) {
    QImage sheet(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y)
      for (int x = 0; x < side; ++x) sheet.setPixel(x, y, qRgb(x % 256, y % 256, shade));
    return sheet;
  };
  const QImage small = patterned(382, 10);
  const QImage large = patterned(412, 200);
  const KeptSheet kept(TilePicture(), path);
  EXPECT_TRUE(kept.Read(382).isNull());
  ASSERT_TRUE(kept.Write({small, large}));
  EXPECT_EQ(kept.Read(382), small);
  EXPECT_EQ(kept.Read(412), large);
  EXPECT_TRUE(kept.Read(381).isNull());
  EXPECT_TRUE(KeptSheet(TilePicture() + ' ', path).Read(382).isNull());
  EXPECT_FALSE(kept.Write({small.convertToFormat(QImage::Format_ARGB32)}));
  EXPECT_EQ(kept.Read(412), large);

  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray whole = file.readAll();
  file.close();
  const auto rewrite = [&](const QByteArray& content) {
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
    file.close();
  };
  // A flipped bit in the second sheet, or the file cut short in it: only that sheet is gone.
  QByteArray flipped = whole;
  flipped[whole.size() - 1000] = static_cast<char>(flipped[whole.size() - 1000] ^ 1);
  for (const QByteArray& damaged : {flipped, whole.chopped(1)}) {
    rewrite(damaged);
    EXPECT_EQ(kept.Read(382), small);
    EXPECT_TRUE(kept.Read(412).isNull());
  }
  QByteArray longFirst = whole;
  longFirst[35] = '\x7f';  // the first sheet's length, now past the end
  for (const QByteArray& damaged : {whole.left(40), QByteArray("x"), longFirst}) {
    rewrite(damaged);
    EXPECT_TRUE(kept.Read(412).isNull()) << damaged.size();
  }
  // Written again over the damaged one; more than three sheets keep the first three.
  EXPECT_TRUE(kept.Write({large, small, patterned(100, 1), patterned(90, 2)}));
  EXPECT_EQ(kept.Read(412), large);
  EXPECT_FALSE(kept.Read(100).isNull());
  EXPECT_TRUE(kept.Read(90).isNull());

  // A file where the folder should be.
  QFile blocker(folder.filePath("blocked"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  const KeptSheet nowhere(TilePicture(), folder.filePath("blocked/tiles.sheet"));
  EXPECT_FALSE(nowhere.Write({small}));
  EXPECT_TRUE(nowhere.Read(382).isNull());
}

}  // namespace
