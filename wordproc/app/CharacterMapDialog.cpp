/*
 * Implements the Insert Character map, a fixed-size grid of Windows-1252 characters. The
 * constructor fills the 7 by 32 grid with codes 32 to 255 through CodeAt and CharacterOfCode, and
 * disables cells that have no character. Picking a cell goes through ChooseCode, which records
 * chosen_ and updates the caption and the keystroke and code panels. SelectChosen appends the
 * chosen character to the edit, and SelectedText returns the edit's text after Insert accepts the
 * dialog. Cells, ChooseCode and SelectChosen all use CharacterOfCode to decide what may be chosen.
 */
#include "wordproc/app/CharacterMapDialog.h"

#include "platform/core/CodePage.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace scrivona {

namespace {
// 7 rows of 32 columns give 224 cells, exactly the codes 32 to 255. CodeAt writes 32 as a literal,
// so it must change along with kColumns.
constexpr int kRows = 7;
constexpr int kColumns = 32;
}  // namespace

QChar TfrmCharacterMap::CharacterOfCode(int code) {
    // Codes below 32 are control characters and are never shown; anything above 255 is outside a
    // single-byte code page.
    if (code < 32 || code > 255) return {};
    const char32_t c = decodeByte(static_cast<unsigned char>(code), CodePage::Windows1252);
    // DEL and the five bytes the code page leaves undefined (decoded as C1
    // controls) are nothing a document should receive.
    if (c == 0x7F || (c >= 0x80 && c <= 0x9F) || c > 0xFFFF) return {};
    return QChar(char16_t(c));
}

