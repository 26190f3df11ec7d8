/*
 * This file connects the suite to the thesaurus component TRoruzuvev3. It creates the Qt dialog
 * for the component and relays spelling suggestions and the exact replacement text to it. It loads
 * morphology from the bundled definitions database, and it finds or creates the component as a
 * named child of the data module. LookupWordText runs the thesaurus for one word and returns the
 * replacement as Unicode text, or an empty string when nothing was replaced. ThesaurusLookupWord
 * uses the module's component, or a temporary one when there is no module, and applies the stored
 * UI language before each look-up.
 */
#include "thesaurus/ui/ThesaurusComponent.h"

#include "definitions/SennicDatabase.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/DataManagedThesaurus.h"
#include "shared/ManagedServices.h"
#include "spelling/SuiteSpelling.h"
#include "thesaurus/ui/ThesDialog.h"

#include <QApplication>
#include <QCursor>

namespace scrivona {

namespace {
constexpr const char* kThesaurusFile = "Thesaurus.qxt";
constexpr const char* kComponentName = "Roruzuvev31";
constexpr const char* kDefinitionsFile = "definitions.ydd";

// The bundled definitions database where the definitions service finds it.
std::string DefinitionsDatabaseFile() {
    std::string folder = AppDir();
    // One trailing slash is trimmed, so "/opt/app/" and "/opt/app" both give
    // "/opt/app/definitions.ydd".
    if (!folder.empty() && folder.back() == '/') folder.pop_back();
    return folder + "/" + kDefinitionsFile;
}
}  // namespace

TRoruzuvev3::TRoruzuvev3(QObject* parent) : QObject(parent) {
    // The suite speller is the default source; CreateDialog copies whatever is set here into each
    // new dialog.
    SpellingSuggestions = [](const std::string& Word) { return SuiteSpellingSuggestions(Word); };
}

TRoruzuvev3::~TRoruzuvev3() = default;

std::unique_ptr<TThesaurusDialog> TRoruzuvev3::CreateDialog() {
    auto dialog = std::make_unique<TThesDialog>(DialogOwner.data());
    // The exact text the user chose is kept so that LookupWordText can return it in place of its
    // code-page form.
    dialog->OnReplaceText = [this](const QString& Text) { FReplaceText = Text; };
    dialog->SpellingSuggestions = SpellingSuggestions;
    FShownDialog = dialog.get();
    return dialog;
}

void TRoruzuvev3::ShowWaitCursor(bool On) {
    if (On)
        QApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    else
        QApplication::restoreOverrideCursor();
}

QString TRoruzuvev3::LookupWordText(const QString& Word) { return LookupWordText(Word, TParserRect{}); }

QString TRoruzuvev3::LookupWordText(const QString& Word, const TParserRect& WordScreenRect) {
    const CodePage cp = ThesaurusFile().TextCodePage();
    // Cleared so that text from an earlier run cannot be returned when this run replaces nothing.
    FReplaceText.clear();
    std::string replacement;
    // LookupWord without its forgetting of the word's place.
    WordRect = WordScreenRect;
    ShowThesaurus(fromUtf8(Word.toStdString(), cp), replacement);
    if (replacement.empty()) return {};
    // The text as the user chose it, unless a handler changed the choice.
    if (fromUtf8(FReplaceText.toStdString(), cp) == replacement) return FReplaceText;
    return QString::fromStdString(toUtf8(replacement, cp));
}

bool TRoruzuvev3::UseDefinitionsMorphology(const std::string& File) {
    // The same file is never reloaded, and a failed load is not retried; the answer reflects the
    // earlier outcome.
    if (File == FMorphologyFile) return Morpher() != nullptr;
    // The morpher is detached before the old database is released, because it points into that
    // database.
    SetMorpher(nullptr);
    FMorphology.reset();
    FMorphologyFile = File;
    try {
        auto db = std::make_unique<definitions::TSennicDatabase>(File);
        {
            definitions::TSennicDatabase::TOpenScope open(*db);
            db->LoadIndex();
        }
        // On failure db is destroyed here and the morpher stays unset.
        if (!db->IndexLoaded()) return false;
        FMorphology = std::move(db);
        SetMorpher(&FMorphology->Morpher());
        return true;
    } catch (const std::exception&) {
        return false;  // no database: look-ups as the thesaurus file has them
    }
}

TRoruzuvev3* ThesaurusComponentOf(TDataManagedThesaurus* module) {
    if (!module) return nullptr;
    // The component is found by name among direct children only, so it is reused across calls and
    // its language is set up once, at creation.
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
    component->UseDefinitionsMorphology(DefinitionsDatabaseFile());
    return component;
}

QString ThesaurusLookupWord(TDataManagedThesaurus* module, const QString& word) {
    TRoruzuvev3* component = ThesaurusComponentOf(module);
    // The fallback component lives on the stack, is used only when there is no module, and is
    // destroyed on return.
    TRoruzuvev3 own;
    if (!component) {
        own.SetFilename(FindAppDirFile(kThesaurusFile).value_or(AppDirFile(kThesaurusFile)));
        own.UseDefinitionsMorphology(DefinitionsDatabaseFile());
        component = &own;
    }
    // Another window may have taken the language binding since: apply the
    // stored language once more.
    if (TAppLanguage* language = AppLanguage()) {
        int code = language->StoredLanguageCode();
        // A stored code of -1 means none is stored; the user default is then used if that callback
        // is set. If no thesaurus language matches, UILanguage keeps its previous value.
        if (code == -1 && language->UserDefaultLanguage) code = language->UserDefaultLanguage();
        if (const auto lt = ThesaurusLanguageFromName(FindLanguageRow(code).UILanguage)) component->UILanguage = *lt;
    }
    return component->LookupWordText(word);
}

}  // namespace scrivona
