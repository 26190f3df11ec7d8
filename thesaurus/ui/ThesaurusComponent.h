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

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace scrivona {

namespace definitions {
class TSennicDatabase;
}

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
    // The same for a word shown on the screen at WordScreenRect (global
    // pixels): the dialog is placed beside the word, keeping it in view.
    QString LookupWordText(const QString& Word, const TParserRect& WordScreenRect);

    // The dialog while one is shown.
    TThesDialog* ShownDialog() const { return FShownDialog; }

    // Spelling suggestions (code-page bytes, best first) for the dialog's
    // "did you mean" when a word is not found; the suite's spelling engine
    // unless set otherwise, none when empty.
    std::function<std::vector<std::string>(const std::string& Word)> SpellingSuggestions;

    // Takes the morphology of the definitions database File for inflected
    // look-ups and replacements (SetMorpher). A file that cannot be read
    // leaves the look-ups as the thesaurus file's own; true when the
    // morphology is in use. The same file is read once.
    bool UseDefinitionsMorphology(const std::string& File);

protected:
    std::unique_ptr<TThesaurusDialog> CreateDialog() override;
    void ShowWaitCursor(bool On) override;

private:
    QPointer<TThesDialog> FShownDialog;
    QString FReplaceText;                                       // as the user chose it in the last dialog
    std::unique_ptr<definitions::TSennicDatabase> FMorphology;  // owns the morpher in use
    std::string FMorphologyFile;                                // the file last tried
};

// The thesaurus component kept in `module` (created there on first use,
// reading "Thesaurus.qxt" of the program folder, following the suite's
// user-interface language, and looking inflected words up with the
// morphology of the bundled definitions database when it is there).
TRoruzuvev3* ThesaurusComponentOf(TDataManagedThesaurus* module);

// The hub's look-up (THubEngines::ThesaurusLookupWord): shows the thesaurus
// for `word` with the component of `module` (a component of its own when
// there is no module) and answers the chosen replacement, empty for none.
QString ThesaurusLookupWord(TDataManagedThesaurus* module, const QString& word);

}  // namespace scrivona
