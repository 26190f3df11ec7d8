// The standard thesaurus dialog: the looked-up word with its history, the
// meanings found with their kinds, the words of the chosen meaning, and the
// word to put in place of the looked-up one.
//
// The dialog talks to the thesaurus component only through its dialog
// control (DialogControl): it sends the user's requests there and receives
// the look-up results and word lists from it. Words arrive and leave as
// code-page bytes; the dialog converts them for display.
#pragma once

#include "platform/core/CodePage.h"
#include "thesaurus/Roruzuvev3.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;

namespace scrivona {

class TThesDialog : public QDialog, public TThesaurusDialog {
    Q_OBJECT
public:
    explicit TThesDialog(QWidget* parent = nullptr);
    ~TThesDialog() override;

    // --- TThesaurusDialog
    TThesaurusDialogCtrl* DialogControl() override { return &FDialogControl; }
    void SetHelp(const std::string& HelpFile, int HelpContext) override;
    int Width() const override;
    int Height() const override;
    TParserRect MonitorRect(int X, int Y) const override;
    void MoveTo(int Left, int Top) override;
    void CenterOnOwner() override;
    TModalResult ShowModal() override;
    void CloseModal(TModalResult Result) override;

    // The code page of the words (that of the thesaurus file); set when the
    // dialog control is activated.
    CodePage TextCodePage() const { return FCodePage; }

    // The text of "Replace With" when the user chose Replace, exactly as it
    // stood (the component receives it in the code page, which may not hold
    // every character the user typed).
    std::function<void(const QString& Text)> OnReplaceText;

    // Spelling suggestions for a word not found (code-page bytes, best
    // first); those the thesaurus answers are offered under the meanings as
    // links that look them up. Unset, nothing is offered.
    std::function<std::vector<std::string>(const std::string& Word)> SpellingSuggestions;

    QLabel* LookedUpLabel;
    QComboBox* LookupCombo;
    QLabel* ContextsLabel;
    QTreeWidget* ContextLV;
    // "Did you mean" under the meanings when the word was not found.
    QLabel* DidYouMeanLabel;
    QLabel* ReplaceWithLabel;
    QLineEdit* ReplaceEdit;
    QTreeWidget* WordList;
    QPushButton* PreviousButton;
    QPushButton* LookupButton;
    QPushButton* ReplaceButton;
    QPushButton* CloseButton;
    QPushButton* HelpButton;
    QTimer* Timer;

    // Every attempt to close the dialog (Escape, the window's close button)
    // goes to the component as Close.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void DialogControlActivate();
    void DialogControlPromptLookup(const std::string& Word, std::vector<TThesaurusEntry>& ContextList);
    void DialogControlPromptContext(std::vector<std::string>& Words);
    void ContextLVSelectionChanged();
    void WordListSelectionChanged();
    void ReplaceEditChanged();
    void LookupButtonClick();
    void LookupComboActivated(int Index);
    void PreviousButtonClick();
    void ReplaceButtonClick();
    void WordListDoubleClick(QTreeWidgetItem* Item);
    void HelpButtonClick();
    void TimerTimer();
    void ShowDidYouMean(const std::string& Word);
    void DidYouMeanClicked(const QString& Word);
    // The word offered for Word of the shown list: inflected like the word
    // looked up when the meaning is its base form's.
    QString OfferedWord(const QString& Word) const;
    void UpdatePreviousButton();
    // Whether "Replace With" holds the word chosen in the list (rather than
    // a word the user typed).
    bool ReplaceEditShowsChosenWord() const;
    // The dialog's size with its window frame.
    QSize OuterSize() const;

    QString Text(TThesaurusLanguageString String) const;
    QString FromBytes(const std::string& Bytes) const;
    std::string ToBytes(const QString& Text) const;

    TThesaurusDialogCtrl FDialogControl;
    QGridLayout* FGrid;
    CodePage FCodePage = CodePage::Windows1252;
    QString FLookedUpWord;  // of the last look-up result
    // The meaning whose list the word list shows (its index among the
    // contexts) and that list's category, 1-4; -1 and 0 for none.
    int FShownContext = -1;
    int FShownList = 0;
    std::string FHelpFile;
    int FHelpContext = 0;
};

}  // namespace scrivona
