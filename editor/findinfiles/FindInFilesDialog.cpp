/*
 * Builds the Find in Files options dialog around a settings struct held by reference. It fills
 * three editable history boxes, four option boxes, a three-way scope choice and the folder options
 * from that struct. Each history box has a list-editor button that rewrites its items without
 * touching the typed text. updateControls keeps the folder widgets and the Find button enabled to
 * match the scope and the texts. Closing goes through done, which writes the choices back only on
 * Find but always stores the three histories.
 */
#include "editor/findinfiles/FindInFilesDialog.h"

#include "editor/dialogs/FindDialogs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace scrivona {

namespace {

// Makes an editable history box. NoInsert stops Enter from adding the typed text to the items, so
// the history changes only through the list editor or the settings.
QComboBox* historyBox(QWidget* parent, const char* name, const QStringList& history, const QString& text) {
    auto* box = new QComboBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(history);
    // Set after addItems because filling an empty editable box makes its first item the edit text;
    // this puts the saved text back, even when it is empty.
    box->setEditText(text);
    box->setMinimumWidth(320);
    return box;
}

// "...": the history of the box beside it in the list editor.
QPushButton* editButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(QStringLiteral("..."), parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setToolTip(QObject::tr("Edit the list"));
    b->setFixedWidth(32);
    return b;
}

}  // namespace

