/*
 * Implements three print windows. TfrmPrintDlg maps seven check boxes onto option bits of the
 * print settings through a table and adds a selected-block choice that is offered only when the
 * editor has a selection; it writes everything back only on OK. TfrmPrintProgress is driven
 * through a static hook that takes a kind and tracks the window with one guarded pointer, so a
 * Cancel that closes the window is seen by the next page report. TfrmPreviewForm lays out and
 * paints the editor's pages into a QPrintPreviewWidget, switches to the printing path while
 * PrintPages runs, and saves and restores its window place in the settings file.
 */
#include "editor/dialogs/PrintDialogs.h"

#include "editor/dialogs/PageSetup.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QStyle>
#include <QToolBar>
#include <QVBoxLayout>

#include <cmath>

namespace scrivona {

// ---- Print settings ---------------------------------------------------------

namespace {

// One row of the options table: a caption marked for translation in the dialog's context, the
// box's object name, and the option bit it sets.
struct TBox {
    const char* Caption;
    const char* Name;
    TPrintSettings::TOption Bit;
};
// The order fixes grid places: row i%4, column i/4. The first four entries fill column 0, and the
// last three fill rows 0-2 of column 1, leaving row 3 for the selected-block box.
const TBox kBoxes[7] = {
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "Header"), "HeaderBox", TPrintSettings::Header},
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "&Line numbers"), "LineNumbersBox", TPrintSettings::LineNumbers},
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "Page numbers"), "PageNumbersBox", TPrintSettings::PageNumbers},
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "&Word wrap "), "WordWrapBox", TPrintSettings::WrapLines},
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "&Syntax print"), "SyntaxPrintBox", TPrintSettings::SyntaxPrint},
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "&Color print"), "ColorPrintBox", TPrintSettings::ColorPrint},
    {QT_TRANSLATE_NOOP("scrivona::TfrmPrintDlg", "Show print &progress"), "ShowProgressBox",
     TPrintSettings::ShowProgress},
};

// Does nothing when no place is stored, and keeps the current geometry when the stored size is
// zero or negative. State 2 maximizes after the normal geometry is set.
void restorePlace(QWidget* w, const RegIniFile& ini, const char* section) {
    const auto place = ini.readWindowPlace(section);
    if (!place) return;
    if (place->width > 0 && place->height > 0) w->setGeometry(place->left, place->top, place->width, place->height);
    if (place->state == 2) w->setWindowState(Qt::WindowMaximized);
}

void savePlace(const QWidget* w, RegIniFile& ini, const char* section) {
    WindowPlace place;
    // 2 is maximized, 1 minimized, 0 normal. For the first two, the normal geometry is saved, so a
    // restore does not store the maximized size.
    place.state = w->isMaximized() ? 2 : w->isMinimized() ? 1 : 0;
    const QRect r = place.state == 0 ? w->geometry() : w->normalGeometry();
    place.top = r.top();
    place.left = r.left();
    place.width = r.width();
    place.height = r.height();
    ini.writeWindowPlace(section, place);
}

}  // namespace

