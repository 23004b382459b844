/*
 * Exercises the main window by driving a fixture-built program through mouse events, button clicks
 * and direct timer calls, then reading back the game state and the pixels of the board surface's
 * canvas. The fixture's helpers turn cell coordinates into pixel rectangles through the same
 * layout functions the window uses, so most expectations follow CellSize rather than fixed
 * offsets. Modal notices are answered from WhenModalShows callbacks, which run while the dialog is
 * open and so can inspect the paused or ended board before the answer returns control. Two tests
 * build a LoneMainform instead, to watch the first start and the kept tile sheet.
 */
#include "mainform.h"
#include "program.h"
#include "shell/programfolder.h"
#include "support/boardinput.h"
#include "support/dialoghelper.h"
#include "scores/yesno.h"
#include "shell/keptsheet.h"
#include "shell/pictures.h"
#include "support/faketicks.h"
#include "support/lonemainform.h"
#include "support/memorystore.h"
#include "support/programfixture.h"
#include "support/scriptedrandom.h"
#include "view/boardsurface.h"
#include "view/imagebutton.h"
#include "view/layout.h"
#include "view/music.h"
#include "view/sound.h"
#include "view/tilesheet.h"
#include "view/toolbox.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

// Canvas pixels are compared with the alpha byte masked off, so these colours are plain 24-bit RGB
// values.
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kWhite = 0xffffff;

// Adds pixel probes over the fixture's form, so tests can compare what the surface shows with the
// tile sheet and the backdrop picture.
class MainformTest : public ProgramFixture {
 protected:
  void SetUp() override {
    ProgramFixture::SetUp();
    // RGB32 makes pixel() on the backdrop comparable with the canvas once both are masked to 24
    // bits.
    backdrop = PictureImage(PictureList::Bmps, 0).convertToFormat(QImage::Format_RGB32);
  }

  GameState& State() { return form->GameCore().State(); }
  const QImage& Canvas() { return form->box->Canvas(); }
  // Masks off alpha so a pixel compares equal to kBlack, kWhite or a backdrop pixel whatever the
  // canvas format carries there.
  QRgb At(int x, int y) { return Canvas().pixel(x, y) & 0xffffff; }
  QRgb BackgroundAt(int x, int y) {
    // The backdrop is tiled in 100-pixel squares and each back mode uses its own 100-pixel band;
    // in mode 2, canvas point (250, 30) reads backdrop pixel (50, 230).
    return backdrop.pixel(x % 100, y % 100 + 100 * form->BackMode()) & 0xffffff;
  }
  // The tile as the sheet holds it, for comparison with what a cell shows.
  QImage TileImage(int tile) {
    // TileSource locates the tile inside the sheet for the current cell size, so this stays right
    // after a resize rescales the sheet.
    const PixelRect source = TileSource(tile, State().CellSize);
    return form->Tiles().Image().copy(source.Left, source.Top, source.Width(), source.Height());
  }
  // The inside of a tile, clear of the rows and columns a cursor frame may cover.
  QImage CellInside(int col, int row) {
    const PixelPoint at = CellOrigin(State(), col, row);
    // Starts one pixel inside the cell origin and spans CellSize - 4; at CellSize 40 that is a
    // 36-by-36 square at origin + 1.
    return Canvas().copy(at.X + 1, at.Y + 1, State().CellSize - 4, State().CellSize - 4);
  }
  QImage TileInside(int tile) {
    // Cropped exactly like CellInside, so the two images compare directly.
    return TileImage(tile).copy(1, 1, State().CellSize - 4, State().CellSize - 4);
  }
  QPoint CellCentre(int col, int row) { return ::CellCentre(State(), col, row); }
  void MoveTo(int col, int row) { SendMouseMove(*form->box, CellCentre(col, row)); }
  void PressAt(QPoint at, Qt::MouseButton button = Qt::LeftButton) {
    SendMousePress(*form->box, at, button);
  }
  bool BlockMatchesPattern(int cx, int cy) { return ::BlockMatchesPattern(State(), cx, cy); }
  // The pixels a 2-pixel cursor frame centred on (cx, cy) covers.
  std::set<std::pair<int, int>> FramePixels(int cx, int cy) {
    // Works on a copy so placing the cursor for the calculation leaves the live game state
    // untouched.
    GameState copy = State();
    copy.CursorX = cx;
    copy.CursorY = cy;
    const PixelRect r = CursorFrameRect(copy);
    std::set<std::pair<int, int>> pixels;
    // Two rows along the top and two along the bottom of the frame rectangle, shifted one pixel up
    // and left of its edges; the next loop adds the two columns on each side.
    for (int x = r.Left - 1; x <= r.Right - 1; ++x) {
      for (int y : {r.Top - 1, r.Top, r.Bottom - 2, r.Bottom - 1}) pixels.insert({x, y});
    }
    for (int y = r.Top - 1; y <= r.Bottom - 1; ++y) {
      for (int x : {r.Left - 1, r.Left, r.Right - 2, r.Right - 1}) pixels.insert({x, y});
    }
    return pixels;
  }

