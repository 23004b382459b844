#include "mainform.h"

#include "game/clockrandom.h"
#include "game/systemtickcounter.h"
#include "scores/yesno.h"
#include "shell/dialogparts.h"
#include "shell/formplacement.h"
#include "shell/hh.h"
#include "shell/hh_funcs.h"
#include "shell/keptsheet.h"
#include "shell/language.h"
#include "shell/pictures.h"
#include "shell/programfolder.h"
#include "shell/settingskeys.h"
#include "shell/settingsstore.h"
#include "view/backmode.h"
#include "view/boardsurface.h"
#include "view/imagebutton.h"
#include "view/layout.h"
#include "view/music.h"
#include "view/sound.h"
#include "view/toolbox.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

namespace {

constexpr int kTrimAfterResizeMs = 1000;
constexpr int kButtonTop = 4;
constexpr int kButtonStep = 52;
const QColor kSilver(192, 192, 192);
const QColor kWordColour(254, 201, 18);

struct Faces {
  PictureList List;
  int Normal;
  int Over;
  int Disabled;
};

// Only the three left buttons have faces of their own for the disabled state; the others
// are never disabled and fall back to their normal face.
constexpr Faces kStartFaces{PictureList::Bmps, 1, 2, 3};
constexpr Faces kHighScoreFaces{PictureList::Bmps, 4, 5, 6};
constexpr Faces kPauseFaces{PictureList::Bmps, 8, 9, 10};
constexpr Faces kOptionFaces{PictureList::Btns, 7, 8, 7};
constexpr Faces kInfoFaces{PictureList::Btns, 3, 4, 3};
constexpr Faces kRulesFaces{PictureList::Btns, 5, 6, 5};
constexpr Faces kExitFaces{PictureList::Btns, 1, 2, 1};

ImageButton* MakeButton(QWidget* parent, const Faces& faces, int left) {
  auto* button = new ImageButton(parent);
  button->SetFaces(Picture(faces.List, faces.Normal), Picture(faces.List, faces.Over),
                   Picture(faces.List, faces.Disabled));
  button->move(left, kButtonTop);
  return button;
}

// The strip shows through; a click on a label is no click on a button.
QLabel* MakeLabel(QWidget* parent, int left, int top, const QString& family, int pixelSize,
                  bool bold, const QColor& colour) {
  QLabel* label = MakeTransparentLabel(parent, family, pixelSize, bold, colour);
  label->setTextFormat(Qt::PlainText);
  label->move(left, top);
  return label;
}

void SetCaption(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

// Only -1, 0 and 1 are ever written. Any other number means English without the language
// question, and is kept as it is, so the file holds it unchanged after the run.
int ReadTongue(const SettingsStore& store) {
  return store.ReadInteger(kCommonSection, kTongueKey, kTongueUnchosen);
}
}  // namespace

Tmainform::Tmainform(SettingsStore& store, Sound& sound, Music& music, RandomSource* random,
                     TickCounter* ticks, QWidget* parent)
    : QWidget(parent),
      store_(store),
      placement_(std::make_unique<FormPlacement>(*this, store, QSize(kClientWidth, kClientHeight))),
      random_(random),
      ticks_(ticks),
      sound_(sound),
      music_(music),
      tileSheet_(TilePicture()),
      keptSheet_(std::make_unique<KeptSheet>(tileSheet_.Picture())) {
  tileSheet_.KeptSheet = [this](int side) { return keptSheet_->Read(side); };
  tileSheet_.KeepSheets = [this](const std::vector<QImage>& sheets) { keptSheet_->Write(sheets); };
  setWindowTitle(QStringLiteral("Tessary V3.1"));
  helpHook_ = std::make_unique<THookHelpSystem>(ProgramFolder() + QStringLiteral("txry.qch"));

  tongue_ = ReadTongue(store_);
  sound_.SoundOn = store_.ReadBool(kCommonSection, kSoundKey, true);
  const bool musicOn = store_.ReadBool(kCommonSection, kMusicKey, true);
  backMode_ = store_.ReadIntegerInRange(kCommonSection, kBackModeKey, 0, 0, kBackModes - 1);

  music_.MusicOn = musicOn;
  music_.MusicChosen = musicOn;
  music_.FindMusic();

  // The generator is seeded here, once for the whole run.
  if (random_ == nullptr) {
    ownRandom_ = std::make_unique<ClockRandom>();
    random_ = ownRandom_.get();
  }
  if (ticks_ == nullptr) {
    ownTicks_ = std::make_unique<SystemTickCounter>();
    ticks_ = ownTicks_.get();
  }
  game_ = std::make_unique<Game>(*this, *random_, *ticks_);
  clock_ = std::make_unique<ClockDriver>(*game_, *ticks_, [this] { TimerTimer(); });
  clock_->Clock().MusicWaiting = [this] { return music_.Waiting(); };
  // The end of a piece wakes the thread; the clock then plans for the tick that starts it again.
  music_.PieceEnded = [this] { clock_->Plan(); };

  CreateComponents();
  ComputeLayout(game_->State(), box->width(), box->height());
  ApplyLanguage();
  game_->NewGame();
}

Tmainform::~Tmainform() {
  music_.PieceEnded = nullptr;
  clock_.reset();
  // A window that closed saved its place with the settings; one that never closed saves it now.
  if (!closed_) placement_->Save();
  // FormDestroy: the help hook goes, closing every help window it opened, and the viewer is
  // asked once more to close whatever is left.
  helpHook_.reset();
  HHCloseAll();
  // The children outlive the game; nothing they still do may reach it.
  toolBox->AfterPaint = nullptr;
  box->MouseDown = nullptr;
  box->MouseMoved = nullptr;
  box->RatioChanged = nullptr;
}

void Tmainform::CreateComponents() {
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, kSilver);
  setPalette(palette);
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPixelSize(11);
  setFont(font);
  resize(kClientWidth, kClientHeight);

