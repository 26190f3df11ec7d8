// The three data modules of the managed services.
#include "platform/core/SettingsStore.h"
#include "shared/AppFiles.h"
#include "shared/DataManagedDefinitions.h"
#include "shared/DataManagedSpelling.h"
#include "shared/DataManagedThesaurus.h"
#include "shared/Suite.h"

namespace scrivona {

namespace {
// The section, under kDialogsKey, that holds the definitions window's place: the constructor reads
// it and the destructor writes it.
constexpr const char* kDefinitionsSection = "Definitions Dictionary";
}

TDataManagedSpelling::TDataManagedSpelling(QObject* parent)
    : QObject(parent), siLangDispatcher1(new TLanguageDispatcher(this)) {
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));
}

TDataManagedThesaurus::TDataManagedThesaurus(TAppLanguage* language, QObject* parent)
    : QObject(parent), siLangDispatcher1(new TLanguageDispatcher(this)) {
    siLangDispatcher1->setObjectName(QStringLiteral("siLangDispatcher1"));
    // Only the dispatcher is bound, with no combo box, offset or engine, and SetupLanguage applies
    // the stored language at once.
    if (language) language->SetupLanguage(siLangDispatcher1);
}

TDataManagedDefinitions::TDataManagedDefinitions(SettingsStore& store, QObject* parent)
    : QObject(parent), store_(store) {
    std::string folder = AppDir();
    folder.pop_back();  // without its trailing "/"
    DatabaseFile = QString::fromStdString(folder) + QStringLiteral("/definitions.ydd");

    // Each read falls back to the member's initial value, so with no stored keys the window opens
    // 500 × 340 at 40, 40.
    const RegIniFile ini(store_, kDialogsKey);
    WinHeight = static_cast<int>(ini.readInteger(kDefinitionsSection, "Height", WinHeight));
    WinWidth = static_cast<int>(ini.readInteger(kDefinitionsSection, "Width", WinWidth));
    WinLeft = static_cast<int>(ini.readInteger(kDefinitionsSection, "Left", WinLeft));
    WinTop = static_cast<int>(ini.readInteger(kDefinitionsSection, "Top", WinTop));
}

TDataManagedDefinitions::~TDataManagedDefinitions() {
    // The destructor writes back the values the window last set, and the next module created reads
    // them.
    RegIniFile ini(store_, kDialogsKey);
    ini.writeInteger(kDefinitionsSection, "Height", WinHeight);
    ini.writeInteger(kDefinitionsSection, "Width", WinWidth);
    ini.writeInteger(kDefinitionsSection, "Left", WinLeft);
    ini.writeInteger(kDefinitionsSection, "Top", WinTop);
}

}  // namespace scrivona