TfrmPrintDlg::TfrmPrintDlg(const QPlainTextEdit* editor, const QString& path, TPrintSettings& settings,
                           QPrinter* printer, QWidget* parent)
    : QDialog(parent), settings_(settings), printer_(printer), path_(path) {
    setObjectName(QStringLiteral("TfrmPrintDlg"));
    setWindowTitle(tr("Print settings"));
    auto* options = new QGroupBox(tr("Options"));
    auto* grid = new QGridLayout(options);
    for (int i = 0; i < 7; ++i) {
        // tr here uses the class context, which matches the context given to QT_TRANSLATE_NOOP, so
        // the table captions get translated.
        boxes_[i] = new QCheckBox(tr(kBoxes[i].Caption));
        boxes_[i]->setObjectName(QString::fromLatin1(kBoxes[i].Name));
        boxes_[i]->setChecked(settings_.Has(kBoxes[i].Bit));
        grid->addWidget(boxes_[i], i % 4, i / 4);
    }
    // Read once at construction. The box is enabled and checked only when text was selected.
    const bool selection = editor->textCursor().hasSelection();
    selectedBlock_ = new QCheckBox(tr("&Print selected block"));
    selectedBlock_->setObjectName(QStringLiteral("SelectedBlockBox"));
    selectedBlock_->setEnabled(selection);
    selectedBlock_->setChecked(selection);
    grid->addWidget(selectedBlock_, 3, 1);

    auto* fileCaption = new QLabel(tr("File To Print:"));
    file_ = new QLabel;
    file_->setObjectName(QStringLiteral("FileLabel"));
    file_->setMinimumWidth(320);
    // The Ignored horizontal policy keeps a long path from widening the fixed-size dialog;
    // UpdateFileLabel elides it instead.
    file_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);

    auto* setup = new QPushButton(tr("Se&tup..."));
    setup->setObjectName(QStringLiteral("SetupButton"));
    // The printer dialog edits printer_ directly; its result is not checked.
    connect(setup, &QPushButton::clicked, this, [this] {
        QPrintDialog dialog(printer_, this);
        dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
        dialog.exec();
    });
    auto* ok = new QPushButton(tr("OK"));
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(setup);
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);

    auto* main = new QVBoxLayout(this);
    main->addWidget(fileCaption);
    main->addWidget(file_);
    main->addWidget(options);
    main->addLayout(buttons);
    setFixedSize(sizeHint());
    // The label's width is not final until the dialog is laid out and shown, so the resize and
    // show events recompute the text.
    UpdateFileLabel();
}

QString TfrmPrintDlg::FileLabelText() const { return file_->text(); }

void TfrmPrintDlg::UpdateFileLabel() {
    const QString head = tr("File") + QStringLiteral(": ");
    const QFontMetrics fm(file_->font());
    // The room left after the "File: " prefix is clamped at zero. The path is elided at the left,
    // so its end stays visible; the full path goes in the tooltip.
    const int room = std::max(0, file_->width() - fm.horizontalAdvance(head));
    file_->setText(head + fm.elidedText(QDir::toNativeSeparators(path_), Qt::ElideLeft, room));
    file_->setToolTip(path_);
}

void TfrmPrintDlg::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    UpdateFileLabel();
}

void TfrmPrintDlg::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    UpdateFileLabel();
}

void TfrmPrintDlg::accept() {
    // Bits and scope are written only here; Cancel leaves settings_ as it was.
    for (int i = 0; i < 7; ++i) settings_.Set(kBoxes[i].Bit, boxes_[i]->isChecked());
    settings_.Scope = selectedBlock_->isChecked() ? TPrintSettings::SelectedText : TPrintSettings::WholeDocument;
    QDialog::accept();
}

// ---- Print progress -----------------------------------------------------------

namespace {
// One process-wide guarded pointer. It becomes null once the window is deleted, which happens
// after close because of WA_DeleteOnClose; Progress relies on this to detect Cancel.
QPointer<TfrmPrintProgress>& currentProgress() {
    static QPointer<TfrmPrintProgress> current;
    return current;
}
}  // namespace

TfrmPrintProgress::TfrmPrintProgress(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("TfrmPrintProgress"));
    setWindowTitle(tr("Print progress"));
    setAttribute(Qt::WA_DeleteOnClose);
    label_ = new QLabel;
    label_->setObjectName(QStringLiteral("PageLabel"));
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("ProgressBar"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    auto* cancel = new QPushButton(tr("Cancel"));
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(cancel, &QPushButton::clicked, this, &QDialog::close);
    auto* main = new QVBoxLayout(this);
    main->addWidget(label_);
    main->addWidget(bar_);
    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(cancel);
    row->addStretch();
    main->addLayout(row);
    label_->setText(tr("Printing page %1 of %2").arg(0).arg(0));
    const QSize hint = sizeHint();
    // At least 320 pixels wide, so a longer page count does not need a resize.
    setFixedSize(std::max(320, hint.width()), hint.height());
}

