// Lexaro's settings: section "Options" of "Software\Morvane\Lexaro" (some
// value names padded with blanks to 30 characters, as stored), the recent
// files in "MRU Items" and the suite's quote characters. Every value is read
// with its default and written back at once when missing.
#pragma once

#include "wordproc/options/PaperSizes.h"

#include <QString>
#include <QStringList>

namespace scrivona {

class SettingsStore;

inline constexpr const char* kLexaroKey = "Software\\Morvane\\Lexaro";

struct TLexaroSettings {
    QString FindText;
    QString ReplaceFindText;
    QString OpenFilter;
    QString OpenInitialDir;
    QString SaveFilter;
    QString SaveInitialDir;
    bool StatusBarVisible = true;
    bool ViewHorizRuler = true;
    bool ViewVertRuler = true;
    bool MultilineTabs = true;
    long long FontColor = 0;
    long long HighlightColor = 65535;
    TPageSetup Page;
    int DefaultTabStop = 720;
    QString DefaultFontName = QStringLiteral("Arial");
    int DefaultFontSize = 10;
    bool MeasurementUnitsEnglish = true;
    int TabPosition = 0;
    int MaxMRUWidth = 200;
    int MRULimit = 9;
    bool MultipleInstance = false;
    int ZoomSetting = 100;
    int AutoZoom = 0;
    int LayoutMode = 0;
    bool DebugLoadingTime = false;
    // The window place; HasPlace false until one was stored.
    bool HasPlace = false;
    int Left = 0, Top = 0, Width = 710, Height = 588, State = 0;

    QStringList RecentFiles;
    QString QuoteCharacters = QStringLiteral(">");

    void Read(SettingsStore& store);
    // Writes everything (the recent files' section is erased and rewritten).
    void Write(SettingsStore& store) const;
};

// The values written at once when they change.
void WriteMultipleInstance(SettingsStore& store, bool value);
bool ReadMultipleInstance(SettingsStore& store);
void WriteZoom(SettingsStore& store, int zoom, int autoZoom);
void WriteLayoutMode(SettingsStore& store, int mode);

}  // namespace scrivona
