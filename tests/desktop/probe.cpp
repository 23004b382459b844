// The eyes of the desktop tests: reads screenshots of the real program taken from the X
// server's framebuffer, and draws what a dialog must look like, offscreen, from the same
// settings file the program uses.
//
//   probe ref DIALOG OUT.png        draws DIALOG: yesno:ID, highscore_list,
//                                   highscore_entry:SCORE, tongue, options, info; or
//                                   toolbar: the main window's three left buttons as a new
//                                   game shows them, at the client area's top-left corner;
//                                   exit: the middle of the exit button's face
//   probe compare SHOT REF X Y      share of REF's pixels found at X,Y of SHOT (0..1)
//   probe find SHOT REF             "X Y" where REF shows in SHOT (98 % of its pixels), or
//                                   "none": for windows a compositor places where it likes
//   probe board SHOT CX CY CW CH    for the main window's client area at CX,CY of CW x CH with
//                                   an 8 x 8 board: "match X Y" (the middle of the block that
//                                   equals the target), "miss X Y" (one that does not), "bar N"
//                                   (the lit length of the time bar, and its whole length)
//   probe number SHOT X Y LO HI     the whole number from LO to HI whose picture in the
//                                   toolbar's white bold figures is at X,Y, or "none"
//   probe fine PNG RATIO ROWS OUT   a twice-as-fine picture (name@2x.png) as a screen of RATIO
//                                   shows it, smoothly brought to that ratio; its top ROWS rows
//                                   (in the picture's own pixels) only
//   probe face PNG RATIO OUT        a button's face from its twice-as-fine picture (a committed
//                                   PNG file) at RATIO, see-through pixels black
//   probe locate SHOT REF X0 Y0 X1 Y1  where in that part of SHOT the picture REF lies best:
//                                   "X Y SHARE"
//   A compare or locate skips the black pixels of a REF whose name ends in ".masked.png".
#include "game/tongue.h"
#include "mainform.h"
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "scores/yesno.h"
#include "shell/infodlg.h"
#include "shell/inisettingsstore.h"
#include "shell/options.h"
#include "shell/programfolder.h"
#include "shell/settingskeys.h"
#include "shell/tongdlg.h"
#include "view/imagebutton.h"
#include "view/layout.h"
#include "view/music.h"
#include "view/sound.h"
#include "view/toolbox.h"

#include "support/memorystore.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The start, pause and high-score buttons, clear of the level and score figures.
constexpr int kToolbarButtonsWidth = 160;

int Fail(const char* message) {
  std::fprintf(stderr, "probe: %s\n", message);
  return 2;
}

// Shows a modal dialog just long enough to draw it.
template <typename Dialog, typename Show>
QImage GrabModal(Dialog& dialog, Show show) {
  QImage picture;
  QTimer::singleShot(0, &dialog, [&] {
    picture = dialog.grab().toImage();
    dialog.reject();
  });
  show();
  return picture;
}

