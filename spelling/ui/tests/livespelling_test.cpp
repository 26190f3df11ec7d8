// Live spelling in QTextEdit and QPlainTextEdit: which words are marked on the
// visible lines, when lines are checked again, correction while typing, the
// popup on a marked word and its results, read-only editors.
#include <QAction>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>

#include <cstdlib>

#include "SpellUiTestUtil.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/SpellPopup.h"

namespace scrivona::testing {
namespace {

using Opt = TSpellOption;

// The editor kinds the companion serves.
enum class Kind { Rich, Plain };

class LiveSpellingTest : public SpellUiFixture, public ::testing::WithParamInterface<Kind> {
public:
    void SetUp() override {
        SpellUiFixture::SetUp();
        spell->ConfigDefaultOptions = {Opt::soLiveSpelling, Opt::soLiveCorrect, Opt::soNumbers};
        makeCustomDictionary(tmp.file("user.qxu"), {}, {}, {{"teh", "the"}, {"dgo", "dog"}});
        if (GetParam() == Kind::Rich) {
            rich = new QTextEdit(host.get());
            editor = rich;
            live = new TOrthexLiveRichEdit(rich);
        } else {
            plain = new QPlainTextEdit(host.get());
            editor = plain;
            live = new TOrthexLiveRichEdit(plain);
        }
        editor->setGeometry(0, 0, 300, 200);
        editor->show();
        live->SetEngine(spell.get());
    }

    void setText(const QString& text) {
        if (rich)
            rich->setPlainText(text);
        else
            plain->setPlainText(text);
    }
    QString text() const { return rich ? rich->toPlainText() : plain->toPlainText(); }
    QTextDocument* document() const { return rich ? rich->document() : plain->document(); }
    void setCursor(int position) {
        QTextCursor c(document());
        c.setPosition(position);
        if (rich)
            rich->setTextCursor(c);
        else
            plain->setTextCursor(c);
    }
    QRect cursorRect(int position) const {
        QTextCursor c(document());
        c.setPosition(position);
        return rich ? rich->cursorRect(c) : plain->cursorRect(c);
    }
    void paint() { editor->viewport()->grab(); }

    // The marked words of a block, as the text shows them.
    std::vector<std::string> marked(int block) {
        paint();
        std::vector<std::string> out;
        const TLineCache* line = live->LineCache(block);
        if (!line) return out;
        const QString t = document()->findBlockByNumber(block).text();
        for (const TSpellingError& e : line->Misspellings)
            out.push_back(t.mid(e.StartColumn, e.EndColumn - e.StartColumn).toStdString());
        return out;
    }
    // Types at the end of the text.
    void typeAtEnd(const QString& keys) {
        editor->setFocus();
        setCursor(document()->characterCount() - 1);
        QTest::keyClicks(editor, keys);
    }
    // A right click on the character at `position` of the text.
    bool rightClick(int position) {
        const QRect r = cursorRect(position);
        const QPoint at(r.left() + 2, r.center().y());
        QContextMenuEvent e(QContextMenuEvent::Mouse, at, editor->viewport()->mapToGlobal(at));
        QCoreApplication::sendEvent(editor->viewport(), &e);
        return e.isAccepted() && popups > 0;
    }
    // A popup that answers `answer` with `replacement`, counting its calls.
    void answerPopup(TSpellPopupOption answer, std::string replacement = {}) {
        live->PopupHandler = [this, answer, replacement](TOrthexSpell3Base&, QWidget*, TSpellPopupOptions, QPoint,
                                                         std::string& word) {
            ++popups;
            popupWord = word;
            if (!replacement.empty()) word = replacement;
            return answer;
        };
    }

