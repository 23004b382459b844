// The high-score list on the offscreen platform over an in-memory store. Modal showings are
// driven from a zero timer that runs inside the dialog's own event loop.
#include "scores/chiffre.h"
#include "scores/highscoredlg.h"
#include "support/memorystore.h"
#include "view/imagebutton.h"
#include "view/picturepanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// The fixture holds the store, the scrambler and the value the dialog's language callback returns.
// The dialog is built on first use, so each test can seed the store before it loads.
class HighscoreDlgTest : public ::testing::Test {
 protected:
  // Runs one showing; whileShown acts on the open dialog and must close it.
  void Show(int score, bool showOnly, const std::function<void()>& whileShown) {
    bool ran = false;
    // The timer fires only once ShowModal is running its own event loop, so the lambda sees the
    // open dialog. Capturing by reference is fine because Show returns only after the loop ends.
    QTimer::singleShot(0, &dialog(), [&] {
      ran = true;
      ASSERT_TRUE(dialog().isVisible());
      whileShown();
    });
    // Blocks until whileShown closes the dialog.
    dialog().ShowModal(score, showOnly);
    // ran stays false if ShowModal returned without ever opening the list.
    EXPECT_TRUE(ran) << "the list did not show";
    EXPECT_FALSE(dialog().isVisible());
  }

  // Stores a table whose place i holds the given score and the name "P<i>".
  void StoreScores(const std::array<int, 15>& scores) {
    for (int i = 0; i < 15; ++i) {
      // Uses the same key and text layout as the table, so the dialog loads these as its fifteen
      // places.
      store_.Put("common", "hs" + std::to_string(i),
                 chiffre_.Encode(std::to_string(scores[static_cast<std::size_t>(i)]) + ",P" +
                                 std::to_string(i)));
    }
  }

  std::string Stored(int index) {
    // A missing key decodes a placeholder instead, so the check fails with a mismatch rather than
    // a crash.
    return chiffre_.Decode(store_.Value("common", "hs" + std::to_string(index)).value_or("?"));
  }

  THighscoreDlg& dialog() {
    if (!dialog_)
      dialog_ =
          std::make_unique<THighscoreDlg>(nullptr, store_, chiffre_, [this] { return tongue_; });
    return *dialog_;
  }

  static QString Text(const QLabel* label) { return label->text(); }

  // A key as a player's keys come: to whatever has the focus in the list, passed on upwards
  // by each widget that does not take it.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
             bool autoRepeat = false) {
    // Without a focused widget the key goes to the dialog itself.
    QWidget* target = dialog().focusWidget() != nullptr ? dialog().focusWidget() : &dialog();
    QKeyEvent press(QEvent::KeyPress, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &press);
    // A press that closed the dialog gets no release.
    if (!dialog().isVisible()) return;
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(target, &release);
  }

  // A key that must close the list; if it does not, the test fails rather than waits for ever.
  void PressToClose(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Press(key, modifiers);
    if (dialog().isVisible()) {
      ADD_FAILURE() << "the key left the list open";
      // Closing the dialog here ends ShowModal, so the test does not hang.
      dialog().reject();
    }
  }

  MemoryStore store_;
  TChiffre chiffre_{"", 0};
  int tongue_ = 0;
  // Null until dialog() first runs.
  std::unique_ptr<THighscoreDlg> dialog_;
};