  backdrop_ = PictureImage(PictureList::Bmps, 0).convertToFormat(QImage::Format_RGB32);

  toolBox = new ToolBox(this);
  toolBox->AfterPaint = [this] { game_->UpdateLabels(); };
  box = new BoardSurface(game_->State(), this);
  box->MouseDown = [this](int x, int y) { boxMouseDown(x, y); };
  box->MouseMoved = [this](int x, int y) { MouseMove(x, y); };
  box->RatioChanged = [this] { Resize(); };
  PlaceSurfaces();

  StartBtn = MakeButton(toolBox, kStartFaces, 4);
  PauseBtn = MakeButton(toolBox, kPauseFaces, 56);
  HighScoreBtn = MakeButton(toolBox, kHighScoreFaces, 108);
  OptionBtn = MakeButton(toolBox, kOptionFaces, 0);
  InfoBtn = MakeButton(toolBox, kInfoFaces, 0);
  RulesBtn = MakeButton(toolBox, kRulesFaces, 0);
  ExitBtn = MakeButton(toolBox, kExitFaces, 0);
  PlaceRightButtons();
  connect(StartBtn, &ImageButton::clicked, this, [this] { game_->StartBtnClick(); });
  connect(PauseBtn, &ImageButton::clicked, this, [this] { game_->PauseBtnClick(); });
  connect(HighScoreBtn, &ImageButton::clicked, this, [this] { game_->HighScoreBtnClick(); });
  connect(OptionBtn, &ImageButton::clicked, this, [this] {
    if (OptionBtnHook) OptionBtnHook();
  });
  connect(InfoBtn, &ImageButton::clicked, this, [this] {
    if (InfoBtnHook) InfoBtnHook();
  });
  connect(RulesBtn, &ImageButton::clicked, this, &Tmainform::RulesBtnClick);
  connect(ExitBtn, &ImageButton::clicked, this, &Tmainform::ExitBtnClick);

  const QString sansSerif = QStringLiteral("MS Sans Serif");
  const QString arial = QStringLiteral("Arial");
  LevLabel = MakeLabel(toolBox, 192, 8, sansSerif, 11, false, kWordColour);
  ScoLabel = MakeLabel(toolBox, 292, 8, sansSerif, 11, false, kWordColour);
  LevelLabel = MakeLabel(toolBox, 200, 24, arial, 24, true, Qt::white);
  ScoreLabel = MakeLabel(toolBox, 300, 24, arial, 24, true, Qt::white);

  // Keys for the board come to the window itself; taking focus draws nothing.
  setFocusPolicy(Qt::StrongFocus);

  trimTimer_ = new QTimer(this);
  trimTimer_->setSingleShot(true);
  trimTimer_->setInterval(kTrimAfterResizeMs);
  connect(trimTimer_, &QTimer::timeout, this, [this] { tileSheet_.Trim(); });
}