  // Loaded once per test in SetUp; BackgroundAt reads it.
  QImage backdrop;
};

TEST_F(MainformTest, DesignedSizeLaysTheBoardOutWithItsFramesAndTiles) {
  EXPECT_EQ(form->windowTitle(), "Tessary V3.1");
  // The designed canvas size; the box sits 57 pixels below the window top, under the toolbar.
  ASSERT_EQ(form->box->size(), QSize(701, 405));
  EXPECT_EQ(form->box->geometry().top(), 57);
  EXPECT_EQ(State().CellSize, 40);
  // 320 pixels across and down, which is eight cells of 40.
  EXPECT_EQ(BoardRect(State()), (PixelRect{110, 42, 430, 362}));
  EXPECT_EQ(form->Tiles().Image().size(), QSize(382, 382));

  // Across the middle of the board's left and right edges: thin line, gap, thick line, gap,
  // black ground one pixel beyond the board.
  const int y = 200;
  // Black pixels of the two lines on either side of the board, read across row 200.
  for (int x : {103, 105, 106, 107, 109, 430, 432, 433, 434, 436}) {
    EXPECT_EQ(At(x, y), kBlack) << "x " << x;
  }
  // The gaps between those lines show the backdrop, not black.
  for (int x : {102, 104, 108, 431, 435, 437}) EXPECT_EQ(At(x, y), BackgroundAt(x, y)) << "x " << x;
  // The surface border: outer line, gap, 3-pixel line, gap, inner line.
  for (int x : {0, 2, 3, 4, 6, 700, 698, 697, 696, 694}) EXPECT_EQ(At(x, 300), kBlack) << x;
  // Gaps in the surface border show the backdrop as well.
  for (int x : {1, 5, 7, 699, 695, 693}) EXPECT_EQ(At(x, 300), BackgroundAt(x, 300)) << x;
  // The background is laid to the surface's edges.
  for (const QPoint& p : {QPoint(7, 7), QPoint(693, 397), QPoint(699, 403), QPoint(1, 1)}) {
    // Points just inside the border and at the far corners prove the backdrop reaches the surface
    // edges.
    EXPECT_EQ(At(p.x(), p.y()), BackgroundAt(p.x(), p.y())) << p.x() << "," << p.y();
  }

  // Tiles copied whole, with the black 2-pixel gap after each.
  const PixelPoint cell = CellOrigin(State(), 3, 5);
  // A cell shows CellSize - 2 = 38 pixels of its tile; columns 38 and 39 are the black gap.
  EXPECT_EQ(Canvas().copy(cell.X, cell.Y, 38, 38), TileImage(State().Board[3][5]));
  EXPECT_EQ(At(cell.X + 38, cell.Y + 10), kBlack);
  EXPECT_EQ(At(cell.X + 39, cell.Y + 10), kBlack);
  const PixelPoint target = TargetCellOrigin(State(), 1, 1);
  // The target pattern is drawn at its own origin with the same 38-pixel tiles.
  EXPECT_EQ(target, (PixelPoint{550, 122}));
  EXPECT_EQ(Canvas().copy(target.X, target.Y, 38, 38), TileImage(State().Pattern(1, 1)));
}