TEST_F(HighscoreDlgTest, FirstScoreEntersAtPlaceOneShowingThePlayerNameBeforeTyping) {
  Show(1234, false, [this] {
    THighscoreDlg& d = dialog();
    EXPECT_EQ(d.NewRow(), 0);
    EXPECT_TRUE(d.Edit1->isVisible());
    // The field offers the stored player name, whose default has no blank, unlike the name in the
    // default entries.
    EXPECT_EQ(d.Edit1->text(), "Mr.Quibble");
    // The field lies over the row's name label: y is 10 plus 21 per row, as the row-14 check below
    // confirms.
    EXPECT_EQ(d.Edit1->geometry(), QRect(50, 10, 140, 17));
    // Row numbers carry a full stop and three trailing blanks.
    EXPECT_EQ(Text(d.num[0]), "1.   ");
    EXPECT_EQ(Text(d.pla[0]), "Mr.Quibble");
    EXPECT_EQ(Text(d.sco[0]), "1234");
    EXPECT_EQ(Text(d.num[14]), "15.   ");
    EXPECT_EQ(Text(d.pla[14]), "Mr. Quibble");
    EXPECT_EQ(Text(d.sco[14]), "0");
    EXPECT_TRUE(d.CancelBtn->isVisible());
    EXPECT_FALSE(d.ClearBox->isChecked());
    EXPECT_EQ(Text(d.title), "Tessary - Highscore");
    EXPECT_EQ(Text(d.delcheck), "remove all entries");
    d.CancelBtn->click();
  });
  // Cancel leaves the store untouched.
  EXPECT_TRUE(store_.Writes().empty());
}

TEST_F(HighscoreDlgTest, ScoreTyingPlaceFifteenShowsNothingOneMoreTakesIt) {
  // The last place holds 100.
  StoreScores({1500, 1400, 1300, 1200, 1100, 1000, 900, 800, 700, 600, 500, 400, 300, 200, 100});
  bool shown = false;
  QTimer::singleShot(0, &dialog(), [&] {
    shown = dialog().isVisible();
    dialog().reject();
  });
  // 100 only ties the last place, so ShowModal returns without opening the list.
  dialog().ShowModal(100, false);
  // Lets the pending timer fire now, so it cannot act on a later showing.
  QCoreApplication::processEvents();
  EXPECT_FALSE(shown);
  EXPECT_FALSE(dialog().NewRow().has_value());
  EXPECT_TRUE(store_.Writes().empty());

  Show(101, false, [this] {
    EXPECT_EQ(dialog().NewRow(), 14);
    // Row 14 puts the field at 10 + 21 * 14 = 304.
    EXPECT_EQ(dialog().Edit1->y(), 10 + 21 * 14);
    dialog().CancelBtn->click();
  });
}

TEST_F(HighscoreDlgTest, OkStoresThePlayerThenAllFifteenScrambledEntries) {
  // 650 falls between 700 at index 2 and 600 at index 3, so it takes row 3 and moves the rest
  // down.
  StoreScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40});
  Show(650, false, [this] {
    THighscoreDlg& d = dialog();
    ASSERT_EQ(d.NewRow(), 3);
    EXPECT_EQ(Text(d.pla[3]), "Mr.Quibble");
    EXPECT_EQ(Text(d.pla[4]), "P3");
    // Selecting first makes typing replace the offered name instead of adding to it.
    d.Edit1->selectAll();
    QTest::keyClicks(d.Edit1, "Anna, the Quick");
    // The name label changes only with the tick.
    EXPECT_EQ(Text(d.pla[3]), "Mr.Quibble");
    d.OkBtn->click();
  });
  // The player comes first, then hs0 to hs14, in the same order the table saves them.
  ASSERT_EQ(store_.Writes().size(), 16u);
  EXPECT_EQ(store_.Writes()[0].Key, "player");
  EXPECT_EQ(store_.Value("common", "player"), "Anna, the Quick");
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(store_.Writes()[static_cast<std::size_t>(i) + 1].Key, "hs" + std::to_string(i));
  }
  EXPECT_EQ(Stored(2), "700,P2");
  EXPECT_EQ(Stored(3), "650,Anna, the Quick");
  EXPECT_EQ(Stored(4), "600,P3");
  // The former index 13 moved to 14, and the former last entry, 40, was dropped.
  EXPECT_EQ(Stored(14), "50,P13");
  // Scrambled, with comma and blanks in clear.
  const std::string raw = store_.Value("common", "hs3").value();
  EXPECT_NE(raw, "650,Anna, the Quick");
  EXPECT_EQ(raw.size(), std::string("650,Anna, the Quick").size());
  // The comma after 650 lies outside the alphabet and keeps its place.
  EXPECT_EQ(raw[3], ',');

  // The confirmed name is offered next time.
  Show(55, false, [this] {
    EXPECT_EQ(dialog().Edit1->text(), "Anna, the Quick");
    dialog().CancelBtn->click();
  });
}

