#include "game.h"

#include "boardhit.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

namespace {

struct Offset {
  int Dx;
  int Dy;
};

// Clockwise around the centre from the top-left corner, the centre last. New targets walk it
// backwards (centre first); the re-deal of a found block walks it forwards.
constexpr std::array<Offset, 9> kBlockOrder{
    {{-1, -1}, {0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {0, 0}}};

constexpr int kTileSwaps = 5000;
constexpr int kFirstBoardSide = 8;
constexpr int kLastGrowthLevel = 61;
constexpr int kCellWait = 50;
constexpr int kRedealWait = 200;
constexpr int kFlashWait = 100;
constexpr int kFlashes = 5;
constexpr int kTicksPerDecay = 100;
constexpr int kCaptionModulus = 1000000;

// Resets a "dialog is showing" flag however the dialog's call is left.
class ShowingFlag {
 public:
  explicit ShowingFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ShowingFlag() { flag_ = false; }
  ShowingFlag(const ShowingFlag&) = delete;
  ShowingFlag& operator=(const ShowingFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

Game::Game(GameHost& host, RandomSource& random, TickCounter& ticks)
    : host_(host), random_(random), ticks_(ticks) {}

int Game::TickPeriod(int level) {
  const std::int64_t lvl = level;
  const std::int64_t period = lvl <= 60 ? 50 - 2 * (lvl % 10) : 50 - 2 * (lvl - 60);
  // From level 85 on the formula gives no period at all; the clock then runs at its fastest.
  return period < 1 ? 1 : static_cast<int>(period);
}

void Game::NewGame() {
  ++gameNumber_;
  host_.DrawCursorFrame(false);
  state_.GameMode = Mode::Dealt;
  host_.SetPauseEnabled(false);
  state_.Level = 1;
  state_.Score = 0;
  state_.TimeLeft = 0.5f;
  state_.TickCount = 0;

  for (int i = 0; i < kTileKinds; ++i) tileOrder_[i] = i;
  for (int swap = 0; swap < kTileSwaps; ++swap) {
    const int a = random_.Random(kTileKinds - 1) + 1;
    const int b = random_.Random(kTileKinds - 1) + 1;
    std::swap(tileOrder_[a], tileOrder_[b]);
  }

  state_.BoardWidth = kFirstBoardSide;
  state_.BoardHeight = kFirstBoardSide;
  state_.CursorX = 1;
  state_.CursorY = 1;
  host_.Resize();

  for (int col = 0; col < kFirstBoardSide; ++col) {
    for (int row = 0; row < kFirstBoardSide; ++row) {
      state_.Board[col][row] = tileOrder_[random_.Random(3)];
      host_.DrawTile(col, row, state_.Board[col][row]);
    }
  }

  state_.ScoreFactor = 1.0f;
  NewTarget();
  host_.DrawCursorFrame(true);
  UpdateLabels();
  host_.DrawTimeBar();
  host_.SetClock(true);
  state_.GameMode = Mode::Dealt;
}

void Game::StartBtnClick() {
  if (state_.GameMode == Mode::Over) {
    NewGame();
    return;
  }
  host_.SetClock(false);
  if (state_.Score <= 0) {
    NewGame();
  } else if (AskMessage(MessageId::GiveUpGame) == DialogResult::Yes) {
    OfferHighscore(false);
    NewGame();
  }
  host_.SetClock(true);
}

void Game::UpdateLabels() {
  // C++'s remainder keeps the dividend's sign, so a negative score keeps its minus sign.
  host_.SetLevelCaption(std::to_string(state_.Level % kCaptionModulus));
  host_.SetScoreCaption(std::to_string(state_.Score % kCaptionModulus));
}

void Game::Delay(int ms) {
  // Before the window is shown (the first deal at start-up) the animation has no audience.
  if (!host_.BoardVisible()) return;
  const std::uint32_t wait = static_cast<std::uint32_t>(std::max(ms, 0));
  const std::uint32_t start = ticks_.Now();
  std::uint32_t waited = 0;
  // Unsigned difference: the same length at every value of the counter, also across its wrap.
  do {
    ticks_.Nap();
    waited = static_cast<std::uint32_t>(ticks_.Now() - start);
  } while (waited <= wait);
  host_.WaitEnded(waited);
}

void Game::NewTarget() {
  state_.TargetX = random_.Random(state_.BoardWidth - 2) + 1;
  state_.TargetY = random_.Random(state_.BoardHeight - 2) + 1;
  for (auto it = kBlockOrder.rbegin(); it != kBlockOrder.rend(); ++it) {
    const int tile = state_.Board[state_.TargetX + it->Dx][state_.TargetY + it->Dy];
    if (state_.Pattern(it->Dx, it->Dy) == tile) continue;
    Delay(kCellWait);
    state_.Pattern(it->Dx, it->Dy) = tile;
    host_.DrawTargetCell(it->Dx, it->Dy);
  }
}

int Game::LevelTile() {
  const std::int64_t index =
      (random_.Random(3) + static_cast<std::int64_t>(state_.Level)) % kTileKinds;
  return tileOrder_[static_cast<std::size_t>(index < 0 ? index + kTileKinds : index)];
}

void Game::CompleteLevel() {
  ++state_.Level;
  host_.PlaySound(SoundId::LevelUp);
  host_.SetClock(false);
  AskMessage(MessageId::NextLevel);
  UpdateLabels();
  host_.RepaintBox();
  if (state_.Level <= kLastGrowthLevel && (state_.Level - 1) % 10 == 0) GrowBoard();
  host_.SetClock(true);
  state_.TimeLeft = 0.5f;
}

void Game::GrowBoard() {
  // The storage holds 32 x 32; a board that cannot grow inside it stays as it is.
  if (state_.BoardWidth + 2 > kBoardStorage || state_.BoardHeight + 2 > kBoardStorage) return;
  const int oldWidth = state_.BoardWidth;
  const int oldHeight = state_.BoardHeight;
  state_.BoardWidth += 2;
  state_.BoardHeight += 2;
  ++state_.CursorX;
  ++state_.CursorY;

  auto& board = state_.Board;
  for (int col = oldWidth - 1; col >= 0; --col) {
    for (int row = oldHeight - 1; row >= 0; --row) board[col + 1][row + 1] = board[col][row];
  }
  const int width = state_.BoardWidth;
  const int height = state_.BoardHeight;
  for (int col = 0; col < width; ++col) board[col][0] = board[col][height - 1] = 0;
  for (int row = 0; row < height; ++row) board[0][row] = board[width - 1][row] = 0;

  host_.Resize();

  auto deal = [this](int col, int row) {
    Delay(kCellWait);
    state_.Board[col][row] = LevelTile();
    host_.DrawTile(col, row, state_.Board[col][row]);
  };
  host_.PlaySound(SoundId::RingSide);
  for (int col = 0; col <= width - 1; ++col) deal(col, 0);
  host_.PlaySound(SoundId::RingSide);
  for (int row = 1; row <= height - 1; ++row) deal(width - 1, row);
  host_.PlaySound(SoundId::RingSide);
  for (int col = width - 2; col >= 0; --col) deal(col, height - 1);
  host_.PlaySound(SoundId::RingSide);
  for (int row = height - 2; row >= 1; --row) deal(0, row);
}

bool Game::FrameOnBoard() const {
  return state_.CursorX >= 1 && state_.CursorX <= state_.BoardWidth - 2 && state_.CursorY >= 1 &&
         state_.CursorY <= state_.BoardHeight - 2;
}

bool Game::PickIsCorrect() const {
  for (const Offset& o : kBlockOrder) {
    if (state_.Board[state_.CursorX + o.Dx][state_.CursorY + o.Dy] != state_.Pattern(o.Dx, o.Dy))
      return false;
  }
  return true;
}

void Game::AddToScore(std::int64_t points) {
  // A score beyond 32 bits would take years of play; hold it at the ends instead of wrapping.
  const std::int64_t sum = state_.Score + points;
  state_.Score = static_cast<std::int32_t>(std::clamp<std::int64_t>(
      sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void Game::RedealBlock() {
  for (const Offset& o : kBlockOrder) {
    int tile = LevelTile();
    if (random_.Random(9) == 0) tile = 0;
    const int col = state_.CursorX + o.Dx;
    const int row = state_.CursorY + o.Dy;
    if (state_.Board[col][row] == tile) continue;
    Delay(kCellWait);
    state_.Board[col][row] = tile;
    host_.DrawTile(col, row, tile);
  }
}

void Game::boxMouseDown(int x, int y) {
  if (!InPlay()) return;
  if (state_.GameMode == Mode::Dealt) state_.GameMode = Mode::Running;
  host_.SetPauseEnabled(true);

  if (!PressOnBoard(state_, x, y)) return;
  if (!FrameOnBoard()) return;

  const std::int64_t level = state_.Level;
  if (PickIsCorrect()) {
    AddToScore(static_cast<std::int64_t>(static_cast<double>(2 * level + 20) *
                                         static_cast<double>(state_.ScoreFactor)));
    state_.ScoreFactor = 1.0f;
    const double timeLeft = state_.TimeLeft;
    state_.TimeLeft = static_cast<float>(timeLeft < 0.5 ? timeLeft + 0.05 : timeLeft * 1.1);
    host_.DrawTimeBar();
    host_.PlaySound(SoundId::Correct);
    if (state_.TimeLeft > 1.0f) CompleteLevel();
    UpdateLabels();
    Delay(kRedealWait);
    host_.DrawCursorFrame(false);
    host_.PlaySound(SoundId::Redeal);
    RedealBlock();
    host_.DrawTimeBar();
    host_.DrawCursorFrame(true);
    NewTarget();
  } else {
    state_.TimeLeft = static_cast<float>(static_cast<double>(state_.TimeLeft) * 0.75);
    AddToScore(-(level + 10));
    UpdateLabels();
    host_.DrawTimeBar();
    host_.PlaySound(SoundId::Wrong);
  }
}

void Game::MoveFrame(int col, int row) {
  if (!InPlay()) return;
  // No frame fits on a board narrower than three cells (before the first deal).
  if (state_.BoardWidth < 3 || state_.BoardHeight < 3) return;
  col = std::clamp(col, 1, state_.BoardWidth - 2);
  row = std::clamp(row, 1, state_.BoardHeight - 2);
  if (col == state_.CursorX && row == state_.CursorY) return;
  host_.DrawCursorFrame(false);
  state_.CursorX = col;
  state_.CursorY = row;
  host_.DrawCursorFrame(true);
}

void Game::PickUnderFrame() {
  const std::int64_t cellSize = state_.CellSize;
  const std::int64_t x = state_.OriginX + state_.CursorX * cellSize + cellSize / 2;
  const std::int64_t y = state_.OriginY + state_.CursorY * cellSize + cellSize / 2;
  constexpr std::int64_t kLow = std::numeric_limits<int>::min();
  constexpr std::int64_t kHigh = std::numeric_limits<int>::max();
  boxMouseDown(static_cast<int>(std::clamp(x, kLow, kHigh)),
               static_cast<int>(std::clamp(y, kLow, kHigh)));
}

void Game::TimerTimer() {
  if (!InPlay()) return;
  // Counts on past 2^31 ticks (eight months) without undefined overflow.
  state_.TickCount = static_cast<std::int32_t>(static_cast<std::uint32_t>(state_.TickCount) + 1u);
  if (state_.TickCount % TickPeriod(state_.Level) == 0) {
    state_.TimeLeft = static_cast<float>(static_cast<double>(state_.TimeLeft) - 0.002);
    host_.DrawTimeBar();
    if (state_.TimeLeft < 0.0f) {
      if (DialogShowing()) {
        // The game-over notice cannot open over a dialog that is showing: stop the clock now
        // and end the game as soon as the dialog has closed.
        host_.SetClock(false);
        if (!timeOutDue_) timeOutGame_ = gameNumber_;
        timeOutDue_ = true;
      } else {
        TimeOut();
      }
    }
  }
  if (state_.TickCount % kTicksPerDecay == 0)
    state_.ScoreFactor = static_cast<float>(static_cast<double>(state_.ScoreFactor) * 0.9);
  host_.KeepMusicPlaying();
}

int Game::QuietTicks(int limit) const {
  if (!InPlay()) return limit;
  const int period = TickPeriod(state_.Level);
  std::uint32_t count = static_cast<std::uint32_t>(state_.TickCount);
  // One of the next hundred ticks lowers the points, so this looks at most that far.
  for (int quiet = 0; quiet < limit; ++quiet) {
    const std::int32_t tick = static_cast<std::int32_t>(++count);
    if (tick % period == 0 || tick % kTicksPerDecay == 0) return quiet;
  }
  return limit;
}

void Game::TimeOut() {
  host_.SetClock(false);
  state_.GameMode = Mode::Over;
  host_.PlaySound(SoundId::GameOver);
  AskMessage(MessageId::GameOver);
  host_.RepaintAll();
  host_.DrawCursorFrame(false);
  state_.CursorX = state_.TargetX;
  state_.CursorY = state_.TargetY;
  host_.DrawCursorFrame(true);
  for (int flash = 0; flash < kFlashes; ++flash) {
    Delay(kFlashWait);
    host_.DrawCursorFrame(false);
    Delay(kFlashWait);
    host_.DrawCursorFrame(true);
  }
  if (state_.Score > 0) OfferHighscore(false);
}

void Game::PauseBtnClick() {
  if (state_.GameMode != Mode::Running) return;
  state_.GameMode = Mode::Paused;
  host_.RepaintAll();
  AskMessage(MessageId::Paused);
  state_.GameMode = Mode::Running;
  host_.RepaintAll();
}

void Game::HighScoreBtnClick() { OfferHighscore(true); }

bool Game::CloseQuery() {
  // A close request that arrives while a question is open cannot be asked; the open question
  // comes first, and the window stays.
  if (messageShowing_) return false;
  const Mode noted = state_.GameMode;
  const DialogResult answer =
      AskMessage(noted == Mode::Running ? MessageId::GiveUpGame : MessageId::ReallyGo, false);
  host_.RepaintAll();
  const bool mayClose = answer == DialogResult::Yes;
  if (!mayClose) {
    RunDueTimeOut();
    return false;
  }
  // The player chose to quit: a time-out that fell due under the question would only announce
  // an end the player has already made.
  timeOutDue_ = false;
  if (state_.GameMode == Mode::Running) {
    state_.GameMode = Mode::Over;
    if (state_.Score > 0) OfferHighscore(false);
  }
  return true;
}

DialogResult Game::AskMessage(MessageId messageId, bool runDueTimeOut) {
  if (messageShowing_) return DialogResult::Cancel;
  DialogResult answer;
  {
    ShowingFlag showing(messageShowing_);
    answer = host_.Execute(messageId);
  }
  if (runDueTimeOut) RunDueTimeOut();
  return answer;
}

void Game::OfferHighscore(bool showOnly) {
  if (highscoreShowing_) return;
  {
    ShowingFlag showing(highscoreShowing_);
    host_.ShowHighscore(state_.Score, showOnly);
  }
  RunDueTimeOut();
}

void Game::RunDueTimeOut() {
  if (!timeOutDue_ || DialogShowing()) return;
  timeOutDue_ = false;
  if (state_.GameMode == Mode::Over || timeOutGame_ != gameNumber_) return;
  TimeOut();
}
