// Writes every picture of the game into one folder:
//   make_pictures <folder>
// Running it again writes the same bytes, so the committed pictures can always be remade.
// Every raster picture but the icons comes twice: name.png, and name@2x.png with twice the
// pixels each way, which Qt picks for screens scaled by more than 1.
#include "faces.h"
#include "textures.h"
#include "tilesvg.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

namespace {

QString folder;
bool ok = true;

void SavePng(const QImage& image, const QString& name) {
  if (!image.save(folder + "/" + name, "PNG")) {
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(name));
    ok = false;
  }
}

void SaveText(const std::string& text, const QString& name) {
  QFile file(folder + "/" + name);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
      file.write(text.data(), static_cast<qint64>(text.size())) !=
          static_cast<qint64>(text.size())) {
    std::fprintf(stderr, "make_pictures: cannot write %s\n", qPrintable(name));
    ok = false;
  }
}

// `make` draws the picture at a scale; saved as name.png and name@2x.png.
void SaveScaled(const std::function<QImage(int scale)>& make, const QString& name) {
  SavePng(make(1), name + ".png");
  SavePng(make(2), name + "@2x.png");
}

void Toolbar(FaceFigure figure, const QString& name, bool withDisabled) {
  SaveScaled([&](int scale) { return ToolbarFace(figure, FaceState::Normal, scale); }, name);
  SaveScaled([&](int scale) { return ToolbarFace(figure, FaceState::Over, scale); },
             name + "_over");
  if (withDisabled) {
    SaveScaled([&](int scale) { return ToolbarFace(figure, FaceState::Disabled, scale); },
               name + "_off");
  }
}

void Option(OptionFigure figure, const QString& name) {
  SaveScaled([&](int scale) { return OptionFace(figure, false, scale); }, name);
  SaveScaled([&](int scale) { return OptionFace(figure, true, scale); }, name + "_lit");
}

// Pictures with a plain and a lit face: make(lit, scale).
void PlainAndLit(const std::function<QImage(bool lit, int scale)>& make, const QString& name) {
  SaveScaled([&](int scale) { return make(false, scale); }, name);
  SaveScaled([&](int scale) { return make(true, scale); }, name + "_lit");
}

// Below 32 pixels the figures of the big icon blur into each other, so the small icons are
// drawn pixel by pixel: the same nine colours in a white frame edged in black.
QImage SmallIcon(int size) {
  const QColor colours[9] = {{255, 226, 26}, {240, 40, 30},  {148, 230, 32},
                             {22, 184, 74},  {255, 226, 26}, {24, 208, 234},
                             {240, 40, 30},  {255, 226, 26}, {240, 52, 196}};
  int pitch = (size - 4) / 3;
  int origin = (size - 3 * pitch) / 2;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.fillRect(QRect(origin - 2, origin - 2, 3 * pitch + 4, 3 * pitch + 4), Qt::black);
  painter.fillRect(QRect(origin - 1, origin - 1, 3 * pitch + 2, 3 * pitch + 2), Qt::white);
  for (int i = 0; i < 9; ++i)
    painter.fillRect(QRect(origin + pitch * (i % 3), origin + pitch * (i / 3), pitch, pitch),
                     colours[i]);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_pictures <folder>\n");
    return 2;
  }
  // Fonts and painting need a GUI application, never a display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  folder = QString::fromLocal8Bit(argv[1]);
  if (!QDir().mkpath(folder)) {
    std::fprintf(stderr, "make_pictures: cannot create %s\n", argv[1]);
    return 1;
  }

  SaveText(TileSheetSvg(), "pats.svg");
  SaveScaled(BackdropSheet, "backdrop");

  Toolbar(FaceFigure::Rocket, "start", true);
  Toolbar(FaceFigure::Trophy, "highscore", true);
  Toolbar(FaceFigure::Coffee, "pause", true);
  Toolbar(FaceFigure::Door, "exit", false);
  Toolbar(FaceFigure::Info, "info", false);
  Toolbar(FaceFigure::Question, "rules", false);
  Toolbar(FaceFigure::Tools, "options", false);

  SaveScaled(DialogTexture, "dialog_back");
  SaveScaled(PanelTexture, "panel_back");
  SaveScaled(Logo, "logo");
  PlainAndLit(TickFace, "tick");
  PlainAndLit(CrossFace, "cross");
  PlainAndLit(GermanFlag, "flag_german");
  PlainAndLit(EnglishFlag, "flag_english");

  Option(OptionFigure::Language, "opt_language");
  Option(OptionFigure::Music, "opt_music");
  Option(OptionFigure::Sound, "opt_sound");
  Option(OptionFigure::Background, "opt_background");

  const std::string icon = IconSvg();
  SaveText(icon, "icon.svg");
  QSvgRenderer renderer(QByteArray::fromStdString(icon));
  for (int size : {16, 24}) SavePng(SmallIcon(size), QString("icon_%1.png").arg(size));
  for (int size : {32, 48, 64, 128, 256}) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, size, size));
    painter.end();
    SavePng(image, QString("icon_%1.png").arg(size));
  }
  return ok ? 0 : 1;
}
