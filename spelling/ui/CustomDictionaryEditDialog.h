// The edit dialog of one user dictionary (or of the ignore-all list): three
// tabs for its added words, its auto-correct pairs and its excluded words,
// each with an explanation, an input field, a list, Add and Delete. Every
// change goes to the dictionary at once.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTreeWidget;
class QWidget;

namespace scrivona {

class TConfigurationDialogCtrl;
class TCustomDictionary;

class TCustomDictionaryEditDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCustomDictionaryEditDialog(QWidget* parent = nullptr);

    TConfigurationDialogCtrl* ConfigurationDialogCtrl1;
    QTabWidget* pgcEdit;
    // Added words.
    QWidget* tabAdded;
    QLabel* lblAddedExplanation;
    QLabel* lblAddedWord;
    QLineEdit* edtAddedWord;
    QListWidget* lstAddedWords;
    QPushButton* btnAddedAdd;
    QPushButton* btnAddedDelete;
    // Auto-correct pairs.
    QWidget* tabAutoCorrect;
    QLabel* lblPairsExplanation;
    QLabel* lblReplace;
    QLineEdit* edtReplace;
    QLabel* lblWith;
    QLineEdit* edtWith;
    QTreeWidget* lvPairs;
    QPushButton* btnPairAdd;
    QPushButton* btnPairDelete;
    // Excluded words.
    QWidget* tabExcluded;
    QLabel* lblExcludedExplanation;
    QLabel* lblExcludedWord;
    QLineEdit* edtExcludedWord;
    QListWidget* lstExcludedWords;
    QPushButton* btnExcludedAdd;
    QPushButton* btnExcludedDelete;

    QPushButton* btnHelp;
    QPushButton* btnDone;

    bool IsIgnoreAllList() const;

private:
    struct WordTab;
    void configurationAvailable();
    void dictionaryAvailable();
    void retranslate();
    void fillTab(int index);
    TCustomDictionary* dictionary() const;

    // Added and excluded words work alike.
    void wordTyped(bool excluded);
    void wordAdd(bool excluded);
    void wordDelete(bool excluded);
    void wordSelected(bool excluded);

    void replaceTyped();
    void withEdited();
    void pairSelected();
    void pairAdd();
    void pairDelete();
    void updatePairButtons();

    bool filled_[3] = {false, false, false};
    bool updating_ = false;
};

}  // namespace scrivona