QImage Reference(const QString& name) {
  IniSettingsStore store;
  const int tongue = store.ReadInteger(kCommonSection, kTongueKey, kTongueUnchosen);
  const auto tongueOf = [tongue] { return tongue; };
  if (name.startsWith("yesno:")) {
    TYesNoDlg dialog(nullptr, tongueOf);
    return GrabModal(dialog, [&] { dialog.Execute(MessageId{name.mid(6).toInt()}); });
  }
  if (name.startsWith("highscore_")) {
    TChiffre chiffre("", 0);
    THighscoreDlg dialog(nullptr, store, chiffre, tongueOf);
    const bool showOnly = name == "highscore_list";
    const int score = showOnly ? 0 : name.section(':', 1).toInt();
    return GrabModal(dialog, [&] { dialog.ShowModal(score, showOnly); });
  }
  if (name == "tongue") {
    TTongueDlg dialog([](int) {});
    return GrabModal(dialog, [&] { dialog.exec(); });
  }
  if (name == "info") {
    TInfoDlg dialog(nullptr, tongueOf);
    return GrabModal(dialog, [&] { dialog.ShowModal(); });
  }
  if (name == "options") {
    Sound sound;
    sound.SoundOn = store.ReadBool(kCommonSection, kSoundKey, true);
    Music music(ProgramFolder());
    music.MusicOn = store.ReadBool(kCommonSection, kMusicKey, true);
    music.FindMusic();
    const int backMode = store.ReadInteger(kCommonSection, kBackModeKey, 0);
    TOptionDlg dialog(
        nullptr, {tongueOf, [](int) {}, [backMode] { return backMode; }, [](int) {}, [] {}, [] {}},
        sound, music);
    return GrabModal(dialog, [&] { dialog.ShowModal(); });
  }
  if (name == "toolbar" || name == "exit") {
    // The window writes its placement when it goes: it gets the choices it reads, in a store
    // of its own, so that the program's file stays as the program left it.
    MemoryStore choices;
    // (An empty text reads as a missing one.)
    for (const char* key : {kTongueKey, kSoundKey, kMusicKey, kBackModeKey})
      choices.Put(kCommonSection, key, store.ReadString(kCommonSection, key, ""));
    Sound sound;
    Music music(ProgramFolder());
    Tmainform form(choices, sound, music);
    if (name == "toolbar")
      return form.toolBox->grab(QRect(0, 0, kToolbarButtonsWidth, ToolBox::kHeight)).toImage();
    // The middle only: around it the strip shows through, which depends on the window's width.
    return form.ExitBtn->grab().toImage().copy(10, 10, 30, 30);
  }
  return QImage();
}

bool Near(QRgb a, QRgb b, int tolerance) {
  return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// A masked reference counts only where it is not black: what lies under a button's
// see-through pixels is no part of the button.
bool Counts(const QImage& reference, int i, int j, bool masked) {
  return !masked || (reference.pixel(i, j) & 0xffffff) != 0;
}

double Compare(const QImage& shot, const QImage& reference, int x, int y, bool masked = false) {
  long long same = 0;
  long long counted = 0;
  for (int j = 0; j < reference.height(); ++j) {
    for (int i = 0; i < reference.width(); ++i) {
      if (!Counts(reference, i, j, masked)) continue;
      ++counted;
      if (!shot.valid(x + i, y + j)) continue;
      if (Near(shot.pixel(x + i, y + j), reference.pixel(i, j), 24)) ++same;
    }
  }
  return counted == 0 ? 0 : static_cast<double>(same) / counted;
}

QImage Fine(const QString& file, qreal ratio, int rows) {
  QImage fine(file);
  if (fine.isNull()) return fine;
  const QSize plain = fine.size() / 2;
  if (ratio != 2) {
    fine = fine.scaled(qRound(plain.width() * ratio), qRound(plain.height() * ratio),
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  }
  return fine.copy(0, 0, fine.width(), std::min(fine.height(), qRound(rows * ratio)));
}

// Read straight from the stored twice-as-fine picture, not through the game's picture code:
// white is see-through, and what is left is brought smoothly to the ratio.
QImage Face(const QString& file, qreal ratio) {
  QImage face = QImage(file).convertToFormat(QImage::Format_ARGB32);
  if (face.isNull()) return face;
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      if ((face.pixel(x, y) & 0xffffff) == 0xffffff) face.setPixel(x, y, 0);
  if (ratio != 2) {
    face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied)
               .scaled(qRound(face.width() * ratio / 2), qRound(face.height() * ratio / 2),
                       Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
               .convertToFormat(QImage::Format_ARGB32);
  }
  QImage opaque(face.size(), QImage::Format_RGB32);
  opaque.fill(Qt::black);
  for (int y = 0; y < face.height(); ++y)
    for (int x = 0; x < face.width(); ++x)
      if (qAlpha(face.pixel(x, y)) == 255) opaque.setPixel(x, y, face.pixel(x, y));
  return opaque;
}

// Tries every place of the part on a sparse grid of the reference's pixels first, then
// compares the best candidates fully.
int Locate(const QImage& shot, const QImage& reference, bool masked, const QRect& part) {
  std::vector<QPoint> samples;
  for (int j = 0; j < reference.height(); j += std::max(1, reference.height() / 9))
    for (int i = 0; i < reference.width(); i += std::max(1, reference.width() / 9))
      if (Counts(reference, i, j, masked)) samples.emplace_back(i, j);
  if (samples.empty()) return Fail("nothing to look for");
  QPoint best;
  double bestShare = -1;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      int hits = 0;
      for (const QPoint& s : samples)
        hits += shot.valid(x + s.x(), y + s.y()) &&
                Near(shot.pixel(x + s.x(), y + s.y()), reference.pixel(s), 24);
      if (hits * 10 < static_cast<int>(samples.size()) * 9) continue;
      const double share = Compare(shot, reference, x, y, masked);
      if (share > bestShare) {
        bestShare = share;
        best = QPoint(x, y);
      }
    }
  }
  std::printf("%d %d %.4f\n", best.x(), best.y(), std::max(bestShare, 0.0));
  return 0;
}

