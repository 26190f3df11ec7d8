// The link between one of the engine's dialogs and the engine. Every engine
// dialog holds one (the first found among its children is the one the engine
// connects). It carries the engine, the engine's configuration, a copy of the
// options the dialog offers, and, for the edit dialog, the dictionary being
// edited. A dialog reads and changes the engine only through it.
#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

#include "spelling/OrthexSpell.h"

namespace scrivona {

class TConfigurationDialogCtrl : public QObject {
    Q_OBJECT
public:
    explicit TConfigurationDialogCtrl(QObject* parent = nullptr);

    // Attaches the engine (null detaches) and fires OnConfigurationAvailable.
    void SetEngine(TOrthexSpell3Base* Engine);
    // Attaches the dictionary of the edit dialog and fires
    // OnCustomDictionaryAvailable.
    void SetCustomDictionary(TCustomDictionary* Dictionary);

    TOrthexSpell3Base* Engine() const { return engine_; }
    TOrthexConfig* Configuration() const { return engine_ ? &engine_->Config() : nullptr; }
    TSpellOptions AvailableOptions() const { return availableOptions_; }
    TCustomDictionary* CustomDictionary() const { return dictionary_; }

    // The dialog sets its captions and button states here.
    std::function<void()> OnConfigurationAvailable;
    std::function<void()> OnCustomDictionaryAvailable;
    // The engine presents a word (the spelling dialog).
    std::function<void(const std::string& Word, bool Repeated)> OnPromptWord;
    // The engine's dialog language changed: the dialog retranslates.
    std::function<void()> OnLanguageChanged;

    // ---- Forwarded to the engine
    // An interface string (the "&" kept for captions).
    QString UIString(TSpellLanguageString Id) const;
    bool CommandVisible(TSpellDialogCommand Command) const;
    bool CommandEnabled(TSpellDialogCommand Command) const;
    // Help is offered when sdcHelp is visible and the dialog has a context.
    bool HelpAvailable(int Context) const;
    // Opens the engine's help file at the context (the page's anchor
    // "ctx<Context>"); nothing without a help file.
    void ShowHelp(int Context) const;
    // Words and replacements cross here: the engine speaks its code page, the
    // dialogs Unicode.
    QString FromEngine(const std::string& Bytes) const;
    std::string ToEngine(const QString& Text) const;
    // True when the code page can hold every character of Text.
    bool Encodable(const QString& Text) const;
    // Dictionary file names are file-system names.
    static QString FileNameText(const std::string& Name);
    static std::string FileNameBytes(const QString& Name);

    void PromptWord(const std::string& Word, bool Repeated);
    void LanguageChanged();

private:
    TOrthexSpell3Base* engine_ = nullptr;
    TSpellOptions availableOptions_;
    TCustomDictionary* dictionary_ = nullptr;
};

// Applies the fonts of the engine's dialogs to Form's children: controls
// (labels, buttons, check boxes, group boxes, tab bars) get Controls; lists,
// edits and combo boxes get Text.
void ApplyDialogFonts(QWidget* Form, const QFont& Controls, const QFont& Text);

}  // namespace scrivona
