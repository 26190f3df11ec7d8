/*
 * Builds the Find, Replace and Go To dialogs and the editor for their history lists, all working
 * on a TEditSearchSettings object and a RegIniFile that the caller passes in by reference. Each
 * dialog fills its controls from the settings and its history from the ini when it is constructed.
 * On acceptance, Apply (or, for Go To, accept) copies the controls back into the settings, and the
 * destructor writes history and window position back to the ini. Replace reuses Find's constructor
 * through a protected flag and then adds its own row to grid_ and a button to buttons_. History
 * lists are changed through TfrmEditStrings, which edits a copy that is written back only on OK.
 */
#include "editor/dialogs/FindDialogs.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace scrivona {

namespace {

// Only the position is restored; the width and height that savePlace stores are not used here.
// When the section holds no place, the window stays where Qt puts it.
void restorePlace(QWidget* w, const RegIniFile& ini, const char* section) {
    if (const auto place = ini.readWindowPlace(section)) w->move(place->left, place->top);
}

void savePlace(const QWidget* w, RegIniFile& ini, const char* section) {
    WindowPlace place;
    const QRect r = w->geometry();
    place.top = r.top();
    place.left = r.left();
    place.width = r.width();
    place.height = r.height();
    ini.writeWindowPlace(section, place);
}

// NoInsert keeps typed text out of the drop-down, so the history list alone decides the items.
// setEditText comes after addItems so the shown text is `text`, not the first history entry.
QComboBox* historyBox(const QStringList& history, const QString& text, const char* name) {
    auto* box = new QComboBox;
    box->setObjectName(QString::fromLatin1(name));
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setMinimumContentsLength(28);
    box->addItems(history);
    box->setEditText(text);
    return box;
}

QToolButton* editButton(const char* name, const QString& tip) {
    auto* b = new QToolButton;
    b->setObjectName(QString::fromLatin1(name));
    b->setText(QStringLiteral("…"));
    b->setToolTip(tip);
    return b;
}

// Refills a history box after its list was edited, keeping the typed text.
void refill(QComboBox* box, const QStringList& list) {
    // clear() also empties the edit text, so the text is saved first and put back after the new
    // items are added.
    const QString text = box->currentText();
    box->clear();
    box->addItems(list);
    box->setEditText(text);
}

QRadioButton* radio(const QString& caption, const char* name, bool checked) {
    auto* r = new QRadioButton(caption);
    r->setObjectName(QString::fromLatin1(name));
    r->setChecked(checked);
    return r;
}

QCheckBox* check(const QString& caption, const char* name, bool checked) {
    auto* c = new QCheckBox(caption);
    c->setObjectName(QString::fromLatin1(name));
    c->setChecked(checked);
    return c;
}

// The closing stretch keeps the boxes at the top when a group is taller than its contents, as
// Direction is beside the four-box Options group in Replace.
QGroupBox* group(const QString& title, std::initializer_list<QWidget*> items) {
    auto* g = new QGroupBox(title);
    auto* v = new QVBoxLayout(g);
    for (QWidget* w : items) v->addWidget(w);
    v->addStretch();
    return g;
}

}  // namespace

// ---- list editor ----------------------------------------------------------

TfrmEditStrings::TfrmEditStrings(const QStringList& strings, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmEditStrings"));
    setWindowTitle(tr("Edit Find Replace Entries"));
    setWindowFlags(windowFlags() | Qt::Tool);
    list_ = new QListWidget;
    list_->setObjectName(QStringLiteral("Entries"));
    list_->addItems(strings);
    auto* side = new QVBoxLayout;
    // Auto-default is off on every side button so that OK stays the one default button for Enter.
    // The slot can be any parameterless member, including accept and reject.
    auto button = [&](const QString& caption, const char* name, void (TfrmEditStrings::*slot)()) {
        auto* b = new QPushButton(caption);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        side->addWidget(b);
        return b;
    };
    button(tr("&Add.."), "AddButton", &TfrmEditStrings::Add);
    button(tr("&Remove"), "RemoveButton", &TfrmEditStrings::Remove);
    button(tr("&Clear"), "ClearButton", &TfrmEditStrings::Clear);
    button(tr("Move &Up"), "MoveUpButton", &TfrmEditStrings::MoveUp);
    button(tr("Move &Down"), "MoveDownButton", &TfrmEditStrings::MoveDown);
    side->addStretch();
    button(tr("OK"), "OkButton", &TfrmEditStrings::accept)->setDefault(true);
    button(tr("Cancel"), "CancelButton", &TfrmEditStrings::reject);
    auto* row = new QHBoxLayout(this);
    row->addWidget(list_, 1);
    row->addLayout(side);
    // This is a replaceable hook so tests can answer the prompt without a modal dialog. Returning
    // nullopt on Cancel lets Add tell a cancelled prompt from an empty entry, and an empty entry
    // is still added.
    AskNewEntry = [](QWidget* parent) -> std::optional<QString> {
        bool ok = false;
        const QString text =
            QInputDialog::getText(parent, tr("New Entry"), tr("New Entry:"), QLineEdit::Normal, {}, &ok);
        if (!ok) return std::nullopt;
        return text;
    };
}

