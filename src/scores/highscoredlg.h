#pragma once

#include "scores/highscor.h"
#include "view/activateddialog.h"

#include <QDialog>

#include <array>
#include <functional>
#include <optional>

class ImageButton;
class PicturePanel;
class QCheckBox;
class QLabel;
class QLineEdit;
class SettingsStore;
class TChiffre;

// The list of the 15 best games. In entry mode a qualifying score is put in its place and named
// by the player; show-only mode just shows the list. The list is stored when, and only when,
// the player confirms with the tick or Return; any other way out, Escape among them, drops every
// change of the showing.
class THighscoreDlg : public ActivatedDialog {
  Q_OBJECT

 public:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 476;
  static constexpr int kRowCount = HighScoreTable::kEntryCount;
  static constexpr int kMaxNameLength = 25;

  // Reads the last player name from the store. mainWindow is where each showing places it;
  // tongue tells the present language each time the dialog becomes active.
  THighscoreDlg(QWidget* mainWindow, SettingsStore& store, const TChiffre& chiffre,
                std::function<int()> tongue);

  // Returns when the dialog has closed, or at once in entry mode when the score does not
  // qualify. Never shows twice at the same time: a call while it is showing does nothing.
  void ShowModal(int score, bool showOnly);
  // Whether a showing is under way, so the game can hold back what must wait for its end.
  bool IsShowing() const { return showing_; }

  void OkBtnClick();
  void CancelBtnClick();

  const HighScoreTable& Table() const { return table_; }
  std::optional<int> NewRow() const { return newRow_; }

  PicturePanel* TitlePanel = nullptr;
  QLabel* title = nullptr;
  PicturePanel* EditBack = nullptr;
  QLineEdit* Edit1 = nullptr;
  PicturePanel* ClearPanel = nullptr;
  QCheckBox* ClearBox = nullptr;
  QLabel* delcheck = nullptr;
  ImageButton* OkBtn = nullptr;
  ImageButton* CancelBtn = nullptr;
  std::array<QLabel*, kRowCount> num{};
  std::array<QLabel*, kRowCount> pla{};
  std::array<QLabel*, kRowCount> sco{};

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Create();
  void FormActivate() override;
  void FillRows();
  // A name wider than its column ends in an ellipsis on the screen; the table keeps it whole.
  void ShowName(int row, const QString& name);

  QWidget* mainWindow_;
  std::function<int()> tongue_;
  HighScoreTable table_;
  bool showOnly_ = false;
  std::optional<int> newRow_;
  bool showing_ = false;
};
