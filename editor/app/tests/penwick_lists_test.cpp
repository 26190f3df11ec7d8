// Penwick's lists and language commands offscreen: the recent-files rules
// (length, order, missing files, the menu), Quick Open projects and AutoOpen
// files kept across a restart, the range a look-up acts on, and the
// thesaurus and definitions commands replacing the word at the caret.
#include <gtest/gtest.h>

#include "definitions/ui/DefinitionsWindow.h"
#include "definitions/ui/SennicComponent.h"
#include "editor/app/PenwickRecentFiles.h"
#include "editor/app/PenwickWindow.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "spelling/ui/SpellDialog.h"
#include "spelling/ui/TextWidgetParsers.h"
#include "thesaurus/ui/ThesDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <cstdlib>

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

QStringList paths(int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i) out << QStringLiteral("/f%1").arg(i);
    return out;
}

QStringList menuTexts(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        if (!a->isSeparator()) out << a->text();
    return out;
}

// The nth entry whose text or tip (the whole path of a recent file) is `text`.
QAction* menuAction(QMenu* menu, const QString& text, int nth = 0) {
    for (QAction* a : menu->actions())
        if ((a->text() == text || a->toolTip() == text) && nth-- == 0) return a;
    return nullptr;
}

// Runs `play` on the first modal dialog of type T once it shows.
template <typename T>
class ModalPlayer {
public:
    explicit ModalPlayer(std::function<void(T&)> play) : play_(std::move(play)) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            timer_.stop();
            ++played;
            play_(*dialog);
        });
        timer_.start();
    }
    int played = 0;

private:
    std::function<void(T&)> play_;
    QTimer timer_;
};

}  // namespace

TEST(PenwickRecentFileRules, LimitOrderAndRepeats) {
    // Limit 9: the list reaches 10 entries; the eleventh file drops the oldest.
    QStringList list;
    for (const QString& p : paths(0, 9)) addRecentFile(list, p, 9);
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), "/f9");
    addRecentFile(list, "/f10", 9);
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.first(), "/f10");
    EXPECT_FALSE(list.contains("/f0"));
    // A file already listed keeps its place; a full list still loses its
    // last entry first, as for any closed file.
    QStringList expected = list.mid(0, 9);
    addRecentFile(list, "/f5", 9);
    EXPECT_EQ(list, expected);
    addRecentFile(list, "/f5", 9);
    EXPECT_EQ(list, expected) << "below the limit nothing moves";
    // A smaller limit trims the list before the new entry goes on top.
    addRecentFile(list, "/new", 2);
    EXPECT_EQ(list, (QStringList{"/new", "/f10", "/f9"}));
    QStringList one;
    addRecentFile(one, "/a", 0);
    addRecentFile(one, "/b", 0);
    EXPECT_EQ(one, (QStringList{"/b"})) << "limit 0 keeps the newest file only";
}

TEST(PenwickRecentFileRules, ObsoleteEntriesGoAndLongPathsLoseTheirLeadingFolders) {
    TempEnvironment env;
    const QString kept = env.path("kept.txt");
    QFile(kept).open(QIODevice::WriteOnly);
    QStringList list{env.path("gone1.txt"), kept, env.path("gone2.txt"), env.path("gone3.txt")};
    removeObsoleteRecentFiles(list);
    EXPECT_EQ(list, QStringList{kept});

    scrivona::testing::ensureApplication("penwick_lists_test");
    const QFontMetrics metrics(QApplication::font());
    const QString path = QStringLiteral("/home/ann/projects/novel/chapters/chapter-one.txt");
    EXPECT_EQ(shortenedRecentPath(path, -1, metrics), path);
    EXPECT_EQ(shortenedRecentPath(path, 10000, metrics), path);
    const int width = metrics.horizontalAdvance(QStringLiteral(".../chapters/chapter-one.txt")) + 2;
    EXPECT_EQ(shortenedRecentPath(path, width, metrics), ".../chapters/chapter-one.txt");
    // Too narrow even for the name: the name's start goes, its end stays.
    const QString narrow = shortenedRecentPath(path, 40, metrics);
    EXPECT_LE(metrics.horizontalAdvance(narrow), 40);
    EXPECT_TRUE(narrow.endsWith(QStringLiteral("txt"))) << narrow.toStdString();
}

