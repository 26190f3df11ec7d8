// What the Editor Display, Syntax Highlighting and Code Templates pages do
// while the dialog is open: the font and colours, adding schemes and
// changing their filters, and the templates list.
#include "editor/options/GenOptionsDialog.h"
#include "editor/options/GenOptionsWidgets.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QSplitter>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include "editor/options/ColorMappings.h"
#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "spelling/OrthexSpell.h"
#include "spelling/ui/ConfigurationDialogCtrl.h"

namespace scrivona {

using namespace genoptions;

// ---------------------------------------------------------------------------
// Editor Display: the font and the colours

void TfrmGenOptions::showFontSample() {
    // Setting the label's own font to font_ makes the sample text a live preview, and the text
    // names the family and point size, e.g. "Consolas, 10pt:  AaBbYyZz".
    lblFontSample->setFont(font_);
    lblFontSample->setText(QStringLiteral("%1, %2pt:  AaBbYyZz").arg(font_.family()).arg(font_.pointSize()));
    // QFontInfo reports the font the system actually resolved. When its family differs from the
    // requested one, the tooltip explains the substitution; otherwise an empty tooltip clears any
    // earlier warning.
    const QFontInfo shown(font_);
    lblFontSample->setToolTip(
        shown.family() == font_.family()
            ? QString()
            : tr("\"%1\" is not installed; the editor shows \"%2\" in its place.").arg(font_.family(), shown.family()));
}

// An empty optional from ChooseFont means the dialog was cancelled. A chosen font is accepted only
// if its family is among the installed families and its point size lies within the TEdPersistent
// bounds. Otherwise refuse() reports the reason against the button on the Editor Display page, and
// font_ keeps its old value.
void TfrmGenOptions::changeFont() {
    const std::optional<QFont> chosen = ChooseFont(font_);
    if (!chosen) return;
    const QString family = chosen->family();
    if (!QFontDatabase::families().contains(family)) {
        refuse(TGenOptionsPage::EditorDisplay, btnChangeFont,
               tr("The font \"%1\" is not installed. Choose one of the fonts the font dialog lists.").arg(family));
        return;
    }
    // QFont::pointSize() returns -1 for a font whose size was set in pixels, so such a font is
    // tested with that value.
    const int size = chosen->pointSize();
    if (size < TEdPersistent::kMinFontSize || size > TEdPersistent::kMaxFontSize) {
        refuse(TGenOptionsPage::EditorDisplay, btnChangeFont,
               tr("The font size must be from %1 to %2 points.")
                   .arg(TEdPersistent::kMinFontSize)
                   .arg(TEdPersistent::kMaxFontSize));
        return;
    }
    font_ = *chosen;
    showFontSample();
}

// The table for the chosen index replaces styles_ wholesale, so colour and style edits made under
// the previous mapping are dropped. The selected row number carries over, clamped to the new list:
// row 7 of a 5-element table becomes row 4, and no selection (-1) becomes row 0.
void TfrmGenOptions::mappingChosen(int index) {
    styles_ = ColorMappingTable(index);
    // The row is read before clear(), because clearing the list resets the current row to -1.
    const int row = std::max(0, lstElements->currentRow());
    lstElements->clear();
    for (const TStyleRecord& r : styles_) lstElements->addItem(QString::fromStdString(r.Desc));
    // With an empty table, count() - 1 is -1, which leaves nothing selected. The explicit
    // elementChosen() call then refreshes the controls even when the row number did not change.
    lstElements->setCurrentRow(std::min(row, lstElements->count() - 1));
    elementChosen();
}

// The button icon is a 14x14 swatch of the colour. When toQColor gives an invalid colour, the
// swatch is transparent with a diagonal stroke instead.
void TfrmGenOptions::showColorButton(QPushButton* button, std::int32_t color) {
    QPixmap swatch(14, 14);
    const QColor c = toQColor(color);
    swatch.fill(c.isValid() ? c : Qt::transparent);
    if (!c.isValid()) {
        QPainter p(&swatch);
        p.drawLine(0, 13, 13, 0);  // no colour
    }
    button->setIcon(QIcon(swatch));
}

// The five colour and style controls are enabled only while the current row indexes a record in
// styles_.
void TfrmGenOptions::elementChosen() {
    const int row = lstElements->currentRow();
    const bool any = row >= 0 && row < static_cast<int>(styles_.size());
    for (QWidget* w : std::initializer_list<QWidget*>{btnForeground, btnBackground, chkBold, chkItalic, chkUnderline})
        w->setEnabled(any);
    if (!any) return;
    const TStyleRecord& r = styles_[static_cast<std::size_t>(row)];
    // setChecked emits toggled, which reaches elementStyleChanged. Without filling_, ticking Bold
    // would write back the Italic and Underline boxes still showing the previous record into the
    // new one. The old value is restored rather than cleared, so a caller that already set
    // filling_ keeps it.
    const bool was = filling_;
    filling_ = true;
    showColorButton(btnForeground, r.Color);
    showColorButton(btnBackground, r.BkColor);
    chkBold->setChecked(r.FontStyles & fsBold);
    chkItalic->setChecked(r.FontStyles & fsItalic);
    chkUnderline->setChecked(r.FontStyles & fsUnderline);
    filling_ = was;
}

// The three boxes rebuild FontStyles, and the mask keeps every bit other than bold, italic and
// underline. For example, a record with bold and strike-out, with only Italic ticked, ends with
// italic and strike-out.
void TfrmGenOptions::elementStyleChanged() {
    const int row = lstElements->currentRow();
    if (filling_ || row < 0 || row >= static_cast<int>(styles_.size())) return;
    TStyleRecord& r = styles_[static_cast<std::size_t>(row)];
    // The strike-out bit stays as it is.
    std::uint8_t s = r.FontStyles & ~(fsBold | fsItalic | fsUnderline);
    if (chkBold->isChecked()) s |= fsBold;
    if (chkItalic->isChecked()) s |= fsItalic;
    if (chkUnderline->isChecked()) s |= fsUnderline;
    r.FontStyles = s;
}

void TfrmGenOptions::chooseElementColor(bool background) {
    const int row = lstElements->currentRow();
    if (row < 0 || row >= static_cast<int>(styles_.size())) return;
    TStyleRecord& r = styles_[static_cast<std::size_t>(row)];
    // target is a reference into styles_, so the assignment at the end edits the record in place.
    std::int32_t& target = background ? r.BkColor : r.Color;
    const QString title = background ? tr("Background of \"%1\"") : tr("Text color of \"%1\"");
    const std::optional<QColor> c = ChooseColor(toQColor(target), title.arg(QString::fromStdString(r.Desc)));
    if (!c) return;
    // A cancelled dialog leaves the colour unchanged. Colours that are invalid or not fully opaque
    // are refused; toRgb() converts any other colour spec before fromQColor packs it.
    if (!c->isValid() || c->alpha() != 255) {
        refuse(TGenOptionsPage::EditorDisplay, background ? btnBackground : btnForeground,
               tr("The editor cannot show transparent colors. Choose an opaque color."));
        return;
    }
    target = fromQColor(c->toRgb());
    showColorButton(background ? btnBackground : btnForeground, target);
}

// ---------------------------------------------------------------------------
// Syntax Highlighting

void TfrmGenOptions::addScheme() {
    // Only the first chosen file is used. Its copy goes into the schemes folder under the same
    // file name.
    const QStringList chosen = OpenFiles(tr("Select the highlighting scheme to add"), tr("Highlighting Schemes (*.xs)"),
                                         QDir::homePath(), false);
    if (chosen.isEmpty()) return;
    const QString source = chosen.first();
    const QString target = QString::fromStdString(schemes_.Folder()) + QLatin1Char('/') + QFileInfo(source).fileName();
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("The file \"%1\" cannot be read.").arg(source));
        return;
    }
    // The whole file is held in memory, both for the copy and for reading the header lines below.
    const QByteArray bytes = in.readAll();
    in.close();
    // QFileInfo::canonicalFilePath() is empty for a file that does not exist, so a new target
    // always differs from the source. Skipping the copy when both are the same file keeps the
    // remove-then-rename below from deleting the scheme being added.
    if (QFileInfo(source).canonicalFilePath() != QFileInfo(target).canonicalFilePath()) {
        // Replaces a file of that name, as copying over it would; written
        // whole first so a failure keeps the old one.
        QFile out(target + QStringLiteral(".part"));
        // A failed open, a short write or a failed flush removes the partial ".part" file.
        if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
            out.remove();
            ShowMessage(tr("The scheme cannot be copied to \"%1\".").arg(target));
            return;
        }
        out.close();
        // QFile::rename does not overwrite an existing file, so the old target is removed first.
        QFile::remove(target);
        if (!out.rename(target)) {
            out.remove();
            ShowMessage(tr("The scheme cannot be copied to \"%1\".").arg(target));
            return;
        }
    }
    // header() returns line `line` without its trailing carriage return and without its first
    // `skip` bytes. A missing line gives an empty string through QList::value. With skip 10,
    // "//Filter: *.txt" gives "*.txt".
    const QList<QByteArray> lines = bytes.split('\n');
    auto header = [&](int line, int skip) {
        QByteArray l = lines.value(line);
        if (l.endsWith('\r')) l.chop(1);
        return QString::fromUtf8(l.mid(skip));
    };
    // A row of that file already listed is replaced.
    for (int i = 0; i < lvSchemes->topLevelItemCount(); ++i)
        if (lvSchemes->topLevelItem(i)->data(0, kRowRole).toString() == target) delete lvSchemes->takeTopLevelItem(i--);
    // The new row is checked and made current. Through the currentItemChanged connection in
    // buildSyntax, this enables Change Filter.
    auto* row = new QTreeWidgetItem(lvSchemes);
    row->setText(0, header(0, 12));
    row->setText(1, header(1, 10));
    row->setText(2, target);
    row->setData(0, kRowRole, target);
    row->setCheckState(0, Qt::Checked);
    lvSchemes->setCurrentItem(row);
}

