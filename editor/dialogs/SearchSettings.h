// The search settings every Penwick document shares (the Find and Replace
// dialogs, Find Next and the command line's jump), their place in the
// settings store, and the history lists of the dialogs.
#pragma once

#include <QString>
#include <QStringList>

#include "platform/core/SettingsStore.h"

namespace scrivona {

struct TEditSearchSettings {
    enum TDirection { Forward = 0, Backward = 1 };
    enum TScope { Global = 0, Selected = 1 };
    enum TOrigin { FromCursor = 0, EntireText = 1 };

    QString TextToFind;
    QString ReplaceWith;
    bool CaseSensitive = false;
    bool WholeWords = false;
    bool RegularExpressions = false;
    int Direction = Forward;
    int Scope = Global;
    int Origin = FromCursor;
    bool PromptOnReplace = true;
    int GotoLine = 1;           // counted from 1; not stored
    bool ReplaceAll = false;    // not stored
    bool ShowNotFound = false;  // not stored

    static constexpr const char* kSection = "Search Options";
    // Reads the nine stored values (defaults: empty texts, false, 0, prompt on).
    void Load(const RegIniFile& ini);
    void Save(RegIniFile& ini) const;
};

// The one object all documents share.
TEditSearchSettings& SharedSearchSettings();

// History lists: numbered values "1", "2", ... of a section.
constexpr int kHistoryLength = 10;
QStringList ReadHistory(const RegIniFile& ini, const char* section);
// Writes the first kHistoryLength entries (the section is replaced).
void WriteHistory(RegIniFile& ini, const char* section, const QStringList& list);
// Puts `text` first: inserted when new, moved up when already present.
void PushHistory(QStringList& list, const QString& text);

}  // namespace scrivona
