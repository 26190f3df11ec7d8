/*
 * Maps language ids among the settings store, a TLanguageDispatcher's bracketed name list, a
 * language combo box, the spelling and thesaurus components and Qt translators.
 * TAppLanguage::SetupLanguage must run first: it binds the dispatcher, combo and offset target,
 * then applies the stored id or one derived from the system locale. SetLanguage makes the
 * dispatcher's matching entry active, writes the row's string offset and UI language, stores the
 * id, installs translations for the active language and refills the combo. Choosing an item in the
 * bound combo calls SetLanguage with the item's id.
 */
#include "AppLanguage.h"

#include "platform/core/SettingsStore.h"
#include "shared/Suite.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QMetaProperty>

#include <algorithm>

namespace scrivona {

// Read only through FindLanguageRow; a row gives the string offset and the UILanguage name for its
// id.
const std::array<TLanguageRow, 11> kLanguageTable = {{
    {65535, 0, "ltEnglish"},  // placeholder row
    {1030, 1400, "ltDanish"},
    {1043, 800, "ltDutch"},
    {1033, 0, "ltEnglish"},
    {1036, 400, "ltFrench"},
    {1031, 200, "ltGerman"},
    {1040, 1000, "ltItalian"},
    {1046, 1200, "ltBrPortuguese"},
    {2070, 2000, "ltStdPortuguese"},
    {3082, 600, "ltSpanish"},
    {1053, 1800, "ltSwedish"},
}};

// Exact id first, then equal low ten bits, then the 1033 row. For example 0x0809 has no row but
// shares its low bits, 9, with 1033, and 0x0C shares 12 with 1036; 0 matches neither and falls to
// 1033.
const TLanguageRow& FindLanguageRow(int id) {
    for (const auto& row : kLanguageTable)
        if (row.Id == id) return row;
    for (const auto& row : kLanguageTable)
        if ((row.Id & 0x3FF) == (id & 0x3FF)) return row;
    for (const auto& row : kLanguageTable)
        if (row.Id == 1033) return row;
    return kLanguageTable[0];
}

int LanguageIdOfName(const QString& name) {
    const qsizetype open = name.indexOf(u'[');
    const qsizetype close = name.indexOf(u']');
    // Reads the first bracket pair, which must hold 1 to 5 characters: "[$0409]" is hexadecimal
    // 0x409 = 1033 and "[1033]" is decimal; no brackets, an empty pair or unparsable text give 0.
    if (open < 0 || close <= open + 1 || close - open - 1 > 5) return 0;
    const QString inner = name.mid(open + 1, close - open - 1);
    bool ok = false;
    const int id = inner.startsWith(u'$') ? inner.mid(1).toInt(&ok, 16) : inner.toInt(&ok, 10);
    return ok ? id : 0;
}

QString LanguageDisplayName(const QString& name) {
    const qsizetype cut = name.indexOf(QStringLiteral(" ["));
    // "Danish [$0406]" shows as "Danish".
    return cut < 0 ? name : name.left(cut);
}

int LanguageIdForLocale(const QLocale& locale) {
    struct Known {
        QLocale::Language language;
        int primary;
        QList<QPair<QLocale::Territory, int>> territories;
    };
    static const QList<Known> known = {
        {QLocale::English,
         0x09,
         {{QLocale::UnitedStates, 0x0409},
          {QLocale::UnitedKingdom, 0x0809},
          {QLocale::Australia, 0x0C09},
          {QLocale::Canada, 0x1009},
          {QLocale::NewZealand, 0x1409},
          {QLocale::Ireland, 0x1809}}},
        {QLocale::Danish, 0x06, {{QLocale::Denmark, 0x0406}}},
        {QLocale::Dutch, 0x13, {{QLocale::Netherlands, 0x0413}, {QLocale::Belgium, 0x0813}}},
        {QLocale::French,
         0x0C,
         {{QLocale::France, 0x040C},
          {QLocale::Belgium, 0x080C},
          {QLocale::Canada, 0x0C0C},
          {QLocale::Switzerland, 0x100C},
          {QLocale::Luxembourg, 0x140C}}},
        {QLocale::German,
         0x07,
         {{QLocale::Germany, 0x0407},
          {QLocale::Switzerland, 0x0807},
          {QLocale::Austria, 0x0C07},
          {QLocale::Luxembourg, 0x1007},
          {QLocale::Liechtenstein, 0x1407}}},
        {QLocale::Italian, 0x10, {{QLocale::Italy, 0x0410}, {QLocale::Switzerland, 0x0810}}},
        {QLocale::Portuguese, 0x16, {{QLocale::Brazil, 0x0416}, {QLocale::Portugal, 0x0816}}},
        {QLocale::Spanish, 0x0A, {{QLocale::Spain, 0x0C0A}, {QLocale::Mexico, 0x080A}}},
        {QLocale::Swedish, 0x1D, {{QLocale::Sweden, 0x041D}, {QLocale::Finland, 0x081D}}},
    };
    for (const auto& k : known) {
        // A listed country gives the full id, e.g. French in Canada gives 0x0C0C.
        if (k.language != locale.language()) continue;
        for (const auto& [territory, id] : k.territories)
            if (territory == locale.territory()) return id;
        return k.primary;  // the language in a country of its own: primary language only
    }
    // Unlisted languages give 0, which FindLanguageRow turns into the 1033 row.
    return 0;
}

QString TranslationLocaleOfId(int id) {
    switch (id) {
        case 1030: return QStringLiteral("da");
        case 1043: return QStringLiteral("nl");
        case 1036: return QStringLiteral("fr");
        case 1031: return QStringLiteral("de");
        case 1040: return QStringLiteral("it");
        case 1046: return QStringLiteral("pt_BR");
        case 2070: return QStringLiteral("pt_PT");
        case 3082: return QStringLiteral("es");
        case 1053: return QStringLiteral("sv");
        // 1033 and unknown ids give an empty locale, for which installTranslations installs
        // nothing.
        default: return QString();
    }
}

// ---------------------------------------------------------------------------

TLanguageDispatcher::TLanguageDispatcher(QObject* parent) : QObject(parent), names_(DefaultLangNames()) {}

const QStringList& TLanguageDispatcher::DefaultLangNames() {
    static const QStringList names = {
        QStringLiteral("English (United States) [$0409]"),
        QStringLiteral("Danish [$0406]"),
        QStringLiteral("Dutch (Netherlands) [$0413]"),
        QStringLiteral("French (France) [$040C]"),
        QStringLiteral("German (Germany) [$0407]"),
        QStringLiteral("Italian (Italy) [$0410]"),
        QStringLiteral("Portuguese (Brazil) [$0416]"),
        QStringLiteral("Portuguese (Portugal) [$0816]"),
        QStringLiteral("Spanish (International Sort) [$0C0A]"),
        QStringLiteral("Swedish [$041D]"),
    };
    return names;
}

void TLanguageDispatcher::SetActiveLanguage(int index) {
    // Positions are 1-based; 0, a position past the list or the current one change nothing and
    // emit no signal.
    if (index < 1 || index > names_.size() || index == active_) return;
    active_ = index;
    emit ChangeLanguage();
}

// ---------------------------------------------------------------------------

namespace {

constexpr const char* kLanguageSection = "Options";
constexpr const char* kLanguageValue = "Language Code";

// Sets an engine component's "UILanguage" property by enumerator name, when
// the component has that property.
void setUILanguage(QObject* component, const char* value) {
    if (!component) return;
    const QMetaObject* meta = component->metaObject();
    const int index = meta->indexOfProperty("UILanguage");
    if (index < 0) return;
    meta->property(index).write(component, QString::fromLatin1(value));
}

}  // namespace

TAppLanguage::TAppLanguage(SettingsStore& store, QObject* parent) : QObject(parent), store_(store) {
    // A replaceable callable; SetupLanguage calls it only when no code is stored.
    UserDefaultLanguage = [] { return LanguageIdForLocale(QLocale::system()); };
}

// An empty locale removes every installed translator from the application.
TAppLanguage::~TAppLanguage() { installTranslations(QString()); }

int TAppLanguage::StoredLanguageCode() const {
    return static_cast<int>(RegIniFile(store_, kLanguageKey).readInteger(kLanguageSection, kLanguageValue, -1));
}

void TAppLanguage::SetupLanguage(TLanguageDispatcher* dispatcher, QComboBox* combo, int* offset, QObject* thesaurus,
                                 QObject* spelling) {
    if (!dispatcher) return;
    dispatcher_ = dispatcher;
    if (combo) bindCombo(combo);
    // A null offset sends the string offset to privateOffset_, so SetLanguage always has somewhere
    // to write.
    offset_ = offset ? offset : &privateOffset_;
    thesaurus_ = thesaurus;
    spelling_ = spelling;
    int code = StoredLanguageCode();
    if (code == -1) code = UserDefaultLanguage ? UserDefaultLanguage() : 0;
    // Normalised through FindLanguageRow: a UK English system locale, 0x0809, is applied as 1033.
    SetLanguage(FindLanguageRow(code).Id, combo);
}

void TAppLanguage::SetLanguage(int id, QComboBox* combo) {
    if (dispatcher_ && id != 0) {
        int found = 0;
        const QStringList& names = dispatcher_->LangNames();
        for (int i = 0; i < names.size(); ++i)
            if (LanguageIdOfName(names[i]) == id) found = i + 1;  // the last one wins
        if (found) dispatcher_->SetActiveLanguage(found);
    }
    const TLanguageRow& row = FindLanguageRow(id);
    *offset_ = row.StringOffset;
    setUILanguage(spelling_, row.UILanguage);
    setUILanguage(thesaurus_, row.UILanguage);
    // Stores the id as given, not the row's id.
    RegIniFile(store_, kLanguageKey).writeInteger(kLanguageSection, kLanguageValue, id);

    // The translations follow the dispatcher's active language.
    int shown = id;
    // A position outside the list yields an empty name, id 0 and so no translations.
    if (dispatcher_) shown = LanguageIdOfName(dispatcher_->LangNames().value(dispatcher_->ActiveLanguage() - 1));
    installTranslations(TranslationLocaleOfId(shown));

    if (combo) {
        // Makes the combo handler ignore activations while the list is rebuilt.
        suppressComboEvents_ = true;
        fillList(combo);
        combo->setCurrentIndex(dispatcher_ ? dispatcher_->ActiveLanguage() - 1 : -1);
        suppressComboEvents_ = false;
    }
}

void TAppLanguage::FillLanguageList(QComboBox* combo) {
    if (!combo) return;
    const QString text = combo->currentText();
    const bool suppressed = suppressComboEvents_;
    suppressComboEvents_ = true;
    fillList(combo);
    // Reselects the entry with the old text, or none when it is gone; the flag is restored, not
    // cleared, so a caller that had set it keeps it set.
    combo->setCurrentIndex(combo->findText(text));
    suppressComboEvents_ = suppressed;
}

void TAppLanguage::fillList(QComboBox* combo) {
    combo->clear();
    const QStringList& names = dispatcher_ ? dispatcher_->LangNames() : TLanguageDispatcher::DefaultLangNames();
    // Each item carries its bracket id as data, which the combo handler passes to SetLanguage.
    for (const QString& name : names) combo->addItem(LanguageDisplayName(name), LanguageIdOfName(name));
}

void TAppLanguage::bindCombo(QComboBox* combo) {
    // Rebinding the same combo keeps its one connection; a new combo drops the old one first.
    if (combo_ != combo) {
        disconnect(comboConnection_);
        combo_ = combo;
        comboConnection_ = connect(combo, &QComboBox::activated, this, [this, combo](int index) {
            if (suppressComboEvents_ || index < 0) return;
            SetLanguage(combo->itemData(index).toInt(), combo);
        });
    }
    combo->setEditable(false);
    const int count = dispatcher_ ? static_cast<int>(dispatcher_->LangNames().size()) : 10;
    combo->setMaxVisibleItems(std::min(12, count));
}

void TAppLanguage::installTranslations(const QString& locale) {
    if (locale == locale_) return;
    for (auto& t : translators_) QCoreApplication::removeTranslator(t.get());
    translators_.clear();
    locale_ = locale;
    // The locale is recorded even when nothing gets installed.
    if (locale.isEmpty() || !QCoreApplication::instance()) return;

    // Every library and program of the suite embeds its translations as
    // ":/i18n/<name>_<locale>.qm".
    const QString suffix = QLatin1Char('_') + locale + QStringLiteral(".qm");
    const QDir i18n(QStringLiteral(":/i18n"));
    for (const QString& file : i18n.entryList(QDir::Files, QDir::Name)) {
        if (!file.endsWith(suffix)) continue;
        auto t = std::make_unique<QTranslator>();
        if (t->load(i18n.filePath(file)) && QCoreApplication::installTranslator(t.get()))
            translators_.push_back(std::move(t));
    }
    // Qt's own texts (standard buttons, dialogs), where the system has them.
    auto qt = std::make_unique<QTranslator>();
    // Qt's own qtbase translation for the locale, from Qt's translations folder; when it is
    // missing, only the suite's translations apply.
    if (qt->load(QLocale(locale), QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(qt.get()))
        translators_.push_back(std::move(qt));
}

}  // namespace scrivona