TEST_F(HighscoreDlgTest, AnEmptiedNameIsStoredEmpty) {
  Show(10, false, [this] {
    dialog().Edit1->clear();
    dialog().OkBtn->click();
  });
  // An empty name stores only the score and its comma, and the player name is stored empty too.
  EXPECT_EQ(Stored(0), "10,");
  EXPECT_EQ(store_.Value("common", "player"), "");
}

TEST_F(HighscoreDlgTest, EveryWayOutButTheTickStoresNothing) {
  // Cancel, Escape in the field and closing the window must each leave the store as it was, even
  // with a typed name and the clear box ticked.
  const std::function<void(THighscoreDlg&)> closers[] = {
      [](THighscoreDlg& d) { d.CancelBtn->click(); },
      [](THighscoreDlg& d) { QTest::keyClick(d.Edit1, Qt::Key_Escape); },
      [](THighscoreDlg& d) { d.close(); },
  };
  for (const auto& close : closers) {
    Show(300, false, [&] {
      dialog().Edit1->selectAll();
      QTest::keyClicks(dialog().Edit1, "Zed");
      dialog().ClearBox->setChecked(true);
      close(dialog());
    });
    EXPECT_TRUE(store_.Writes().empty());
  }
  // The player name has not changed, and a show-only showing has no field and no cross.
  Show(0, true, [this] {
    THighscoreDlg& d = dialog();
    EXPECT_FALSE(d.Edit1->isVisible());
    EXPECT_FALSE(d.CancelBtn->isVisible());
    EXPECT_FALSE(d.ClearBox->isChecked());
    EXPECT_EQ(Text(d.pla[0]), "Mr. Quibble");
    EXPECT_EQ(Text(d.sco[0]), "0");
    d.reject();
  });
  // The next entry showing offers the unchanged default player name, not the typed one.
  Show(300, false, [this] {
    EXPECT_EQ(dialog().Edit1->text(), "Mr.Quibble");
    dialog().reject();
  });
  EXPECT_TRUE(store_.Writes().empty());
}

TEST_F(HighscoreDlgTest, ClearAndOkInEntryModeDiscardsTheNewEntryToo) {
  StoreScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40});
  // With the clear box ticked, OK wipes the table and the player name instead of inserting the new
  // score.
  Show(5000, false, [this] {
    dialog().Edit1->selectAll();
    QTest::keyClicks(dialog().Edit1, "Winner");
    dialog().ClearBox->setChecked(true);
    dialog().OkBtn->click();
  });
  EXPECT_EQ(store_.Value("common", "player"), "Mr. Quibble");
  for (int i = 0; i < 15; ++i) EXPECT_EQ(Stored(i), "0,Mr. Quibble") << i;
  // The labels show the cleared table as soon as the dialog closes.
  EXPECT_EQ(Text(dialog().pla[0]), "Mr. Quibble");
  EXPECT_EQ(Text(dialog().sco[0]), "0");

  Show(7, false, [this] {
    // The cleared player name is the default entry name, with its blank.
    EXPECT_EQ(dialog().Edit1->text(), "Mr. Quibble");
    dialog().reject();
  });
}