void Tmainform::PlaceSurfaces() {
  toolBox->setGeometry(0, 0, width(), ToolBox::kHeight);
  box->setGeometry(0, ToolBox::kHeight, width(), std::max(height() - ToolBox::kHeight, 0));
}

void Tmainform::PlaceRightButtons() {
  const int clientWidth = width();
  ExitBtn->move(clientWidth - kButtonStep, kButtonTop);
  RulesBtn->move(clientWidth - 2 * kButtonStep, kButtonTop);
  InfoBtn->move(clientWidth - 3 * kButtonStep, kButtonTop);
  OptionBtn->move(clientWidth - 4 * kButtonStep, kButtonTop);
}

void Tmainform::SyncSurfaces() {
  box->SetBackdrop(backdrop_);
  box->SetBackMode(backMode_);
  box->SetOuterSize(frameGeometry().size());
  box->SetTileSheet(tileSheet_.Image());
  toolBox->SetBackdrop(backdrop_);
  toolBox->SetBackMode(backMode_);
}

void Tmainform::DrawTile(int col, int row, int tile) { box->DrawTile(col, row, tile); }

void Tmainform::DrawTargetCell(int dx, int dy) { box->DrawTargetCell(dx, dy); }

void Tmainform::DrawCursorFrame(bool show) { box->DrawCursorFrame(show); }

void Tmainform::DrawTimeBar() { box->DrawTimeBar(); }

void Tmainform::Resize() {
  GameState& state = game_->State();
  ComputeLayout(state, box->width(), box->height());
  PlaceRightButtons();
  if (!closed_) {
    tileSheet_.RescaleTileSheet(state.CellSize, box->devicePixelRatioF());
    trimTimer_->start();
  }
  RepaintAll();
}

void Tmainform::RepaintBox() {
  SyncSurfaces();
  box->Paint();
}

void Tmainform::RepaintAll() {
  SyncSurfaces();
  if (toolBox->isVisible()) toolBox->repaint();
  box->Paint();
}

void Tmainform::SetLevelCaption(const std::string& text) {
  SetCaption(LevelLabel, QString::fromStdString(text));
}

void Tmainform::SetScoreCaption(const std::string& text) {
  SetCaption(ScoreLabel, QString::fromStdString(text));
}

void Tmainform::SetPauseEnabled(bool enabled) { PauseBtn->setEnabled(enabled); }

void Tmainform::SetClock(bool on) { clock_->Switch(on && !closed_); }

bool Tmainform::BoardVisible() { return box->isVisible() && !isMinimized(); }

void Tmainform::WaitEnded(std::uint32_t ms) { clock_->Hold(ms); }

void Tmainform::PlaySound(SoundId soundId) { sound_.PlaySound(soundId); }

void Tmainform::KeepMusicPlaying() { music_.KeepMusicPlaying(); }

DialogResult Tmainform::Execute(MessageId messageId) {
  // One showing at a time: a second call while it is up could only be answered "not yes".
  if (yesNoDlg_ == nullptr || yesNoDlg_->isVisible()) return DialogResult::Cancel;
  return yesNoDlg_->Execute(messageId);
}

void Tmainform::ShowHighscore(int score, bool showOnly) {
  if (ShowHighscoreHook) ShowHighscoreHook(score, showOnly);
}

void Tmainform::MouseMove(int x, int y) {
  const std::optional<Cell> cell = CellAt(game_->State(), x, y);
  if (!cell) return;
  game_->MoveFrame(cell->Col, cell->Row);
}

void Tmainform::boxMouseDown(int x, int y) { game_->boxMouseDown(x, y); }

