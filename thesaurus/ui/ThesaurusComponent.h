// The thesaurus component of the Qt programs: the engine's component with
// the standard dialog (TThesDialog), the busy cursor, and its dialog
// language as a Qt property, so that the suite's language object sets it.
// Also the hub's thesaurus look-up, which keeps one component in the
// managed thesaurus service's data module.
#pragma once

#include "thesaurus/Roruzuvev3.h"
#include "thesaurus/ui/ThesDialog.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

namespace scrivona {

class TDataManagedThesaurus;

class TRoruzuvev3 : public QObject, public TRoruzuvev3Base {
    Q_OBJECT
public:
    // The dialog languages, named as the language object names them.
    enum TUILanguage {
        ltRussian,
        ltEnglish,
        ltGerman,
        ltDanish,
        ltDutch,
        ltFrench,
        ltItalian,
        ltBrPortuguese,
        ltStdPortuguese,
        ltSpanish,
        ltSwedish,
        ltAfrikaans,
        ltCzech,
        ltPolish,
        ltNorwegianBok,
    };
    Q_ENUM(TUILanguage)
    Q_PROPERTY(TUILanguage UILanguage READ uiLanguage WRITE setUILanguage)

    explicit TRoruzuvev3(QObject* parent = nullptr);
    ~TRoruzuvev3() override;

    TUILanguage uiLanguage() const { return static_cast<TUILanguage>(UILanguage); }
    void setUILanguage(TUILanguage Language) { UILanguage = static_cast<TThesaurusLanguageType>(Language); }

    // The window the dialog is centred on when there is no word to keep
    // clear of (and that owns it); none centres it on the screen.
    QPointer<QWidget> DialogOwner;

    // LookupWord on text: the word is converted to the thesaurus's code page
    // and the choice back from it. A replacement the user typed is answered
    // exactly as typed, also where the code page cannot hold it. Empty when
    // nothing was chosen.
    QString LookupWordText(const QString& Word);

    // The dialog while one is shown.
    TThesDialog* ShownDialog() const { return FShownDialog; }

protected:
    std::unique_ptr<TThesaurusDialog> CreateDialog() override;
    void ShowWaitCursor(bool On) override;

private:
    QPointer<TThesDialog> FShownDialog;
    QString FReplaceText;  // as the user chose it in the last dialog
};

// The thesaurus component kept in `module` (created there on first use,
// reading "Thesaurus.qxt" of the program folder and following the suite's
// user-interface language).
TRoruzuvev3* ThesaurusComponentOf(TDataManagedThesaurus* module);

// The hub's look-up (THubEngines::ThesaurusLookupWord): shows the thesaurus
// for `word` with the component of `module` (a component of its own when
// there is no module) and answers the chosen replacement, empty for none.
QString ThesaurusLookupWord(TDataManagedThesaurus* module, const QString& word);

}  // namespace scrivona