TEST_F(HighscoreDlgTest, ShowOnlyStoresTheTableUnchangedWithOk) {
  StoreScores({900, 800, 700, 600, 500, 400, 300, 200, 100, 90, 80, 70, 60, 50, 40});
  store_.Put("common", "player", "Bea");
  // A snapshot of every stored value, compared after the tick.
  const auto before = store_.Values();
  Show(99999, true, [this] {
    THighscoreDlg& d = dialog();
    EXPECT_FALSE(d.CancelBtn->isVisible());
    EXPECT_FALSE(d.Edit1->isVisible());
    EXPECT_FALSE(d.NewRow().has_value());
    EXPECT_EQ(Text(d.pla[0]), "P0");
    EXPECT_EQ(Text(d.sco[0]), "900");
    d.OkBtn->click();
  });
  // OK in show-only mode still writes all sixteen values, and they equal what was there before.
  EXPECT_EQ(store_.Writes().size(), 16u);
  EXPECT_EQ(store_.Values(), before);
}

TEST_F(HighscoreDlgTest, ReturnAndKeypadEnterConfirmLikeTheTickEscapeDropsEverything) {
  struct Case {
    const char* what;
    bool showOnly;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool stored;
  };
  const Case cases[] = {
      {"entry, Return", false, Qt::Key_Return, Qt::NoModifier, true},
      {"entry, keypad Enter", false, Qt::Key_Enter, Qt::KeypadModifier, true},
      {"entry, Escape", false, Qt::Key_Escape, Qt::NoModifier, false},
      {"list, Return", true, Qt::Key_Return, Qt::NoModifier, true},
      {"list, keypad Enter", true, Qt::Key_Enter, Qt::KeypadModifier, true},
      {"list, Escape", true, Qt::Key_Escape, Qt::NoModifier, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh store for each case, so the write count and stored text come from that case alone.
    store_ = MemoryStore();
    Show(500, c.showOnly, [&] {
      if (!c.showOnly) {
        dialog().Edit1->selectAll();
        QTest::keyClicks(dialog().Edit1, "Kim");
      }
      PressToClose(c.key, c.modifiers);
    });
    EXPECT_EQ(store_.Writes().size(), c.stored ? 16u : 0u);
    if (c.stored) {
      // Show-only confirms the table as loaded, and an empty store loads the default entry.
      EXPECT_EQ(Stored(0), c.showOnly ? "0,Mr. Quibble" : "500,Kim");
    }
  }
}

TEST_F(HighscoreDlgTest, AHeldReturnDoesNotConfirmANameNotYetTyped) {
  // The notice before the list is closed with Return; held down, it goes on repeating.
  Show(500, false, [this] {
    // Three auto-repeated Returns are ignored, so the list stays open for typing.
    for (int i = 0; i < 3; ++i) Press(Qt::Key_Return, Qt::NoModifier, true);
    EXPECT_TRUE(dialog().isVisible());
    dialog().Edit1->selectAll();
    QTest::keyClicks(dialog().Edit1, "Lu");
    // A fresh Return that is not a repeat then confirms.
    PressToClose(Qt::Key_Return);
  });
  EXPECT_EQ(Stored(0), "500,Lu");
}

TEST_F(HighscoreDlgTest, ALongNameEndsInAnEllipsisOnScreenAndIsStoredWhole) {
  // A name that fits, two at the 25-character limit made of narrow and wide letters, and one
  // holding markup.
  const QString names[] = {
      "Mr.Quibble",
      "abcdefghijklmnopqrstuvwxy",
      "WWWWWWWWWWWWWWWWWWWWWWWWW",
      "<b>Bold</b> & <i>more</i>",
  };
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    store_ = MemoryStore();
    Show(42, false, [&] {
      dialog().Edit1->selectAll();
      QTest::keyClicks(dialog().Edit1, name);
      PressToClose(Qt::Key_Return);
    });
    EXPECT_EQ(Stored(0), "42," + name.toStdString());
    // The player name is stored in full however it is shown.
    EXPECT_EQ(store_.Value("common", "player"), name.toStdString());
    // Shown right after the tick, and again when the list is read back from the store.
    for (int showing = 0; showing < 2; ++showing) {
      const QLabel* label = dialog().pla[0];
      const QString shown = Text(label);
      const QFontMetrics metrics = label->fontMetrics();
      // The shown text never runs past the label's width.
      EXPECT_LE(metrics.horizontalAdvance(shown), label->width()) << shown.toStdString();
      if (metrics.horizontalAdvance(name) <= label->width()) {
        EXPECT_EQ(shown, name);
      } else {
        // Whole letters of the name's start, then the ellipsis: nothing cut through a letter.
        ASSERT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
        EXPECT_TRUE(name.startsWith(shown.chopped(1))) << shown.toStdString();
        // The shown text, ellipsis included, keeps at least 10 characters for the wide name and 15
        // for the others.
        EXPECT_GE(shown.size(), name.startsWith('W') ? 10 : 15) << shown.toStdString();
      }
      // Markup in a name is shown as typed, on the one line of its row.
      EXPECT_LE(label->sizeHint().height(), 21);
      // A show-only showing reloads the labels from the store for the second pass.
      if (showing == 0) Show(0, true, [this] { dialog().reject(); });
    }
  }
}

