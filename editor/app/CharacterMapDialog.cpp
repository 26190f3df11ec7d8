// The Insert Character dialog.
#include "editor/app/CharacterMapDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "platform/core/CodePage.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"

namespace scrivona {

// Decodes the code's low byte through the Windows-1252 table. A result of 0, the replacement
// character U+FFFD or anything in U+0080..U+009F gives an empty string, and the constructor turns
// that empty text into a disabled cell.
QString TCharacterMapDialog::CharacterOf(int code) {
    const char32_t u = decodeByte(static_cast<unsigned char>(code), CodePage::Windows1252);
    // The five bytes the code page leaves undefined would be control
    // characters: their cells stay empty and insert nothing.
    if (u == 0 || u == 0xFFFD || (u >= 0x80 && u <= 0x9F)) return QString();
    return QString::fromUcs4(&u, 1);
}

TCharacterMapDialog::TCharacterMapDialog(const QFont& editorFont, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCharMap"));
    setWindowTitle(tr("Insert Character (#32)"));
    // The editor's font is used only when its family is installed; otherwise the map keeps the
    // dialog's font and the font panel stays blank. The size is raised to at least 10 points, and
    // a font sized in pixels reports -1 here, so it also gets 10.
    const bool systemFont = QFontDatabase::families().contains(editorFont.family());
    QFont mapFont = font();
    if (systemFont) {
        mapFont = editorFont;
        mapFont.setPointSize(std::max(editorFont.pointSize(), 10));
    }

    grdCharacters = new QTableWidget(kRows, kColumns, this);
    grdCharacters->setObjectName(QStringLiteral("grdCharacters"));
    grdCharacters->horizontalHeader()->hide();
    grdCharacters->verticalHeader()->hide();
    grdCharacters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCharacters->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCharacters->setFont(mapFont);
    // Cells are square: one line of the chosen font plus 6 pixels serves as both row height and
    // column width.
    const int cell = QFontMetrics(mapFont).height() + 6;
    for (QHeaderView* header : {grdCharacters->horizontalHeader(), grdCharacters->verticalHeader()}) {
        // Lowering the minimum keeps the header's default minimum section size from widening small
        // cells past `cell`; Fixed stops the user from resizing them.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    for (int r = 0; r < kRows; ++r) {
        grdCharacters->setRowHeight(r, cell);
        for (int c = 0; c < kColumns; ++c) {
            auto* item = new QTableWidgetItem(CharacterOf(CodeAt(r, c)));
            item->setTextAlignment(Qt::AlignCenter);
            // An empty cell gets no flags, so it can be neither selected nor enabled.
            if (item->text().isEmpty()) item->setFlags(Qt::NoItemFlags);
            grdCharacters->setItem(r, c, item);
        }
    }
    for (int c = 0; c < kColumns; ++c) grdCharacters->setColumnWidth(c, cell);
    grdCharacters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCharacters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With both scroll bars off, the grid is exactly 32 by 7 cells plus the frame on each side, so
    // codes 32 to 255 all show at once (CodeAt(6, 31) = 32 + 192 + 31 = 255).
    grdCharacters->setFixedSize(cell * kColumns + 2 * grdCharacters->frameWidth(),
                                cell * kRows + 2 * grdCharacters->frameWidth());

    auto* label = new QLabel(tr("Selected characters:"), this);
    edtSelected = new QLineEdit(this);
    edtSelected->setObjectName(QStringLiteral("edtSelected"));
    label->setBuddy(edtSelected);
    if (systemFont) edtSelected->setFont(mapFont);

    auto panel = [this](const char* name) {
        auto* p = new QLabel(this);
        p->setObjectName(QString::fromLatin1(name));
        p->setFrameShape(QFrame::Panel);
        p->setFrameShadow(QFrame::Sunken);
        return p;
    };
    pnlFont = panel("pnlFont");
    pnlKeystroke = panel("pnlKeystroke");
    pnlCode = panel("pnlCode");
    if (systemFont) {
        pnlFont->setFont(editorFont);
        pnlFont->setText(QStringLiteral("  ") + editorFont.family());
    }

    btnSelect = new QPushButton(tr("&Select"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnSelect->setDefault(true);
    btnInsert = new QPushButton(tr("&Insert"), this);
    btnInsert->setObjectName(QStringLiteral("btnInsert"));
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));

    auto* edits = new QHBoxLayout;
    edits->addWidget(label);
    edits->addWidget(edtSelected, 1);
    edits->addWidget(btnSelect);
    edits->addWidget(btnInsert);
    edits->addWidget(btnCancel);
    auto* panels = new QHBoxLayout;
    panels->addWidget(pnlFont, 2);
    panels->addWidget(pnlKeystroke, 1);
    panels->addWidget(pnlCode, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdCharacters);
    layout->addLayout(edits);
    layout->addLayout(panels);
    // SetFixedSize pins the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // currentCellChanged reports -1 when no cell is current; only a real cell updates the caption
    // and panels.
    connect(grdCharacters, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0) ShowCode(CodeAt(row, column));
    });
    connect(grdCharacters, &QTableWidget::cellDoubleClicked, this, [this] { SelectCurrent(); });
    connect(btnSelect, &QPushButton::clicked, this, [this] { SelectCurrent(); });
    // Insert only closes the dialog as accepted; the collected characters stay in the edit for
    // SelectedCharacters().
    connect(btnInsert, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, Guarded([] { ShowHelp(help::PenwickInsertCharacter); }));
    grdCharacters->setFocus();
}

QString TCharacterMapDialog::SelectedCharacters() const { return edtSelected->text(); }

void TCharacterMapDialog::ShowCode(int code) {
    // For code 233 the caption reads "Select Character (#233)", the keystroke panel "Alt+0233"
    // (padded to four digits) and the code panel "ASCII: 233"; code 65 gives "Alt+0065" and
    // "ASCII: 065".
    setWindowTitle(tr("Select Character (#%1)").arg(code));
    pnlKeystroke->setText(QStringLiteral("  Keystroke: Alt+%1").arg(code, 4, 10, QLatin1Char('0')));
    pnlCode->setText(QStringLiteral("  ASCII: %1").arg(code, 3, 10, QLatin1Char('0')));
}

void TCharacterMapDialog::SelectCurrent() {
    const int row = grdCharacters->currentRow();
    const int column = grdCharacters->currentColumn();
    if (row < 0 || column < 0) return;
    // Appends at the end of the edit's text wherever its caret is; a cell whose CharacterOf is
    // empty leaves the text unchanged.
    edtSelected->setText(edtSelected->text() + CharacterOf(CodeAt(row, column)));
}

}  // namespace scrivona
