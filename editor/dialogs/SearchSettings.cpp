/*
 * Reads and writes the shared search settings and the history lists of the dialogs in a settings
 * store. Load turns any stored integer other than 1 into the first value of its enum, so unknown
 * values fall back to Forward, Global and FromCursor, while Save writes the enum values as
 * integers. History lists are values numbered from 1, kept newest first by PushHistory and cut to
 * kHistoryLength when written.
 */
#include "editor/dialogs/SearchSettings.h"

#include <string>

namespace scrivona {

void TEditSearchSettings::Load(const RegIniFile& ini) {
    TextToFind = QString::fromStdString(ini.readString(kSection, "Text To Find", ""));
    ReplaceWith = QString::fromStdString(ini.readString(kSection, "Replace With", ""));
    CaseSensitive = ini.readBool(kSection, "Case Sensitive", false);
    WholeWords = ini.readBool(kSection, "Whole Words Only", false);
    RegularExpressions = ini.readBool(kSection, "Regular Expressions", false);
    Direction = ini.readInteger(kSection, "Direction", 0) == 1 ? Backward : Forward;
    Scope = ini.readInteger(kSection, "Scope", 0) == 1 ? Selected : Global;
    Origin = ini.readInteger(kSection, "Origin", 0) == 1 ? EntireText : FromCursor;
    PromptOnReplace = ini.readBool(kSection, "Prompt On Replace", true);
}

void TEditSearchSettings::Save(RegIniFile& ini) const {
    ini.writeString(kSection, "Text To Find", TextToFind.toStdString());
    ini.writeString(kSection, "Replace With", ReplaceWith.toStdString());
    ini.writeBool(kSection, "Case Sensitive", CaseSensitive);
    ini.writeBool(kSection, "Whole Words Only", WholeWords);
    ini.writeBool(kSection, "Regular Expressions", RegularExpressions);
    ini.writeInteger(kSection, "Direction", Direction);
    ini.writeInteger(kSection, "Scope", Scope);
    ini.writeInteger(kSection, "Origin", Origin);
    ini.writeBool(kSection, "Prompt On Replace", PromptOnReplace);
}

TEditSearchSettings& SharedSearchSettings() {
    static TEditSearchSettings settings;
    return settings;
}

QStringList ReadHistory(const RegIniFile& ini, const char* section) {
    QStringList list;
    // Reading stops at the first missing number, so stored entries 1, 2 and 4 give a list of two.
    for (int i = 1; ini.valueExists(section, std::to_string(i)); ++i)
        list << QString::fromStdString(ini.readString(section, std::to_string(i), ""));
    return list;
}

void WriteHistory(RegIniFile& ini, const char* section, const QStringList& list) {
    // Erasing first removes entries beyond the new list's end that a longer earlier list left
    // behind.
    ini.eraseSection(section);
    for (int i = 0; i < list.size() && i < kHistoryLength; ++i)
        ini.writeString(section, std::to_string(i + 1), list[i].toStdString());
}

void PushHistory(QStringList& list, const QString& text) {
    const qsizetype at = list.indexOf(text);
    // Already first: nothing changes.
    if (at == 0) return;
    // A copy further down is removed before prepending, so the text moves up instead of appearing
    // twice.
    if (at > 0) list.removeAt(at);
    list.prepend(text);
}

}  // namespace scrivona
