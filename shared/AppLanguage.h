// The suite's user-interface language. One setting ("Language Code" of
// "Software\Morvane\Language", section "Options") chooses among ten languages
// for every program; each window and data module has a language dispatcher
// with the list of languages, and the language object applies the choice:
// it installs the Qt translations of the language (so every widget gets a
// LanguageChange event and retranslates), sets the engines' own dialog
// language through their "UILanguage" property, and stores the choice.
#pragma once

#include <QComboBox>
#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTranslator>

#include <array>
#include <functional>
#include <memory>
#include <vector>

namespace scrivona {

class SettingsStore;

// A row of the language table: a Windows language identifier, the offset of
// the language's strings in translated resource tables, and the enumerator
// name of the engines' dialog language.
struct TLanguageRow {
    int Id;
    int StringOffset;
    const char* UILanguage;
};
extern const std::array<TLanguageRow, 11> kLanguageTable;

// The row for `id`: the first with exactly that identifier, else the first
// whose primary language (the low ten bits) matches, else English (United States).
const TLanguageRow& FindLanguageRow(int id);

// The identifier in a language name: the text between its first "[" and its
// first "]", one to five characters, "$" meaning hexadecimal; otherwise 0.
int LanguageIdOfName(const QString& name);
// The name without its identifier: the text before " [".
QString LanguageDisplayName(const QString& name);
// The Windows language identifier of a locale (0x0409 for en_US, 0x0816 for
// pt_PT, ...); a language the table does not know gives 0.
int LanguageIdForLocale(const QLocale& locale);
// The locale name of the translations for a language identifier of the ten
// ("de", "pt_BR", ...); empty for English, which needs none.
QString TranslationLocaleOfId(int id);

// The ten languages a window or data module can show, and its active one.
class TLanguageDispatcher : public QObject {
    Q_OBJECT
public:
    explicit TLanguageDispatcher(QObject* parent = nullptr);

    static const QStringList& DefaultLangNames();
    const QStringList& LangNames() const { return names_; }
    // Counted from 1, as the list's first language is 1.
    int ActiveLanguage() const { return active_; }
    void SetActiveLanguage(int index);

signals:
    void ChangeLanguage();

private:
    QStringList names_;
    int active_ = 1;
};

class TAppLanguage : public QObject {
    Q_OBJECT
public:
    explicit TAppLanguage(SettingsStore& store, QObject* parent = nullptr);
    ~TAppLanguage() override;

    // Binds a window's or data module's dispatcher (nothing happens without
    // one), its language combo box, the integer that receives the string
    // offset, and the engine components whose "UILanguage" follows the
    // language (each may be null; a null one replaces the one bound before),
    // then reads the stored language and applies it.
    void SetupLanguage(TLanguageDispatcher* dispatcher, QComboBox* combo = nullptr, int* offset = nullptr,
                       QObject* thesaurus = nullptr, QObject* spelling = nullptr);
    // Applies a language identifier and stores it.
    void SetLanguage(int id, QComboBox* combo = nullptr);
    // Fills `combo` with the languages' display names (the identifier as each
    // item's data), keeping the item that was selected.
    void FillLanguageList(QComboBox* combo);

    // The stored "Language Code", or -1 when none has been chosen yet.
    int StoredLanguageCode() const;

    // The user's default language identifier, used while no language has been
    // chosen: that of the system locale unless replaced.
    std::function<int()> UserDefaultLanguage;

    // The locale whose translations are installed ("" for English).
    const QString& TranslationLocale() const { return locale_; }
    TLanguageDispatcher* Dispatcher() const { return dispatcher_; }

private:
    void bindCombo(QComboBox* combo);
    void fillList(QComboBox* combo);
    void installTranslations(const QString& locale);

    SettingsStore& store_;
    QPointer<TLanguageDispatcher> dispatcher_;
    QPointer<QComboBox> combo_;
    QMetaObject::Connection comboConnection_;
    QPointer<QObject> thesaurus_;
    QPointer<QObject> spelling_;
    int privateOffset_ = 0;
    int* offset_ = &privateOffset_;
    bool suppressComboEvents_ = false;
    QString locale_;
    std::vector<std::unique_ptr<QTranslator>> translators_;
};

}  // namespace scrivona
