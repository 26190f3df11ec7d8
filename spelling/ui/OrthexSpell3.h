// The spelling engine as the Qt programs place it: TOrthexSpell3Base with the
// built-in dialogs (the spelling dialog, the options dialog, the dictionaries
// and edit dialogs, the folder browser), the Qt window system (event loop of
// a synchronous check, wait cursor, message boxes), dialog mode as default,
// the dialog fonts, and "UILanguage" as a Qt property so that the suite's
// language object can set it by enumerator name.
#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <memory>

#include "spelling/OrthexSpell.h"

namespace scrivona {

class TConfigurationDialogCtrl;
class TQtSpellWindowSystem;
class TSpellPopup;

class TOrthexSpell3 : public QObject, public TOrthexSpell3Base {
    Q_OBJECT
    Q_PROPERTY(UILanguageType UILanguage READ UILanguageProperty WRITE SetUILanguageProperty NOTIFY UILanguageChanged)
public:
    // The languages of TSpellLanguageType, by the same names and numbers.
    enum UILanguageType {
        ltRussian,
        ltEnglish,
        ltGerman,
        ltDanish,
        ltDutch,
        ltFrench,
        ltItalian,
        ltBrPortuguese,
        ltStdPortuguese,
        ltSpanish,
        ltSwedish,
        ltAfrikaans,
        ltCzech,
        ltPolish,
        ltNorwegianBok,
    };
    Q_ENUM(UILanguageType)

    explicit TOrthexSpell3(QObject* parent = nullptr);
    ~TOrthexSpell3() override;

    // Changes the dialogs' language; open dialogs retranslate at once.
    void SetUILanguage(TSpellLanguageType Language);
    TSpellLanguageType GetUILanguage() const { return UILanguage; }
    UILanguageType UILanguageProperty() const { return static_cast<UILanguageType>(UILanguage); }
    void SetUILanguageProperty(UILanguageType Language) { SetUILanguage(static_cast<TSpellLanguageType>(Language)); }

    // Fonts of the engine's dialogs, used with UILanguageUseFonts: controls
    // (labels, buttons, check boxes, groups, tabs) and text (lists, edits,
    // combo boxes of the spelling and edit dialogs).
    QFont UILanguageFontControls;
    QFont UILanguageFontText;
    bool UILanguageUseFonts = false;

    // The window the spelling dialog belongs to (the one holding the checked
    // control), so that it stays above it; also the parent of the message
    // boxes. Null: the dialog is a window of its own.
    void SetDialogParent(QWidget* Parent);
    QWidget* DialogParent() const { return dialogParent_; }

    // Links a dialog to the engine: its first TConfigurationDialogCtrl gets
    // the engine (and Dictionary, for the edit dialog), then the dialog fonts
    // are applied. TextFonts: lists and edits take UILanguageFontText (the
    // spelling and edit dialogs), otherwise UILanguageFontControls. Answers
    // the control, or null when the form has none.
    TConfigurationDialogCtrl* ConnectDialog(QWidget* Form, bool TextFonts, TCustomDictionary* Dictionary = nullptr);

    // The built-in dialogs, shown when no handler of the OnShow... events is
    // assigned. AOwner is the parent QWidget* or null.
    void OpenOptionsDialog(void* AOwner = nullptr) override;
    void OpenDictionariesDialog(void* AOwner = nullptr) override;
    void OpenDictionaryEditor(TCustomDictionary* Dictionary, void* AOwner = nullptr) override;
    void BrowseForDictionaryFolder(void* AOwner = nullptr) override;

    // A TSpellDialog under DialogParent().
    std::unique_ptr<TSpellDialogForm> CreateSpellDialog() override;

    TQtSpellWindowSystem& QtWindowSystem() { return *windowSystem_; }

    // The engine's spelling popup (made on first use, a child of the engine),
    // so that every host of the engine shares its events and its one-at-a-
    // time rule; see SpellPopup.h.
    TSpellPopup& SpellPopup();
    TSpellPopupOption ShowSpellingPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At, std::string& Word,
                                        bool Repeated = false);

signals:
    void UILanguageChanged();

private:
    std::unique_ptr<TQtSpellWindowSystem> windowSystem_;
    QPointer<QWidget> dialogParent_;
    TSpellPopup* popup_ = nullptr;
};

// The hub's two spelling entries (tray menu "Spelling Options" and "Edit
// Custom Dictionary"): the options dialog, after which the configuration is
// written; and the dictionaries dialog.
void OpenSpellingOptions(TOrthexSpell3Base& Engine, QWidget* Owner);
void OpenEditCustomDictionary(TOrthexSpell3Base& Engine, QWidget* Owner);

}  // namespace scrivona