void TfrmGenOptions::changeFilter() {
    QTreeWidgetItem* row = lvSchemes->currentItem();
    if (!row) return;
    // The input box is prefilled with the current filter. An empty optional means the box was
    // cancelled.
    const std::optional<QString> text = InputBox(tr("Filter Editor"), tr("Filter for ") + row->text(0), row->text(1));
    if (!text) return;
    if (text->contains(QLatin1Char('\n')) || text->contains(QLatin1Char('\r'))) {
        refuse(TGenOptionsPage::SyntaxHighlighting, lvSchemes, tr("A filter is one line of file masks."));
        return;
    }
    // The scheme file's second line becomes the new filter at once, whatever
    // button later ends the dialog; the line end of the file is kept.
    const QString path = row->data(0, kRowRole).toString();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(tr("The scheme file \"%1\" cannot be read.").arg(path));
        return;
    }
    QByteArray bytes = file.readAll();
    file.close();
    // If the file contains any CRLF pair, CRLF is used for any line end added here.
    const QByteArray eol = bytes.contains("\r\n") ? QByteArray("\r\n") : QByteArray("\n");
    const QByteArray filterLine = "//Filter: " + text->toUtf8();
    // A file with no newline is one line, so the filter is appended as a new second line.
    // Otherwise only the text of the second line is replaced, excluding its CR. For "A\r\nB\r\nC":
    // first = 2 and second = 5; byte 4 is '\r', so secondEnd becomes 4, and replace(3, 1, ...)
    // swaps out "B". For "A\n", the filter is appended after the newline with no line end of its
    // own.
    const qsizetype first = bytes.indexOf('\n');
    if (first < 0) {
        bytes += eol + filterLine + eol;
    } else {
        qsizetype second = bytes.indexOf('\n', first + 1);
        qsizetype secondEnd = second < 0 ? bytes.size() : second;
        // The guard keeps secondEnd from moving below the start of the second line when that line
        // is empty.
        if (secondEnd > first + 1 && bytes[secondEnd - 1] == '\r') --secondEnd;
        bytes.replace(first + 1, secondEnd - (first + 1), filterLine);
    }
    // The write-to-".part", remove, rename sequence is the same as in addScheme.
    QFile out(path + QStringLiteral(".part"));
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.flush()) {
        out.remove();
        ShowMessage(tr("The scheme file \"%1\" cannot be written.").arg(path));
        return;
    }
    out.close();
    QFile::remove(path);
    if (!out.rename(path)) {
        out.remove();
        ShowMessage(tr("The scheme file \"%1\" cannot be written.").arg(path));
        return;
    }
    // The list shows the new filter only after the file has been rewritten.
    row->setText(1, *text);
}