TEST_F(MainformTest, ANewBackgroundChangesOnlyBackgroundAndToolbar) {
  const QImage before = Canvas().copy();
  // Mode 4 selects the fifth 100-pixel band of the backdrop, so BackgroundAt now reads rows 400 to
  // 499.
  form->SetBackMode(4);
  form->RepaintAll();
  for (const PixelRect& region :
       {BoardRect(State()), TargetAreaRect(State()), TimeBarAreaRect(State())}) {
    // Each region is grown by one pixel on every side, so its black surround must be unchanged as
    // well.
    const QRect ground(region.Left - 1, region.Top - 1, region.Width() + 2, region.Height() + 2);
    EXPECT_EQ(Canvas().copy(ground), before.copy(ground));
  }
  for (const QPoint& p : {QPoint(50, 50), QPoint(650, 380), QPoint(108, 200)}) {
    EXPECT_EQ(At(p.x(), p.y()), BackgroundAt(p.x(), p.y()));
    // Proves the chosen points really differ between the two modes, so the equality above is not
    // vacuous.
    EXPECT_NE(At(p.x(), p.y()), before.pixel(p) & 0xffffff);
  }
  // The toolbar strip shows the darker piece beside the background square.
  const QImage strip = form->toolBox->grab().toImage();
  // Toolbar point (170, 50) matches backdrop row 450, which is row 50 of the mode 4 band.
  EXPECT_EQ(strip.pixel(170, 50) & 0xffffff, backdrop.pixel(170, 450) & 0xffffff);
}

TEST_F(MainformTest, TimeBarFillsItsShareInItsColour) {
  struct Case {
    float TimeLeft;
    int Coloured;
    QRgb Colour;
  };
  // The bar is 120 pixels wide: 0.5 colours 60, 0.25 colours 30, 1.1 is capped at 120, and a
  // negative value colours none, so its colour is never read.
  for (const Case& c : {Case{0.5f, 60, 0xffff00}, Case{0.25f, 30, 0xff8000},
                        Case{1.1f, 120, 0x00ff00}, Case{-0.001f, 0, 0}}) {
    State().TimeLeft = c.TimeLeft;
    form->DrawTimeBar();
    for (int x = 470; x < 590; ++x) {
      // Rows near the top, middle and bottom of the bar.
      for (int y : {202, 220, 241}) {
        ASSERT_EQ(At(x, y), x < 470 + c.Coloured ? c.Colour : kBlack)
            << "TimeLeft " << c.TimeLeft << " at " << x << "," << y;
      }
    }
    EXPECT_EQ(At(469, 220), kBlack);  // the ground beside it stays
  }
}

TEST_F(MainformTest, MovingTheFrameRedrawsNoTile) {
  ASSERT_EQ(State().CursorX, 1);
  const QImage before = Canvas().copy();
  const auto oldFrame = FramePixels(1, 1);
  // At the start the frame surrounds the block centred on cell (1, 1).
  for (const auto& [x, y] : oldFrame) ASSERT_EQ(At(x, y), kWhite) << x << "," << y;

  MoveTo(4, 5);
  ASSERT_EQ(State().CursorX, 4);
  ASSERT_EQ(State().CursorY, 5);
  const auto newFrame = FramePixels(4, 5);
  const QImage& after = Canvas();
  // Every canvas pixel falls into one of three classes: in the new frame and white, in the old
  // frame only and black, or untouched.
  for (int x = 0; x < after.width(); ++x) {
    for (int y = 0; y < after.height(); ++y) {
      const bool inNew = newFrame.count({x, y}) > 0;
      const bool inOld = oldFrame.count({x, y}) > 0;
      const QRgb now = after.pixel(x, y) & 0xffffff;
      if (inNew) {
        ASSERT_EQ(now, kWhite) << x << "," << y;
      } else if (inOld) {
        ASSERT_EQ(now, kBlack) << x << "," << y;
      } else {
        ASSERT_EQ(now, before.pixel(x, y) & 0xffffff) << "changed at " << x << "," << y;
      }
    }
  }

  // Over the outermost ring the frame stops one cell inside; outside the board it stays.
  MoveTo(0, 0);
  // Coming from (4, 5), a pointer over cell (0, 0) leaves the cursor at (1, 1), so a 3-by-3 block
  // always fits on the board.
  EXPECT_EQ(std::make_pair(State().CursorX, State().CursorY), std::make_pair(1, 1));
  MoveTo(State().BoardWidth + 2, 1);  // over the target
  EXPECT_EQ(std::make_pair(State().CursorX, State().CursorY), std::make_pair(1, 1));
}

