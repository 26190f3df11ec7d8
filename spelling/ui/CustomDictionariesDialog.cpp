/*
 * Lets the user choose which dictionaries the engine uses and manage them. One list shows the
 * ignore-all list, the engine's custom dictionaries and the Word dictionaries, and each row keeps
 * its kind, file name, check state and caption in item roles. Every change goes to the engine
 * first, then fillRows rebuilds the list from what the engine reports, and the caller selects the
 * affected row again. The filling_ flag keeps the rebuild's own item changes out of rowChanged.
 * TNewCustomDictionaryDialog asks for a name, which AddDictionary turns into a new dictionary.
 */
#include "spelling/ui/CustomDictionariesDialog.h"

#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "spelling/ui/ConfigurationDialogCtrl.h"
#include "spelling/ui/OrthexSpell3.h"

namespace scrivona {

namespace {

using LS = TSpellLanguageString;
using Cmd = TSpellDialogCommand;

// These two roles keep what fillRows gave a row, so rowChanged can tell a check toggle from an
// in-place rename when itemChanged fires for either one.
constexpr int kCheckedRole = Qt::UserRole + 2;  // the check state the row was given
constexpr int kCaptionRole = Qt::UserRole + 3;  // the caption the row was given

QPushButton* makeButton(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, only btnOK answers the Enter key.
    b->setAutoDefault(false);
    return b;
}

// Names are compared with SameName, not byte for byte.
bool listed(const std::vector<std::string>& list, const std::string& name) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::string& s) { return TCustomDictionarySet::SameName(s, name); });
}

QString fileNameOf(const std::string& path) {
    return QFileInfo(TConfigurationDialogCtrl::FileNameText(path)).fileName();
}

}  // namespace

TCustomDictionariesDialog::TCustomDictionariesDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("CustomDictionariesDialog"));
    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { configurationAvailable(); };
    // The ignore-all row's caption is an interface string, so a new dialog language needs the rows
    // rebuilt as well as the captions.
    ConfigurationDialogCtrl1->OnLanguageChanged = [this] {
        retranslate();
        fillRows();
    };

    lblDictionaries = new QLabel(this);
    lblDictionaries->setObjectName(QStringLiteral("lblDictionaries"));
    lstDictionaries = new QListWidget(this);
    lstDictionaries->setObjectName(QStringLiteral("lstDictionaries"));
    lstDictionaries->setMinimumSize(260, 200);
    // Editing starts only from the edit key or a click on the row that is already selected, which
    // leaves a double-click free to open the editor.
    lstDictionaries->setEditTriggers(QAbstractItemView::EditKeyPressed | QAbstractItemView::SelectedClicked);
    lblDictionaries->setBuddy(lstDictionaries);
    btnNew = makeButton(this, "btnNew");
    btnDelete = makeButton(this, "btnDelete");
    btnEdit = makeButton(this, "btnEdit");
    btnOK = makeButton(this, "btnOK");
    btnOK->setDefault(true);
    btnHelp = makeButton(this, "btnHelp");

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(btnNew);
    buttons->addWidget(btnDelete);
    buttons->addWidget(btnEdit);
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnHelp);
    auto* left = new QVBoxLayout;
    left->addWidget(lblDictionaries);
    left->addWidget(lstDictionaries, 1);
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);

    setTabOrder(lstDictionaries, btnNew);
    setTabOrder(btnNew, btnDelete);
    setTabOrder(btnDelete, btnEdit);
    setTabOrder(btnEdit, btnOK);
    setTabOrder(btnOK, btnHelp);

    connect(lstDictionaries, &QListWidget::currentItemChanged, this, [this] { updateButtons(); });
    connect(lstDictionaries, &QListWidget::itemChanged, this, &TCustomDictionariesDialog::rowChanged);
    connect(lstDictionaries, &QListWidget::itemDoubleClicked, this, [this] { editClicked(); });
    connect(btnNew, &QPushButton::clicked, this, &TCustomDictionariesDialog::newClicked);
    connect(btnDelete, &QPushButton::clicked, this, &TCustomDictionariesDialog::deleteClicked);
    connect(btnEdit, &QPushButton::clicked, this, &TCustomDictionariesDialog::editClicked);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnHelp, &QPushButton::clicked, this, [this] {
        if (auto* e = ConfigurationDialogCtrl1->Engine())
            ConfigurationDialogCtrl1->ShowHelp(e->HelpCtxDictionariesDialog);
    });
    // Until an engine is attached, the captions come from the English table, and Edit and Delete
    // are disabled because no row exists.
    retranslate();
    updateButtons();
}