void TfrmPrintProgress::SetPage(int page, int count) {
    // A rounded percentage: page 1 of 3 gives 33. A count of zero or below gives 0 and avoids
    // dividing by zero.
    bar_->setValue(count > 0 ? static_cast<int>(std::lround(page * 100.0 / count)) : 0);
    label_->setText(tr("Printing page %1 of %2").arg(page).arg(count));
}

TfrmPrintProgress* TfrmPrintProgress::Current() { return currentProgress(); }

// Kind 0 closes any earlier window and opens a new one over the active window. Kind 2 updates the
// page and runs pending events so a Cancel click can be handled. Any other kind closes the window.
bool TfrmPrintProgress::Progress(int kind, int page, int count) {
    QPointer<TfrmPrintProgress>& current = currentProgress();
    switch (kind) {
        case 0:
            if (current) current->close();
            current = new TfrmPrintProgress(QApplication::activeWindow());
            current->show();
            return true;
        case 2:
            if (current) current->SetPage(page, count);
            QApplication::processEvents();
            // False once the window is gone, telling the caller to stop printing.
            return !current.isNull();
        default:
            if (current) current->close();
            return true;
    }
}

// ---- Print preview --------------------------------------------------------------

namespace {
const char* const kZoomEntries[] = {"500%", "200%", "150%", "100%", "75%", "50%", "25%", "10%"};
}

// The form is heap-allocated and deletes itself on close, so the returned pointer is valid only
// while it is open.
TfrmPreviewForm* TfrmPreviewForm::Open(QPlainTextEdit* editor, const QString& path, RegIniFile& ini) {
    auto* form = new TfrmPreviewForm(editor, path, ini);
    form->show();
    return form;
}