TEST_F(MainformTest, ResizingKeepsTheFrameOnItsCells) {
  MoveTo(4, 5);
  form->resize(1280, 800);
  // Waits because the resize reaches the surface through the event loop; 743 is the window height
  // 800 less the 57-pixel toolbar.
  QTRY_COMPARE(form->box->size(), QSize(1280, 743));
  EXPECT_EQ(std::make_pair(State().CursorX, State().CursorY), std::make_pair(4, 5));
  EXPECT_EQ(State().CellSize, 74);
  EXPECT_EQ(form->Tiles().Image().size(), QSize(722, 722));
  // The exit and option buttons keep their distance from the right edge.
  EXPECT_EQ(form->ExitBtn->x(), 1280 - 52);
  EXPECT_EQ(form->OptionBtn->x(), 1280 - 208);
  for (const auto& [x, y] : FramePixels(4, 5)) ASSERT_EQ(At(x, y), kWhite) << x << "," << y;
  // Cell (7, 7) shows its own tile again at the new cell size.
  EXPECT_EQ(CellInside(7, 7), TileInside(State().Board[7][7]));
}

TEST_F(MainformTest, PauseCoversTheBoardUntilTheNoticeCloses) {
  PressAt({5, 5});  // the first press, outside the board, lets the game be paused
  // The press starts the game, and that enables the pause button.
  ASSERT_EQ(State().GameMode, Mode::Running);
  ASSERT_TRUE(form->PauseBtn->isEnabled());

  bool inspected = false;
  WhenModalShows([&](QWidget* dialog) {
    inspected = true;
    EXPECT_EQ(program->YesNoDlg().ShownMessage(), MessageId::Paused);
    EXPECT_EQ(State().GameMode, Mode::Paused);
    for (int col = 0; col < State().BoardWidth; ++col) {
      for (int row = 0; row < State().BoardHeight; ++row) {
        // While paused, every cell shows tile 0 in place of its own tile.
        ASSERT_EQ(CellInside(col, row), TileInside(0)) << col << "," << row;
      }
    }
    const PixelRect targetArea = TargetAreaRect(State());
    for (int x = targetArea.Left; x < targetArea.Right; ++x) {
      // A row through the target area shows black, so the pattern is hidden as well.
      ASSERT_EQ(At(x, targetArea.Top + 50), kBlack);
    }
    // The frame around (1, 1) is hidden, drawn in black.
    for (const auto& [x, y] : FramePixels(1, 1)) ASSERT_EQ(At(x, y), kBlack);
    // N closes the pause notice; the game then runs again.
    QTest::keyClick(dialog, Qt::Key_N);
  });
  form->PauseBtn->click();
  EXPECT_TRUE(inspected);
  EXPECT_EQ(State().GameMode, Mode::Running);
  // The board returns: cell (6, 6) shows its own tile, not tile 0.
  EXPECT_EQ(CellInside(6, 6), TileInside(State().Board[6][6]));
  EXPECT_EQ(At(CellOrigin(State(), 0, 0).X, CellOrigin(State(), 0, 0).Y), kWhite);
}

TEST_F(MainformTest, CorrectPickScoresAndDealsTheBlockAnew) {
  MoveTo(State().TargetX, State().TargetY);
  const int cx = State().CursorX;
  const int cy = State().CursorY;
  // The cursor is on the target block, so the pick below is correct.
  ASSERT_TRUE(BlockMatchesPattern(cx, cy));
  // Every cell of the block draws TileOrder[1 + 2], a kind the first deal never uses.
  for (int cell = 0; cell < 9; ++cell) random.Then({2, 5});
  const int newTile = form->GameCore().TileOrder()[3];

  // A right-button press counts as a pick too.
  PressAt(CellCentre(cx, cy), Qt::RightButton);
  EXPECT_EQ(State().Score, 22);
  EXPECT_EQ(form->ScoreLabel->text(), "22");
  // After the pick the time left is 0.55.
  EXPECT_FLOAT_EQ(State().TimeLeft, 0.55f);
  for (int dx = -1; dx <= 1; ++dx) {
    for (int dy = -1; dy <= 1; ++dy) {
      // All nine cells of the block are dealt anew, and the canvas shows the new tile in each.
      ASSERT_EQ(State().Board[cx + dx][cy + dy], newTile);
      ASSERT_EQ(CellInside(cx + dx, cy + dy), TileInside(newTile)) << dx << "," << dy;
    }
  }
  // The next target is on show.
  EXPECT_EQ(CellInside(State().BoardWidth + 2, 1), TileInside(State().Pattern(0, 0)));
}