// ---------------------------------------------------------------------------
// Code Templates

void TfrmGenOptions::templateChosen() {
    // A tree can keep a current item after its selection is cleared, so an unselected current row
    // counts as no row. With no row, the fields are emptied. The full code comes from kRowRole,
    // because column 2 holds only a one-line preview.
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (row && !row->isSelected()) row = nullptr;
    edtTemplateName->setText(row ? row->text(0) : QString());
    edtTemplateDescription->setText(row ? row->text(1) : QString());
    memTemplateCode->setPlainText(row ? row->data(0, kRowRole).toString() : QString());
    updateTemplateButtons();
}

void TfrmGenOptions::updateTemplateButtons() {
    // Add needs a name and code; the description may be empty.
    const bool canAdd = !edtTemplateName->text().isEmpty() && !memTemplateCode->toPlainText().isEmpty();
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (row && !row->isSelected()) row = nullptr;
    btnAddTemplate->setEnabled(canAdd);
    // Replace also needs a selected row whose name, description or code differs from the fields.
    // Remove needs only a selected row.
    btnReplaceTemplate->setEnabled(canAdd && row &&
                                   (row->text(0) != edtTemplateName->text() ||
                                    row->text(1) != edtTemplateDescription->text() ||
                                    row->data(0, kRowRole).toString() != memTemplateCode->toPlainText()));
    btnRemoveTemplate->setEnabled(row != nullptr);
}