void TCustomDictionariesDialog::retranslate() {
    const auto& c = *ConfigurationDialogCtrl1;
    // The window title drops the access-letter marker.
    setWindowTitle(c.UIString(LS::lsDictionaries).remove(QLatin1Char('&')));
    lblDictionaries->setText(c.UIString(LS::lsDlgCustomDictionaries).trimmed());
    btnNew->setText(c.UIString(LS::lsDlgNew));
    btnDelete->setText(c.UIString(LS::lsDlgDelete));
    btnEdit->setText(c.UIString(LS::lsDlgEdit));
    btnOK->setText(c.UIString(LS::lsDlgOK));
    btnHelp->setText(c.UIString(LS::lsDlgHelp));
}

void TCustomDictionariesDialog::configurationAvailable() {
    const auto& c = *ConfigurationDialogCtrl1;
    TOrthexSpell3Base* e = c.Engine();
    retranslate();
    // The button is visible only with an engine, a visible sdcHelp and a non-zero context; whether
    // it is enabled follows CommandEnabled(sdcHelp) on its own.
    btnHelp->setVisible(e && c.HelpAvailable(e->HelpCtxDictionariesDialog));
    btnHelp->setEnabled(c.CommandEnabled(Cmd::sdcHelp));
    fillRows();
}

void TCustomDictionariesDialog::fillRows() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    // Clearing and refilling fire itemChanged, and this flag makes rowChanged ignore those
    // signals. Clearing also drops the current row, so callers select a row again afterwards.
    filling_ = true;
    lstDictionaries->clear();
    const auto addRow = [&](const QString& caption, RowKind kind, const std::string& name, bool checked, bool checkable,
                            bool editable) {
        auto* item = new QListWidgetItem(caption, lstDictionaries);
        Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        if (checkable) flags |= Qt::ItemIsUserCheckable;
        if (editable) flags |= Qt::ItemIsEditable;
        item->setFlags(flags);
        item->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
        item->setData(kKindRole, kind);
        item->setData(kNameRole, QString::fromStdString(name));
        item->setData(kCheckedRole, checked);
        item->setData(kCaptionRole, caption);
    };
    TCustomDictionary& ignoreAll = e->IgnoreAllList();
    // The ignore-all row shows only when the list holds added words or pairs and internal editing
    // is a visible command. It is always checked, with no check box to change, and it cannot be
    // renamed.
    if ((ignoreAll.AddedCount() > 0 || ignoreAll.PairCount() > 0) &&
        ConfigurationDialogCtrl1->CommandVisible(Cmd::sdcInternalEdit))
        addRow(ConfigurationDialogCtrl1->UIString(LS::lsIgnoreAllChangeAll), rkIgnoreAll, {}, true, false, false);
    const std::vector<std::string> used = e->Config().CustomDictionaries();
    for (const std::string& name : e->AvailableCustomDictionaries())
        addRow(fileNameOf(name), rkCustom, name, listed(used, name), true, name.find('/') == std::string::npos);
    const std::vector<std::string> usedWord = e->Config().MSWordDictionariesUsed();
    for (const std::string& path : e->MSWordDictionaries())
        addRow(fileNameOf(path), rkMSWord, path, listed(usedWord, path), true, false);
    filling_ = false;
    updateButtons();
}

void TCustomDictionariesDialog::updateButtons() {
    // Edit works on any row; Delete works only on a custom dictionary.
    const QListWidgetItem* row = lstDictionaries->currentItem();
    btnEdit->setEnabled(row != nullptr);
    btnDelete->setEnabled(row && row->data(kKindRole).toInt() == rkCustom);
}

// The match ignores case and the first hit wins; the result is null when no caption matches.
QListWidgetItem* TCustomDictionariesDialog::FindRow(const QString& Caption) const {
    for (int i = 0; i < lstDictionaries->count(); ++i)
        if (lstDictionaries->item(i)->text().compare(Caption, Qt::CaseInsensitive) == 0)
            return lstDictionaries->item(i);
    return nullptr;
}