TEST_F(MainformTest, WrongPickCostsTimeAndPointsAndRedrawsNoTile) {
  int cx = 1;
  int cy = 1;
  while (BlockMatchesPattern(cx, cy)) ++cx;
  MoveTo(cx, cy);
  const QImage before = Canvas().copy();
  PressAt(CellCentre(cx, cy));
  EXPECT_EQ(State().Score, -11);
  EXPECT_EQ(form->ScoreLabel->text(), "-11");
  // 0.375 of the 120-pixel bar is 45 pixels, so bar.Left + 44 is the last coloured pixel and
  // bar.Left + 45 is black.
  EXPECT_FLOAT_EQ(State().TimeLeft, 0.375f);
  const PixelRect bar = TimeBarAreaRect(State());
  EXPECT_EQ(At(bar.Left + 44, bar.Top), 0xff0000 | (192 << 8));
  EXPECT_EQ(At(bar.Left + 45, bar.Top), kBlack);
  // Everything above the time bar is as it was.
  EXPECT_EQ(Canvas().copy(0, 0, 701, bar.Top - 1), before.copy(0, 0, 701, bar.Top - 1));
}

TEST_F(MainformTest, LevelEndsThroughItsNoticeAndTheBoardGrowsEveryTenth) {
  struct Case {
    int Level;
    int BoardSide;
    int CellSize;
  };
  for (const Case& c : {Case{1, 8, 40}, Case{10, 10, 33}}) {
    State().Level = c.Level;
    // Near full, so one correct pick ends the level.
    State().TimeLeft = 0.95f;
    MoveTo(State().TargetX, State().TargetY);
    MessageId shown{};
    bool clockStood = false;
    WhenModalShows([&](QWidget* dialog) {
      shown = program->YesNoDlg().ShownMessage();
      // Taken while the notice is open: the clock must stand for as long as it shows.
      clockStood = !form->Timer().isActive();
      QTest::keyClick(dialog, Qt::Key_Return);
    });
    PressAt(CellCentre(State().CursorX, State().CursorY));
    EXPECT_EQ(shown, MessageId::NextLevel);
    EXPECT_TRUE(clockStood);
    // Closing the notice starts the clock again.
    EXPECT_TRUE(form->Timer().isActive());
    EXPECT_EQ(State().Level, c.Level + 1);
    EXPECT_FLOAT_EQ(State().TimeLeft, 0.5f);
    EXPECT_EQ(form->LevelLabel->text(), QString::number(c.Level + 1));
    // Level 2 keeps 8 cells of 40; level 11 grows the board to 10 cells, and the cell shrinks to
    // 33.
    EXPECT_EQ(State().BoardWidth, c.BoardSide);
    EXPECT_EQ(State().CellSize, c.CellSize);
    // The tile sheet is rebuilt for the new cell size.
    EXPECT_EQ(form->Tiles().Image().width(), TileSheetSide(c.CellSize));
    for (const auto& [x, y] : FramePixels(State().CursorX, State().CursorY)) {
      ASSERT_EQ(At(x, y), kWhite);
    }
  }
}

TEST_F(MainformTest, TimeOutEndsTheGameWithTheFrameOnTheTarget) {
  struct Case {
    int Score;
    int HighscoreCalls;
  };
  for (const Case& c : {Case{0, 0}, Case{40, 1}}) {
    // Each case starts from a fresh game, so the previous case's end does not carry over.
    form->GameCore().NewGame();
    int highscoreCalls = 0;
    // Replaces the highscore dialog: a score of 0 never reaches it, 40 reaches it once, and
    // neither case is a show-only call.
    form->ShowHighscoreHook = [&](int score, bool showOnly) {
      ++highscoreCalls;
      EXPECT_EQ(score, c.Score);
      EXPECT_FALSE(showOnly);
    };
    State().Score = c.Score;
    State().TimeLeft = 0.001f;
    // Leaves so little time that one TimerTimer call ends the game.
    State().TickCount = 47;
    MessageId shown{};
    WhenModalShows([&](QWidget* dialog) {
      shown = program->YesNoDlg().ShownMessage();
      EXPECT_EQ(State().GameMode, Mode::Over);
      // Y answers the game-over notice.
      QTest::keyClick(dialog, Qt::Key_Y);
    });
    form->TimerTimer();
    EXPECT_EQ(shown, MessageId::GameOver);
    EXPECT_EQ(State().GameMode, Mode::Over);
    EXPECT_FALSE(form->Timer().isActive());
    EXPECT_EQ(std::make_pair(State().CursorX, State().CursorY),
              std::make_pair(State().TargetX, State().TargetY));
    // At the end the frame is moved onto the target and drawn there.
    for (const auto& [x, y] : FramePixels(State().TargetX, State().TargetY)) {
      ASSERT_EQ(At(x, y), kWhite);
    }
    EXPECT_EQ(highscoreCalls, c.HighscoreCalls);
    // After the end the mouse moves nothing.
    MoveTo(5, 5);
    EXPECT_EQ(State().CursorX, State().TargetX);
  }
}

