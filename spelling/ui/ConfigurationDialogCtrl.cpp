/*
 * Answers a dialog's questions about the engine and falls back when none is attached: captions
 * come from the English table, commands are hidden and disabled, and text uses Windows-1252. The
 * On... callbacks are the dialog's hooks, fired when the engine, the dictionary or the dialog
 * language arrives. ApplyDialogFonts sets the fonts on a finished form.
 */
#include "spelling/ui/ConfigurationDialogCtrl.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabBar>

#include "platform/core/CodePage.h"
#include "shared/AppFiles.h"

namespace scrivona {

TConfigurationDialogCtrl::TConfigurationDialogCtrl(QObject* parent) : QObject(parent) {
    setObjectName(QStringLiteral("ConfigurationDialogCtrl1"));
}

// A null engine detaches without firing OnConfigurationAvailable and keeps the options copied from
// the last engine; this is the only place the copy is taken.
void TConfigurationDialogCtrl::SetEngine(TOrthexSpell3Base* Engine) {
    engine_ = Engine;
    if (!engine_) return;
    availableOptions_ = engine_->ConfigAvailableOptions;
    if (OnConfigurationAvailable) OnConfigurationAvailable();
}

// Unlike SetEngine, this fires even for a null dictionary.
void TConfigurationDialogCtrl::SetCustomDictionary(TCustomDictionary* Dictionary) {
    dictionary_ = Dictionary;
    if (OnCustomDictionaryAvailable) OnCustomDictionaryAvailable();
}

QString TConfigurationDialogCtrl::UIString(TSpellLanguageString Id) const {
    if (!engine_) return QString::fromUtf8(EnglishUIString(Id));
    return QString::fromStdString(engine_->GetUIString(Id));
}

bool TConfigurationDialogCtrl::CommandVisible(TSpellDialogCommand Command) const {
    return engine_ && engine_->CommandsVisible.Contains(Command);
}

bool TConfigurationDialogCtrl::CommandEnabled(TSpellDialogCommand Command) const {
    return engine_ && engine_->CommandsEnabled.Contains(Command);
}

// A Context of 0 means the dialog has no help page.
bool TConfigurationDialogCtrl::HelpAvailable(int Context) const {
    return CommandVisible(TSpellDialogCommand::sdcHelp) && Context != 0;
}

void TConfigurationDialogCtrl::ShowHelp(int Context) const {
    if (!engine_ || engine_->HelpFile.empty()) return;
    // Macros in the help path are expanded before it becomes a file-system name.
    ShowHelpPage(FileNameText(engine_->ExpandPathMacros(engine_->HelpFile)), Context);
}

// With no engine, FromEngine, ToEngine and Encodable all use Windows-1252, so the three agree.
QString TConfigurationDialogCtrl::FromEngine(const std::string& Bytes) const {
    const CodePage cp = engine_ ? engine_->TextCodePage() : CodePage::Windows1252;
    return QString::fromStdString(toUtf8(Bytes, cp));
}

std::string TConfigurationDialogCtrl::ToEngine(const QString& Text) const {
    const CodePage cp = engine_ ? engine_->TextCodePage() : CodePage::Windows1252;
    return fromUtf8(Text.toStdString(), cp);
}

bool TConfigurationDialogCtrl::Encodable(const QString& Text) const {
    const CodePage cp = engine_ ? engine_->TextCodePage() : CodePage::Windows1252;
    std::size_t unmapped = 0;
    // The converted text is thrown away; only the count of characters that have no place in the
    // code page matters.
    fromUtf8(Text.toStdString(), cp, &unmapped);
    return unmapped == 0;
}

QString TConfigurationDialogCtrl::FileNameText(const std::string& Name) {
    return QFile::decodeName(QByteArray::fromStdString(Name));
}

std::string TConfigurationDialogCtrl::FileNameBytes(const QString& Name) {
    return QFile::encodeName(Name).toStdString();
}

void TConfigurationDialogCtrl::PromptWord(const std::string& Word, bool Repeated) {
    if (OnPromptWord) OnPromptWord(Word, Repeated);
}

void TConfigurationDialogCtrl::LanguageChanged() {
    // Nothing is fired while no engine is attached.
    if (engine_ && OnLanguageChanged) OnLanguageChanged();
}

void ApplyDialogFonts(QWidget* Form, const QFont& Controls, const QFont& Text) {
    // findChildren reaches every descendant, not just direct children; widgets of other types,
    // such as plain containers, keep their font.
    for (QWidget* w : Form->findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w))
            w->setFont(Text);
        else if (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w) || qobject_cast<QGroupBox*>(w) ||
                 qobject_cast<QTabBar*>(w))
            w->setFont(Controls);
    }
}

}  // namespace scrivona
