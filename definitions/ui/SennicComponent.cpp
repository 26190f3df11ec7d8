/*
 * Implements the definitions component: it owns the database, makes the window on the first
 * Execute, sets it up from the component's properties, shows it modally and keeps what the window
 * held at close. The window's "did you mean" hook passes the word to SpellingSuggestions as
 * code-page bytes, lets the database keep only the suggestions it holds, and hands them back as
 * UTF-8. A scope guard deletes the window when Execute returns if FreeOnClose is set, so later
 * calls to GetSelectedWord answer the stored word instead of asking the window.
 */
#include "definitions/ui/SennicComponent.h"

#include "definitions/DidYouMean.h"
#include "definitions/SennicDatabase.h"
#include "definitions/ui/DefinitionsWindow.h"
#include "platform/core/CodePage.h"
#include "spelling/SuiteSpelling.h"

#include <QComboBox>
#include <QPushButton>
#include <QScopeGuard>

#include <algorithm>

namespace scrivona {

TCustomSennic::TCustomSennic(QObject* parent) : QObject(parent), db_(std::make_unique<definitions::TSennicDatabase>()) {
    SpellingSuggestions = [](const std::string& word) { return SuiteSpellingSuggestions(word); };
}

// form_ is a QPointer, so a window already deleted reads as null here, and deleting null does
// nothing.
TCustomSennic::~TCustomSennic() { delete form_.data(); }

QString TCustomSennic::DatabaseFile() const { return QString::fromStdString(db_->FileName()); }

void TCustomSennic::SetDatabaseFile(const QString& file) {
    // Setting the same name again keeps what was read from the file.
    if (file.toStdString() != db_->FileName()) db_->SetFileName(file.toStdString());
}

void TCustomSennic::SetWinLeft(int left) {
    winLeft_ = left;
    ScreenCentered = false;
}

void TCustomSennic::SetWinTop(int top) {
    winTop_ = top;
    ScreenCentered = false;
}

// While a window exists its live selection wins; otherwise the word saved at the last close.
QString TCustomSennic::GetSelectedWord() const { return form_ ? form_->GetSelectedWord() : selectedWord_; }

bool TCustomSennic::Execute() {
    // Only a new window gets the fixed setup below; a kept window keeps its history, caption
    // override and signal connection.
    const bool created = !form_;
    if (created) {
        form_ = new TSennicForm(nullptr);
        // A dialog without a minimise button.
        form_->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
        form_->SetDatabase(db_.get());
        // The component stores any integer; the window only gets 0 to 100.
        form_->SetDefinitionsHeightPercent(std::clamp(definitionsHeightPercent_, 0, 100));
        if (!copyButtonCaption_.isEmpty()) form_->CopyButton->setText(copyButtonCaption_);
        // Relays the window's signal with the component as the sender.
        connect(form_, &TSennicForm::copyClicked, this, [this] { emit OnCopyClick(this); });
        // "Did you mean": the spelling suggestions the database holds.
        form_->SuggestWords = [this](const QString& word) {
            QStringList out;
            if (!SpellingSuggestions) return out;
            try {
                // A throw from the conversion, the spelling source or the database yields an empty
                // list, so the window just shows no suggestions.
                const std::string cp = fromUtf8(word.toStdString());
                for (const std::string& s : definitions::DefinitionsSuggestions(*db_, cp, SpellingSuggestions(cp)))
                    out << QString::fromStdString(toUtf8(s));
            } catch (const std::exception&) {
                out.clear();  // a help, never a failure of the look-up
            }
            return out;
        };
    }
    TSennicForm* form = form_;
    // Runs on every way out of Execute, including a throw from the look-up or from exec, so
    // FreeOnClose never leaves a window behind.
    auto freeForm = qScopeGuard([this] {
        if (FreeOnClose) delete form_.data();
    });

    if (fontSize_ != 0) form->SetContentFontSize(fontSize_);
    if (!caption_.isEmpty()) form->setWindowTitle(caption_);
    // Set on each Execute, so property changes between showings take effect.
    db_->SetInflectedResults(MatchPartOfSpeech);
    db_->SetDerivedForms(TryDerivedForms);
    // A new window always gets the stored size and place; a kept window is moved back only when
    // RememberPosition is off. With ScreenCentered no move is made.
    if (created || !RememberPosition) {
        form->resize(winWidth_, winHeight_);
        if (!ScreenCentered) form->move(winLeft_, winTop_);
    }
    form->ListDblClickAction = ListDblClickAction;
    form->CopyClickAction = CopyClickAction;
    // An empty word opens the window without a look-up.
    if (!lookupWord_.isEmpty()) {
        form->KeyWord->setEditText(lookupWord_);
        form->LookupTyped();
    }
    emit OnExecute(this);

    const bool ok = form->exec() == QDialog::Accepted;
    // Read before the scope guard can delete the window; the current word becomes the next
    // LookupWord.
    lookupWord_ = form->CurrentWord();
    selectedWord_ = form->SelectedAtClose();
    // The place after closing becomes the one the next showing uses, e.g. a window resized to 640
    // by 400 opens at that size next time.
    if (RememberPosition) {
        winLeft_ = form->x();
        winTop_ = form->y();
        winWidth_ = form->width();
        winHeight_ = form->height();
    }
    return ok;
}

}  // namespace scrivona