    QTextEdit* rich = nullptr;
    QPlainTextEdit* plain = nullptr;
    QAbstractScrollArea* editor = nullptr;
    TOrthexLiveRichEdit* live = nullptr;
    int popups = 0;
    std::string popupWord;
};

INSTANTIATE_TEST_SUITE_P(Editors, LiveSpellingTest, ::testing::Values(Kind::Rich, Kind::Plain),
                         [](const auto& info) { return info.param == Kind::Rich ? "QTextEdit" : "QPlainTextEdit"; });

using Marks = std::vector<std::string>;

// Misspellings are marked; repeated words, numbers and the words of the
// ignore rules are not; characters outside the code page keep the columns.
TEST_P(LiveSpellingTest, MarksMisspelledWordsOfVisibleLines) {
    spell->ConfigDefaultOptions = {Opt::soLiveSpelling, Opt::soNumbers, Opt::soUpcase, Opt::soQuoted, Opt::soInternet};
    spell->Config().Reload();
    setText(
        QString::fromUtf8("the cat sat on teh mat\n"
                          "the the cat 42 3.5 dgo\n"
                          "> qoted lien\n"
                          "HELLO WRLD see www.exmple.com\n"
                          "\xCE\xB1\xCE\xB2 \xF0\x9F\x98\x80 teh \xE4\xB8\xAD dgo\n"
                          "\n"
                          "we saw a big hous"));
    setCursor(0);
    EXPECT_EQ(marked(0), (Marks{"teh"}));
    EXPECT_EQ(marked(1), (Marks{"dgo"}));
    EXPECT_EQ(marked(2), Marks{});
    EXPECT_EQ(marked(3), Marks{});
    EXPECT_EQ(marked(4), (Marks{"teh", "dgo"}));
    EXPECT_EQ(marked(6), (Marks{"hous"}));
    // For looking at: SCRIVONA_SCREENSHOT_DIR=/tmp/shots.
    if (const char* dir = std::getenv("SCRIVONA_SCREENSHOT_DIR"))
        editor->grab().save(
            QStringLiteral("%1/live-spelling-%2.png")
                .arg(QString::fromLocal8Bit(dir), rich ? QStringLiteral("rich") : QStringLiteral("plain")));
}

// Only the lines on the screen are checked; scrolling checks the new ones.
TEST_P(LiveSpellingTest, ChecksOnlyVisibleLines) {
    QStringList lines;
    for (int i = 0; i < 500; ++i) lines << QStringLiteral("the cat sat on teh mat %1").arg(i);
    setText(lines.join('\n'));
    setCursor(0);
    paint();
    const auto checked = live->Stats().LinesChecked;
    EXPECT_GT(checked, 3);
    EXPECT_LT(checked, 40);
    EXPECT_EQ(live->LineCache(400), nullptr);
    editor->verticalScrollBar()->setValue(editor->verticalScrollBar()->maximum());
    EXPECT_EQ(marked(499), (Marks{"teh"}));
    EXPECT_LT(live->Stats().LinesChecked, 2 * checked + 2);
}

// A word that ends at the caret is being typed and stays unmarked until a
// delimiter follows or the caret leaves the line.
TEST_P(LiveSpellingTest, WordAtCaretMarkedOnceLeft) {
    live->SetLiveCorrect(false);
    setText(QStringLiteral("the cat\nsat on"));
    typeAtEnd(QStringLiteral(" hous"));
    EXPECT_EQ(marked(1), Marks{});
    typeAtEnd(QStringLiteral(" "));
    EXPECT_EQ(marked(1), (Marks{"hous"}));
    typeAtEnd(QStringLiteral("wrld"));
    EXPECT_EQ(marked(1), (Marks{"hous"}));
    setCursor(0);  // to the other line
    EXPECT_EQ(marked(1), (Marks{"hous", "wrld"}));
}

// Typing re-checks only the changed line; lines inserted above keep their
// cached results on their moved blocks.
TEST_P(LiveSpellingTest, EditRechecksOnlyTheChangedLine) {
    setText(QStringLiteral("the cat\nteh mat\nsat on dgo\nwe see"));
    setCursor(0);
    paint();
    const auto before = live->Stats().LinesChecked;
    setCursor(7);  // end of the first line
    QTest::keyClicks(editor, QStringLiteral(" ran"));
    paint();
    EXPECT_EQ(live->Stats().LinesChecked, before + 1);
    QTest::keyClick(editor, Qt::Key_Return);
    paint();
    EXPECT_EQ(marked(2), (Marks{"teh"}));
    EXPECT_EQ(marked(3), (Marks{"dgo"}));
    EXPECT_EQ(live->Stats().LinesChecked, before + 3);  // the split line's two halves
}

// Add (a popup of any editor of the engine, or the dialog) and an options
// change clear the marks at once.
TEST_P(LiveSpellingTest, MarksFollowDictionariesAndOptions) {
    setText(QStringLiteral("the hous cat\nHELLO WRLD"));
    setCursor(0);
    EXPECT_EQ(marked(0), (Marks{"hous"}));
    EXPECT_EQ(marked(1), (Marks{"WRLD"}));

    spell->ActiveCustomDictionary()->AddWord("hous");
    spell->PopupResultListeners.Result = TSpellPopupOption::spAdd;
    spell->PopupResultListeners.Fire(*spell);
    EXPECT_EQ(marked(0), Marks{});

    TSpellOptions options = spell->Config().Options();
    options.Include(Opt::soUpcase);
    spell->Config().SetOptions(options);
    EXPECT_EQ(marked(1), Marks{});

    options.Exclude(Opt::soLiveSpelling);
    spell->Config().SetOptions(options);
    EXPECT_FALSE(live->LiveActive());
    EXPECT_EQ(live->CachedLineCount(), 0u);
}

// Ignore All and Add in the spelling dialog clear the marks of this editor.
TEST_P(LiveSpellingTest, DialogActionsClearMarks) {
    setText(QStringLiteral("the hous cat"));
    setCursor(0);
    EXPECT_EQ(marked(0), (Marks{"hous"}));
    start("hous");
    ASSERT_TRUE(spell->WaitingAtWord());
    QTest::mouseClick(dialog()->btnIgnoreAll, Qt::LeftButton);
    EXPECT_EQ(marked(0), Marks{});
}

// The correction pairs of the custom dictionaries apply when a trigger is
// typed after the word; Enter is no trigger; one Ctrl+Z undoes it.
TEST_P(LiveSpellingTest, CorrectsWhileTypingOnTriggers) {
    for (const char* trigger : {" ", ".", ",", ";", ":", "\t"}) {
        setText(QString());
        typeAtEnd(QStringLiteral("see teh") + QLatin1String(trigger));
        EXPECT_EQ(text(), QStringLiteral("see the") + QLatin1String(trigger)) << "trigger " << trigger;
        EXPECT_EQ((rich ? rich->textCursor() : plain->textCursor()).position(), 8);
    }
    setText(QString());
    typeAtEnd(QStringLiteral("teh"));
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(text(), QStringLiteral("teh\n"));

    setText(QString());
    typeAtEnd(QStringLiteral("a teh "));
    ASSERT_EQ(text(), QStringLiteral("a the "));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("a teh "));
    typeAtEnd(QStringLiteral("x"));
    EXPECT_EQ(text(), QStringLiteral("a teh x"));  // no correction of the undone word on other keys
}

// A correct word is corrected only with UseAutoCorrectFirst; live correction
// follows its option.
TEST_P(LiveSpellingTest, CorrectionOfCorrectWordsAndOption) {
    makeCustomDictionary(tmp.file("user.qxu"), {}, {}, {{"cat", "dog"}, {"teh", "the"}});
    spell->Config().Reload();
    typeAtEnd(QStringLiteral("cat "));
    EXPECT_EQ(text(), QStringLiteral("cat "));
    spell->UseAutoCorrectFirst = true;
    typeAtEnd(QStringLiteral("cat "));
    EXPECT_EQ(text(), QStringLiteral("cat dog "));

    TSpellOptions options = spell->Config().Options();
    options.Exclude(Opt::soLiveCorrect);
    spell->Config().SetOptions(options);
    EXPECT_FALSE(live->CorrectActive());
    typeAtEnd(QStringLiteral("teh "));
    EXPECT_EQ(text(), QStringLiteral("cat dog teh "));
}

// Read-only editors show marks only with LiveSpellingReadOnly and are never
// corrected.
TEST_P(LiveSpellingTest, ReadOnlyEditors) {
    setText(QStringLiteral("the teh"));
    setCursor(0);
    EXPECT_EQ(marked(0), (Marks{"teh"}));
    if (rich)
        rich->setReadOnly(true);
    else
        plain->setReadOnly(true);
    EXPECT_FALSE(live->LiveActive());
    EXPECT_FALSE(live->CorrectActive());
    EXPECT_EQ(marked(0), Marks{});
    live->SetLiveSpellingReadOnly(true);
    EXPECT_TRUE(live->LiveActive());
    EXPECT_EQ(marked(0), (Marks{"teh"}));
}

// A right click on a marked word (or just after it) opens the popup for it;
// on a correct word, or with SuppressContextMenu, it does not.
TEST_P(LiveSpellingTest, PopupOnMarkedWordsOnly) {
    answerPopup(TSpellPopupOption::spCancel);
    setText(QStringLiteral("the teh cat"));
    setCursor(0);
    paint();
    EXPECT_FALSE(rightClick(1));  // "the"
    EXPECT_TRUE(rightClick(5));
    EXPECT_EQ(popupWord, "teh");
    EXPECT_EQ((rich ? rich->textCursor() : plain->textCursor()).selectedText(), QStringLiteral("teh"));
    popups = 0;
    EXPECT_TRUE(rightClick(7));  // just after the last letter

    popups = 0;
    live->SuppressContextMenu = true;
    const QRect r = cursorRect(5);
    QContextMenuEvent e(QContextMenuEvent::Mouse, r.center(), editor->viewport()->mapToGlobal(r.center()));
    EXPECT_TRUE(QCoreApplication::sendEvent(editor->viewport(), &e) || e.isAccepted());
    EXPECT_EQ(popups, 0);
}

// The popup's choices applied to the text.
TEST_P(LiveSpellingTest, PopupResultsApplied) {
    // Replace changes the word under the click only.
    setText(QStringLiteral("teh cat teh"));
    answerPopup(TSpellPopupOption::spReplace, "the");
    ASSERT_TRUE(rightClick(9));
    EXPECT_EQ(text(), QStringLiteral("teh cat the"));

    // Change All: every exactly equal word, the selection kept on its text.
    setText(QStringLiteral("teh cat Teh teh\nsee teh"));
    answerPopup(TSpellPopupOption::spChangeAll, "the");
    ASSERT_TRUE(rightClick(1));
    EXPECT_EQ(text(), QStringLiteral("the cat Teh the\nsee the"));
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text(), QStringLiteral("teh cat Teh teh\nsee teh"));