bool Matches(const QImage& shot, const QImage& reference, int x, int y) {
  // A few pixels spread over the picture rule out nearly every place before the full count.
  for (int j = 0; j < 4; ++j) {
    for (int i = 0; i < 4; ++i) {
      const int rx = (2 * i + 1) * reference.width() / 8;
      const int ry = (2 * j + 1) * reference.height() / 8;
      if (!Near(shot.pixel(x + rx, y + ry), reference.pixel(rx, ry), 24)) return false;
    }
  }
  return Compare(shot, reference, x, y) >= 0.98;
}

int Find(const QImage& shot, const QImage& reference) {
  for (int y = 0; y + reference.height() <= shot.height(); ++y) {
    for (int x = 0; x + reference.width() <= shot.width(); ++x) {
      if (!Matches(shot, reference, x, y)) continue;
      std::printf("%d %d\n", x, y);
      return 0;
    }
  }
  std::printf("none\n");
  return 1;
}

// The inside of a cell, clear of the rows and columns the cursor frame covers.
QImage CellInside(const QImage& shot, const GameState& state, QPoint box, int col, int row) {
  const PixelPoint at = CellOrigin(state, col, row);
  return shot.copy(box.x() + at.X + 2, box.y() + at.Y + 2, state.CellSize - 6, state.CellSize - 6);
}

bool SameCell(const QImage& a, const QImage& b) {
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (!Near(a.pixel(x, y), b.pixel(x, y), 8)) return false;
  return true;
}

int Board(const QImage& shot, int cx, int cy, int cw, int ch) {
  GameState state;
  state.BoardWidth = 8;
  state.BoardHeight = 8;
  const QPoint box(cx, cy + ToolBox::kHeight);
  ComputeLayout(state, cw, ch - ToolBox::kHeight);
  if (state.CellSize < 8) return Fail("cells too small to read");
  const int targetCol = state.BoardWidth + 2;
  std::optional<QPoint> match;
  std::optional<QPoint> miss;
  for (int col = 1; col + 1 < state.BoardWidth; ++col) {
    for (int row = 1; row + 1 < state.BoardHeight; ++row) {
      bool same = true;
      for (int d = 0; d < 9 && same; ++d) {
        const int dx = d % 3 - 1;
        const int dy = d / 3 - 1;
        same = SameCell(CellInside(shot, state, box, col + dx, row + dy),
                        CellInside(shot, state, box, targetCol + dx, 1 + dy));
      }
      const PixelPoint at = CellOrigin(state, col, row);
      const QPoint centre(box.x() + at.X + state.CellSize / 2, box.y() + at.Y + state.CellSize / 2);
      if (same && !match) match = centre;
      if (!same && !miss) miss = centre;
    }
  }
  if (match) std::printf("match %d %d\n", match->x(), match->y());
  if (miss) std::printf("miss %d %d\n", miss->x(), miss->y());
  const PixelRect bar = TimeBarAreaRect(state);
  int lit = 0;
  const int y = box.y() + (bar.Top + bar.Bottom) / 2;
  for (int x = bar.Left; x < bar.Right; ++x)
    if ((shot.pixel(box.x() + x, y) & 0xffffff) != 0) ++lit;
  std::printf("bar %d %d\n", lit, bar.Width());
  return match ? 0 : 1;
}

