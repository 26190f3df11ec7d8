#include "spelling/ui/OrthexSpell3.h"

#include <QFileDialog>

#include "spelling/ui/ConfigurationDialogCtrl.h"
#include "spelling/ui/CustomDictionariesDialog.h"
#include "spelling/ui/CustomDictionaryEditDialog.h"
#include "spelling/ui/SpellCheckConfigDialog.h"
#include "spelling/ui/SpellDialog.h"
#include "spelling/ui/SpellPopup.h"
#include "spelling/ui/SpellWindowSystem.h"

namespace scrivona {

namespace {

// The engine's own spelling dialog. The dialog is a child of the window that
// holds the checked control, which may be closed while the engine still
// holds the dialog: the engine holds this handle, which forgets a dialog Qt
// has already freed and frees the one still alive.
class OwnedSpellDialog : public TSpellDialogForm {
public:
    explicit OwnedSpellDialog(TSpellDialog* dialog) : dialog_(dialog) {}
    // The engine lets its dialog go from inside the dialog's own button
    // handlers (the last action ends the check), so it is freed once control
    // is back in the event loop.
    ~OwnedSpellDialog() override {
        if (!dialog_) return;
        dialog_->hide();
        dialog_->deleteLater();
    }
    void Connect(TOrthexSpell3Base* Engine) override {
        if (dialog_) dialog_->Connect(Engine);
    }
    void PositionDialog() override {
        if (dialog_) dialog_->PositionDialog();
    }
    void AvoidWord() override {
        if (dialog_) dialog_->AvoidWord();
    }
    void ShowModeless() override {
        if (dialog_) dialog_->ShowModeless();
    }
    void ShowModal() override {
        if (dialog_) dialog_->ShowModal();
    }
    void CloseDialog() override {
        if (dialog_) dialog_->CloseDialog();
    }
    void PromptWord(const std::string& Word, bool Repeated) override {
        if (dialog_) dialog_->PromptWord(Word, Repeated);
    }
    int Left() const override { return dialog_ ? dialog_->Left() : -1; }
    int Top() const override { return dialog_ ? dialog_->Top() : -1; }

private:
    QPointer<TSpellDialog> dialog_;
};

QWidget* ownerWidget(void* AOwner) { return static_cast<QWidget*>(AOwner); }

}  // namespace

TOrthexSpell3::TOrthexSpell3(QObject* parent)
    : QObject(parent), windowSystem_(std::make_unique<TQtSpellWindowSystem>()) {
    UIType = TSpellUI::suiDialog;
    SetWindowSystem(windowSystem_.get());
}

TOrthexSpell3::~TOrthexSpell3() {
    // A check still running ends here, so that no dialog outlives the engine.
    if (Checking()) AbortCheck(true);
}

void TOrthexSpell3::SetUILanguage(TSpellLanguageType Language) {
    if (Language == UILanguage) return;
    UILanguage = Language;
    emit UILanguageChanged();
}

void TOrthexSpell3::SetDialogParent(QWidget* Parent) {
    dialogParent_ = Parent;
    windowSystem_->Parent = Parent;
}

TConfigurationDialogCtrl* TOrthexSpell3::ConnectDialog(QWidget* Form, bool TextFonts, TCustomDictionary* Dictionary) {
    auto* ctrl = Form ? Form->findChild<TConfigurationDialogCtrl*>() : nullptr;
    if (!ctrl) return nullptr;
    QObject::disconnect(this, &TOrthexSpell3::UILanguageChanged, ctrl, nullptr);
    connect(this, &TOrthexSpell3::UILanguageChanged, ctrl, [ctrl] { ctrl->LanguageChanged(); });
    ctrl->SetEngine(this);
    if (Dictionary) ctrl->SetCustomDictionary(Dictionary);
    if (UILanguageUseFonts)
        ApplyDialogFonts(Form, UILanguageFontControls, TextFonts ? UILanguageFontText : UILanguageFontControls);
    return ctrl;
}

std::unique_ptr<TSpellDialogForm> TOrthexSpell3::CreateSpellDialog() {
    return std::make_unique<OwnedSpellDialog>(new TSpellDialog(dialogParent_));
}

void TOrthexSpell3::OpenOptionsDialog(void* AOwner) {
    if (OnShowConfigDialog) {
        TOrthexSpell3Base::OpenOptionsDialog(AOwner);
        return;
    }
    Config().EnsureLoaded();
    {
        TSpellCheckConfigDialog dialog(ownerWidget(AOwner));
        ConnectDialog(&dialog, false);
        dialog.exec();
    }
    SelectPrimaryDictionary();
}

void TOrthexSpell3::OpenDictionariesDialog(void* AOwner) {
    if (OnShowCustomDictionariesDialog) {
        TOrthexSpell3Base::OpenDictionariesDialog(AOwner);
        return;
    }
    Config().EnsureLoaded();
    TCustomDictionariesDialog dialog(ownerWidget(AOwner));
    ConnectDialog(&dialog, false);
    dialog.exec();
}

void TOrthexSpell3::OpenDictionaryEditor(TCustomDictionary* Dictionary, void* AOwner) {
    if (OnShowEditCustomDictionaryDialog) {
        TOrthexSpell3Base::OpenDictionaryEditor(Dictionary, AOwner);
        return;
    }
    if (!Dictionary) return;
    {
        TCustomDictionaryEditDialog dialog(ownerWidget(AOwner));
        ConnectDialog(&dialog, true, Dictionary);
        dialog.exec();
    }
    // What was edited is what the next check sees: the dictionary writes its
    // changes, and the engine reads its configuration and dictionaries again.
    Dictionary->Save();
    Config().EnsureLoaded();
    Config().Reload();
}

void TOrthexSpell3::BrowseForDictionaryFolder(void* AOwner) {
    if (OnShowAddDictionaryDir) {
        TOrthexSpell3Base::BrowseForDictionaryFolder(AOwner);
        return;
    }
    const QString title =
        QString::fromStdString(GetUIString(TSpellLanguageString::lsDlgBrowseForMainTitle)).remove(QLatin1Char('&'));
    const QString folder =
        QFileDialog::getExistingDirectory(ownerWidget(AOwner), title, QString(), QFileDialog::ShowDirsOnly);
    if (!folder.isEmpty()) Config().AddExtraFolder(TConfigurationDialogCtrl::FileNameBytes(folder));
}

void OpenSpellingOptions(TOrthexSpell3Base& Engine, QWidget* Owner) {
    Engine.OpenOptionsDialog(Owner);
    Engine.Config().Save();
}

void OpenEditCustomDictionary(TOrthexSpell3Base& Engine, QWidget* Owner) { Engine.OpenDictionariesDialog(Owner); }

TSpellPopup& TOrthexSpell3::SpellPopup() {
    if (!popup_) popup_ = new TSpellPopup(*this, this);
    return *popup_;
}

TSpellPopupOption TOrthexSpell3::ShowSpellingPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At,
                                                   std::string& Word, bool Repeated) {
    return SpellPopup().ShowSpellingPopup(Owner, Options, At, Word, Repeated);
}

}  // namespace scrivona