// Which answer closes and which settings that writes is the program test's table; here the
// close itself: the clock stops and nothing but the four settings is written.
TEST_F(MainformTest, ClosingWritesTheSettingsOnlyAfterAYes) {
  // Drops the writes made while the fixture started, so only the close's writes are checked.
  store.ClearWrites();
  // J answers yes to the close question.
  WhenModalShows([&](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_J); });
  form->ExitBtn->click();
  ASSERT_FALSE(form->isVisible());
  std::vector<std::string> keys;
  for (const auto& write : store.Writes()) keys.push_back(write.Key);
  // The window's place goes with them, in the same change.
  const std::vector<std::string> written{"sound",    "music",         "tongue",      "backmode",
                                         "MainForm", "MainFormColor", "MainFormFont"};
  // The four settings come first, then the window's three keys.
  EXPECT_EQ(keys, written);
  EXPECT_FALSE(form->Timer().isActive());
  EXPECT_EQ(store.Value(kCommonSection, "tongue"), "0");
}

// The next start shows the sheet this window opened with, without rendering it, and it is the
// very sheet a rendering gives.
TEST(MainformSheetTest, TheSheetAWindowOpenedWithOpensTheNext) {
  // With no kept file, the first window must render its sheet.
  QFile::remove(KeptSheet::DefaultFilePath());
  QImage openedWith;
  {
    LoneMainform lone;
    EXPECT_FALSE(lone.form.Tiles().PresentIsKept());
    openedWith = lone.form.Tiles().Image();
    ASSERT_FALSE(openedWith.isNull());
    // The opening settles a moment after the last change of size.
    EXPECT_FALSE(QFile::exists(KeptSheet::DefaultFilePath()));
    // The sheet is kept only once the window has settled after its last size change, so the test
    // waits for the file to appear.
    ASSERT_TRUE(QTest::qWaitFor([] { return QFile::exists(KeptSheet::DefaultFilePath()); }));
  }
  LoneMainform next;
  EXPECT_TRUE(next.form.Tiles().PresentIsKept());
  EXPECT_EQ(next.form.Tiles().Image(), openedWith);
  // Rendering the picture afresh at the same cell size gives the same image as the kept sheet.
  TileSheet rendered(TilePicture());
  EXPECT_EQ(rendered.RescaleTileSheet(next.form.GameCore().State().CellSize), openedWith);
}

TEST_F(MainformTest, TheToolbarSpeaksTheLanguageOfTongue) {
  EXPECT_EQ(form->LevLabel->text(), "Level:");
  EXPECT_EQ(form->ScoLabel->text(), "Score:");
  EXPECT_EQ(form->OptionBtn->toolTip(), " I want to change the options.");
  form->SetTongue(1);
  // SetTongue alone does not relabel; ApplyLanguage redraws the texts for tongue 1.
  form->ApplyLanguage();
  EXPECT_EQ(form->LevLabel->text(), "Stufe:");
  EXPECT_EQ(form->StartBtn->toolTip(), QString::fromUtf8("Ich möchte eine neue Auslage."));
  // The level value is unchanged by the language switch.
  EXPECT_EQ(form->LevelLabel->text(), "1");
  EXPECT_FALSE(form->PauseBtn->isEnabled());
  // Button places at the designed size do not move with the language.
  EXPECT_EQ(form->PauseBtn->pos(), QPoint(56, 4));
  EXPECT_EQ(form->ExitBtn->pos(), QPoint(649, 4));
  EXPECT_EQ(form->InfoBtn->pos(), QPoint(545, 4));
}

TEST(MainformStartTest, FirstShowAsksTheLanguageOnceWhenNoneIsChosen) {
  LoneMainform lone;
  Tmainform& form = lone.form;
  int asked = 0;
  // Replaces the language question; choosing tongue 1 here proves the answer is applied before
  // show returns.
  form.TongueQuestionHook = [&] {
    ++asked;
    form.SetTongue(1);
  };
  EXPECT_EQ(form.LevLabel->text(), "Level:");
  form.show();
  form.hide();
  // A second show does not ask again.
  form.show();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(form.LevLabel->text(), "Stufe:");
  EXPECT_TRUE(form.Timer().isActive());
}

}  // namespace