TfrmCharacterMap::TfrmCharacterMap(const QFont& font, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCharacterMap"));
    // The caption shows code 32 until a cell is chosen; ChooseCode then rewrites it.
    setWindowTitle(tr("Insert Character (#32)"));

    grdCharacters = new QTableWidget(kRows, kColumns, this);
    grdCharacters->setObjectName(QStringLiteral("grdCharacters"));
    grdCharacters->horizontalHeader()->hide();
    grdCharacters->verticalHeader()->hide();
    // The grid is only for picking: cells cannot be edited and only one can be current.
    grdCharacters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCharacters->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCharacters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCharacters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCharacters->horizontalHeader()->setMinimumSectionSize(8);
    grdCharacters->setFocusPolicy(Qt::StrongFocus);

    edtSelected = new QLineEdit(this);
    edtSelected->setObjectName(QStringLiteral("edtSelected"));
    auto* lblSelected = new QLabel(tr("Selected characters:"), this);
    lblSelected->setBuddy(edtSelected);

    pnlFont = new QLabel(this);
    pnlFont->setObjectName(QStringLiteral("pnlFont"));
    pnlKeystroke = new QLabel(this);
    pnlKeystroke->setObjectName(QStringLiteral("pnlKeystroke"));
    pnlCode = new QLabel(this);
    pnlCode->setObjectName(QStringLiteral("pnlCode"));
    for (QLabel* panel : {pnlFont, pnlKeystroke, pnlCode}) panel->setFrameShape(QFrame::StyledPanel);

    // The map and the edit take the editor's font when the system has it.
    QFont mapFont = grdCharacters->font();
    // The family is matched without regard to case. When it is absent, the map keeps the grid's
    // own font, and the edit and the font panel stay as they are.
    if (QFontDatabase::families().contains(font.family(), Qt::CaseInsensitive)) {
        mapFont.setFamily(font.family());
        QFont editFont = edtSelected->font();
        editFont.setFamily(font.family());
        edtSelected->setFont(editFont);
        pnlFont->setFont(editFont);
        pnlFont->setText(QStringLiteral("  ") + font.family());
    }
    // The map's font size is raised to at least 11 points so the characters stay legible.
    mapFont.setPointSize(std::max(mapFont.pointSize(), 11));
    grdCharacters->setFont(mapFont);

    // Cells are square, with sides of the font's line height plus 6 px. The grid's fixed size
    // below is that cell size times the row and column counts, plus the frame on both sides, so no
    // scroll bars are needed.
    const int cell = QFontMetrics(mapFont).height() + 6;
    for (int column = 0; column < kColumns; ++column) grdCharacters->setColumnWidth(column, cell);
    for (int row = 0; row < kRows; ++row) grdCharacters->setRowHeight(row, cell);
    for (int row = 0; row < kRows; ++row)
        for (int column = 0; column < kColumns; ++column) {
            const int code = CodeAt(row, column);
            const QChar c = CharacterOfCode(code);
            auto* item = new QTableWidgetItem(c.isNull() ? QString() : QString(c));
            item->setTextAlignment(Qt::AlignCenter);
            item->setData(Qt::UserRole, code);
            item->setToolTip(QStringLiteral("#%1").arg(code));
            // Cells without a character have no flags, so they can be neither selected nor made
            // current.
            if (c.isNull()) item->setFlags(Qt::NoItemFlags);
            grdCharacters->setItem(row, column, item);
        }
    const int frame = 2 * grdCharacters->frameWidth();
    grdCharacters->setFixedSize(kColumns * cell + frame, kRows * cell + frame);

    btnSelect = new QPushButton(tr("&Select"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnInsert = new QPushButton(tr("&Insert"), this);
    btnInsert->setObjectName(QStringLiteral("btnInsert"));
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Enter presses Select, which appends a character, rather than Insert, which would close the
    // dialog.
    btnSelect->setDefault(true);
    btnSelect->setAutoDefault(true);
    btnInsert->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    connect(grdCharacters, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        // Qt reports a row or column of -1 when no cell is current, and such reports are ignored.
        if (row >= 0 && column >= 0) ChooseCode(CodeAt(row, column));
    });
    // A double-click both chooses and appends, doing the work of a click followed by Select.
    connect(grdCharacters, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        ChooseCode(CodeAt(row, column));
        SelectChosen();
    });
    connect(btnSelect, &QPushButton::clicked, this, &TfrmCharacterMap::SelectChosen);
    connect(btnInsert, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* edit = new QHBoxLayout;
    edit->addWidget(lblSelected);
    edit->addWidget(edtSelected, 1);
    auto* panels = new QHBoxLayout;
    panels->addWidget(pnlFont, 2);
    panels->addWidget(pnlKeystroke, 1);
    panels->addWidget(pnlCode, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSelect);
    buttons->addWidget(btnInsert);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grdCharacters);
    layout->addLayout(edit);
    layout->addLayout(panels);
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    grdCharacters->setFocus();
}

// Codes without a character are ignored, which leaves chosen_ and the panels unchanged.
void TfrmCharacterMap::ChooseCode(int code) {
    if (CharacterOfCode(code).isNull()) return;
    chosen_ = code;
    // Reverses CodeAt. Example: code 65 is offset 33, which is row 1, column 1.
    const int row = (code - 32) / kColumns, column = (code - 32) % kColumns;
    // Moving the cell only when it differs keeps setCurrentCell's currentCellChanged signal from
    // calling back into this method without end.
    if (grdCharacters->currentRow() != row || grdCharacters->currentColumn() != column)
        grdCharacters->setCurrentCell(row, column);
    setWindowTitle(tr("Select Character (#%1)").arg(code));
    // Codes are zero-padded; for example 65 shows "Alt+0065" and "ASCII: 065".
    pnlKeystroke->setText(QStringLiteral("  Keystroke: Alt+%1").arg(code, 4, 10, QLatin1Char('0')));
    pnlCode->setText(QStringLiteral("  ASCII: %1").arg(code, 3, 10, QLatin1Char('0')));
}

void TfrmCharacterMap::SelectChosen() {
    // chosen_ starts at -1, which has no character, so Select does nothing before any cell is
    // chosen.
    const QChar c = CharacterOfCode(chosen_);
    if (c.isNull()) return;
    edtSelected->setText(edtSelected->text() + c);
}

QString TfrmCharacterMap::SelectedText() const { return edtSelected->text(); }

}  // namespace scrivona