// The bright pixels of a picture, as the white figures on the toolbar show them.
QImage Figures(const QImage& picture) {
  QImage mask(picture.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const QRgb p = picture.pixel(x, y);
      const bool bright = qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
      mask.setPixel(x, y, bright ? 255 : 0);
    }
  }
  return mask;
}

double Overlap(const QImage& a, const QImage& b) {
  long long both = 0;
  long long either = 0;
  for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
      const bool inA = a.valid(x, y) && qGray(a.pixel(x, y)) > 0;
      const bool inB = b.valid(x, y) && qGray(b.pixel(x, y)) > 0;
      both += inA && inB;
      either += inA || inB;
    }
  }
  return either == 0 ? 0 : static_cast<double>(both) / either;
}

int Number(const QImage& shot, int x, int y, int low, int high) {
  QLabel label;
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(24);
  font.setBold(true);
  label.setFont(font);
  QPalette palette = label.palette();
  palette.setColor(QPalette::WindowText, Qt::white);
  palette.setColor(QPalette::Window, Qt::black);
  label.setPalette(palette);
  label.setAutoFillBackground(true);
  std::optional<int> best;
  double bestOverlap = 0.8;
  for (int n = low; n <= high; ++n) {
    label.setText(QString::number(n));
    label.adjustSize();
    const QImage drawn = Figures(label.grab().toImage());
    const QImage seen = Figures(shot.copy(x, y, drawn.width() + 30, drawn.height()));
    const double overlap = Overlap(drawn, seen);
    if (overlap > bestOverlap) {
      bestOverlap = overlap;
      best = n;
    }
  }
  if (!best) {
    std::printf("none\n");
    return 1;
  }
  std::printf("%d\n", *best);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("SDL_AUDIODRIVER", "dummy");
  QApplication app(argc, argv);
  const QStringList args = app.arguments();
  if (args.size() < 2) return Fail("no command");
  const QString command = args[1];
  auto number = [&args](int i) { return args.value(i).toInt(); };
  if (command == "fine" && args.size() == 6) {
    const QImage picture = Fine(args[2], args[3].toDouble(), number(4));
    if (picture.isNull() || !picture.save(args[5])) return Fail("cannot make that picture");
    return 0;
  }
  if (command == "face" && args.size() == 5) {
    const QImage face = Face(args[2], args[3].toDouble());
    if (face.isNull() || !face.save(args[4])) return Fail("no such face");
    return 0;
  }
  if (command == "ref" && args.size() == 4) {
    const QImage picture = Reference(args[2]);
    if (picture.isNull() || !picture.save(args[3])) return Fail("cannot draw that dialog");
    return 0;
  }
  const QImage shot = QImage(args.value(2)).convertToFormat(QImage::Format_RGB32);
  if (shot.isNull()) return Fail("cannot read the screenshot");
  if (command == "compare" && args.size() == 6) {
    const QImage reference = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) return Fail("cannot read the reference");
    const bool masked = args[3].endsWith(".masked.png");
    std::printf("%.4f\n", Compare(shot, reference, number(4), number(5), masked));
    return 0;
  }
  if (command == "locate" && args.size() == 8) {
    const QImage reference = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) return Fail("cannot read the reference");
    return Locate(shot, reference, args[3].endsWith(".masked.png"),
                  QRect(QPoint(number(4), number(5)), QPoint(number(6), number(7))));
  }
  if (command == "find" && args.size() == 4) {
    const QImage reference = QImage(args[3]).convertToFormat(QImage::Format_RGB32);
    if (reference.isNull()) return Fail("cannot read the reference");
    return Find(shot, reference);
  }
  if (command == "board" && args.size() == 7)
    return Board(shot, number(3), number(4), number(5), number(6));
  if (command == "number" && args.size() == 7)
    return Number(shot, number(3), number(4), number(5), number(6));
  return Fail("unknown command or wrong arguments");
}
