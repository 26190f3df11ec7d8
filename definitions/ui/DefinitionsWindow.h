// The definitions window: every sense of a word with its definition, grouped
// by part of speech and matched word, over a tabbed list of its synonyms and
// related words. The user browses from word to word (a history in the combo
// box, Previous), narrows the view to one part of speech or one sense, and
// picks a word of the list or a piece of a definition, which the calling
// program puts in place of the text it looked up.
//
// The window works on a TSennicDatabase it does not own (the component's).
// Words cross into the engine as Windows-1252 bytes and come back as UTF-8.
#pragma once

#include "definitions/ui/SennicActions.h"

#include <QDialog>
#include <QLabel>
#include <QPointer>
#include <QTextBrowser>

#include <array>
#include <functional>
#include <vector>

class QComboBox;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QScrollArea;
class QTabBar;

namespace scrivona::definitions {
class TSennicDatabase;
}

namespace scrivona {

class TDefEdit;
class TSennicForm;

// The number of a sense at the left of its definition; a click selects the
// sense (and a second click releases it). Its tag is the sense's index.
class TSenseNumberLabel : public QLabel {
    Q_OBJECT
public:
    TSenseNumberLabel(int senseIndex, QWidget* parent);
    int SenseIndex() const { return senseIndex_; }
    TDefEdit* DefEdit = nullptr;

signals:
    void clicked(TSenseNumberLabel* label);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int senseIndex_;
};

// One definition: read-only, borderless, as tall as its text. The gloss
// comes first, its examples below it, then the sense's own words as links.
class TDefEdit : public QTextBrowser {
    Q_OBJECT
public:
    TDefEdit(TSennicForm* form, QWidget* parent);
    TSenseNumberLabel* NumberLabel = nullptr;

    // The selected text as one line (paragraph breaks become blanks).
    QString SelectedText() const;
    // The height of one line of text in the box's font.
    int LineHeight() const;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    TSennicForm* form_;
};

class TSennicForm : public QDialog {
    Q_OBJECT
public:
    explicit TSennicForm(QWidget* parent = nullptr);
    ~TSennicForm() override;

    // Components, named as their objectName.
    QLabel* lblLookup;
    QComboBox* KeyWord;
    QPushButton* SearchButton;
    QScrollArea* Defs;
    QTabBar* ViewTabs;
    QListWidget* Synonyms;
    QPushButton* PreviousBut;
    QPushButton* NounButton;
    QPushButton* VerbButton;
    QPushButton* AdjButton;
    QPushButton* AdvButton;
    QPushButton* CopyButton;
    QPushButton* HelpButton;
    QPushButton* CloseButton;

    // Set by the component before showing.
    void SetDatabase(definitions::TSennicDatabase* database) { db_ = database; }
    definitions::TSennicDatabase* Database() const { return db_; }
    // 0 hides the definitions, 100 the relations; clamped to 0-100.
    void SetDefinitionsHeightPercent(int percent);
    int DefinitionsHeightPercent() const { return percent_; }
    TListDoubleClickAction ListDblClickAction = ldcLookupWord;
    TCopyButtonPressAction CopyClickAction = cbpCloseAndReturn;
    // Sets the font of the definitions and the word list (points > 0).
    void SetContentFontSize(int points);

    // A source of words the user may have meant when a word is not found
    // (a spelling engine's suggestions). Unset, the window shows the index
    // words around the word's place only.
    std::function<QStringList(const QString& word)> SuggestWords;

    // The word whose senses are shown (the last one looked up).
    QString CurrentWord() const { return currentWord_; }
    // The relation the word list shows: 0-11, or 12 for the synonyms.
    int CurrentRelation() const { return relation_; }
    // The sense whose number is highlighted, -1 for none.
    int HighlightedSense() const { return highlighted_; }
    int HistoryPosition() const { return historyPos_; }
    // The group headers and the definition boxes made so far, in order.
    // Boxes are made as they scroll into view (or near it), so a word with
    // many senses shows at once.
    QList<QLabel*> GroupLabels() const;
    QList<TDefEdit*> DefEdits() const;
    // The one line shown for a word not found, or nullptr.
    QLabel* NotFoundLabel() const { return notFound_; }

    // Operations in the order of the original's slots.
    virtual bool DoLookup();
    // The selected text of the focused definition box; else the selected
    // item of the word list without one trailing "*"; else empty.
    virtual QString GetSelectedWord() const;
    virtual void LookupTyped();
    virtual void ArrangeControls();
    virtual void BuildDefinitions();
    virtual void BuildRelationTabs();
    // The word that was selected when the window closed.
    QString SelectedAtClose() const { return selectedAtClose_; }

public slots:
    // Fills the word list with the words of `relation` (12: the synonyms).
    void SetRelatedWords(int relation);

signals:
    // Replace was pressed (before its action).
    void copyClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;
    void done(int result) override;

private:
    friend class TDefEdit;
    friend class TSenseNumberLabel;

    void retranslateUi();
    void clearDefinitions();
    void showNotFound();
    void senseClicked(TSenseNumberLabel* label);
    void partOfSpeechToggled(int partOfSpeech, bool down);
    void refreshRelation();
    void tabChosen(int index);
    void listActivated(QListWidgetItem* item);
    void replaceClicked();
    void previousClicked();
    void browseTo(const QString& word);
    void setHighlight(int sense, bool on);
    void makeRowsNear();
    void makeRow(std::size_t row);
    void defEditEntered(TDefEdit* box);
    void defEditLeft(TDefEdit* box);
    void defEditSelectionDone(TDefEdit* box);
    void moveFromDefEdit(TDefEdit* box, int step);
    bool relationsHidden() const { return percent_ >= 100; }
    bool definitionsHidden() const { return percent_ <= 0; }
    QColor highlightColour() const;
    QFont definitionsFont() const;

    definitions::TSennicDatabase* db_ = nullptr;
    QString currentWord_;
    int historyPos_ = -1;
    int relation_ = 12;
    int percent_ = 35;
    int highlighted_ = -1;
    // One row per sense: its place in the definitions area, the text of its
    // box, and the box and number once made.
    struct TSenseRow {
        int Sense = 0;
        int Number = 0;
        int Top = 0;
        int Height = 0;
        QString Html;
        QPointer<TDefEdit> Box;
        QPointer<TSenseNumberLabel> Label;
    };
    std::vector<TSenseRow> rows_;
    int numberWidth_ = 0;
    int boxLeft_ = 0;
    int boxWidth_ = 0;
    QPointer<TDefEdit> focusedBox_;
    std::array<int, 8> posTop_{};
    QWidget* content_ = nullptr;
    QLabel* notFound_ = nullptr;
    int builtWidth_ = -1;
    std::array<QPushButton*, 4> posButtons_{};
    QString selectedAtClose_;
};

}  // namespace scrivona
