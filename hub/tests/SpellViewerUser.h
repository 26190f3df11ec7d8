// The user of the Spell Viewer on a real desktop, for the hub's x11 tests:
// at each prompt it clicks the viewer's buttons with real clicks, and it
// answers the end message with the Return key.
#pragma once

#include "hub/SpellViewer.h"
#include "spelling/ui/OrthexSpell3.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <map>
#include <string>
#include <utility>

// After every other header: it brings Xlib, whose macros (None, Bool) clash
// with names in Qt and gtest.
#include "platform/gui/tests/X11TestDesktop.h"

namespace scrivona::testing {

inline TfrmSpellViewer* viewer() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* f = qobject_cast<TfrmSpellViewer*>(w); f && f->isVisible()) return f;
    return nullptr;
}

// Plays the user on the desktop: at each prompt it clicks Change (with the
// right word chosen from the suggestions) or the button named for the word;
// the end message is answered with the Return key.
class DesktopUser {
public:
    DesktopUser(TOrthexSpell3*& engine, std::map<std::string, QString> fixes, const char* button = "btnChange")
        : engine_(engine), fixes_(std::move(fixes)), button_(button) {
        timer_.setInterval(20);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start();
    }
    QStringList prompts;
    int endMessages = 0;

private:
    void tick() {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (box->objectName() == "SpellViewerEndMessage" && box->isVisible() && !answering_) {
                answering_ = true;
                ++endMessages;
                gui::activateWindow(box->winId());
                waitFor([&] { return box->isActiveWindow(); }, 3000);
                pressKeys({XK_Return});
            }
            return;
        }
        answering_ = false;
        TfrmSpellViewer* form = viewer();
        if (!form || !engine_ || !engine_->WaitingAtWord()) return;
        // Clicks wait until the window manager has framed and placed the
        // window and given it the focus.
        if (!form->isActiveWindow()) return;
        const QString word = QString::fromStdString(form->PromptedWord());
        const auto id = std::make_pair(engine_->CheckedWordCount(), word);
        // A click the window did not take yet is made again after a while.
        if (id == last_ && clicked_.elapsed() < 2000) return;
        if (id != last_) prompts << word;
        if (prompts.size() == 1 && id != last_)
            form->screen()->grabWindow(0).save(QDir::tempPath() + "/spellviewer-desktop.png");
        last_ = id;
        clicked_.start();
        if (const auto fix = fixes_.find(word.toStdString()); fix != fixes_.end()) {
            if (form->edReplacement->text() != fix->second) {
                const auto found = form->lbSuggestions->findItems(fix->second, Qt::MatchExactly);
                ASSERT_FALSE(found.isEmpty()) << word.toStdString();
                form->lbSuggestions->setCurrentItem(found.first());
            }
            clickOn(form->btnChange);
        } else {
            clickOn(form->findChild<QPushButton*>(button_));
        }
    }
    TOrthexSpell3*& engine_;
    std::map<std::string, QString> fixes_;
    QString button_;
    std::pair<int, QString> last_;
    QElapsedTimer clicked_;
    bool answering_ = false;
    QTimer timer_;
};

}  // namespace scrivona::testing
