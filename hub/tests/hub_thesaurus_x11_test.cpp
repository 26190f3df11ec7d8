// The hub's thesaurus actions on a real X server (scripts/with-desktop under
// xvfb-run): a word selected in zenity's GTK entry, the hotkey, the real
// thesaurus dialog on the bundled thesaurus, the user's choice made with the
// keyboard, and the chosen word written back over the selection.
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "thesaurus/ui/ThesDialog.h"
#include "thesaurus/ui/ThesaurusComponent.h"

#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>

#include <gtest/gtest.h>

// After every other header: it brings Xlib, whose macros (None, Bool) clash
// with names in Qt and gtest.
#include "platform/gui/tests/X11TestDesktop.h"

#include <initializer_list>

using namespace scrivona;
using scrivona::testing::clickAt;
using scrivona::testing::DesktopProgram;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;
using scrivona::testing::windowPid;
using scrivona::testing::ZenityEntry;

namespace {

// Plays the user in the thesaurus dialog once it shows: the hub's action
// runs it modally deep inside the capture, so this works from a timer.
class DialogPlayer {
public:
    explicit DialogPlayer(std::function<void(TThesDialog&)> play) : play_(std::move(play)) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<TThesDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible() || played) return;
            played = true;
            timer_.stop();
            // The dialog takes the focus from the other program: the
            // keyboard reaches it.
            EXPECT_TRUE(waitFor([&] { return gui::activeWindowId() == dialog->winId(); }));
            QPointer<TThesDialog> guard = dialog;
            play_(*dialog);
            if (guard && guard->isVisible() && waitFor([&] { return !guard || !guard->isVisible(); }, 3000) == false) {
                ADD_FAILURE() << "the dialog stayed open";
                guard->done(QDialog::Rejected);
            }
        });
        timer_.start();
    }
    bool played = false;

private:
    std::function<void(TThesDialog&)> play_;
    QTimer timer_;
};

QTreeWidgetItem* item(QTreeWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

class HubThesaurus : public hubtest::DesktopHub {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesktopHub::SetUp());
        ASSERT_NO_FATAL_FAILURE(bundle("Thesaurus.qxt", "thesaurus_data", true));
        start();
        THubEngines engines;
        engines.ThesaurusLookupWord = ThesaurusLookupWord;  // as the program sets it
        frm->SetEngines(engines);
    }
};

}  // namespace

TEST_F(HubThesaurus, TheChosenWordReplacesTheSelectionInItsCase) {
    const struct {
        const char* name;
        const char* text;
        int start, length;
        const char* lookedUp;
        const char* pick;
        const char* expected;
    } cases[] = {
        {"small letters", "I am happy today", 5, 5, "happy", "glad", "I am glad today"},
        {"capital first letter", "Happy days", 0, 5, "Happy", "Glad", "Glad days"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ZenityEntry zenity(c.text, c.start, c.length);
        ASSERT_TRUE(zenity.started) << "zenity did not show its entry with the word selected";
        QGuiApplication::clipboard()->setText("the user's own text");
        DialogPlayer player([&](TThesDialog& d) {
            EXPECT_EQ(d.LookupCombo->currentText(), c.lookedUp);
            QTreeWidgetItem* pick = item(d.WordList, c.pick);
            ASSERT_NE(pick, nullptr);
            d.WordList->setCurrentItem(pick);
            EXPECT_EQ(d.ReplaceEdit->text(), c.pick);
            pressKeys({XK_Return});
        });
        pressKeys({XK_Super_L, XK_F8});  // Thesaurus Selected
        ASSERT_TRUE(waitFor([&] { return player.played; }, 15000)) << "the dialog did not show";
        ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
        EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
        EXPECT_EQ(zenity.finish(), c.expected);
    }
}

TEST_F(HubThesaurus, CancelLeavesTheTextAsItWas) {
    ZenityEntry zenity("I am happy today", 5, 5);
    ASSERT_TRUE(zenity.started);
    QGuiApplication::clipboard()->setText("kept");
    DialogPlayer player([](TThesDialog&) { pressKeys({XK_Escape}); });
    pressKeys({XK_Super_L, XK_F8});
    ASSERT_TRUE(waitFor([&] { return player.played; }, 15000));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "kept");
    EXPECT_EQ(zenity.finish(), "I am happy today");
}

TEST_F(HubThesaurus, AnUnknownWordShowsNotFoundAndAnotherCanBeLookedUp) {
    ZenityEntry zenity("a qwxzv b", 2, 5);
    ASSERT_TRUE(zenity.started);
    QString chosen;
    DialogPlayer player([&](TThesDialog& d) {
        ASSERT_EQ(d.ContextLV->topLevelItemCount(), 1);
        EXPECT_EQ(d.ContextLV->topLevelItem(0)->text(0), "(not found)");
        EXPECT_FALSE(d.ContextLV->isEnabled());
        EXPECT_EQ(d.WordList->topLevelItemCount(), 0);
        // The user types another word and presses Enter: it is looked up.
        typeText("glad");
        pressKeys({XK_Return});
        ASSERT_TRUE(waitFor([&] { return d.LookupCombo->currentText() == "glad"; }));
        ASSERT_TRUE(d.ContextLV->isEnabled());
        ASSERT_GE(d.WordList->topLevelItemCount(), 2);
        // Then takes the list's second word.
        pressKeys({XK_Down});
        ASSERT_TRUE(waitFor([&] { return !d.ReplaceEdit->text().isEmpty(); }));
        chosen = d.ReplaceEdit->text();
        pressKeys({XK_Return});
    });
    QGuiApplication::clipboard()->clear();
    frm->ThesaurusSelected();
    ASSERT_TRUE(player.played);
    EXPECT_TRUE(idle());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
    EXPECT_EQ(zenity.finish(), "a " + chosen + " b");
}

TEST_F(HubThesaurus, ThesaurusClipBoardPutsTheChoiceInTheClipboard) {
    QGuiApplication::clipboard()->setText("  bank ");
    QStringList contexts;
    DialogPlayer player([&](TThesDialog& d) {
        EXPECT_EQ(d.LookupCombo->currentText(), "bank");
        for (int i = 0; i < d.ContextLV->topLevelItemCount(); ++i) contexts << d.ContextLV->topLevelItem(i)->text(0);
        // As the user sees it on the desktop, with the window manager's frame.
        // Once the server shows its content (the middle of the first meaning
        // is not black any more).
        const QRect frame = d.frameGeometry();
        const QPoint inside = d.ContextLV->mapToGlobal(QPoint(10, 5)) - frame.topLeft();
        QImage shot;
        waitFor([&] {
            shot = d.screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).toImage();
            return shot.pixelColor(inside) != Qt::black;
        });
        shot.save(QDir::tempPath() + "/thesaurus-dialog-bank-desktop.png");
        d.ReplaceEdit->setText("shore");
        d.ReplaceButton->click();
    });
    pressKeys({XK_Super_L, XK_F11});
    ASSERT_TRUE(waitFor([&] { return player.played; }, 15000));
    ASSERT_TRUE(waitFor([&] { return idle(); }, 10000));
    EXPECT_GE(contexts.size(), 2) << contexts.join(", ").toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "shore");
    EXPECT_TRUE(ManagedThesaurus()->CountingDown());  // released after the look-up
}

int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
