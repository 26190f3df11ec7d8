/*
 * Builds the Find dialog, or with `replace` the Replace dialog, and holds what the user typed; it
 * searches nothing itself. The buttons only emit FindNext, Replace or ReplaceAll, and whoever
 * connects to them reads FindText, ReplaceText and Flags at that moment. In the Find dialog
 * edtReplace, btnReplace and btnReplaceAll stay null, and every use of them here checks for that.
 */
#include "wordproc/app/FindDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace scrivona {

TFindDialog::TFindDialog(bool replace, QWidget* parent) : QDialog(parent) {
    // The two modes get different object names, so each can be told apart when looked up by name.
    setObjectName(replace ? QStringLiteral("ReplaceDialog1") : QStringLiteral("FindDialog1"));
    setWindowTitle(replace ? tr("Replace") : tr("Find"));
    auto* form = new QFormLayout;
    edtFind = new QLineEdit;
    form->addRow(tr("Fi&nd what:"), edtFind);
    // Only the Replace dialog gets a replacement field; otherwise the pointer keeps its null
    // default.
    if (replace) {
        edtReplace = new QLineEdit;
        form->addRow(tr("Re&place with:"), edtReplace);
    }
    chkMatchCase = new QCheckBox(tr("Match &case"));
    chkWholeWord = new QCheckBox(tr("Match &whole word only"));
    chkBackward = new QCheckBox(tr("Search &up"));
    auto* options = new QVBoxLayout;
    options->addWidget(chkWholeWord);
    options->addWidget(chkMatchCase);
    options->addWidget(chkBackward);

    auto* buttons = new QVBoxLayout;
    btnFindNext = new QPushButton(tr("&Find Next"));
    btnFindNext->setDefault(true);
    buttons->addWidget(btnFindNext);
    connect(btnFindNext, &QPushButton::clicked, this, &TFindDialog::FindNext);
    // These buttons exist only in Replace mode; the enable lambda below tests them for null.
    if (replace) {
        btnReplace = new QPushButton(tr("&Replace"));
        btnReplaceAll = new QPushButton(tr("Replace &All"));
        buttons->addWidget(btnReplace);
        buttons->addWidget(btnReplaceAll);
        connect(btnReplace, &QPushButton::clicked, this, &TFindDialog::Replace);
        connect(btnReplaceAll, &QPushButton::clicked, this, &TFindDialog::ReplaceAll);
    }
    auto* cancel = new QPushButton(tr("Cancel"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    buttons->addWidget(cancel);
    buttons->addStretch();

    auto* left = new QVBoxLayout;
    left->addLayout(form);
    left->addLayout(options);
    left->addStretch();
    auto* top = new QHBoxLayout(this);
    top->addLayout(left, 1);
    top->addLayout(buttons);
    // The search buttons stay disabled while the find text is empty. The lambda is also called
    // once directly, so a new dialog starts disabled before any text changes.
    auto enable = [this] {
        const bool any = !edtFind->text().isEmpty();
        btnFindNext->setEnabled(any);
        if (btnReplace) btnReplace->setEnabled(any);
        if (btnReplaceAll) btnReplaceAll->setEnabled(any);
    };
    connect(edtFind, &QLineEdit::textChanged, this, enable);
    enable();
}

QString TFindDialog::FindText() const { return edtFind->text(); }
void TFindDialog::SetFindText(const QString& text) { edtFind->setText(text); }
// The Find dialog has no replacement field, so it answers an empty string.
QString TFindDialog::ReplaceText() const { return edtReplace ? edtReplace->text() : QString(); }

// With no box checked the flags are empty: a forward search that ignores case and matches parts of
// words.
QTextDocument::FindFlags TFindDialog::Flags() const {
    QTextDocument::FindFlags flags;
    if (chkMatchCase->isChecked()) flags |= QTextDocument::FindCaseSensitively;
    if (chkWholeWord->isChecked()) flags |= QTextDocument::FindWholeWords;
    if (chkBackward->isChecked()) flags |= QTextDocument::FindBackward;
    return flags;
}

}  // namespace scrivona
