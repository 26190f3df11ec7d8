// The spelling dialog driven through its buttons: the command table, what the
// command sets show and enable, no suggestions and repeated words, keys,
// activation, placement, language switching, modal use and the end message.
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include "SpellUiTestUtil.h"
#include "spelling/ui/DialogPlacement.h"
#include "spelling/ui/SpellWindowSystem.h"

namespace scrivona::testing {
namespace {

using Cmd = TSpellDialogCommand;

class SpellDialogTest : public SpellUiFixture {
public:
    void click(QPushButton* b) {
        ASSERT_TRUE(b->isVisible() && b->isEnabled()) << b->objectName().toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    void setReplacement(const char* r) { dialog()->edtReplaceWith->setText(QString::fromUtf8(r)); }
    // The dictionary file as another program would read it.
    std::unique_ptr<TCustomDictionary> saved(const std::string& name) {
        auto d = std::make_unique<TCustomDictionary>();
        d->AttachFile(tmp.file(name));
        d->SetActive(true);
        return d;
    }
};

// Each command of the dialog changes the text and the dictionaries as it
// should and takes the check on to the next word or to its end.
TEST_F(SpellDialogTest, CommandTable) {
    struct Case {
        const char* name;
        std::string text;
        std::function<void(SpellDialogTest&)> steps;
        std::string expected;
        std::function<void(SpellDialogTest&)> verify;
    };
    const std::vector<Case> cases = {
        {"Ignore", "teh cat teh",
         [](SpellDialogTest& t) {
             t.click(t.dialog()->btnIgnore);
             ASSERT_TRUE(t.spell->WaitingAtWord());  // the second "teh"
             EXPECT_EQ(t.prompted(), "teh");
             t.click(t.dialog()->btnIgnore);
         },
         "teh cat teh", [](SpellDialogTest& t) { EXPECT_EQ(t.spell->IgnoreAllList().Count(), 0); }},
        {"Ignore All", "teh cat teh", [](SpellDialogTest& t) { t.click(t.dialog()->btnIgnoreAll); }, "teh cat teh",
         [](SpellDialogTest& t) { EXPECT_TRUE(t.spell->IgnoreAllList().IsAdded("teh")); }},
        {"Change", "teh cat teh",
         [](SpellDialogTest& t) {
             t.setReplacement("the");
             t.click(t.dialog()->btnChange);
             ASSERT_TRUE(t.spell->WaitingAtWord());
             t.click(t.dialog()->btnIgnore);
         },
         "the cat teh", [](SpellDialogTest& t) { EXPECT_EQ(t.spell->IgnoreAllList().Count(), 0); }},
        {"Change All", "teh cat teh",
         [](SpellDialogTest& t) {
             t.setReplacement("the");
             t.click(t.dialog()->btnChangeAll);
         },
         "the cat the",
         [](SpellDialogTest& t) {
             std::string r;
             EXPECT_TRUE(t.spell->IgnoreAllList().FindCorrection("teh", r));
             EXPECT_EQ(r, "the");
         }},
        {"Add", "zorp cat zorp", [](SpellDialogTest& t) { t.click(t.dialog()->btnAdd); }, "zorp cat zorp",
         [](SpellDialogTest& t) { EXPECT_TRUE(t.saved("user.qxu")->IsAdded("zorp")); }},
        {"Auto-Correct", "teh cat teh",
         [](SpellDialogTest& t) {
             t.setReplacement("the");
             t.click(t.dialog()->btnAutoCorrect);
         },
         // The second "teh" is corrected by the new pair without a prompt.
         "the cat the",
         [](SpellDialogTest& t) {
             std::string r;
             EXPECT_TRUE(t.saved("user.qxu")->FindCorrection("teh", r));
             EXPECT_EQ(r, "the");
         }},
        {"Undo", "teh cat hte",
         [](SpellDialogTest& t) {
             t.setReplacement("the");
             t.click(t.dialog()->btnChange);
             ASSERT_EQ(t.prompted(), "hte");
             EXPECT_EQ(t.text(), "the cat hte");
             t.click(t.dialog()->btnUndo);
             ASSERT_EQ(t.prompted(), "teh");
             EXPECT_EQ(t.text(), "teh cat hte");
             EXPECT_FALSE(t.dialog()->btnUndo->isEnabled());
             t.click(t.dialog()->btnCancel);
         },
         "teh cat hte", [](SpellDialogTest& t) { EXPECT_TRUE(t.spell->Cancelled()); }},
        {"Cancel", "teh cat teh", [](SpellDialogTest& t) { t.click(t.dialog()->btnCancel); }, "teh cat teh",
         [](SpellDialogTest& t) { EXPECT_TRUE(t.spell->Cancelled()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        spell.reset();
        makeCustomDictionary(tmp.file("user.qxu"), {});
        spell = makeSpell();
        start(c.text);
        ASSERT_NE(dialog(), nullptr);
        ASSERT_EQ(prompted(), c.text.substr(0, c.text.find(' ')));
        c.steps(*this);
        EXPECT_FALSE(spell->Checking());
        EXPECT_EQ(dialog(), nullptr) << "the dialog is hidden when the check ends";
        EXPECT_EQ(text(), c.expected);
        c.verify(*this);
    }
}

// Each button shows by its command in CommandsVisible and can be used by its
// command in CommandsEnabled.
TEST_F(SpellDialogTest, CommandSetsShowAndEnableButtons) {
    struct Row {
        Cmd command;
        QPushButton* TSpellDialog::*button;
    };
    const Row rows[] = {
        {Cmd::sdcIgnore, &TSpellDialog::btnIgnore},   {Cmd::sdcIgnoreAll, &TSpellDialog::btnIgnoreAll},
        {Cmd::sdcChange, &TSpellDialog::btnChange},   {Cmd::sdcChangeAll, &TSpellDialog::btnChangeAll},
        {Cmd::sdcAdd, &TSpellDialog::btnAdd},         {Cmd::sdcAutoCorrect, &TSpellDialog::btnAutoCorrect},
        {Cmd::sdcOptions, &TSpellDialog::btnOptions}, {Cmd::sdcCancel, &TSpellDialog::btnCancel},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.command));
        for (bool hide : {true, false}) {
            spell = makeSpell();
            (hide ? spell->CommandsVisible : spell->CommandsEnabled).Exclude(row.command);
            start("teh cat");
            QPushButton* b = dialog()->*row.button;
            EXPECT_EQ(b->isVisible(), !hide);
            EXPECT_EQ(b->isEnabled(), hide);  // a hidden button keeps its state; a disabled one shows
            spell->ActCancel();
        }
    }
    // Help also needs a help context; Undo needs something to undo.
    start("teh cat");
    // With no help context set, Help stays hidden even though its command is in the visible set;
    // Undo is off at the first word because nothing has been changed yet.
    EXPECT_FALSE(dialog()->btnHelp->isVisible());
    EXPECT_FALSE(dialog()->btnUndo->isEnabled());
    spell->ActCancel();
    // Setting a help context on the same engine is enough to make Help visible at the next start.
    spell->HelpCtxSpellDialog = 12;
    start("teh cat");
    EXPECT_TRUE(dialog()->btnHelp->isVisible());
    spell->ActCancel();
    // Without an active custom dictionary there is nowhere to add to.
    spell = makeSpell();
    spell->ConfigDefaultActiveCustom.clear();
    start("teh cat");
    // Add and Auto-Correct both write to the active custom dictionary, so without one they are
    // off, while Change only edits the text and stays on.
    EXPECT_FALSE(dialog()->btnAdd->isEnabled());
    EXPECT_FALSE(dialog()->btnAutoCorrect->isEnabled());
    EXPECT_TRUE(dialog()->btnChange->isEnabled());
    spell->ActCancel();
}

TEST_F(SpellDialogTest, UndoTakesTheOptionsPlaceWhenOptionsIsHidden) {
    start("teh cat");
    // Both places are read from the full dialog first, which proves Undo normally sits somewhere
    // other than the Options slot.
    const QPoint optionsPlace = dialog()->btnOptions->pos();
    const QPoint undoPlace = dialog()->btnUndo->pos();
    ASSERT_NE(optionsPlace, undoPlace);
    spell->ActCancel();
    spell = makeSpell();
    spell->CommandsVisible.Exclude(Cmd::sdcOptions);
    start("teh cat");
    EXPECT_FALSE(dialog()->btnOptions->isVisible());
    // With Options hidden, Undo is moved into its slot instead of leaving a gap in the button
    // column.
    EXPECT_EQ(dialog()->btnUndo->pos(), optionsPlace);
    spell->ActCancel();
}

TEST_F(SpellDialogTest, NoSuggestionsKeepChangeDisabledUntilTyped) {
    // "qqqqzz" gets no suggestion from the test dictionary, so the list holds only a disabled
    // placeholder and the replacement field starts empty.
    start("qqqqzz cat");
    TSpellDialog* d = dialog();
    ASSERT_EQ(d->lstSuggestions->count(), 1);
    EXPECT_EQ(d->lstSuggestions->item(0)->text(), "(no suggestions)");
    EXPECT_FALSE(d->lstSuggestions->isEnabled());
    EXPECT_TRUE(d->edtReplaceWith->text().isEmpty());
    EXPECT_FALSE(d->btnChange->isEnabled());
    EXPECT_FALSE(d->btnChangeAll->isEnabled());
    EXPECT_FALSE(d->btnAutoCorrect->isEnabled());
    EXPECT_TRUE(d->btnIgnore->isDefault()) << "Enter ignores while nothing can replace the word";
    // Typing a word enables the replacing commands and makes Change the default button, so from
    // now on Enter changes.
    QTest::keyClicks(d->edtReplaceWith, "cat");
    EXPECT_TRUE(d->btnChange->isEnabled());
    EXPECT_TRUE(d->btnAutoCorrect->isEnabled());
    EXPECT_TRUE(d->btnChange->isDefault());
    // A character the text's code page cannot hold would corrupt the text.
    d->edtReplaceWith->setText(QStringLiteral("\u4e2d"));
    EXPECT_FALSE(d->btnChange->isEnabled());
    // A representable word enables Change again; the click replaces "qqqqzz", and with "cat"
    // correct the check ends.
    d->edtReplaceWith->setText(QStringLiteral("cat"));
    click(d->btnChange);
    EXPECT_EQ(text(), "cat cat");
}

TEST_F(SpellDialogTest, RepeatedWordOffersOnlyIgnoreAndChange) {
    // With soRepeated as the only option, the check stops at the doubled "the" instead of at a
    // misspelling.
    spell->ConfigDefaultOptions = {TSpellOption::soRepeated};
    start("the the cat");
    TSpellDialog* d = dialog();
    EXPECT_EQ(d->lblNotFound->text(), "Repeated Word:");
    // The not-found field shows both words while the replacement offers the single word, so Change
    // collapses the pair into one.
    EXPECT_EQ(d->edtNotFound->text(), "the the");
    EXPECT_EQ(d->edtReplaceWith->text(), "the");
    EXPECT_TRUE(d->btnIgnore->isEnabled());
    EXPECT_TRUE(d->btnChange->isEnabled());
    EXPECT_TRUE(d->btnOptions->isEnabled());
    // Every other command stays off for a repeated word; Undo is also off because nothing has
    // changed yet.
    for (QPushButton* b : {d->btnIgnoreAll, d->btnChangeAll, d->btnAdd, d->btnAutoCorrect, d->btnUndo})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // "the the" is replaced by "the", and "cat" is correct, so the check ends with "the cat".
    click(d->btnChange);
    EXPECT_EQ(text(), "the cat");
    // After a repeated word, the next misspelling gets the full set again.
    start("the the teh");
    // Ignore leaves the pair, and the check moves on to "teh", which must get the not-found
    // caption and the full command set back.
    click(dialog()->btnIgnore);
    ASSERT_EQ(prompted(), "teh");
    EXPECT_EQ(dialog()->lblNotFound->text(), "Not Found:");
    EXPECT_TRUE(dialog()->btnIgnoreAll->isEnabled());
    EXPECT_TRUE(dialog()->btnAdd->isEnabled());
    spell->ActCancel();
}

TEST_F(SpellDialogTest, SuggestionsWordAndContext) {
    start("a big teh cat");
    TSpellDialog* d = dialog();
    ASSERT_GT(d->lstSuggestions->count(), 0);
    // The replacement field starts with the first suggestion.
    EXPECT_EQ(d->edtReplaceWith->text(), d->lstSuggestions->item(0)->text());
    // The context label shows the text around the marked word: the words before it and the word
    // after it.
    EXPECT_TRUE(d->lblContext->text().contains("a big ")) << d->lblContext->text().toStdString();
    EXPECT_TRUE(d->lblContext->text().contains(" cat"));
    // Reading the context leaves the word marked where it was.
    setReplacement("zz");
    // A double click in the not-found field copies the marked word back into the replacement,
    // overwriting the "zz" typed just before.
    QTest::mouseDClick(d->edtNotFound, Qt::LeftButton);
    EXPECT_EQ(d->edtReplaceWith->text(), "teh");
    // A double click on a suggestion changes the word to it.
    QListWidgetItem* item = d->lstSuggestions->item(0);
    const std::string suggestion = item->text().toStdString();
    const QPoint at = d->lstSuggestions->visualItemRect(item).center();
    // The first click selects the item; the double click then changes the word to it and, with
    // "cat" correct, ends the check.
    QTest::mouseClick(d->lstSuggestions->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(d->lstSuggestions->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(spell->Checking());
    EXPECT_EQ(text(), "a big " + suggestion + " cat");
}

TEST_F(SpellDialogTest, Keyboard) {
    // Enter is Change (the replacement field has the focus), Alt+G Ignore,
    // Escape Cancel.
    start("teh hte cat zorp");
    TSpellDialog* d = dialog();
    // Keys only reach the dialog once it is the active window; QTRY_VERIFY waits because
    // activation happens asynchronously.
    d->activateWindow();
    QTRY_VERIFY(d->isActiveWindow());
    EXPECT_TRUE(d->edtReplaceWith->hasFocus());
    setReplacement("the");
    // Return in the replacement field presses the default Change button, which turns "teh" into
    // "the" and moves the check to "hte".
    QTest::keyClick(d->edtReplaceWith, Qt::Key_Return);
    ASSERT_EQ(prompted(), "hte");
    EXPECT_EQ(text(), "the hte cat zorp");
    // Alt+G is the access key of "I&gnore", so "hte" is skipped, "cat" passes and the check stops
    // at "zorp".
    QTest::keyClick(dialog(), Qt::Key_G, Qt::AltModifier);
    QTRY_COMPARE(prompted(), std::string("zorp"));  // an access key clicks after a short delay
    // Escape cancels the check, and the text keeps the one change already made.
    QTest::keyClick(dialog()->edtReplaceWith, Qt::Key_Escape);
    EXPECT_FALSE(spell->Checking());
    EXPECT_TRUE(spell->Cancelled());
    EXPECT_EQ(text(), "the hte cat zorp");
}

TEST_F(SpellDialogTest, DeactivatedDialogWaitsAndResumesWhereTheUserEdited) {
    start("teh cat hte");
    TSpellDialog* d = dialog();
    d->activateWindow();
    QTRY_VERIFY(d->isActiveWindow());
    // The user goes to the text and corrects the word there.
    host->activateWindow();
    QTRY_VERIFY(d->Deactivated());
    // While the dialog is deactivated its command buttons are off, so nothing can act on a word
    // the user may be editing.
    for (QPushButton* b : {d->btnIgnore, d->btnIgnoreAll, d->btnChange, d->btnAdd, d->btnOptions})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // The fixture's text is edited in place, as if the user had typed over "teh" in the host.
    std::string& t = const_cast<std::string&>(text());
    t.replace(0, 3, "the");
    // On reactivation the check resumes from the edited text: "the" now passes, so the next stop
    // is "hte".
    d->activateWindow();
    QTRY_VERIFY(!d->Deactivated());
    ASSERT_TRUE(spell->WaitingAtWord());
    EXPECT_EQ(prompted(), "hte");
    EXPECT_TRUE(dialog()->btnIgnore->isEnabled());
    spell->ActCancel();
}

TEST(QtSpellWindowSystem, QuestionsMessagesCursorAndWaiting) {
    TQtSpellWindowSystem ws;
    // Each pair holds the button the message box is answered with and the value AskYesNo must
    // return for it.
    for (auto [button, answer] : {std::pair{QMessageBox::Yes, true}, std::pair{QMessageBox::No, false}}) {
        MessageBoxAnswer user(button);
        EXPECT_EQ(ws.AskYesNo("Spelling", "Check the rest?"), answer);
        EXPECT_EQ(user.caption, "Spelling");
        EXPECT_EQ(user.text, "Check the rest?");
    }
    {
        MessageBoxAnswer user(QMessageBox::Ok);
        ws.ShowInformation("Spelling", "Done.");
        // ShowInformation shows exactly one box, and that box is answered once.
        EXPECT_EQ(user.seen, 1);
    }
    // SetWaitCursor(true) sets the application's override cursor to the wait shape.
    ws.SetWaitCursor(true);
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ws.SetWaitCursor(false);
    ws.SetWaitCursor(false);  // one too many restores nobody else's cursor
    // After the restores no override cursor is left, and the surplus call changed nothing.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Waiting serves events until the condition holds.
    bool fired = false;
    // The timer can only fire while ProcessEventsUntil runs the event loop; if it returned without
    // serving events, fired would stay false.
    QTimer::singleShot(20, [&] { fired = true; });
    ws.ProcessEventsUntil([&] { return fired; });
    EXPECT_TRUE(fired);
}

TEST(DialogPlacement, StaysOnTheMonitorAndOffTheWord) {
    // With a 1000 by 800 monitor and a 300 by 200 dialog, each expected point below can be checked
    // by hand.
    const QRect monitor(0, 0, 1000, 800);
    const QSize size(300, 200);
    struct Case {
        QRect word;
        bool horizontal, vertical;
        QPoint expected;
    };
    // For the word at (900,100), x 900 would put the right edge at 1200, past 1000, so x moves to
    // 700; for the word at (960,780), below would start at 796 and 796+200 passes 800, so the
    // dialog goes above, at 780-200=580.
    const Case cases[] = {
        {QRect(100, 100, 40, 16), true, true, QPoint(100, 116)},   // below, left-aligned
        {QRect(900, 100, 40, 16), true, true, QPoint(700, 116)},   // moved left at the right edge
        {QRect(960, 780, 40, 16), true, true, QPoint(700, 580)},   // bottom right corner: above the word
        {QRect(100, 700, 40, 16), false, true, QPoint(500, 500)},  // only up or down
        {QRect(-50, 100, 40, 16), true, false, QPoint(0, 300)},    // kept on the monitor
    };
    for (const Case& c : cases) {
        // Each case starts from a dialog at (500,300); in the fourth case x stays at 500, and
        // 716+200 passes 800, so y becomes 700-200=500; in the fifth case only x moves, clamped
        // from -50 to 0.
        const QRect dialog(QPoint(500, 300), size);
        const QPoint p = PlaceNearWord(dialog, c.word, monitor, c.horizontal, c.vertical);
        EXPECT_EQ(p, c.expected) << c.word.x() << "," << c.word.y();
        EXPECT_TRUE(monitor.contains(QRect(p, size)));
        // The dialog is only promised to miss the word when vertical moves are allowed; the last
        // case may move only sideways.
        if (c.vertical) EXPECT_FALSE(QRect(p, size).intersects(c.word));
    }
    // Beside a control: below, right, above, left, or nowhere.
    EXPECT_EQ(PlaceBesideControl(size, QRect(10, 10, 200, 100), monitor), QPoint(10, 110));
    // This control reaches the monitor bottom, so the dialog goes to its right, at x 10+200=210.
    EXPECT_EQ(PlaceBesideControl(size, QRect(10, 500, 200, 300), monitor), QPoint(210, 500));
    // There is no room below, and 910+300 passes 1000, so the dialog goes above, at y 600-200=400.
    EXPECT_EQ(PlaceBesideControl(size, QRect(10, 600, 900, 200), monitor), QPoint(10, 400));
    // A control that covers the whole monitor leaves no place, and nullopt is returned.
    EXPECT_EQ(PlaceBesideControl(size, QRect(0, 0, 1000, 800), monitor), std::nullopt);
    // At (900,700) the dialog would reach (1200,900), so it is pulled back to (700,600), the last
    // point where it fits.
    EXPECT_EQ(KeepOnMonitor(QPoint(900, 700), size, monitor), QPoint(700, 600));
}

TEST_F(SpellDialogTest, DialogKeepsOffTheMarkedWord) {
    // The test works in the coordinates of the monitor that contains the origin.
    const QRect screen = MonitorAreaAt(QPoint(0, 0));
    // Centring is asked for so that, without any rule to avoid the word, the dialog would cover
    // it.
    spell->DialogInitialPos = TSpellDialogInitialPos::ipScreenCenter;
    // The word sits where the centred dialog would be.
    const QRect control(screen.center().x() - 20, screen.y(), 40, screen.height());
    start("teh cat", control, screen.y() + screen.height() / 4);
    TSpellDialog* d = dialog();
    TParserRect r;
    // The parser gives back the screen rectangle of the marked word, which is turned into a QRect
    // for the intersection check.
    spell->CurrentParser()->MarkedWordScreenRect(r);
    const QRect word = *ScreenRectOf(r);
    EXPECT_FALSE(d->frameGeometry().intersects(word)) << "dialog " << d->frameGeometry().y() << " word " << word.y();
    EXPECT_TRUE(screen.contains(d->frameGeometry()));
    spell->ActCancel();
}

TEST_F(SpellDialogTest, LastUserPositionIsKeptBetweenChecks) {
    start("teh cat");
    // The dialog is moved as a user would by dragging it; ActCancel then stores its place in the
    // configuration.
    dialog()->move(60, 40);
    spell->ActCancel();
    EXPECT_EQ(spell->Config().DialogLeft(), 60);
    EXPECT_EQ(spell->Config().DialogTop(), 40);
    // The next check opens at the stored place instead of following its initial position rule.
    start("teh cat");
    EXPECT_EQ(dialog()->pos(), QPoint(60, 40));
    spell->ActCancel();
}

TEST_F(SpellDialogTest, CaptionsFollowTheLanguage) {
    start("teh cat");
    TSpellDialog* d = dialog();
    EXPECT_EQ(d->windowTitle(), "Spelling");
    EXPECT_EQ(d->btnIgnore->text(), "I&gnore");
    // The suite's language object sets the property by enumerator name.
    ASSERT_TRUE(spell->setProperty("UILanguage", QStringLiteral("ltGerman")));
    EXPECT_EQ(spell->GetUILanguage(), TSpellLanguageType::ltGerman);
    // The dialog that is already open takes the new captions at once, without being restarted.
    EXPECT_EQ(d->windowTitle(), "Rechtschreibung");
    EXPECT_EQ(d->btnIgnore->text(), "&Ignorieren");
    EXPECT_EQ(d->lblNotFound->text(), "Nicht gefunden:");
    EXPECT_EQ(d->btnCancel->text(), "Abbrechen");
    spell->SetUILanguage(TSpellLanguageType::ltEnglish);
    // Switching back to English re-captions the same open dialog again.
    EXPECT_EQ(d->btnChange->text(), "C&hange");
    spell->ActCancel();
}

TEST_F(SpellDialogTest, DialogFontsWhenAsked) {
    // The controls font is for buttons and labels and the text font for the replacement field and
    // the suggestion list, as the checks below show.
    spell->UILanguageFontControls.setPointSize(15);
    spell->UILanguageFontText.setPointSize(7);
    start("teh cat");
    // Without UILanguageUseFonts, the sizes set above are ignored.
    EXPECT_NE(dialog()->btnIgnore->font().pointSize(), 15) << "fonts only with UILanguageUseFonts";
    spell->ActCancel();
    spell->UILanguageUseFonts = true;
    start("teh cat");
    EXPECT_EQ(dialog()->btnIgnore->font().pointSize(), 15);
    EXPECT_EQ(dialog()->lblNotFound->font().pointSize(), 15);
    EXPECT_EQ(dialog()->edtReplaceWith->font().pointSize(), 7);
    EXPECT_EQ(dialog()->lstSuggestions->font().pointSize(), 7);
    spell->ActCancel();
}

TEST_F(SpellDialogTest, ModalSynchronousCheckWithEndMessage) {
    // With a modal dialog and a synchronous check, SpellCheckSource does not return until the
    // check ends, so the test can only act from inside it.
    spell->DialogShowModal = true;
    spell->SynchronousCheck = true;
    spell->EndMessage = TSpellEndMessage::emAlways;
    spell->EndMessageWordCount = true;
    std::vector<std::string> seen;
    // OnPromptWord runs before the dialog's modal loop takes over, so the clicks are queued with a
    // zero timer and run inside that loop.
    spell->OnPromptWord = [&](TOrthexSpell3Base&, const std::string& w, bool) {
        seen.push_back(w);
        QTimer::singleShot(0, [this, w] {
            TSpellDialog* d = dialog();
            ASSERT_NE(d, nullptr);
            EXPECT_TRUE(d->isModal());
            // "teh" is changed to "the"; every other prompt, here only "hte", is ignored.
            if (w == "teh") {
                d->edtReplaceWith->setText("the");
                QTest::mouseClick(d->btnChange, Qt::LeftButton);
            } else {
                QTest::mouseClick(d->btnIgnore, Qt::LeftButton);
            }
        });
    };
    // The end message is the one box expected; it is answered with Ok and its caption and text are
    // recorded.
    MessageBoxAnswer answer(QMessageBox::Ok);
    std::string t = "teh cat hte dog";
    spell->SpellCheckSource(std::make_unique<ScreenStringParser>(t, QRect(0, 500, 600, 80), 520), 2);
    EXPECT_FALSE(spell->Checking());
    // Only the first word changed; "hte" was ignored.
    EXPECT_EQ(t, "the cat hte dog");
    // OnPromptWord was called once for each word the check stopped at, in text order.
    EXPECT_EQ(seen, (std::vector<std::string>{"teh", "hte"}));
    EXPECT_EQ(answer.seen, 1);
    EXPECT_EQ(answer.caption.toStdString(), "Spelling");
    // The replacement is checked again, so it counts as a word of its own.
    EXPECT_EQ(answer.text.toStdString(), "The spelling check is complete.\n\nWords checked: 5");
}

}  // namespace
}  // namespace scrivona::testing