    // Ignore once: "a teh b teh", the second ignored; the first stays marked,
    // another "b teh" is accepted.
    setText(QStringLiteral("a teh b teh\nb teh"));
    setCursor(0);
    answerPopup(TSpellPopupOption::spIgnore);
    ASSERT_TRUE(rightClick(9));
    EXPECT_EQ(marked(0), (Marks{"teh"}));
    EXPECT_EQ(marked(1), Marks{});

    // "Spelling ...": the dialog checks the selected word, without an end
    // message; the engine's settings come back afterwards.
    setText(QStringLiteral("see hous cat"));
    spell->EndMessage = TSpellEndMessage::emAlways;
    answerPopup(TSpellPopupOption::spDialog);
    ASSERT_TRUE(rightClick(5));
    ASSERT_TRUE(spell->WaitingAtWord());
    EXPECT_EQ(spell->CurrentWord(), "hous");
    EXPECT_EQ(spell->EndMessage, TSpellEndMessage::emNever);  // the check runs on, modeless
    QTest::mouseClick(dialog()->btnCancel, Qt::LeftButton);
    EXPECT_FALSE(spell->Checking());
    EXPECT_TRUE(QTest::qWaitFor([&] { return spell->EndMessage == TSpellEndMessage::emAlways; }));

    // Without Ignore in the menu options, the ignore-once memory is not used.
    setText(QStringLiteral("a teh b teh\nb teh"));
    answerPopup(TSpellPopupOption::spIgnore);
    ASSERT_TRUE(rightClick(9));
    live->LiveMenuOptions.Exclude(TSpellPopupOption::spIgnore);
    live->MarkAllLinesForCheck();
    EXPECT_EQ(marked(1), (Marks{"teh"}));
}

