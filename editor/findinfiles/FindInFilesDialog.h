// TfrmFindInFilesDlg: the options dialog of Find in Files ("Find In Files").
// It edits the results window's settings and its three histories.
#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QCheckBox;
class QComboBox;
class QPushButton;
class QRadioButton;
class QGroupBox;

namespace scrivona {

struct TFindInFilesSettings {
    QString Pattern;
    QString Root;
    QString FileMask = QStringLiteral("*.*");
    bool Recursive = true;
    bool CaseSensitive = false;
    bool WholeWord = false;
    bool AnsiCompatible = false;
    bool RegularExpression = false;            // never stored
    int Scope = 0;                             // 0 current file, 1 all open files, 2 folders
    QStringList Patterns, Masks, Directories;  // histories, most recent first
};

class TfrmFindInFilesDlg : public QDialog {
    Q_OBJECT
public:
    // `documents`: how many documents are open; `schemeMasks`: the masks of
    // every highlighting scheme, offered when the Masks history is empty.
    TfrmFindInFilesDlg(TFindInFilesSettings& settings, int documents, const QStringList& schemeMasks,
                       QWidget* parent = nullptr);

    // The folder browser; replaceable for tests. Answers the chosen folder or "".
    std::function<QString(QWidget*, const QString& start)> BrowseFolder;

    void done(int result) override;

private:
    void updateControls();
    static QStringList itemsOf(const QComboBox* box);

    TFindInFilesSettings& settings_;
    QComboBox *pattern_, *folder_, *masks_;
    QCheckBox *case_, *wholeWord_, *regex_, *ansi_, *subfolders_;
    QRadioButton *current_, *open_, *folders_;
    QPushButton *browse_, *editPatterns_, *editFolders_, *editMasks_, *find_;
};

}  // namespace scrivona