QStringList TfrmEditStrings::Strings() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i) out << list_->item(i)->text();
    return out;
}

void TfrmEditStrings::Add() {
    if (const auto text = AskNewEntry(this)) list_->addItem(*text);
}

// With no current row, takeItem(-1) returns null and deleting null does nothing, so Remove with
// nothing chosen is a no-op.
void TfrmEditStrings::Remove() { delete list_->takeItem(list_->currentRow()); }

void TfrmEditStrings::Clear() { list_->clear(); }

void TfrmEditStrings::Move(int step) {
    const int row = list_->currentRow();
    // The current item must also be selected, because a current row can remain after the selection
    // is cleared.
    if (row < 0 || !list_->currentItem()->isSelected()) return;
    const int to = row + step;
    // A step past either end is ignored: MoveUp on row 0 gives to = -1 and returns.
    if (to < 0 || to >= list_->count()) return;
    QListWidgetItem* item = list_->takeItem(row);
    list_->insertItem(to, item);
    // Making the moved row current again lets repeated Move Up/Down presses keep moving the same
    // entry.
    list_->setCurrentRow(to);
}

// The dialog edits a copy of `list`, which is replaced only when the dialog is accepted; Cancel
// leaves it as it was.
bool TfrmEditStrings::EditList(QStringList& list, QWidget* parent) {
    TfrmEditStrings dialog(list, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    list = dialog.Strings();
    return true;
}

// ---- Find -----------------------------------------------------------------

TfrmFindDlg::TfrmFindDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent)
    : TfrmFindDlg(ini, settings, parent, false) {}

