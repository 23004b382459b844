// The main window moved from a plain screen to one scaled by 2: two offscreen screens laid out
// by two_screens.json, the second scaled by QT_SCREEN_SCALE_FACTORS, both set up by this
// program's own main before Qt starts.
#include "mainform.h"
#include "support/programfixture.h"
#include "support/qttestenvironment.h"
#include "view/boardsurface.h"
#include "view/layout.h"

#include <QApplication>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ScreenChangeTest : public ProgramFixture {};

TEST_F(ScreenChangeTest, ABoardMovedToAFinerScreenIsDrawnAtItsPixels) {
  QScreen* plain = nullptr;
  QScreen* fine = nullptr;
  for (QScreen* screen : QGuiApplication::screens()) {
    if (screen->name() == QLatin1String("plain")) plain = screen;
    if (screen->name() == QLatin1String("fine")) fine = screen;
  }
  ASSERT_TRUE(plain != nullptr && fine != nullptr);
  ASSERT_EQ(plain->devicePixelRatio(), 1);
  ASSERT_EQ(fine->devicePixelRatio(), 2);
  Tmainform& form = *this->form;
  QApplication::processEvents();
  // Wherever the window first stood, on the plain screen it has the plain pixels.
  form.windowHandle()->setScreen(plain);
  QApplication::processEvents();
  ASSERT_EQ(form.box->Canvas().devicePixelRatio(), 1);
  ASSERT_EQ(form.Tiles().Image().devicePixelRatio(), 1);

  form.windowHandle()->setScreen(fine);
  QApplication::processEvents();
  // The clock's next drawing must find the board as it was, not a blank canvas.
  form.DrawTimeBar();
  const QImage& canvas = form.box->Canvas();
  EXPECT_EQ(canvas.devicePixelRatio(), 2);
  EXPECT_EQ(canvas.size(), form.box->size() * 2);
  EXPECT_EQ(form.Tiles().Image().devicePixelRatio(), 2);
  const GameState& state = form.GameCore().State();
  const PixelPoint at = CellOrigin(state, 4, 4);
  const PixelRect source = TileSource(state.Board[4][4], state.CellSize);
  const int side = 2 * (state.CellSize - 2);
  EXPECT_TRUE(canvas.copy(2 * at.X, 2 * at.Y, side, side) ==
              form.Tiles().Image().copy(2 * source.Left, 2 * source.Top, side, side))
      << "the tile is not the fine sheet's";
}

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" TESSARY_TWO_SCREENS, 1);
  setenv("QT_SCREEN_SCALE_FACTORS", "plain=1;fine=2", 1);
  return RunQtTests(argc, argv);
}
