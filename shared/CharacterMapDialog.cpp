// The Insert Character dialog.
#include "shared/CharacterMapDialog.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "platform/core/CodePage.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"

namespace scrivona {

namespace {

// The system's spelling of `family`, or an empty string when the system has
// no such font. Font names are matched without regard to case.
QString SystemFamily(const QString& family) {
    // An empty family returns at once, so an editor font with no family name leaves the grid on
    // its default font.
    if (family.isEmpty()) return {};
    // Returns the database's own spelling of the first case-insensitive match, e.g. "arial" gives
    // "Arial", so setFamily receives the installed name.
    for (const QString& known : QFontDatabase::families())
        if (known.compare(family, Qt::CaseInsensitive) == 0) return known;
    return {};
}

}  // namespace

// The range check runs before any decoding, so every grid cell reaches the decoder: CodeAt gives
// 32 for row 0 column 0 and 32 + 6 × 32 + 31 = 255 for row 6 column 31.
QString TCharacterMapDialog::CharacterOf(int code) {
    if (code < kFirstCode || code > 255) return {};
    // After the range check the value fits in a byte, so the cast to unsigned char does not change
    // it.
    const char32_t u = decodeByte(static_cast<unsigned char>(code), CodePage::Windows1252);
    // DEL and the five bytes the code page leaves undefined (decoded as C1
    // controls) are nothing a document should receive.
    if (u == 0 || u == 0x7F || u == 0xFFFD || (u >= 0x80 && u <= 0x9F)) return {};
    // Builds a one-character string from the single decoded code point, e.g. code 65 gives "A".
    return QString::fromUcs4(&u, 1);
}

TCharacterMapDialog::TCharacterMapDialog(const QFont& editorFont, const THelpTopic& helpTopic, QWidget* parent)
    : QDialog(parent), helpTopic_(helpTopic) {
    setObjectName(QStringLiteral("frmCharMap"));
    setWindowTitle(tr("Insert Character (#32)"));

    // 7 × 32 = 224 cells, one for each code from 32 to 255.
    grdCharacters = new QTableWidget(kRows, kColumns, this);
    grdCharacters->setObjectName(QStringLiteral("grdCharacters"));
    grdCharacters->horizontalHeader()->hide();
    grdCharacters->verticalHeader()->hide();
    // Cells are never edited and only one can be selected; the scroll bars stay off because the
    // grid's fixed size shows every cell.
    grdCharacters->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdCharacters->setSelectionMode(QAbstractItemView::SingleSelection);
    grdCharacters->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCharacters->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // StrongFocus lets the arrow keys move the current cell, and the currentCellChanged connection
    // below updates the caption and panels on each move.
    grdCharacters->setFocusPolicy(Qt::StrongFocus);

    edtSelected = new QLineEdit(this);
    edtSelected->setObjectName(QStringLiteral("edtSelected"));
    auto* lblSelected = new QLabel(tr("Selected characters:"), this);
    lblSelected->setBuddy(edtSelected);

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

    // The map, the edit and the font panel take the editor's font family when
    // the system has it, at the dialog's own size: an editor font of 72 points
    // would not give a map that fits on the screen.
    QFont mapFont = grdCharacters->font();
    // When the editor's family is not installed this is empty: the grid keeps its default family
    // and the font panel stays blank.
    const QString family = SystemFamily(editorFont.family());
    if (!family.isEmpty()) {
        mapFont.setFamily(family);
        QFont editFont = edtSelected->font();
        editFont.setFamily(family);
        edtSelected->setFont(editFont);
        pnlFont->setFont(editFont);
        pnlFont->setText(QStringLiteral("  ") + family);
    }
    // QFont::pointSize is -1 for a font sized in pixels, so std::max also turns that case into 11
    // points.
    mapFont.setPointSize(std::max(mapFont.pointSize(), 11));
    grdCharacters->setFont(mapFont);

    // Columns and rows both use this size, so cells are square; a line height of 17 gives 23-pixel
    // cells.
    const int cell = QFontMetrics(mapFont).height() + 6;
    for (QHeaderView* header : {grdCharacters->horizontalHeader(), grdCharacters->verticalHeader()}) {
        // A minimum of 1 keeps the header's default minimum from enlarging small cells; Fixed
        // stops the user from resizing them.
        header->setMinimumSectionSize(1);
        header->setSectionResizeMode(QHeaderView::Fixed);
    }
    for (int column = 0; column < kColumns; ++column) grdCharacters->setColumnWidth(column, cell);
    for (int row = 0; row < kRows; ++row) {
        grdCharacters->setRowHeight(row, cell);
        for (int column = 0; column < kColumns; ++column) {
            const int code = CodeAt(row, column);
            auto* item = new QTableWidgetItem(CharacterOf(code));
            item->setTextAlignment(Qt::AlignCenter);
            item->setToolTip(QStringLiteral("#%1").arg(code));
            // Cells without a character get no flags, so they can be neither selected nor clicked
            // into use.
            if (item->text().isEmpty()) item->setFlags(Qt::NoItemFlags);
            grdCharacters->setItem(row, column, item);
        }
    }
    const int frame = 2 * grdCharacters->frameWidth();
    // With 23-pixel cells and a frame width of 1 the grid is 32 × 23 + 2 = 738 by 7 × 23 + 2 = 163
    // pixels.
    grdCharacters->setFixedSize(kColumns * cell + frame, kRows * cell + frame);

    btnSelect = new QPushButton(tr("&Select"), this);
    btnSelect->setObjectName(QStringLiteral("btnSelect"));
    btnInsert = new QPushButton(tr("&Insert"), this);
    btnInsert->setObjectName(QStringLiteral("btnInsert"));
    btnCancel = new QPushButton(tr("&Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    // Return selects the current character; only the Insert button closes.
    btnSelect->setDefault(true);
    btnSelect->setAutoDefault(true);
    btnInsert->setAutoDefault(false);
    btnCancel->setAutoDefault(false);

    // currentCellChanged reports -1 for the row and column when no cell is current, and those must
    // not reach CodeAt.
    connect(grdCharacters, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
        if (row >= 0 && column >= 0) ShowCode(CodeAt(row, column));
    });
    // A double-click does what a click followed by Select does, and does nothing on an empty cell.
    connect(grdCharacters, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
        const int code = CodeAt(row, column);
        if (CharacterOf(code).isEmpty()) return;
        ShowCode(code);
        SelectCurrent();
    });
    connect(btnSelect, &QPushButton::clicked, this, [this] { SelectCurrent(); });
    // Insert only accepts the dialog; the caller then reads SelectedCharacters.
    connect(btnInsert, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    // Guarded reports an exception thrown by ShowHelp instead of letting it unwind through Qt's
    // signal dispatch.
    connect(helpKey, &QShortcut::activated, this, Guarded([this] { ShowHelp(helpTopic_); }));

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
    // SetFixedSize makes the dialog take its layout's size hint and keeps the user from resizing
    // it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    grdCharacters->setFocus();
}

QString TCharacterMapDialog::SelectedCharacters() const { return edtSelected->text(); }

void TCharacterMapDialog::ShowCode(int code) {
    if (CharacterOf(code).isEmpty()) return;
    // Inverts CodeAt: code 65 is offset 33 from the first code, giving row 1, column 1.
    const int row = (code - kFirstCode) / kColumns, column = (code - kFirstCode) % kColumns;
    // Moving the cell emits currentCellChanged, which calls ShowCode again; that nested call finds
    // the cell already current, so it sets only the texts and does not move the cell again.
    if (grdCharacters->currentRow() != row || grdCharacters->currentColumn() != column)
        grdCharacters->setCurrentCell(row, column);
    setWindowTitle(tr("Select Character (#%1)").arg(code));
    // Four digits with leading zeros, e.g. 65 gives "Alt+0065" and 233 gives "Alt+0233".
    pnlKeystroke->setText(QStringLiteral("  Keystroke: Alt+%1").arg(code, 4, 10, QLatin1Char('0')));
    // Three digits with leading zeros, e.g. 65 gives "065".
    pnlCode->setText(QStringLiteral("  ASCII: %1").arg(code, 3, 10, QLatin1Char('0')));
}

void TCharacterMapDialog::SelectCurrent() {
    const int row = grdCharacters->currentRow();
    const int column = grdCharacters->currentColumn();
    if (row < 0 || column < 0) return;
    // A current cell without a character contributes an empty string, so the edit is left
    // unchanged.
    edtSelected->setText(edtSelected->text() + CharacterOf(CodeAt(row, column)));
}

}  // namespace scrivona