TEST_F(HighscoreDlgTest, TheNameFieldKeepsTheStartOfALongNameInView) {
  Show(42, false, [this] {
    QLineEdit* field = dialog().Edit1;
    field->selectAll();
    QTest::keyClicks(field, "WWWWWWWWWWWWWWWWWWWWWWWWW");
    // All 25 letters fit the field's limit, leaving the cursor at the end.
    ASSERT_EQ(field->cursorPosition(), 25);
    // Where the field shows which letter is only settled when it is drawn.
    field->grab();
    // The field's leftmost point still maps to the first letter, so the view has not scrolled to
    // follow the cursor.
    EXPECT_EQ(field->cursorPositionAt(QPoint(1, 8)), 0);
    field->setCursorPosition(3);
    field->grab();
    EXPECT_EQ(field->cursorPositionAt(QPoint(1, 8)), 0);
    dialog().reject();
  });
}

TEST_F(HighscoreDlgTest, NameFieldTakesAtMostTwentyFiveCharacters) {
  Show(42, false, [this] {
    dialog().Edit1->selectAll();
    QTest::keyClicks(dialog().Edit1, "abcdefghijklmnopqrstuvwxyz0123456789");
    // Letters past the 25th are refused as they are typed.
    EXPECT_EQ(dialog().Edit1->text(), "abcdefghijklmnopqrstuvwxy");
    dialog().OkBtn->click();
  });
  EXPECT_EQ(Stored(0), "42,abcdefghijklmnopqrstuvwxy");
}

TEST_F(HighscoreDlgTest, GermanTextsAndNoSecondShowingWhileOpen) {
  tongue_ = 1;
  Show(10, true, [this] {
    EXPECT_EQ(Text(dialog().title), "Tessary - Bestenliste");
    EXPECT_EQ(Text(dialog().delcheck), "alle Einträge löschen");
    EXPECT_TRUE(dialog().IsShowing());
    // A second call while it is showing returns at once and leaves this showing alone.
    dialog().ShowModal(500, false);
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_FALSE(dialog().Edit1->isVisible());
    dialog().reject();
  });
  EXPECT_FALSE(dialog().IsShowing());
}

TEST_F(HighscoreDlgTest, RowLabelsAreMadeInTheDesignedOrder) {
  QStringList names;
  // Children are listed in the order they were made, and the indices below check that order.
  for (const QObject* child : dialog().EditBack->children()) {
    if (qobject_cast<const QLabel*>(child) != nullptr) names << child->objectName();
  }
  // Fifteen each of number, name and score labels: all num labels first, then pla, then sco.
  ASSERT_EQ(names.size(), 45);
  EXPECT_EQ(names[0], "num0");
  EXPECT_EQ(names[14], "num14");
  EXPECT_EQ(names[15], "pla0");
  EXPECT_EQ(names[30], "sco0");
  EXPECT_EQ(names[44], "sco14");
  EXPECT_EQ(dialog().size(), QSize(320, 476));
}

}  // namespace