void TfrmGenOptions::addTemplate() {
    // setCurrentItem selects the new row, which fires itemSelectionChanged. That runs
    // templateChosen, reloading the same values into the fields and updating the buttons.
    auto* row = new QTreeWidgetItem(lvTemplates);
    const QString name = edtTemplateName->text(), desc = edtTemplateDescription->text();
    const QString code = memTemplateCode->toPlainText();
    row->setText(0, name);
    row->setText(1, desc);
    // Column 2 is a one-line preview: each newline becomes a space, so "a\nb" shows as "a b".
    row->setText(2, QString(code).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    row->setData(0, kRowRole, code);
    lvTemplates->setCurrentItem(row);
}

// The Replace button is enabled only for a selected row, so the current item here is the selected
// one. updateTemplateButtons then disables Replace, because the row now matches the fields.
void TfrmGenOptions::replaceTemplate() {
    QTreeWidgetItem* row = lvTemplates->currentItem();
    if (!row) return;
    const QString code = memTemplateCode->toPlainText();
    row->setText(0, edtTemplateName->text());
    row->setText(1, edtTemplateDescription->text());
    row->setText(2, QString(code).replace(QLatin1Char('\n'), QLatin1Char(' ')));
    row->setData(0, kRowRole, code);
    updateTemplateButtons();
}

void TfrmGenOptions::removeTemplate() {
    // Deleting the item takes it out of the tree. templateChosen then reloads the fields from
    // whatever row is current and selected afterwards, or empties them.
    if (QTreeWidgetItem* row = lvTemplates->currentItem()) delete row;
    templateChosen();
}

}  // namespace scrivona