TfrmFindDlg::TfrmFindDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent, bool replace)
    : QDialog(parent), ini_(ini), settings_(settings), placeSection_(replace ? "Replace Dialog" : "Find Dialog") {
    setObjectName(replace ? QStringLiteral("TfrmReplDlg") : QStringLiteral("TfrmFindDlg"));
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    findHistory_ = ReadHistory(ini_, kHistorySection);
    findText_ = historyBox(findHistory_, settings_.TextToFind, "FindText");
    auto* findLabel = new QLabel(tr("Fi&nd what:"));
    findLabel->setBuddy(findText_);
    QToolButton* findEdit = editButton("FindHistoryButton", tr("Edit the list"));
    connect(findEdit, &QToolButton::clicked, this, &TfrmFindDlg::EditFindHistory);

    matchCase_ = check(tr("Match &case"), "MatchCase", settings_.CaseSensitive);
    wholeWords_ = check(tr("Match &whole words only"), "WholeWords", settings_.WholeWords);
    regularExpressions_ = check(tr("Regular e&xpressions"), "RegularExpressions", settings_.RegularExpressions);
    // Only the Replace form gets this box. promptOnReplace_ stays null in Find, and that null is
    // what picks the three-box Options group below.
    if (replace) promptOnReplace_ = check(tr("&Prompt on replace"), "PromptOnReplace", settings_.PromptOnReplace);
    // Each radio pair has exactly one button checked from the settings. Apply reads only the
    // second button of each pair, so an unchecked second button means Forward, Global or
    // FromCursor.
    const bool back = settings_.Direction == TEditSearchSettings::Backward;
    down_ = radio(tr("&Down"), "DirectionDown", !back);
    up_ = radio(tr("&Up"), "DirectionUp", back);
    const bool sel = settings_.Scope == TEditSearchSettings::Selected;
    global_ = radio(tr("&Global"), "ScopeGlobal", !sel);
    selected_ = radio(tr("&Selected text"), "ScopeSelected", sel);
    const bool entire = settings_.Origin == TEditSearchSettings::EntireText;
    fromCursor_ = radio(tr("&From cursor"), "OriginFromCursor", !entire);
    entireText_ = radio(tr("&Entire text"), "OriginEntireText", entire);

    grid_ = new QGridLayout;
    grid_->addWidget(findLabel, 0, 0);
    auto* findRow = new QHBoxLayout;
    findRow->addWidget(findText_, 1);
    findRow->addWidget(findEdit);
    grid_->addLayout(findRow, 0, 1);
    auto* options = new QGridLayout;
    QGroupBox* optionsBox =
        promptOnReplace_ ? group(tr("Options:"), {matchCase_, wholeWords_, regularExpressions_, promptOnReplace_})
                         : group(tr("Options:"), {matchCase_, wholeWords_, regularExpressions_});
    options->addWidget(optionsBox, 0, 0);
    options->addWidget(group(tr("Direction:"), {down_, up_}), 0, 1);
    options->addWidget(group(tr("Scope:"), {global_, selected_}), 1, 0);
    options->addWidget(group(tr("Origin:"), {fromCursor_, entireText_}), 1, 1);

    buttons_ = new QVBoxLayout;
    ok_ = new QPushButton(replace ? tr("&Replace") : tr("&Find"));
    ok_->setObjectName(QStringLiteral("OkButton"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
    buttons_->addWidget(ok_);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons_->addWidget(cancel);
    buttons_->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(grid_);
    left->addLayout(options);
    auto* main = new QHBoxLayout(this);
    main->addLayout(left, 1);
    main->addLayout(buttons_);
    main->setSizeConstraint(QLayout::SetFixedSize);
    // This runs last, after the layout exists, so the stored position overrides Qt's own
    // placement.
    restorePlace(this, ini_, placeSection_);
}

// History and place are written on every destruction, Cancel included, so changes made with the
// list editor are kept even when the search is cancelled.
TfrmFindDlg::~TfrmFindDlg() {
    WriteHistory(ini_, kHistorySection, findHistory_);
    WritePlace();
}

void TfrmFindDlg::WritePlace() { savePlace(this, ini_, placeSection_); }

void TfrmFindDlg::EditFindHistory() {
    if (TfrmEditStrings::EditList(findHistory_, this)) refill(findText_, findHistory_);
}

// This runs on OK before the dialog closes. It writes into the caller's settings object, so a
// later Find Next uses these values directly.
void TfrmFindDlg::Apply() {
    settings_.TextToFind = findText_->currentText();
    settings_.CaseSensitive = matchCase_->isChecked();
    settings_.WholeWords = wholeWords_->isChecked();
    settings_.RegularExpressions = regularExpressions_->isChecked();
    settings_.Direction = up_->isChecked() ? TEditSearchSettings::Backward : TEditSearchSettings::Forward;
    settings_.Scope = selected_->isChecked() ? TEditSearchSettings::Selected : TEditSearchSettings::Global;
    settings_.Origin = entireText_->isChecked() ? TEditSearchSettings::EntireText : TEditSearchSettings::FromCursor;
    // An empty text to find is not put into the history, but the options are still saved.
    if (!settings_.TextToFind.isEmpty()) PushHistory(findHistory_, settings_.TextToFind);
    settings_.Save(ini_);
}

void TfrmFindDlg::accept() {
    Apply();
    QDialog::accept();
}

// ---- Replace --------------------------------------------------------------

TfrmReplDlg::TfrmReplDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent)
    : TfrmFindDlg(ini, settings, parent, true) {
    // The base constructor has already built grid_ and buttons_; this constructor adds the
    // replacement row to them.
    replaceHistory_ = ReadHistory(ini_, kReplaceHistorySection);
    replaceText_ = historyBox(replaceHistory_, settings_.ReplaceWith, "ReplaceText");
    auto* label = new QLabel(tr("&Replace with:"));
    label->setBuddy(replaceText_);
    QToolButton* edit = editButton("ReplaceHistoryButton", tr("Edit the list"));
    connect(edit, &QToolButton::clicked, this, &TfrmReplDlg::EditReplaceHistory);
    auto* row = new QHBoxLayout;
    row->addWidget(replaceText_, 1);
    row->addWidget(edit);
    grid_->addWidget(label, 1, 0);
    grid_->addLayout(row, 1, 1);
    auto* all = new QPushButton(tr("Replace &All"));
    all->setObjectName(QStringLiteral("ReplaceAllButton"));
    connect(all, &QPushButton::clicked, this, &TfrmReplDlg::ReplaceAllClicked);
    // Index 1 places Replace All between Replace and Cancel.
    buttons_->insertWidget(1, all);
    // The replacement box is created after all of Find's controls, so this puts it right after the
    // find box in tab order.
    setTabOrder(findText_, replaceText_);
}

TfrmReplDlg::~TfrmReplDlg() { WriteHistory(ini_, kReplaceHistorySection, replaceHistory_); }

void TfrmReplDlg::EditReplaceHistory() {
    if (TfrmEditStrings::EditList(replaceHistory_, this)) refill(replaceText_, replaceHistory_);
}

// The replacement is put into the history even when it is empty. ReplaceWith and PromptOnReplace
// are set before the base Apply so that its Save writes them, while ReplaceAll is set only after
// that Save.
void TfrmReplDlg::Apply() {
    settings_.ReplaceWith = replaceText_->currentText();
    settings_.PromptOnReplace = promptOnReplace_->isChecked();
    PushHistory(replaceHistory_, settings_.ReplaceWith);
    TfrmFindDlg::Apply();
    settings_.ReplaceAll = all_;
}

// Replace All ends with done(kResultAll), which is 2, not Accepted. RunReplaceCommand returns only
// on Rejected, so both endings go on to ReplaceText.
void TfrmReplDlg::ReplaceAllClicked() {
    all_ = true;
    Apply();
    done(kResultAll);
}

void TfrmReplDlg::accept() {
    // OK always means a single replace, so any earlier Replace All flag is cleared before Apply
    // copies it into the settings.
    all_ = false;
    TfrmFindDlg::accept();
}

// ---- Go To ----------------------------------------------------------------

TfrmGoToDlg::TfrmGoToDlg(RegIniFile& ini, TEditSearchSettings& settings, QWidget* parent)
    : QDialog(parent), ini_(ini), settings_(settings) {
    setObjectName(QStringLiteral("TfrmGoToDlg"));
    setWindowTitle(tr("Go To Line Number"));
    history_ = ReadHistory(ini_, kHistorySection);
    line_ = historyBox(history_, QString::number(settings_.GotoLine), "LineNumber");
    line_->setMinimumContentsLength(12);
    auto* label = new QLabel(tr("&Enter new line number:"));
    label->setBuddy(line_);
    QToolButton* edit = editButton("LineHistoryButton", tr("Edit the list"));
    connect(edit, &QToolButton::clicked, this, &TfrmGoToDlg::EditHistory);
    auto* go = new QPushButton(tr("&Go To"));
    go->setObjectName(QStringLiteral("OkButton"));
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* row = new QHBoxLayout;
    row->addWidget(line_, 1);
    row->addWidget(edit);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(go);
    buttons->addWidget(cancel);
    auto* main = new QVBoxLayout(this);
    main->addWidget(label);
    main->addLayout(row);
    main->addLayout(buttons);
    main->setSizeConstraint(QLayout::SetFixedSize);
    // This is a replaceable hook so tests can record the message instead of showing a modal box.
    ReportError = [](QWidget* parent, const QString& text) { QMessageBox::critical(parent, tr("Error"), text); };
    restorePlace(this, ini_, "Go To Dialog");
}

TfrmGoToDlg::~TfrmGoToDlg() { savePlace(this, ini_, "Go To Dialog"); }

void TfrmGoToDlg::EditHistory() {
    if (TfrmEditStrings::EditList(history_, this)) refill(line_, history_);
}

void TfrmGoToDlg::accept() {
    const QString text = line_->currentText();
    bool ok = false;
    // Surrounding blanks are ignored, so " 12 " gives 12. "12a" or an empty text fails, which
    // keeps the dialog open with focus on the box. Zero and negative numbers pass this check
    // unchanged.
    const int line = text.trimmed().toInt(&ok, 10);
    if (!ok) {
        ReportError(this, tr("'%1' is not a valid integer value").arg(text));
        line_->setFocus();
        return;
    }
    // Only a parsed number reaches the settings, and RunGoToCommand reads GotoLine only after exec
    // returns something other than Rejected.
    settings_.GotoLine = line;
    QDialog::accept();
}

}  // namespace scrivona
