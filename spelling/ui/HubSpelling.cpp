/*
 * Finds or creates the spelling component kept as a named direct child of a managed spelling
 * module, and opens its options or dictionaries dialog. withComponent supplies the module's
 * component, or a temporary one set up with the suite settings when there is no module. It then
 * reapplies the suite's user-interface language, and only after that runs the dialog.
 */
#include "spelling/ui/HubSpelling.h"

#include "shared/AppLanguage.h"
#include "shared/DataManagedSpelling.h"
#include "shared/ManagedServices.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/OrthexSpell3.h"

namespace scrivona {

namespace {

constexpr const char* kComponentName = "OrthexSpell";

// Another window may have taken the language object's binding since the
// component was made: the stored language is applied once more.
void applySuiteLanguage(TOrthexSpell3& component) {
    TAppLanguage* language = AppLanguage();
    if (!language) return;
    int code = language->StoredLanguageCode();
    // When no language is stored (-1), the user's default is asked for, but only if that callback
    // is set; the resulting code picks the language row.
    if (code == -1 && language->UserDefaultLanguage) code = language->UserDefaultLanguage();
    component.setProperty("UILanguage", QString::fromLatin1(FindLanguageRow(code).UILanguage));
}

template <typename Open>
void withComponent(TDataManagedSpelling* module, Open open) {
    TOrthexSpell3* component = SpellingComponentOf(module);
    // The fallback component lives on the stack only while open runs; nothing of it survives the
    // call.
    TOrthexSpell3 own;
    if (!component) {
        ConfigureSuiteSpelling(own);
        component = &own;
    }
    applySuiteLanguage(*component);
    open(*component);
}

}  // namespace

TOrthexSpell3* SpellingComponentOf(TDataManagedSpelling* module) {
    if (!module) return nullptr;
    auto* component =
        module->findChild<TOrthexSpell3*>(QString::fromLatin1(kComponentName), Qt::FindDirectChildrenOnly);
    if (!component) {
        component = new TOrthexSpell3(module);
        component->setObjectName(QString::fromLatin1(kComponentName));
        ConfigureSuiteSpelling(*component);
        // Language setup runs only when the component is created; later calls rely on
        // applySuiteLanguage in withComponent.
        if (TAppLanguage* language = AppLanguage())
            language->SetupLanguage(module->siLangDispatcher1, nullptr, nullptr, nullptr, component);
    }
    return component;
}

void OpenSpellingOptions(TDataManagedSpelling* module, QWidget* owner) {
    withComponent(module, [owner](TOrthexSpell3& component) { OpenSpellingOptions(component, owner); });
}

void OpenEditCustomDictionary(TDataManagedSpelling* module, QWidget* owner) {
    withComponent(module, [owner](TOrthexSpell3& component) { OpenEditCustomDictionary(component, owner); });
}

}  // namespace scrivona
