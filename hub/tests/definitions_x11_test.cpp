// The hub's definitions actions end to end on a real X server with a window
// manager (scripts/with-desktop under xvfb-run): a word selected in zenity's
// entry, the hotkey, the definitions window over the bundled database, a word
// picked in it with real clicks, and the word written back over the
// selection; and a word that is not in the dictionary, browsed away from.
#include "definitions/ui/DefinitionsWindow.h"
#include "definitions/ui/HubDefinitions.h"
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>

#include <gtest/gtest.h>

// After every other header: it brings Xlib, whose macros (None, Bool) clash
// with names in Qt and gtest.
#include "platform/gui/tests/X11TestDesktop.h"

#include <functional>
#include <initializer_list>

using namespace scrivona;
using scrivona::testing::clickAt;
using scrivona::testing::clickOn;
using scrivona::testing::DesktopProgram;
using scrivona::testing::pressKeys;
using scrivona::testing::TempEnvironment;
using scrivona::testing::typeText;
using scrivona::testing::waitFor;
using scrivona::testing::windowPid;
using scrivona::testing::ZenityEntry;

namespace {

// Runs `step` on the definitions window each time the timer finds it showing
// until `step` answers true; message boxes met meanwhile are noted and closed.
class WindowDriver {
public:
    // Clicks find their place once the window manager has framed the window
    // (Qt then knows where its client area lies) and made it the active one.
    static bool placed(QWidget* w) {
        return w->isVisible() && gui::activeWindowId() == w->winId() && w->frameGeometry().top() < w->geometry().top();
    }

    explicit WindowDriver(std::function<bool(TSennicForm*)> step) : step_(std::move(step)) {
        timer_.setInterval(50);
        clock_.start();
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            // A step that never comes true must not leave the test hanging
            // inside the window's modal loop.
            if (!done && clock_.elapsed() > 20000) {
                done = true;
                messages << "the definitions window did not react in time";
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    screen->grabWindow(0).save(QStringLiteral("/tmp/definitions_x11_test-timeout.png"));
                if (auto* dialog = qobject_cast<QDialog*>(modal)) dialog->reject();
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                messages << box->text();
                box->reject();
            } else if (auto* form = qobject_cast<TSennicForm*>(modal); form && placed(form) && !done) {
                done = step_(form);
            }
        });
        timer_.start();
    }
    QStringList messages;
    bool done = false;

private:
    std::function<bool(TSennicForm*)> step_;
    QTimer timer_;
    QElapsedTimer clock_;
};

class DefinitionsOnDesktop : public hubtest::DesktopHub {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(DesktopHub::SetUp());
        ASSERT_NO_FATAL_FAILURE(bundle("definitions.ydd", "definitions_ydd"));
        start();
        THubEngines engines;
        engines.DefinitionsExecute = SennicDefinitionsExecute;
        frm->SetEngines(engines);
    }
};

QStringList groupTitles(TSennicForm* form) {
    QStringList out;
    for (QLabel* l : form->GroupLabels()) out << l->accessibleName();
    return out;
}

QListWidgetItem* findItem(QListWidget* list, const QString& text) {
    const auto found = list->findItems(text, Qt::MatchExactly);
    return found.isEmpty() ? nullptr : found.first();
}

QPoint itemCentre(QListWidget* list, QListWidgetItem* item) {
    list->scrollToItem(item);
    return list->viewport()->mapToGlobal(list->visualItemRect(item).center());
}

}  // namespace

TEST_F(DefinitionsOnDesktop, APickedWordReplacesTheSelectionInAnotherProgram) {
    ZenityEntry zenity("a large dog");
    ASSERT_TRUE(zenity.started) << "zenity did not show its entry";
    // Select "large" as the user would.
    pressKeys({XK_Home});
    pressKeys({XK_Right});
    pressKeys({XK_Right});
    for (int i = 0; i < 5; ++i) pressKeys({XK_Shift_L, XK_Right});
    ASSERT_TRUE(waitFor([] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == "large"; }));
    QGuiApplication::clipboard()->setText("the user's own text");

    QStringList shown;
    int step = 0;
    WindowDriver driver([&](TSennicForm* form) {
        if (step == 0) {
            shown = groupTitles(form);
            QListWidgetItem* big = findItem(form->Synonyms, "big");
            if (!big) {
                ADD_FAILURE() << "no \"big\" among the synonyms";
                form->reject();
                return true;
            }
            clickAt(itemCentre(form->Synonyms, big));
            step = 1;
            return false;
        }
        if (form->CopyButton->isEnabled()) {  // the click on "big" arrived
            clickOn(form->CopyButton);
            return true;
        }
        return false;
    });
    pressKeys({XK_Super_L, XK_F6});  // Definitions Selected
    ASSERT_TRUE(waitFor([&] { return driver.done; }, 30000)) << "the definitions window did not show";
    ASSERT_TRUE(waitFor([&] { return idle() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_TRUE(shown.contains("Adjective: large")) << shown.join(" | ").toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "the user's own text");
    EXPECT_EQ(zenity.finish(), "a big dog");
    EXPECT_TRUE(driver.messages.isEmpty()) << driver.messages.join("\n").toStdString();
    EXPECT_TRUE(ManagedDefinitions()->CountingDown());  // released at the end
}

TEST_F(DefinitionsOnDesktop, AnUnknownWordShowsTheNearbyWordsToBrowseTo) {
    QGuiApplication::clipboard()->setText("recieve");
    QString notFound, browsedTo;
    QStringList nearby;
    int senses = 0;
    WindowDriver driver([&](TSennicForm* form) {
        if (notFound.isEmpty()) {
            if (!form->NotFoundLabel()) return false;
            notFound = form->NotFoundLabel()->text();
            for (int i = 0; i < form->Synonyms->count(); ++i) nearby << form->Synonyms->item(i)->text();
            QListWidgetItem* place = form->Synonyms->currentItem();
            if (!place) {
                ADD_FAILURE() << "the word's place is not selected";
                form->reject();
                return true;
            }
            browsedTo = place->text();
            const QPoint at = itemCentre(form->Synonyms, place);
            clickAt(at, 2);
            return false;
        }
        if (form->CurrentWord() != browsedTo) return false;  // the double click is on its way
        senses = static_cast<int>(form->DefEdits().size());
        clickOn(form->CloseButton);
        return true;
    });
    pressKeys({XK_Super_L, XK_F9});  // Definitions ClipBoard
    ASSERT_TRUE(waitFor([&] { return driver.done; }, 30000)) << "the definitions window did not show";
    ASSERT_TRUE(waitFor([&] { return idle() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_EQ(notFound, "Word not found: recieve");
    EXPECT_EQ(nearby.size(), 41);  // twenty on each side and the word's place
    EXPECT_FALSE(browsedTo.isEmpty());
    EXPECT_GT(senses, 0);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "recieve");  // cancelled: nothing changed
    EXPECT_TRUE(driver.messages.isEmpty()) << driver.messages.join("\n").toStdString();
}

int main(int argc, char** argv) { return hubtest::runTests(argc, argv); }
