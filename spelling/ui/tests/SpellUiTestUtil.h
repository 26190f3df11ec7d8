// An engine with the built-in dialogs over small dictionaries in a temporary
// folder, a host window for its dialogs, and a text source that has a place
// on the screen.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <string>

#include "OrthexTestUtil.h"
#include "spelling/StringParser.h"
#include "spelling/ui/OrthexSpell3.h"
#include "spelling/ui/SpellDialog.h"

namespace scrivona::testing {

// A string parser whose control and words lie on the screen: the control at
// `control`, every word on one line at `wordTop`, 8 pixels a character from
// the control's left.
class ScreenStringParser : public TStringParser {
public:
    ScreenStringParser(std::string& text, QRect control, int wordTop)
        : TStringParser(text), control_(control), top_(wordTop) {}
    void ControlScreenRect(TParserRect& R) override {
        R = {control_.x(), control_.y(), control_.x() + control_.width(), control_.y() + control_.height()};
    }
    void MarkedWordScreenRect(TParserRect& R) override {
        TParserCoord x = 0, y = 0;
        ReadCursor(x, y);
        const int left = control_.x() + static_cast<int>(x - 1) * 8;
        R = {left, top_, left + 40, top_ + 16};
    }

private:
    QRect control_;
    int top_;
};

class SpellUiFixture : public OrthexFixture {
public:
    void SetUp() override {
        OrthexFixture::SetUp();
        host = std::make_unique<QWidget>();
        host->setObjectName(QStringLiteral("host"));
        host->resize(300, 200);
        host->show();
        spell = makeSpell();
    }
    void TearDown() override {
        spell.reset();
        host.reset();
        OrthexFixture::TearDown();
    }

    std::unique_ptr<TOrthexSpell3> makeSpell() {
        auto e = std::make_unique<TOrthexSpell3>();
        e->RegistryStore = store.get();
        e->SetConfigStorage(TConfigStorage::csNone);
        e->SetConfigDictionaryDir({tmp.path()});
        e->ConfigDefaultMain = {"Test.qxm"};
        e->ConfigDefaultActiveCustom = "user.qxu";
        e->ConfigDefaultOptions = {};
        e->UseHourglassCursor = false;
        e->EndMessage = TSpellEndMessage::emNever;
        e->SynchronousCheck = false;
        e->SetSuggestionsLearningDict(tmp.file("learned.qxl"));
        e->SetDialogParent(host.get());
        return e;
    }

    // Starts a check of `text` (kept here) that stops at the first word.
    void start(const std::string& text, QRect control = QRect(0, 500, 600, 80), int wordTop = 520) {
        text_ = text;
        spell->SpellCheckSource(std::make_unique<ScreenStringParser>(text_, control, wordTop), 2);
    }
    // The dialog of the running check (one let go earlier may await deletion).
    TSpellDialog* dialog() const {
        for (TSpellDialog* d : host->findChildren<TSpellDialog*>())
            if (d->isVisible()) return d;
        return nullptr;
    }
    std::string prompted() const { return dialog()->edtNotFound->text().toStdString(); }
    const std::string& text() const { return text_; }

    std::unique_ptr<QWidget> host;
    std::unique_ptr<TOrthexSpell3> spell;

private:
    std::string text_;
};

// Clicks `button` of the next message box that appears, and records its text.
class MessageBoxAnswer : public QObject {
public:
    explicit MessageBoxAnswer(QMessageBox::StandardButton button) : button_(button) {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QMessageBox*>(w);
                if (!box || !box->isVisible()) continue;
                text = box->text();
                caption = box->windowTitle();
                ++seen;
                QTest::mouseClick(box->button(button_), Qt::LeftButton);
                return;
            }
        });
        timer_.start();
    }
    QString text, caption;
    int seen = 0;

private:
    QMessageBox::StandardButton button_;
    QTimer timer_;
};

}  // namespace scrivona::testing