TEST(PenwickLookupRange, SelectionOrTheWordAtTheCaret) {
    scrivona::testing::ensureApplication("penwick_lists_test");
    const struct {
        const char* text;
        int caret;
        int anchor;  // -1: no selection
        const char* expected;
    } cases[] = {
        {"I am happy today", 7, -1, "happy"},   // inside the word
        {"I am happy today", 10, -1, "happy"},  // right behind it
        {"I am happy today", 5, -1, "happy"},   // right before it
        {"say 'happy' now", 7, -1, "happy"},    // quotes stay outside
        {"don't go", 2, -1, "don't"},           // an apostrophe inside belongs to the word
        {"a  b", 2, -1, ""},                    // between blanks: nothing
        {"I am happy today", 10, 2, "am happy"},
        {"one\ntwo", 3, -1, "one"},  // the word ends at its line
    };
    QPlainTextEdit edit;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " @" + std::to_string(c.caret));
        edit.setPlainText(QString::fromUtf8(c.text));
        QTextCursor cursor(edit.document());
        cursor.setPosition(c.anchor >= 0 ? c.anchor : c.caret);
        if (c.anchor >= 0) cursor.setPosition(c.caret, QTextCursor::KeepAnchor);
        EXPECT_EQ(lookupRangeAt(cursor).selectedText(), QString::fromUtf8(c.expected));
    }
}

class PenwickListsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("penwick_lists_test"); }
    void SetUp() override {
        OverrideAppDir(env.str("app") + "/");
        QDir(env.path()).mkpath("app");
        store = std::make_unique<SettingsStore>(env.str("registry.db"));
        window = start();
    }
    void TearDown() override {
        if (window) window->close();
        window.reset();
        OverrideAppDir(std::nullopt);
    }
    // A window as the program makes it, started and past its first idle.
    std::unique_ptr<TfrmPenwick> start() {
        auto w = std::make_unique<TfrmPenwick>(*store);
        w->Prompts.Error = [this](QWidget*, const QString& text) { errors << text; };
        w->Prompts.Confirm = [](QWidget*, const QString&) { return QMessageBox::No; };
        w->Prompts.InputText = [this](QWidget*, const QString& caption, const QString& prompt) {
            asked << caption + " / " + prompt;
            return answer;
        };
        w->show();
        w->Start();
        QApplication::processEvents();
        return w;
    }
    void restart() {
        window->close();
        window = start();
    }
    QString file(const QString& name, const QByteArray& bytes = "text\n") {
        QFile f(env.path(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return env.path(name);
    }
    // Copies a data file built into the program folder to the test's own.
    bool bundle(const QString& name) {
        const QString built = qEnvironmentVariable("SCRIVONA_TEST_BIN_DIR") + "/" + name;
        return QFile::exists(built) && QFile::copy(built, env.path("app/" + name));
    }

    TempEnvironment env;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<TfrmPenwick> window;
    QStringList errors, asked;
    std::optional<QString> answer;
};

TEST_F(PenwickListsTest, ClosedFilesAreReopenedFromTheMenuAfterARestart) {
    const QString a = file("a.txt"), b = file("b.txt"), gone = file("gone.txt");
    for (const QString& p : {a, b, gone}) window->OpenDocument(p, false);
    window->CloseAll();
    EXPECT_EQ(window->RecentFiles(), (QStringList{a, b, gone}));
    // Opening a file takes it off the list; closing it puts it back on top.
    window->OpenDocument(b, false);
    EXPECT_EQ(window->RecentFiles(), (QStringList{a, gone}));
    window->CloseAll();
    EXPECT_EQ(window->RecentFiles(), (QStringList{b, a, gone}));
    restart();
    ASSERT_EQ(window->RecentFiles(), (QStringList{b, a, gone}));

    auto* reopen = window->findChild<QMenu*>("mnuReopen");
    ASSERT_NE(reopen, nullptr);
    EXPECT_TRUE(reopen->isEnabled());
    // Entries show shortened to the width (200 pixels), with the whole path as their tip.
    const QList<QAction*> entries = reopen->actions();
    ASSERT_EQ(entries.size(), 6);
    EXPECT_EQ((QStringList{entries[0]->toolTip(), entries[1]->toolTip(), entries[2]->toolTip()}),
              (QStringList{b, a, gone}));
    EXPECT_EQ(entries[1]->text(), shortenedRecentPath(a, 200, QFontMetrics(window->font())));
    EXPECT_TRUE(entries[3]->isSeparator());
    EXPECT_EQ(entries[4]->text(), "Clear MRU List");
    EXPECT_EQ(entries[5]->text(), "&Remove Obsolete");
    menuAction(reopen, a)->trigger();
    EXPECT_EQ(window->ActiveTab()->Path, a);
    EXPECT_EQ(window->DocumentCount(), 1) << "the pristine untitled page gave way";

    // A vanished file is reported and stays listed until Remove Obsolete.
    QFile::remove(gone);
    menuAction(reopen, gone)->trigger();
    ASSERT_EQ(errors, QStringList{gone + " does not exist."});
    EXPECT_TRUE(window->RecentFiles().contains(gone));
    menuAction(reopen, "&Remove Obsolete")->trigger();
    EXPECT_EQ(window->RecentFiles(), QStringList{b});
    menuAction(reopen, "Clear MRU List")->trigger();
    EXPECT_TRUE(window->RecentFiles().isEmpty());
    EXPECT_FALSE(reopen->isEnabled());
}

TEST_F(PenwickListsTest, ProjectsKeepTheOpenFilesAndSurviveARestart) {
    const QString a = file("a.txt"), b = file("b.txt"), c = file("c.txt");
    window->OpenDocument(a, false);
    window->OpenDocument(b, false);
    window->OpenDocument("untitled", false);  // no file: not part of the project
    answer = QStringLiteral("Web & mail");
    window->findChild<QAction*>("dxbbAddToProject")->trigger();
    EXPECT_EQ(asked, QStringList{"Enter the new project name / Project name:"});
    ASSERT_EQ(window->QuickOpenProjects().size(), 1u);
    EXPECT_EQ(window->QuickOpenProjects()[0].Paths, (QStringList{a, b}));

    // A second project under the same name: listed twice, and both open
    // the later one's files, now and after a restart.
    window->CloseAll();
    window->OpenDocument(c, false);
    window->findChild<QAction*>("dxbbAddToProject")->trigger();
    // Names the store cannot hold as a key are refused.
    for (const char* bad : {"", "  ", "a\\b"}) {
        answer = QString::fromLatin1(bad);
        window->findChild<QAction*>("dxbbAddToProject")->trigger();
    }
    EXPECT_EQ(errors.size(), 3);
    answer.reset();  // cancelled
    window->findChild<QAction*>("dxbbAddToProject")->trigger();
    EXPECT_EQ(window->QuickOpenProjects().size(), 2u);

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "before the restart" : "after the restart");
        QMenu* menu = window->ProjectsMenu();
        emit menu->aboutToShow();
        EXPECT_EQ(menuTexts(menu),
                  (QStringList{"Web && mail", "Web && mail", "Add Current Files To New Project...", "&System Files"}));
        for (int nth = 0; nth < 2; ++nth) {
            window->CloseAll();
            menuAction(menu, "Web && mail", nth)->trigger();
            ASSERT_EQ(window->DocumentCount(), 1);
            EXPECT_EQ(window->ActiveTab()->Path, c);
        }
        if (round == 0) restart();
    }
    // The File bar's QuickOpen button drops the projects down.
    auto* bar = window->findChild<QToolBar*>("File");
    auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(window->Command("dxbbQuickOpen")));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->menu(), window->ProjectsMenu());
}

