// Draws every dialog in both languages into PNG files, for looking at them without a display:
// dialog_snapshots <folder>
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "shell/infodlg.h"
#include "shell/options.h"
#include "shell/programfolder.h"
#include "shell/tongdlg.h"
#include "support/memorystore.h"
#include "view/music.h"
#include "view/sound.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTimer>

#include <cstdio>
#include <string>

namespace {
// Grabs what the widget currently paints and writes it; the file type follows the suffix. A failed
// write is only reported, and the run goes on.
void Save(QWidget& widget, const QString& path) {
  if (!widget.grab().save(path)) std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
}
}  // namespace

int main(int argc, char** argv) {
  // The platform must be set before QApplication is built so the program runs without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The first argument names the output folder; without one, the current folder is used.
  const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));

  for (int tongue : {0, 1}) {
    const QString suffix = tongue == 1 ? QStringLiteral("_de.png") : QStringLiteral("_en.png");
    int language = tongue;
    int backMode = 3;
    Sound sound;
    Music music(ProgramFolder());
    music.FindMusic();

    const auto tongueOf = [&language] { return language; };
    TOptionDlg options(
        nullptr, {tongueOf, [](int) {}, [&backMode] { return backMode; }, [](int) {}, [] {}, [] {}},
        sound, music);
    options.UpdateTexts();
    options.show();
    Save(options, out.filePath("options" + suffix));
    options.hide();

    TInfoDlg info(nullptr, tongueOf);
    info.show();
    Save(info, out.filePath("info" + suffix));
    info.hide();

    MemoryStore store;
    TChiffre chiffre("", 0);
    // Fills fifteen entries with falling scores: 3000, 2810, and so on down to 3000 - 190 * 14 =
    // 340, encoded as the stored scores are.
    for (int i = 0; i < 15; ++i) {
      store.Put("common", "hs" + std::to_string(i),
                chiffre.Encode(std::to_string(3000 - 190 * i) + ",Player " + std::to_string(i)));
    }
    THighscoreDlg list(nullptr, store, chiffre, tongueOf);
    // The zero-delay timer fires once ShowModal's loop is running, so the grab sees the dialog
    // shown, and reject ends that loop.
    QTimer::singleShot(0, &list, [&] {
      Save(list, out.filePath("highscore_entry" + suffix));
      list.reject();
    });
    list.ShowModal(2100, false);
    QTimer::singleShot(0, &list, [&] {
      Save(list, out.filePath("highscore_list" + suffix));
      list.reject();
    });
    list.ShowModal(0, true);
  }
  int unchosen = -1;
  // The callback only records the choice; the dialog is drawn once, not per language.
  TTongueDlg question([&unchosen](int chosen) { unchosen = chosen; });
  question.show();
  Save(question, out.filePath("tongue.png"));
  return 0;
}
