// The Find, Replace and Go To dialogs and the history-list editor. Each
// dialog reads its history from the settings store when created and (Find,
// Replace) writes it back, with its window place, when destroyed.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QVBoxLayout>

#include <functional>
#include <optional>

#include "editor/dialogs/SearchSettings.h"
#include "platform/core/SettingsStore.h"

namespace scrivona {

// "Edit Find Replace Entries": edits a copy of a list; Strings() is the
// edited list after OK.
class TfrmEditStrings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmEditStrings(const QStringList& strings, QWidget* parent = nullptr);
    QStringList Strings() const;

    // Asks for a new entry ("New Entry"); empty when cancelled. Tests answer it.
    std::function<std::optional<QString>(QWidget*)> AskNewEntry;

    // Runs the editor on `list`; the list changes only on OK.
    static bool EditList(QStringList& list, QWidget* parent = nullptr);

    void Add();
    void Remove();
    void Clear();
    void MoveUp() { Move(-1); }
    void MoveDown() { Move(1); }

private:
    void Move(int step);
    QListWidget* list_;
};

// "Find": fills its controls from the shared settings; "&Find" copies them
// back, puts the text first in the history and writes the search options.
class TfrmFindDlg : public QDialog {
    Q_OBJECT
public:
    TfrmFindDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent = nullptr);
    ~TfrmFindDlg() override;

    static constexpr const char* kHistorySection = "Find Dialog History";

    QComboBox* FindText() const { return findText_; }
    const QStringList& FindHistory() const { return findHistory_; }
    // The list editor on the find history (the edit button).
    void EditFindHistory();
    void accept() override;

protected:
    TfrmFindDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent, bool replace);
    // Copies the controls into the settings and writes them.
    virtual void Apply();
    void WritePlace();

    RegIniFile& ini_;
    TEditSearchSettings& settings_;
    const char* placeSection_;
    QStringList findHistory_;
    QComboBox* findText_;
    QCheckBox* matchCase_;
    QCheckBox* wholeWords_;
    QCheckBox* regularExpressions_;
    QCheckBox* promptOnReplace_ = nullptr;
    QRadioButton* down_;
    QRadioButton* up_;
    QRadioButton* global_;
    QRadioButton* selected_;
    QRadioButton* fromCursor_;
    QRadioButton* entireText_;
    QPushButton* ok_;
    QGridLayout* grid_;
    QVBoxLayout* buttons_;
};

// "Replace": a Find dialog with the replacement and its history, "&Prompt on
// replace", and "Replace &All" (ending with kResultAll).
class TfrmReplDlg : public TfrmFindDlg {
    Q_OBJECT
public:
    static constexpr int kResultAll = 2;
    static constexpr const char* kReplaceHistorySection = "Replace Dialog History";

    TfrmReplDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent = nullptr);
    ~TfrmReplDlg() override;

    QComboBox* ReplaceText() const { return replaceText_; }
    const QStringList& ReplaceHistory() const { return replaceHistory_; }
    void EditReplaceHistory();
    void ReplaceAllClicked();
    void accept() override;

protected:
    void Apply() override;

private:
    bool all_ = false;
    QStringList replaceHistory_;
    QComboBox* replaceText_;
};

// "Go To Line Number": offers the shared go-to line and the "Go To History";
// "&Go To" sets the go-to line, or reports a text that is not an integer and
// stays open.
class TfrmGoToDlg : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* kHistorySection = "Go To History";

    TfrmGoToDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent = nullptr);
    ~TfrmGoToDlg() override;

    QComboBox* LineNumber() const { return line_; }
    void EditHistory();
    void accept() override;

    // Shows a conversion error; tests record it.
    std::function<void(QWidget*, const QString&)> ReportError;

private:
    RegIniFile& ini_;
    TEditSearchSettings& settings_;
    QStringList history_;
    QComboBox* line_;
};

}  // namespace scrivona