TEST_F(PenwickListsTest, AutoOpenKeepsTheOpenFilesInTabOrder) {
    const QString a = file("a.txt"), b = file("b.txt"), gone = file("gone.txt");
    window->OpenDocument(b, false);
    window->OpenDocument("untitled", false);
    window->OpenDocument(gone, false);
    window->OpenDocument(a, false);
    QFile::remove(gone);
    window->Command("dxbbAddToAutoOpen")->trigger();
    EXPECT_EQ(window->AutoOpenFiles(), (QStringList{b, a})) << "untitled and vanished files are left out";
    window->Command("dxbbStartAutoOpen")->setChecked(true);
    window->Prompts.WarnYesNo = [](QWidget*, const QString&) { return false; };  // close the vanished one
    window->CheckFilesOnDisk();
    restart();
    ASSERT_TRUE(waitFor([&] { return window->DocumentCount() == 2; }));
    EXPECT_EQ(window->Tab(0)->Path, b);
    EXPECT_EQ(window->Tab(1)->Path, a);
    EXPECT_EQ(window->AutoOpenFiles(), (QStringList{b, a}));

    // Off: the list is kept but not opened.
    window->Command("dxbbStartAutoOpen")->setChecked(false);
    restart();
    EXPECT_EQ(window->DocumentCount(), 1);
    EXPECT_TRUE(window->ActiveTab()->IsUntitled());
    EXPECT_EQ(window->AutoOpenFiles(), (QStringList{b, a}));
}

TEST_F(PenwickListsTest, MissingDataFilesAreReportedByName) {
    window->OpenDocument(file("a.txt", "happy\n"), false);
    for (auto [run, name] : {std::pair{&TfrmPenwick::Thesaurus, "Thesaurus.qxt"},
                             std::pair{&TfrmPenwick::Definitions, "Definitions.ydd"}}) {
        try {
            (window.get()->*run)();
            ADD_FAILURE() << "no error for " << name;
        } catch (const EFileNotFoundAppDir& e) {
            EXPECT_STREQ(e.what(), name);
        }
    }
    // The busy flag was cleared after the error: the next call runs again.
    EXPECT_THROW(window->Thesaurus(), EFileNotFoundAppDir);
}