TfrmPreviewForm::TfrmPreviewForm(QPlainTextEdit* editor, const QString& path, RegIniFile& ini)
    : QMainWindow(nullptr), editor_(editor), ini_(ini), printer_(QPrinter::HighResolution) {
    setObjectName(QStringLiteral("TfrmPreviewForm"));
    setAttribute(Qt::WA_DeleteOnClose);
    TPrintSettings& settings = SharedPrintSettings();
    // Overwrites the shared wrap option with the editor's current wrap mode.
    settings.Set(TPrintSettings::WrapLines, editor->lineWrapMode() != QPlainTextEdit::NoWrap);
    // With an empty path, the previous header text stays.
    if (!path.isEmpty()) settings.HeaderText = path;
    pages_ = std::make_unique<TDocumentPages>(editor, settings);
    // The shared page setup goes onto this form's own printer, which both the preview and printing
    // use.
    ApplyPageSetup(&printer_, SharedPageSetup());
    setWindowTitle(tr("Preview [%1]").arg(path));

    preview_ = new QPrintPreviewWidget(&printer_, this);
    preview_->setObjectName(QStringLiteral("PrintPreview"));
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(1.0);
    // The preview asks for pages through this on updatePreview and on print.
    connect(preview_, &QPrintPreviewWidget::paintRequested, this, &TfrmPreviewForm::PaintRequested);
    connect(preview_, &QPrintPreviewWidget::previewChanged, this, [this] {
        UpdateButtons();
        ShowScale();
    });
    setCentralWidget(preview_);

    auto* bar = addToolBar(tr("Preview"));
    bar->setObjectName(QStringLiteral("PreviewToolBar"));
    bar->setMovable(false);
    // Adds a toolbar action with a standard icon, object name and tooltip, connects it, and
    // returns it so callers can keep it.
    auto add = [&](const QString& hint, const char* name, QStyle::StandardPixmap icon, auto slot) {
        QAction* a = bar->addAction(style()->standardIcon(icon), hint);
        a->setObjectName(QString::fromLatin1(name));
        a->setToolTip(hint);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    add(tr("Print"), "PrintButton", QStyle::SP_DialogSaveButton, [this] { PrintPages(); });
    magnifier_ = add(tr("Magnifier"), "MagnifierButton", QStyle::SP_FileDialogContentsView,
                     [this] { SetMagnifier(magnifier_->isChecked()); });
    magnifier_->setCheckable(true);
    add(tr("One Page"), "OnePageButton", QStyle::SP_FileIcon, [this] { OnePage(); });
    add(tr("Multiple Pages"), "MultiplePagesButton", QStyle::SP_FileDialogListView, [this] { MultiplePages(); });
    add(tr("Printer Setup"), "PrinterSetupButton", QStyle::SP_FileDialogDetailedView, [this] { PrinterSetup(); });
    zoom_ = new QComboBox;
    zoom_->setObjectName(QStringLiteral("ZoomBox"));
    zoom_->setEditable(true);
    // Typed values never become list entries.
    zoom_->setInsertPolicy(QComboBox::NoInsert);
    for (const char* entry : kZoomEntries) zoom_->addItem(QString::fromLatin1(entry));
    zoom_->addItem(tr("Page Width"));
    zoom_->addItem(tr("Whole Page"));
    zoom_->setToolTip(tr("Zoom"));
    // activated covers picking an entry from the list; returnPressed covers a typed value.
    connect(zoom_, &QComboBox::activated, this, [this](int index) { ChooseZoom(zoom_->itemText(index)); });
    connect(zoom_->lineEdit(), &QLineEdit::returnPressed, this, [this] { ChooseZoom(zoom_->currentText()); });
    bar->addWidget(zoom_);
    first_ = add(tr("First"), "FirstButton", QStyle::SP_MediaSkipBackward, [this] { GoToPage(1); });
    previous_ =
        add(tr("Previous"), "PreviousButton", QStyle::SP_MediaSeekBackward, [this] { GoToPage(CurrentPage() - 1); });
    next_ = add(tr("Next"), "NextButton", QStyle::SP_MediaSeekForward, [this] { GoToPage(CurrentPage() + 1); });
    last_ = add(tr("Last"), "LastButton", QStyle::SP_MediaSkipForward, [this] { GoToPage(PageCount()); });
    add(tr("Close"), "CloseButton", QStyle::SP_DialogCloseButton, [this] { close(); });

    ReportError = [](QWidget* parent, const QString& text) { QMessageBox::critical(parent, tr("Error"), text); };
    resize(800, 900);
    // Runs after resize, so a stored place overrides the 800x900 default.
    restorePlace(this, ini_, "Print Preview");
    // Renders first, so the page count is known when the buttons are enabled.
    preview_->updatePreview();
    UpdateButtons();
    ShowScale();
}

// Saves the window place when the self-deleting form is destroyed.
TfrmPreviewForm::~TfrmPreviewForm() { savePlace(this, ini_, "Print Preview"); }

int TfrmPreviewForm::PageCount() const { return preview_->pageCount(); }
int TfrmPreviewForm::CurrentPage() const { return preview_->currentPage(); }

void TfrmPreviewForm::PaintRequested(QPrinter* printer) {
    // editor_ is a guarded pointer and is null once the editor is deleted.
    if (!editor_) return;  // the document was closed
    if (printing_) {
        // Inside PrintPages the pages go through Print with the progress hook rather than the
        // preview painting below.
        pages_->Print(printer, PrintProgressHook());
        return;
    }
    QPainter painter(printer);
    // The rectangle starts at the origin because, without full-page mode, painter coordinates
    // already begin at the printable area.
    const QRectF page(QPointF(0, 0), printer->pageRect(QPrinter::DevicePixel).size());
    // Lays the text out for this printer's page, then paints each page, starting a new printer
    // page before every page after the first.
    pages_->Layout(printer, page);
    for (int i = 0; i < pages_->PageCount(); ++i) {
        if (i > 0) printer->newPage();
        pages_->Paint(painter, i, page);
    }
}

void TfrmPreviewForm::UpdateButtons() {
    const int page = CurrentPage(), count = PageCount();
    // For example, on page 1 of 1 all four buttons are disabled.
    previous_->setEnabled(page > 1);
    first_->setEnabled(page > 1);
    next_->setEnabled(page < count);
    last_->setEnabled(page < count);
}

void TfrmPreviewForm::ShowScale() {
    // Shows the factor as a rounded percentage: 0.25 gives "25%".
    zoom_->setEditText(QString::number(std::lround(preview_->zoomFactor() * 100)) + QLatin1Char('%'));
}

void TfrmPreviewForm::ChooseZoom(const QString& entry) {
    const QString text = entry.trimmed();
    // The two fit entries are matched case-insensitively against their translated texts.
    if (text.compare(tr("Page Width"), Qt::CaseInsensitive) == 0) {
        preview_->fitToWidth();
    } else if (text.compare(tr("Whole Page"), Qt::CaseInsensitive) == 0) {
        preview_->fitInView();
    } else {
        // Accepts a number with an optional trailing %. For example, " 150 % " trims to "150 %",
        // chops to "150 ", trims to 150, and gives a factor of 1.5.
        QString number = text;
        if (number.endsWith(QLatin1Char('%'))) number.chop(1);
        bool ok = false;
        const double scale = number.trimmed().toDouble(&ok);
        // Non-numbers, zero and negatives are reported, and the box goes back to the current
        // scale.
        if (!ok || scale <= 0) {
            ReportError(this, tr("'%1' is not a valid floating point value").arg(entry));
            ShowScale();
            return;
        }
        // Setting the mode leaves any fit mode chosen earlier, so the typed factor is what is
        // shown.
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview_->setZoomFactor(scale / 100.0);
    }
    ShowScale();
}

void TfrmPreviewForm::GoToPage(int page) {
    // Clamps to 1..count, with an upper bound of at least 1 for an empty preview. For example,
    // Next on the last page stays there.
    preview_->setCurrentPage(std::clamp(page, 1, std::max(1, PageCount())));
    UpdateButtons();
}

void TfrmPreviewForm::OnePage() {
    preview_->setViewMode(QPrintPreviewWidget::SinglePageView);
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(1.0);
    ShowScale();
}

void TfrmPreviewForm::MultiplePages() {
    preview_->setViewMode(QPrintPreviewWidget::AllPagesView);
    preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
    preview_->setZoomFactor(0.25);
    ShowScale();
}

// On doubles the current factor and remembers it. Off restores that remembered factor, whatever
// the zoom was when switched off. The checked state is set here so direct calls match the button.
void TfrmPreviewForm::SetMagnifier(bool on) {
    if (on) {
        scaleBeforeMagnifier_ = preview_->zoomFactor();
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview_->setZoomFactor(scaleBeforeMagnifier_ * 2);
    } else {
        preview_->setZoomMode(QPrintPreviewWidget::CustomZoom);
        preview_->setZoomFactor(scaleBeforeMagnifier_);
    }
    magnifier_->setChecked(on);
    ShowScale();
}

void TfrmPreviewForm::PrinterSetup() {
    QPrintDialog dialog(&printer_, this);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintPageRange);
    // The page range is bounded to 1..page count, at least 1.
    dialog.setMinMax(1, std::max(1, PageCount()));
    dialog.exec();
}

void TfrmPreviewForm::PrintPages() {
    printing_ = true;
    // Resets printing_ when PrintPages returns, even by exception, so later previews paint
    // normally.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{printing_};
    preview_->print();
}

void TfrmPreviewForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    // The box is refreshed because the fit modes change the zoom factor as the window resizes.
    ShowScale();
}

}  // namespace scrivona