void TCustomDictionariesDialog::rowChanged(QListWidgetItem* item) {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (filling_ || !item || !e) return;
    const int kind = item->data(kKindRole).toInt();
    const std::string name = item->data(kNameRole).toString().toStdString();
    const bool checked = item->checkState() == Qt::Checked;
    // A check state that differs from the one stored at fill time means a toggle; otherwise the
    // text may have been edited.
    if (checked != item->data(kCheckedRole).toBool()) {
        if (kind == rkCustom)
            e->SetCustomDictionaryUsed(name, checked);
        else if (kind == rkMSWord)
            e->SetMSWordDictionaryUsed(name, checked);
        // What the engine made of it: a file that cannot be used stays unchecked.
        fillRows();
        // The row is found again by the last path part of its name, the same part fileNameOf built
        // its caption from; for example, "/dicts/Work.dic" gives "Work.dic".
        if (QListWidgetItem* again =
                FindRow(TConfigurationDialogCtrl::FileNameText(name).section(QLatin1Char('/'), -1)))
            lstDictionaries->setCurrentItem(again);
        return;
    }
    const QString caption = item->data(kCaptionRole).toString();
    // Rows other than custom dictionaries cannot be renamed, and a caption that has not changed
    // means nothing happened.
    if (kind != rkCustom || item->text() == caption) return;
    // Renamed in place.
    const QString wanted = item->text().trimmed();
    // A name that is empty after trimming is refused without asking the engine.
    const bool renamed =
        !wanted.isEmpty() && e->RenameCustomDictionary(name, TConfigurationDialogCtrl::FileNameBytes(wanted));
    if (!renamed) {
        // Signals are blocked so that putting the old caption back does not re-enter rowChanged as
        // a second rename.
        const QSignalBlocker block(lstDictionaries);
        item->setText(caption);
        return;
    }
    fillRows();
    // The renamed row is looked up by the name DictionaryFileName makes of the typed text, as
    // AddDictionary does; when no caption matches, no row is selected.
    const QString newName = TConfigurationDialogCtrl::FileNameText(
        TCustomDictionarySet::DictionaryFileName(TConfigurationDialogCtrl::FileNameBytes(wanted)));
    if (QListWidgetItem* row = FindRow(newName)) lstDictionaries->setCurrentItem(row);
}

// The name is trimmed and normalized by DictionaryFileName, and an empty result adds nothing. If a
// row already has that caption, ignoring case, it is selected and no dictionary is created.
void TCustomDictionariesDialog::AddDictionary(const QString& Name) {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    if (!e) return;
    const std::string fileName =
        TCustomDictionarySet::DictionaryFileName(TConfigurationDialogCtrl::FileNameBytes(Name.trimmed()));
    if (fileName.empty()) return;
    const QString caption = TConfigurationDialogCtrl::FileNameText(fileName);
    if (QListWidgetItem* row = FindRow(caption)) {
        lstDictionaries->setCurrentItem(row);
        return;
    }
    e->NewCustomDictionary(fileName);
    fillRows();
    if (QListWidgetItem* row = FindRow(caption)) lstDictionaries->setCurrentItem(row);
}

void TCustomDictionariesDialog::newClicked() {
    TNewCustomDictionaryDialog dialog(this);
    // An engine of type TOrthexSpell3 connects the dialog itself; any other engine is only
    // attached, which still fires the dialog's retranslation.
    if (auto* q = dynamic_cast<TOrthexSpell3*>(ConfigurationDialogCtrl1->Engine()))
        q->ConnectDialog(&dialog, false);
    else
        dialog.ConfigurationDialogCtrl1->SetEngine(ConfigurationDialogCtrl1->Engine());
    // The dialog is modal, and Cancel or closing it adds nothing.
    if (dialog.exec() == QDialog::Accepted) AddDictionary(dialog.edtName->text());
}