TfrmFindInFilesDlg::TfrmFindInFilesDlg(TFindInFilesSettings& settings, int documents, const QStringList& schemeMasks,
                                       QWidget* parent)
    : QDialog(parent), settings_(settings) {
    setObjectName(QStringLiteral("frmFindInFilesDlg"));
    setWindowTitle(tr("Find In Files"));
    // The default asks the platform folder dialog; a caller may assign another function before
    // Browse is clicked.
    BrowseFolder = [](QWidget* owner, const QString& start) {
        return QFileDialog::getExistingDirectory(owner, tr("Search in:"), start, QFileDialog::ShowDirsOnly);
    };

    pattern_ = historyBox(this, "cbFindWhat", settings.Patterns, settings.Pattern);
    folder_ = historyBox(this, "cbDirectory", settings.Directories, settings.Root);
    QStringList masks = settings.Masks;
    // With no Masks history the scheme masks are offered instead. Since done stores the box's
    // items on any close, they then become the saved history.
    if (masks.isEmpty()) masks = schemeMasks;
    masks_ = historyBox(this, "cbFileTypes", masks, settings.FileMask);
    editPatterns_ = editButton(this, "btnEditPatterns");
    editFolders_ = editButton(this, "btnEditDirectories");
    editMasks_ = editButton(this, "btnEditMasks");
    // The list editor changes a box's history only on OK; the text being
    // typed stays as it is.
    for (auto [button, box] :
         {std::pair{editPatterns_, pattern_}, std::pair{editFolders_, folder_}, std::pair{editMasks_, masks_}}) {
        connect(button, &QPushButton::clicked, this, [this, box = box] {
            QStringList list = itemsOf(box);
            if (!TfrmEditStrings::EditList(list, this)) return;
            // clear() also empties the edit text, so the text is saved first and put back after
            // the new items are added.
            const QString text = box->currentText();
            box->clear();
            box->addItems(list);
            box->setEditText(text);
        });
    }
    browse_ = new QPushButton(tr("Browse..."), this);
    browse_->setObjectName(QStringLiteral("btnBrowse"));

    auto* top = new QGridLayout;
    auto* findLabel = new QLabel(tr("Fi&nd what:"), this);
    findLabel->setBuddy(pattern_);
    top->addWidget(findLabel, 0, 0);
    top->addWidget(pattern_, 0, 1);
    top->addWidget(editPatterns_, 0, 2);

    auto* options = new QGroupBox(tr("Options:"), this);
    case_ = new QCheckBox(tr("Match &case"), options);
    wholeWord_ = new QCheckBox(tr("Match &whole words only"), options);
    regex_ = new QCheckBox(tr("Regular e&xpressions"), options);
    ansi_ = new QCheckBox(tr("&ANSI-compatible"), options);
    case_->setObjectName(QStringLiteral("chkMatchCase"));
    wholeWord_->setObjectName(QStringLiteral("chkWholeWords"));
    regex_->setObjectName(QStringLiteral("chkRegularExpressions"));
    ansi_->setObjectName(QStringLiteral("chkAnsiCompatible"));
    case_->setChecked(settings.CaseSensitive);
    wholeWord_->setChecked(settings.WholeWord);
    regex_->setChecked(settings.RegularExpression);
    ansi_->setChecked(settings.AnsiCompatible);
    auto* optionsLayout = new QVBoxLayout(options);
    for (QCheckBox* c : {case_, wholeWord_, regex_, ansi_}) optionsLayout->addWidget(c);

    auto* scope = new QGroupBox(tr("Scope:"), this);
    current_ = new QRadioButton(tr("C&urrent file"), scope);
    open_ = new QRadioButton(tr("All &open files"), scope);
    folders_ = new QRadioButton(tr("Search in &directories"), scope);
    current_->setObjectName(QStringLiteral("rbCurrentFile"));
    open_->setObjectName(QStringLiteral("rbAllOpenFiles"));
    folders_->setObjectName(QStringLiteral("rbDirectories"));
    auto* scopeLayout = new QVBoxLayout(scope);
    for (QRadioButton* r : {current_, open_, folders_}) scopeLayout->addWidget(r);

    auto* dirs = new QGroupBox(tr("Directories Options:"), this);
    auto* dirsLayout = new QGridLayout(dirs);
    auto* inLabel = new QLabel(tr("Search in:"), dirs);
    inLabel->setBuddy(folder_);
    auto* typesLabel = new QLabel(tr("&File types:"), dirs);
    typesLabel->setBuddy(masks_);
    subfolders_ = new QCheckBox(tr("Search in su&bdirectories"), dirs);
    subfolders_->setObjectName(QStringLiteral("chkSubdirectories"));
    subfolders_->setChecked(settings.Recursive);
    dirsLayout->addWidget(inLabel, 0, 0);
    dirsLayout->addWidget(folder_, 0, 1);
    dirsLayout->addWidget(browse_, 0, 2);
    dirsLayout->addWidget(editFolders_, 0, 3);
    dirsLayout->addWidget(typesLabel, 1, 0);
    dirsLayout->addWidget(masks_, 1, 1, 1, 2);
    dirsLayout->addWidget(editMasks_, 1, 3);
    dirsLayout->addWidget(subfolders_, 2, 1, 1, 3);

    find_ = new QPushButton(tr("&Find"), this);
    find_->setObjectName(QStringLiteral("btnFind"));
    find_->setDefault(true);
    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(find_);
    buttons->addWidget(cancel);

    auto* middle = new QHBoxLayout;
    middle->addWidget(options);
    middle->addWidget(scope);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(middle);
    layout->addWidget(dirs);
    layout->addLayout(buttons);
    // SetFixedSize ties the dialog's size to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The scope, moved on when its button is disabled.
    current_->setEnabled(documents >= 1);
    open_->setEnabled(documents >= 2);
    // The saved scope is clamped to 0..2 and moved forward past disabled buttons; folders is
    // always enabled, so the walk ends there. With no documents and Scope 0, s goes 0 to 1 to 2.
    // With one document and Scope 1, s becomes 2. Scope 7 clamps to 2.
    int s = qBound(0, settings.Scope, 2);
    if (s == 0 && !current_->isEnabled()) s = 1;
    if (s == 1 && !open_->isEnabled()) s = 2;
    (s == 0 ? current_ : s == 1 ? open_ : folders_)->setChecked(true);

    // toggled fires for the button losing the check and for the one gaining it, so a scope change
    // runs updateControls twice with the same outcome.
    for (QComboBox* box : {pattern_, folder_, masks_})
        connect(box, &QComboBox::editTextChanged, this, &TfrmFindInFilesDlg::updateControls);
    for (QRadioButton* r : {current_, open_, folders_})
        connect(r, &QRadioButton::toggled, this, &TfrmFindInFilesDlg::updateControls);
    connect(find_, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    // The browser starts at the typed folder; an empty answer, as from a cancelled folder dialog,
    // keeps the text.
    connect(browse_, &QPushButton::clicked, this, [this] {
        const QString chosen = BrowseFolder(this, folder_->currentText());
        if (!chosen.isEmpty()) folder_->setEditText(chosen);
    });
    // Needed because the scope was checked before the toggled connections existed.
    updateControls();
    pattern_->setFocus();
    pattern_->lineEdit()->selectAll();
}

// Find needs a pattern in every scope, and in the folder scope also a folder and a mask. A folder
// scope with an empty File types box keeps Find disabled, while the file scopes ignore both boxes,
// which are disabled then.
void TfrmFindInFilesDlg::updateControls() {
    const bool dirs = folders_->isChecked();
    for (QWidget* w : std::initializer_list<QWidget*>{folder_, browse_, masks_, subfolders_, editFolders_, editMasks_})
        w->setEnabled(dirs);
    bool ok = !pattern_->currentText().isEmpty();
    if (dirs) ok = ok && !folder_->currentText().isEmpty() && !masks_->currentText().isEmpty();
    find_->setEnabled(ok);
}

// Only the list items are read, so typed text that is not among them is left out.
QStringList TfrmFindInFilesDlg::itemsOf(const QComboBox* box) {
    QStringList l;
    for (int i = 0; i < box->count(); ++i) l << box->itemText(i);
    return l;
}

// Find copies the typed texts, check boxes and scope into the settings; any other result leaves
// them as they were. The histories are stored on every result, so list edits made before Cancel
// are kept. The base done runs last, after the writes.
void TfrmFindInFilesDlg::done(int result) {
    if (result == QDialog::Accepted) {
        settings_.Pattern = pattern_->currentText();
        settings_.Root = folder_->currentText();
        settings_.FileMask = masks_->currentText();
        settings_.Recursive = subfolders_->isChecked();
        settings_.CaseSensitive = case_->isChecked();
        settings_.WholeWord = wholeWord_->isChecked();
        settings_.RegularExpression = regex_->isChecked();
        settings_.AnsiCompatible = ansi_->isChecked();
        settings_.Scope = current_->isChecked() ? 0 : open_->isChecked() ? 1 : 2;
    }
    settings_.Patterns = itemsOf(pattern_);
    settings_.Directories = itemsOf(folder_);
    settings_.Masks = itemsOf(masks_);
    QDialog::done(result);
}

}  // namespace scrivona
