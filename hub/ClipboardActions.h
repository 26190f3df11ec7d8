// The hub's actions on the clipboard: the Spell Viewer, the thesaurus and
// the definitions window run on the clipboard's text, which they leave
// corrected or replaced by the chosen word; and the two look-ups Vaziver
// Irezo makes. Each runs the engine window the hub was given (THubEngines)
// and does nothing without it.
#pragma once

#include <QCoreApplication>
#include <QString>

class QObject;

namespace scrivona {

class TfrmVerbloom;

// The data files the thesaurus and definitions actions check for.
inline constexpr const char* kThesaurusFile = "Thesaurus.qxt";
inline constexpr const char* kDefinitionsFile = "Definitions.ydd";

class THubClipboardActions {
    // Its messages are the main window's, translated as one.
    Q_DECLARE_TR_FUNCTIONS(scrivona::TfrmVerbloom)

public:
    explicit THubClipboardActions(TfrmVerbloom& form) : form_(form) {}

    // With a sender they do nothing while the hub is busy; without (a
    // capture, the Smart Bar) they run regardless.
    void SpellClipboard(QObject* sender);
    void ThesClipboard(QObject* sender);
    // Answers whether the definitions window's Execute returned true.
    bool DefinitionsClipboard(QObject* sender);
    // The chosen word, or empty text.
    QString DefinitionsLookup(const QString& word);
    QString ThesaurusLookup(const QString& word);

private:
    TfrmVerbloom& form_;
};

}  // namespace scrivona