void TCustomDictionariesDialog::deleteClicked() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    QListWidgetItem* row = lstDictionaries->currentItem();
    // Only custom dictionaries can be deleted; the other kinds return here without a prompt.
    if (!e || !row || row->data(kKindRole).toInt() != rkCustom) return;
    const auto& c = *ConfigurationDialogCtrl1;
    QMessageBox box(QMessageBox::Warning, c.UIString(LS::lsConfirmation), c.UIString(LS::lsRemoveCustomDict),
                    QMessageBox::Yes | QMessageBox::No, this);
    box.setObjectName(QStringLiteral("ConfirmDelete"));
    // No is the default button, so pressing Enter alone deletes nothing.
    box.setDefaultButton(QMessageBox::No);
    if (box.exec() != QMessageBox::Yes) return;
    // The index is taken before the rebuild, and afterwards the same position is selected, clamped
    // to the last row: deleting row 2 of 3 leaves 2 rows and selects row 1.
    const int at = lstDictionaries->row(row);
    e->DeleteCustomDictionary(row->data(kNameRole).toString().toStdString());
    fillRows();
    if (lstDictionaries->count() > 0) lstDictionaries->setCurrentRow(std::min(at, lstDictionaries->count() - 1));
}

void TCustomDictionariesDialog::editClicked() {
    TOrthexSpell3Base* e = ConfigurationDialogCtrl1->Engine();
    QListWidgetItem* row = lstDictionaries->currentItem();
    if (!e || !row) return;
    const std::string name = row->data(kNameRole).toString().toStdString();
    switch (row->data(kKindRole).toInt()) {
        // The ignore-all list is edited in the engine's own editor, like a custom dictionary.
        case rkIgnoreAll: e->OpenDictionaryEditor(&e->IgnoreAllList(), this); break;
        case rkMSWord:
            // Word's lists are plain text files: the desktop's editor opens them.
            QDesktopServices::openUrl(QUrl::fromLocalFile(TConfigurationDialogCtrl::FileNameText(name)));
            break;
        case rkCustom:
            // If the dictionary does not open, the editor is not opened.
            if (auto dictionary = e->OpenCustomDictionary(name)) e->OpenDictionaryEditor(dictionary.get(), this);
            break;
    }
    // The list is rebuilt after every kind of edit, so the ignore-all row appears or disappears as
    // its counts change; the rebuild also clears the selection.
    fillRows();
}

// ---------------------------------------------------------------------------

TNewCustomDictionaryDialog::TNewCustomDictionaryDialog(QWidget* parent) : QDialog(parent) {
    // Asks for a dictionary name; the caller reads edtName after an accepted exec.
    setObjectName(QStringLiteral("NewCustomDictionaryDialog"));
    ConfigurationDialogCtrl1 = new TConfigurationDialogCtrl(this);
    ConfigurationDialogCtrl1->OnConfigurationAvailable = [this] { retranslate(); };
    ConfigurationDialogCtrl1->OnLanguageChanged = [this] { retranslate(); };
    lblName = new QLabel(this);
    lblName->setObjectName(QStringLiteral("lblName"));
    edtName = new QLineEdit(this);
    edtName->setObjectName(QStringLiteral("edtName"));
    edtName->setMinimumWidth(280);
    lblName->setBuddy(edtName);
    btnOK = makeButton(this, "btnOK");
    btnOK->setDefault(true);
    btnCancel = makeButton(this, "btnCancel");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK);
    buttons->addWidget(btnCancel);
    auto* top = new QVBoxLayout(this);
    top->addWidget(lblName);
    top->addWidget(edtName);
    top->addLayout(buttons);
    // The dialog keeps the size its layout needs and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    connect(btnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    // OK stays disabled while the name is empty or only blanks; it starts disabled because the
    // edit starts empty.
    connect(edtName, &QLineEdit::textChanged, this,
            [this](const QString& text) { btnOK->setEnabled(!text.trimmed().isEmpty()); });
    btnOK->setEnabled(false);
    retranslate();
}

void TNewCustomDictionaryDialog::retranslate() {
    const auto& c = *ConfigurationDialogCtrl1;
    // The title drops the access-letter marker, while the label keeps it for its buddy edit.
    setWindowTitle(c.UIString(LS::lsNewCustomTitle).remove(QLatin1Char('&')));
    lblName->setText(c.UIString(LS::lsDlgNewCustom));
    btnOK->setText(c.UIString(LS::lsDlgOK));
    btnCancel->setText(c.UIString(LS::lsDlgCancel));
}

}  // namespace scrivona
