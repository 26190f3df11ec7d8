/*
 * Finds or creates the data module's definitions component and runs its window for one word, then
 * writes the window's place back into the module. SennicOf reuses a direct child named Sennic1, or
 * makes one parented to the module and set up from the module's caption, database file and place.
 * SennicDefinitionsExecute uses a component owned for the call when there is no module, and turns
 * Execute's answer into the picked word or nothing.
 */
#include "definitions/ui/HubDefinitions.h"

#include "definitions/ui/DefinitionsWindow.h"
#include "definitions/ui/SennicComponent.h"
#include "shared/DataManagedDefinitions.h"

#include <memory>

namespace scrivona {

TSennic* SennicOf(TDataManagedDefinitions* module) {
    if (!module) return nullptr;
    // Only a direct child counts, so a second call returns the same component and it stays
    // configured as the first call left it.
    if (auto* existing = module->findChild<TSennic*>(QStringLiteral("Sennic1"), Qt::FindDirectChildrenOnly))
        return existing;
    auto* sennic = new TSennic(module);
    sennic->setObjectName(QStringLiteral("Sennic1"));
    sennic->SetCaption(module->Caption);
    sennic->SetDatabaseFile(module->DatabaseFile);
    sennic->SetWinLeft(module->WinLeft);
    sennic->SetWinTop(module->WinTop);
    sennic->SetWinWidth(module->WinWidth);
    sennic->SetWinHeight(module->WinHeight);
    // Set after SetWinLeft and SetWinTop, which turn centring off; in the other order the module's
    // ScreenCentered would always be lost.
    sennic->ScreenCentered = module->ScreenCentered;
    return sennic;
}

std::optional<QString> SennicDefinitionsExecute(TDataManagedDefinitions* module, const QString& lookupWord,
                                                const QString& databaseFile) {
    // Frees the temporary component when this call returns; a module's component stays with its
    // parent.
    std::unique_ptr<TSennic> own;
    TSennic* sennic = SennicOf(module);
    if (!sennic) {
        own = std::make_unique<TSennic>();
        sennic = own.get();
    }
    // A word copied with the blank or line end around it is the word.
    sennic->SetLookupWord(lookupWord.trimmed());
    sennic->SetDatabaseFile(databaseFile);
    const bool chosen = sennic->Execute();
    // The place goes back even when the window was cancelled.
    if (module) {
        module->WinLeft = sennic->WinLeft();
        module->WinTop = sennic->WinTop();
        module->WinWidth = sennic->WinWidth();
        module->WinHeight = sennic->WinHeight();
    }
    if (!chosen) return std::nullopt;
    // With the component's default FreeOnClose the window is gone by now, so this answers the word
    // stored when it closed.
    return sennic->GetSelectedWord();
}

}  // namespace scrivona
