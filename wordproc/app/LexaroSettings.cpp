/*
 * Loads and saves the word processor's settings through a RegIniFile opened on kLexaroKey over a
 * SettingsStore. Read fills TLexaroSettings from the kOptions section, repairs values that are out
 * of range, restores the window place only when all four bounds are stored, and collects the
 * recent files from numbered entries. Write puts every field back under the same names, so the two
 * methods must keep identical value names. The quote characters sit apart, under the suite options
 * key of the current user. The free functions at the end write or read single values at once,
 * without a whole TLexaroSettings.
 */
#include "wordproc/app/LexaroSettings.h"

#include "platform/core/SettingsStore.h"
#include "shared/Suite.h"
#include "wordproc/app/FormatRules.h"
#include "wordproc/options/PaperSizes.h"

#include <string>

namespace scrivona {

namespace {

// Section names shared by Read, Write and the single-value functions; a change here must be made
// for all of them.
constexpr const char* kOptions = "Options";
constexpr const char* kMRU = "MRU Items";

// Reads with a default, writing the default back when the value is missing.
class TDefaultingReader {
public:
    // Keeps a reference only, so the RegIniFile must outlive the reader; in Read the ini is a
    // local declared before it.
    explicit TDefaultingReader(RegIniFile& ini) : ini_(ini) {}
    // A missing value is written first and then read back, so the caller gets def and the store
    // holds it from then on; a present value comes back as stored.
    QString String(const char* name, const QString& def) {
        if (!ini_.valueExists(kOptions, name)) ini_.writeString(kOptions, name, def.toStdString());
        return QString::fromStdString(ini_.readString(kOptions, name, def.toStdString()));
    }
    long long Integer(const char* name, long long def) {
        if (!ini_.valueExists(kOptions, name)) ini_.writeInteger(kOptions, name, def);
        return ini_.readInteger(kOptions, name, def);
    }
    bool Bool(const char* name, bool def) {
        if (!ini_.valueExists(kOptions, name)) ini_.writeBool(kOptions, name, def);
        return ini_.readBool(kOptions, name, def);
    }

private:
    RegIniFile& ini_;
};

}  // namespace

void TLexaroSettings::Read(SettingsStore& store) {
    RegIniFile ini(store, kLexaroKey);
    TDefaultingReader r(ini);
    // SaveFilter takes OpenFilter as its default, so it must be read after it: with neither
    // stored, both end up as the default filter, and a stored open filter carries over to a
    // missing save filter.
    const QString defaultFilter = QString::fromLatin1(kDefaultFileFilter);
    FindText = r.String("FindDialog1_FindText", {});
    ReplaceFindText = r.String("ReplaceDialog1_FindText", {});
    OpenFilter = r.String("OpenDialog1_Filter", defaultFilter);
    OpenInitialDir = r.String("OpenDialog1_InitialDir", {});
    SaveFilter = r.String("SaveDialog1_Filter", OpenFilter);
    SaveInitialDir = r.String("SaveDialog1_InitialDir", {});
    StatusBarVisible = r.Bool("StatusBar_Visible", true);
    ViewHorizRuler = r.Bool("ViewHorizRuler", true);
    ViewVertRuler = r.Bool("ViewVertRuler", true);
    MultilineTabs = r.Bool("Multiline Tabs", true);
    FontColor = r.Integer("FontColor", 0);
    HighlightColor = r.Integer("HighlightColor", 65535);
    // Without a stored page, new documents take the locale's paper.
    const TPaperSize paper = LocaleDefaultPaper();
    // The trailing blanks are part of the stored names and Write uses the same padded strings;
    // trimming them would read new, empty names and drop the values already stored.
    Page.PageWidth = int(r.Integer("NewDocumentDefaultPageWidth   ", paper.Width));
    Page.PageHeight = int(r.Integer("NewDocumentDefaultPageHeight  ", paper.Height));
    Page.TopMargin = int(r.Integer("NewDocumentDefaultTopMargin   ", 720));
    Page.BottomMargin = int(r.Integer("NewDocumentDefaultBottomMargin", 720));
    Page.LeftMargin = int(r.Integer("NewDocumentDefaultLeftMargin  ", 720));
    Page.RightMargin = int(r.Integer("NewDocumentDefaultRightMargin ", 720));
    Page.Landscape = r.Bool("NewDocumentDefaultLandscape   ", false);
    DefaultTabStop = int(r.Integer("NewDocumentDefaultTabStop     ", 720));
    DefaultFontName = r.String("NewDocumentDefaultFontName    ", QStringLiteral("Arial"));
    DefaultFontSize = int(r.Integer("NewDocumentDefaultFontSize    ", 10));
    MeasurementUnitsEnglish = r.Bool("MeasurementUnitsEnglish       ", true);
    TabPosition = int(r.Integer("Tab Position", 0));
    MaxMRUWidth = int(r.Integer("Max MRU Width", 200));
    MRULimit = int(r.Integer("MRU Limit", 9));
    MultipleInstance = r.Bool("MultipleInstance", false);
    ZoomSetting = int(r.Integer("ZoomSetting", 100));
    AutoZoom = int(r.Integer("AutoZoom", 0));
    LayoutMode = int(r.Integer("LayoutMode", 0));
    DebugLoadingTime = r.Bool("DEBUG_LoadingTime", false);

    // Out-of-range values from elsewhere must not break the window.
    if (TabPosition < 0 || TabPosition > 3) TabPosition = 0;
    if (LayoutMode < 0 || LayoutMode > 2) LayoutMode = 0;
    if (AutoZoom < 0 || AutoZoom > 2) AutoZoom = 0;
    if (ZoomSetting < kMinZoom || ZoomSetting > kMaxZoom) ZoomSetting = 100;
    // Only negative limits are repaired; there is no upper bound.
    if (MRULimit < 0) MRULimit = 0;
    if (DefaultFontSize < kMinFontSize || DefaultFontSize > kMaxFontSize) DefaultFontSize = 10;
    // If the margins leave no positive width or height, the whole setup is replaced: the locale
    // paper's size, with the other members as TPageSetup initialises them. For example, a width of
    // 1000 with left and right margins of 720 each (1440 together) is replaced.
    if (Page.PageWidth <= Page.LeftMargin + Page.RightMargin || Page.PageHeight <= Page.TopMargin + Page.BottomMargin)
        Page = TPageSetup{paper.Width, paper.Height};

    // The bounds are read directly, not through the defaulting reader, so absent bounds are not
    // written back and HasPlace stays false on the next start too.
    HasPlace = ini.valueExists(kOptions, "Width") && ini.valueExists(kOptions, "Height") &&
               ini.valueExists(kOptions, "Top") && ini.valueExists(kOptions, "Left");
    if (HasPlace) {
        Left = int(ini.readInteger(kOptions, "Left", 0));
        Top = int(ini.readInteger(kOptions, "Top", 0));
        Width = int(ini.readInteger(kOptions, "Width", 710));
        Height = int(ini.readInteger(kOptions, "Height", 588));
    }
    // State is read even without a place, but Write stores it only when HasPlace is set.
    State = int(ini.readInteger(kOptions, "State", 0));

    // Entries F0, F1, … are read until the first missing number; with F0, F1 and F3 stored, only
    // two files load.
    RecentFiles.clear();
    for (int i = 0;; ++i) {
        const std::string name = "F" + std::to_string(i);
        if (!ini.valueExists(kMRU, name)) break;
        RecentFiles.append(QString::fromStdString(ini.readString(kMRU, name, "")));
    }

    // The quote characters get the same write-back-when-missing treatment as the Options values,
    // and value_or covers a read that returns no value.
    constexpr auto cu = RegRoot::CurrentUser;
    if (!store.valueExists(cu, kSuiteOptionsKey, "QuoteCharacters"))
        store.writeString(cu, kSuiteOptionsKey, "QuoteCharacters", ">");
    QuoteCharacters = QString::fromStdString(store.readString(cu, kSuiteOptionsKey, "QuoteCharacters").value_or(">"));
}

// Writes every field unconditionally, including values that Read had repaired, so the repaired
// values replace the bad ones in the store.
void TLexaroSettings::Write(SettingsStore& store) const {
    RegIniFile ini(store, kLexaroKey);
    auto s = [&](const char* name, const QString& value) { ini.writeString(kOptions, name, value.toStdString()); };
    auto i = [&](const char* name, long long value) { ini.writeInteger(kOptions, name, value); };
    auto b = [&](const char* name, bool value) { ini.writeBool(kOptions, name, value); };
    s("FindDialog1_FindText", FindText);
    s("ReplaceDialog1_FindText", ReplaceFindText);
    s("OpenDialog1_Filter", OpenFilter);
    s("OpenDialog1_InitialDir", OpenInitialDir);
    s("SaveDialog1_Filter", SaveFilter);
    s("SaveDialog1_InitialDir", SaveInitialDir);
    b("StatusBar_Visible", StatusBarVisible);
    b("ViewHorizRuler", ViewHorizRuler);
    b("ViewVertRuler", ViewVertRuler);
    b("Multiline Tabs", MultilineTabs);
    i("FontColor", FontColor);
    i("HighlightColor", HighlightColor);
    i("NewDocumentDefaultPageWidth   ", Page.PageWidth);
    i("NewDocumentDefaultPageHeight  ", Page.PageHeight);
    i("NewDocumentDefaultTopMargin   ", Page.TopMargin);
    i("NewDocumentDefaultBottomMargin", Page.BottomMargin);
    i("NewDocumentDefaultLeftMargin  ", Page.LeftMargin);
    i("NewDocumentDefaultRightMargin ", Page.RightMargin);
    b("NewDocumentDefaultLandscape   ", Page.Landscape);
    i("NewDocumentDefaultTabStop     ", DefaultTabStop);
    s("NewDocumentDefaultFontName    ", DefaultFontName);
    i("NewDocumentDefaultFontSize    ", DefaultFontSize);
    b("MeasurementUnitsEnglish       ", MeasurementUnitsEnglish);
    i("Tab Position", TabPosition);
    i("Max MRU Width", MaxMRUWidth);
    i("MRU Limit", MRULimit);
    b("MultipleInstance", MultipleInstance);
    i("ZoomSetting", ZoomSetting);
    i("AutoZoom", AutoZoom);
    i("LayoutMode", LayoutMode);
    b("DEBUG_LoadingTime", DebugLoadingTime);
    // When HasPlace is false, neither the bounds nor State are written.
    if (HasPlace) {
        // A maximised window keeps the bounds it will return to.
        if (State != 2) {
            i("Left", Left);
            i("Top", Top);
            i("Width", Width);
            i("Height", Height);
        }
        i("State", State);
    }
    // Erasing first keeps the entries contiguous from F0: a shorter list leaves no stale
    // higher-numbered entry for Read to pick up.
    ini.eraseSection(kMRU);
    for (int k = 0; k < RecentFiles.size(); ++k)
        ini.writeString(kMRU, "F" + std::to_string(k), RecentFiles[k].toStdString());

    store.writeString(RegRoot::CurrentUser, kSuiteOptionsKey, "QuoteCharacters", QuoteCharacters.toStdString());
}

// Uses the same value name as Read and Write, so a later full Write stores whatever the
// TLexaroSettings holds by then.
void WriteMultipleInstance(SettingsStore& store, bool value) {
    RegIniFile(store, kLexaroKey).writeBool(kOptions, "MultipleInstance", value);
}

// Unlike Read, a missing value is not written back; false is just returned.
bool ReadMultipleInstance(SettingsStore& store) {
    return RegIniFile(store, kLexaroKey).readBool(kOptions, "MultipleInstance", false);
}

// Neither value is range-checked here; Read repairs them on the next load.
void WriteZoom(SettingsStore& store, int zoom, int autoZoom) {
    RegIniFile ini(store, kLexaroKey);
    ini.writeInteger(kOptions, "ZoomSetting", zoom);
    ini.writeInteger(kOptions, "AutoZoom", autoZoom);
}

void WriteLayoutMode(SettingsStore& store, int mode) {
    RegIniFile(store, kLexaroKey).writeInteger(kOptions, "LayoutMode", mode);
}

}  // namespace scrivona