bool Tmainform::FormKeyDown(int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  // Combinations with Ctrl, Alt or Meta belong to the desktop (Alt+F4 asks to close).
  if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
  // A dialog takes the keys as it takes the mouse; none may reach the board underneath.
  if (closed_ || QApplication::activeModalWidget() != nullptr) return false;
  const GameState& state = game_->State();
  switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // The frame goes where the pointer over the neighbouring cell would take it.
      const int dx = key == Qt::Key_Left ? -1 : key == Qt::Key_Right ? 1 : 0;
      const int dy = key == Qt::Key_Up ? -1 : key == Qt::Key_Down ? 1 : 0;
      game_->MoveFrame(state.CursorX + dx, state.CursorY + dy);
      return true;
    }
    default:
      break;
  }
  struct Action {
    int Key;
    std::function<void()> Run;
  };
  // A held key acts once: a burst of picks or new games is never what the player meant.
  const Action actions[] = {
      {Qt::Key_Return, [this] { game_->PickUnderFrame(); }},
      {Qt::Key_Enter, [this] { game_->PickUnderFrame(); }},
      {Qt::Key_Space, [this] { game_->PickUnderFrame(); }},
      {Qt::Key_P,
       [this] {
         if (PauseBtn->isEnabled()) game_->PauseBtnClick();
       }},
      {Qt::Key_F2, [this] { game_->StartBtnClick(); }},
      {Qt::Key_F1, [this] { RulesBtnClick(); }},
  };
  for (const Action& action : actions) {
    if (action.Key != key) continue;
    if (!autoRepeat) action.Run();
    return true;
  }
  return false;
}

void Tmainform::keyPressEvent(QKeyEvent* event) {
  if (FormKeyDown(event->key(), event->modifiers(), event->isAutoRepeat())) {
    event->accept();
  } else {
    QWidget::keyPressEvent(event);
  }
}

void Tmainform::TimerTimer() { game_->TimerTimer(); }

void Tmainform::ExitBtnClick() { close(); }

void Tmainform::RulesBtnClick() { ApplicationHelpContext(RulesContext(tongue_)); }

void Tmainform::ApplyLanguage() {
  const ToolbarTexts texts = ToolbarTextsFor(tongue_);
  StartBtn->setToolTip(texts.StartHint);
  HighScoreBtn->setToolTip(texts.HighScoreHint);
  PauseBtn->setToolTip(texts.PauseHint);
  RulesBtn->setToolTip(texts.RulesHint);
  OptionBtn->setToolTip(texts.OptionHint);
  ExitBtn->setToolTip(texts.ExitHint);
  InfoBtn->setToolTip(texts.InfoHint);
  SetCaption(ScoLabel, texts.ScoreWord);
  SetCaption(LevLabel, texts.LevelWord);
}

void Tmainform::FormShow() {
  if (!firstShowPending_) return;
  firstShowPending_ = false;
  if (tongue_ == kTongueUnchosen) {
    askingFirstQuestion_ = true;
    if (TongueQuestionHook) TongueQuestionHook();
    askingFirstQuestion_ = false;
    ApplyLanguage();
  }
}

void Tmainform::setVisible(bool visible) {
  // The stored place is given before the window is made, so the window manager frames it there.
  if (visible && firstShowPending_ && !isVisible()) placement_->Restore();
  QWidget::setVisible(visible);
}

void Tmainform::showEvent(QShowEvent* event) {
  // The show handler runs before the window is on the screen.
  FormShow();
  QWidget::showEvent(event);
}

void Tmainform::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceSurfaces();
  Resize();
}

void Tmainform::closeEvent(QCloseEvent* event) {
  const bool mayClose = closed_ || game_->CloseQuery();
  // The session may have ended while the question was open (a stop signal); it left then.
  if (mayClose && !closed_) Leave();
  event->setAccepted(closed_);
}

bool Tmainform::SessionEnding(bool mayAsk) {
  if (closed_) return true;
  // Without leave to ask, the session ends anyway; what this run changed is kept all the same.
  if (mayAsk && !game_->CloseQuery()) return closed_;
  if (!closed_) Leave();
  return true;
}

void Tmainform::Leave() {
  clock_->Switch(false);
  SettingsStore::Batch settings(store_);
  store_.WriteBool(kCommonSection, kSoundKey, sound_.SoundOn);
  store_.WriteBool(kCommonSection, kMusicKey, music_.MusicChosen);
  store_.WriteInteger(kCommonSection, kTongueKey, tongue_);
  store_.WriteInteger(kCommonSection, kBackModeKey, backMode_);
  // The place goes into the same change: one replacement of the file at the close, not two,
  // and a stop that cuts the process short after this keeps both. The window does not move
  // any more once it has closed. While the first showing still asks the language the window
  // has not been on the screen: its rectangle is a guess without the frame, and the place the
  // player left it last time stays stored.
  if (!askingFirstQuestion_) placement_->Save();
  // From here nothing renders tiles any more; a late paint only copies the canvas out.
  closed_ = true;
  tileSheet_.Release();
  box->SetTileSheet(QImage());
}