// The engine's spelling popup on a marked word: a suggestion replaces the
// word; Add clears the word's marks in every editor of the engine.
TEST_P(LiveSpellingTest, EnginePopupChoicesReachTheText) {
    TOrthexLiveRichEdit defaults(static_cast<QTextEdit*>(nullptr));
    live->PopupHandler = defaults.PopupHandler;
    QPlainTextEdit other(host.get());
    other.setPlainText(QStringLiteral("a big hous"));
    other.show();
    TOrthexLiveRichEdit otherLive(&other);
    otherLive.SetEngine(spell.get());
    other.viewport()->grab();
    ASSERT_EQ(otherLive.LineCache(0)->Misspellings.size(), 1u);

    // Picks the item with `tag` (and `caption`, when given) of the menu shown.
    const auto pick = [this](int tag, QString caption) {
        spell->SpellPopup().OnPopupDoMenu = [this, tag, caption](TSpellPopup&, QObject* menu, int, int, int& action,
                                                                 std::string& chosen) {
            ++popups;
            for (QAction* a : qobject_cast<QMenu*>(menu)->actions()) {
                if (a->property(TSpellPopup::kTagProperty).toInt() != tag) continue;
                if (!caption.isEmpty() && a->text() != caption) continue;
                action = tag;
                chosen = a->property(TSpellPopup::kWordProperty).toByteArray().toStdString();
                return;
            }
        };
    };
    setText(QStringLiteral("see teh hous"));
    pick(static_cast<int>(TSpellPopupOption::spReplace), QStringLiteral("the"));
    ASSERT_TRUE(rightClick(5));
    EXPECT_EQ(text(), QStringLiteral("see the hous"));

    pick(static_cast<int>(TSpellPopupOption::spAdd), {});
    ASSERT_TRUE(rightClick(10));
    EXPECT_TRUE(spell->ActiveCustomDictionary()->IsAdded("hous"));
    other.viewport()->grab();
    EXPECT_TRUE(otherLive.LineCache(0)->Misspellings.empty());
    EXPECT_EQ(marked(0), Marks{});
}

}  // namespace
}  // namespace scrivona::testing