TEST_F(PenwickListsTest, TheThesaurusReplacesTheWordAtTheCaretInOneUndoStep) {
    ASSERT_TRUE(bundle("Thesaurus.qxt")) << "build the thesaurus_data target first";
    window->OpenDocument(file("a.txt", "I am happy today.\n"), false);
    TDocumentEditor* e = window->ActiveEditor();
    QTextCursor caret(e->document());
    caret.setPosition(7);  // inside "happy"
    e->setTextCursor(caret);
    ModalPlayer<TThesDialog> player([&](TThesDialog& d) {
        EXPECT_EQ(d.LookupCombo->currentText(), "happy");
        window->Thesaurus();  // a second call while one runs does nothing
        const auto found = d.WordList->findItems("glad", Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty());
        d.WordList->setCurrentItem(found.first());
        d.ReplaceButton->click();
    });
    window->Thesaurus();
    EXPECT_EQ(player.played, 1);
    EXPECT_EQ(e->toPlainText(), "I am glad today.");
    EXPECT_EQ(e->textCursor().position(), 9) << "the caret stands behind the new word";
    e->undo();
    EXPECT_EQ(e->toPlainText(), "I am happy today.");
}

TEST_F(PenwickListsTest, TheDefinitionsWindowLooksUpTheSelectionAndItsWordReplacesIt) {
    ASSERT_TRUE(bundle("definitions.ydd")) << "build the definitions_ydd target first";
    window->OpenDocument(file("a.txt", "a big house\n"), false);
    TDocumentEditor* e = window->ActiveEditor();
    QTextCursor selection(e->document());
    selection.setPosition(2);
    selection.setPosition(5, QTextCursor::KeepAnchor);
    e->setTextCursor(selection);
    QString chosen;
    ModalPlayer<TSennicForm> player([&](TSennicForm& form) {
        EXPECT_EQ(form.windowTitle(), "Definitions Dictionary");
        EXPECT_EQ(form.CurrentWord(), "big");
        ASSERT_GT(form.Synonyms->count(), 0);
        form.Synonyms->setCurrentRow(0);
        chosen = form.GetSelectedWord();
        form.CopyButton->click();
    });
    window->Definitions();
    ASSERT_EQ(player.played, 1);
    ASSERT_FALSE(chosen.isEmpty());
    EXPECT_EQ(e->toPlainText(), "a " + chosen + " house");
    window->close();
    RegIniFile ini(*store, TfrmPenwick::kRegistryKey);
    EXPECT_EQ(ini.readString("Options", "Dictionary Lookup", ""), "big");
}

TEST_F(PenwickListsTest, SpellCheckAllStopsWhenCancelledAndReturnsToTheActiveDocument) {
    ASSERT_TRUE(bundle("American.qxm")) << "build the maindict_American target first";
    restart();  // the engine finds its dictionaries in the program folder as the window starts
    QStringList informed;
    window->Prompts.Information = [&](QWidget*, const QString& text) { informed << text; };
    window->OpenDocument(file("one.txt", "We recieve mail.\n"), false);
    window->OpenDocument(file("two.txt", "The wrng word.\n"), false);
    window->OpenDocument(file("three.txt", "A speling error.\n"), false);
    window->Tabs()->setCurrentIndex(1);
    QTextCursor selection(window->ActiveEditor()->document());
    selection.setPosition(4);
    selection.setPosition(8, QTextCursor::KeepAnchor);
    window->ActiveEditor()->setTextCursor(selection);

    // The user ignores the word of the first document and cancels in the second.
    QStringList shown;
    bool cancelSecond = true;
    QTimer player;
    player.setInterval(10);
    QObject::connect(&player, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<TSpellDialog*>(w);
            if (!d || !d->isVisible() || d->edtNotFound->text().isEmpty() ||
                (!shown.isEmpty() && shown.last() == d->edtNotFound->text()))
                continue;
            shown << d->edtNotFound->text();
            (shown.size() == 2 && cancelSecond ? d->btnCancel : d->btnIgnore)->click();
        }
    });
    player.start();
    window->SpellCheckAll();
    player.stop();
    EXPECT_EQ(shown, (QStringList{"recieve", "wrng"})) << "the third document is not checked";
    EXPECT_EQ(informed, QStringList{"Spell check canceled."});
    EXPECT_EQ(window->Tabs()->currentIndex(), 1);
    EXPECT_EQ(window->ActiveEditor()->textCursor().selectedText(), "wrng");

    // Uncancelled, every document is checked and the end is told once.
    shown.clear();
    informed.clear();
    cancelSecond = false;
    player.start();
    window->SpellCheckAll();
    player.stop();
    EXPECT_EQ(shown, (QStringList{"recieve", "wrng", "speling"}));
    EXPECT_EQ(informed, QStringList{"Spell Check All Complete."});
}
