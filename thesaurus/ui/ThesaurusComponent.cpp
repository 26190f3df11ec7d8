#include "thesaurus/ui/ThesaurusComponent.h"

#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/DataManagedThesaurus.h"
#include "shared/ManagedServices.h"
#include "thesaurus/ui/ThesDialog.h"

#include <QApplication>
#include <QCursor>

namespace scrivona {

namespace {
constexpr const char* kThesaurusFile = "Thesaurus.qxt";
constexpr const char* kComponentName = "Roruzuvev31";
}  // namespace

TRoruzuvev3::TRoruzuvev3(QObject* parent) : QObject(parent) {}

TRoruzuvev3::~TRoruzuvev3() = default;

std::unique_ptr<TThesaurusDialog> TRoruzuvev3::CreateDialog() {
    auto dialog = std::make_unique<TThesDialog>(DialogOwner.data());
    dialog->OnReplaceText = [this](const QString& Text) { FReplaceText = Text; };
    FShownDialog = dialog.get();
    return dialog;
}

void TRoruzuvev3::ShowWaitCursor(bool On) {
    if (On)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

QString TRoruzuvev3::LookupWordText(const QString& Word) {
    const CodePage cp = ThesaurusFile().TextCodePage();
    FReplaceText.clear();
    std::string replacement;
    LookupWord(fromUtf8(Word.toStdString(), cp), replacement);
    if (replacement.empty()) return {};
    // The text as the user chose it, unless a handler changed the choice.
    if (fromUtf8(FReplaceText.toStdString(), cp) == replacement) return FReplaceText;
    return QString::fromStdString(toUtf8(replacement, cp));
}

TRoruzuvev3* ThesaurusComponentOf(TDataManagedThesaurus* module) {
    if (!module) return nullptr;
    auto* component = module->findChild<TRoruzuvev3*>(QString::fromLatin1(kComponentName), Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new TRoruzuvev3(module);
        component->setObjectName(QString::fromLatin1(kComponentName));
        // The dialog's language follows the suite's from now on.
        if (TAppLanguage* language = AppLanguage())
            language->SetupLanguage(module->siLangDispatcher1, nullptr, nullptr, component);
    }
    // The program folder as the suite's other file checks see it.
    component->SetFilename(FindAppDirFile(kThesaurusFile).value_or(AppDirFile(kThesaurusFile)));
    return component;
}

QString ThesaurusLookupWord(TDataManagedThesaurus* module, const QString& word) {
    TRoruzuvev3* component = ThesaurusComponentOf(module);
    TRoruzuvev3 own;
    if (!component) {
        own.SetFilename(FindAppDirFile(kThesaurusFile).value_or(AppDirFile(kThesaurusFile)));
        component = &own;
    }
    // Another window may have taken the language binding since: apply the
    // stored language once more.
    if (TAppLanguage* language = AppLanguage()) {
        int code = language->StoredLanguageCode();
        if (code == -1 && language->UserDefaultLanguage) code = language->UserDefaultLanguage();
        if (const auto lt = ThesaurusLanguageFromName(FindLanguageRow(code).UILanguage)) component->UILanguage = *lt;
    }
    return component->LookupWordText(word);
}

}  // namespace scrivona
