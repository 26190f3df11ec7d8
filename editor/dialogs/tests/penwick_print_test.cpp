// Printing: a highlighted C file printed to PDF gives back its text line for
// line; the Print settings dialog, the progress window and the preview.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFontDatabase>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTextBlock>

#include "editor/dialogs/EditorCommands.h"
#include "editor/dialogs/PageSetup.h"
#include "editor/dialogs/PrintDialogs.h"
#include "editor/dialogs/Printing.h"
#include "editor/syntax/HighlightingSchemes.h"
#include "editor/syntaxui/SyntaxHighlighter.h"
#include "platform/gui/tests/GuiTest.h"

// Lets gtest print QString values in failure messages as quoted text. It sits in Qt's namespace so
// that argument-dependent lookup finds it next to QString.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace scrivona;
using scrivona::testing::TempEnvironment;
using scrivona::testing::waitFor;

namespace {

// Splitting on '\n' keeps a trailing empty element when the text ends with a line break.
// comparable() drops such empty elements, so only the content of the lines is compared.
QStringList lines(const QString& text) { return text.split(QLatin1Char('\n')); }

// Lines with their blanks collapsed, empty ones dropped: what text extraction keeps of a layout.
QStringList comparable(const QStringList& in) {
    QStringList out;
    // simplified() trims the ends and collapses inner runs of whitespace to one space, so "  int
    // x;" becomes "int x;". This absorbs the column padding that pdftotext -layout adds, and lines
    // that are only blanks vanish.
    for (const QString& l : in)
        if (!l.simplified().isEmpty()) out << l.simplified();
    return out;
}

}  // namespace

class PrintTest : public ::testing::Test {
protected:
    // Runs once before any fixture of the suite is built. Each fixture owns a QPlainTextEdit, and
    // Qt only allows widgets once an application object exists.
    static void SetUpTestSuite() { scrivona::testing::ensureApplication("penwick_print_test"); }
    void SetUp() override {
        // Each test gets a fresh settings store inside its own temporary environment, so
        // histories, window places and settings written by one test are not seen by the next.
        store = std::make_unique<SettingsStore>(env.str("registry.db"));
        ini = std::make_unique<RegIniFile>(*store, "Software\\Morvane\\Penwick");
        editor.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        settings = TPrintSettings();
    }
    // A real C header from the system, highlighted as Penwick does.
    QString HighlightedC() {
        // Reads a real system header. If the header cannot be opened, the helper answers an empty
        // string: the first test then fails its assertion, and PreviewZoomAndPages goes on with an
        // empty editor.
        QFile f("/usr/include/stdio.h");
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QString text = QString::fromUtf8(f.readAll());
        editor.setPlainText(text);
        // Schemes are loaded from a "syntax" folder below SCRIVONA_TEST_BIN_DIR, or below the
        // working directory when the variable is unset.
        const char* bin = std::getenv("SCRIVONA_TEST_BIN_DIR");
        schemes = std::make_unique<THighlightingSchemes>(*store);
        schemes->Load(std::string(bin ? bin : ".") + "/syntax");
        // The scheme is chosen by the name "stdio.c", not by the header's own name. A negative
        // index means no scheme matched: parser then stays null and the text is left uncoloured.
        const int index = schemes->SchemeIndexForFile("stdio.c");
        if (index >= 0) {
            parser = new TSyntaxHighlighter(nullptr);
            parser->SetStyles(schemes->Styles());
            parser->SetScheme(schemes->CompiledShared(index));
            parser->setDocument(editor.document());
            // rehighlight() runs over every block at once, so the colours exist as soon as this
            // returns rather than after the event loop has run.
            parser->rehighlight();
        }
        return text;
    }
    TempEnvironment env;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<RegIniFile> ini;
    std::unique_ptr<THighlightingSchemes> schemes;
    // Non-null only when a C scheme was found; the PDF test asserts this before relying on
    // colours.
    TSyntaxHighlighter* parser = nullptr;
    QPlainTextEdit editor;
    TPrintSettings settings;
};

TEST_F(PrintTest, HighlightedCFileToPdfGivesBackItsText) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // pdftotext reads the PDF back. Without it the test is skipped, not failed.
    if (pdftotext.isEmpty()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    QString text = HighlightedC();
    ASSERT_FALSE(text.isEmpty());
    ASSERT_NE(parser, nullptr) << "no C scheme in the program folder";
    // Some characters of the header are coloured by the highlighter.
    bool coloured = false;
    // Looks for any format range with a foreground brush. The loop condition stops at the first
    // coloured block.
    for (QTextBlock b = editor.document()->begin(); b.isValid() && !coloured; b = b.next())
        for (const auto& r : b.layout()->formats()) coloured |= r.format.hasProperty(QTextFormat::ForegroundBrush);
    EXPECT_TRUE(coloured);

    // Options are replaced, not added to: no header line takes page space and no long line wraps,
    // so each source line gives exactly one printed line.
    settings.Options = TPrintSettings::ColorPrint | TPrintSettings::SyntaxPrint;  // no header, no wrapping
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = env.path("out.pdf");
    printer.setOutputFileName(pdf);
    // Cut the header to two and a half pages.
    TDocumentPages probe(&editor, settings);
    // A probe layout on the printer's device-pixel page rectangle measures how many lines fit on
    // one page, and that count then sizes the text.
    probe.Layout(&printer, QRectF(QPointF(0, 0), printer.pageRect(QPrinter::DevicePixel).size()));
    const int perPage = probe.LinesPerPage();
    ASSERT_GT(perPage, 10);
    QStringList all = lines(text);
    ASSERT_GT(all.size(), perPage * 3);
    // Keeps two full pages and half a third one. For example, perPage 60 keeps 150 lines, which
    // are printed as pages of 60, 60 and 30.
    const QStringList kept = all.mid(0, perPage * 2 + perPage / 2);
    // Keep the highlighter, replace the text.
    QTextCursor c(editor.document());
    // Selecting the whole document and typing over it edits the existing QTextDocument in place,
    // so the highlighter attached to it reformats the new blocks.
    c.select(QTextCursor::Document);
    c.insertText(kept.join('\n'));

    QList<std::tuple<int, int, int>> reports;
    TDocumentPages pages(&editor, settings);
    settings.Options |= TPrintSettings::ShowProgress;
    TDocumentPages reported(&editor, settings);
    // The callback records every report and answers true to go on. Print answers true when every
    // page was printed.
    ASSERT_TRUE(reported.Print(&printer, [&](int kind, int page, int count) {
        reports << std::make_tuple(kind, page, count);
        return true;
    }));
    EXPECT_EQ(reported.PageCount(), 3);
    // The report protocol: kind 0 before the first page, kind 2 for each page numbered 1 to 3 out
    // of 3, and kind 1 at the end. Page and count are 0 when unused.
    EXPECT_EQ(reports, (QList<std::tuple<int, int, int>>{{0, 0, 0}, {2, 1, 3}, {2, 2, 3}, {2, 3, 3}, {1, 0, 0}}));

    QProcess info;
    info.start("pdfinfo", {pdf});
    // pdfinfo is optional here: the page count is checked only when the tool runs and exits with
    // status 0.
    if (info.waitForFinished() && info.exitCode() == 0)
        EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression("Pages:\\s+3\\n")));
    // Leaves a copy for inspection. The result is not checked, and QFile::copy does not overwrite
    // an existing file.
    QFile::copy(pdf, "/tmp/penwick_print_test.pdf");
    QProcess extract;
    // "-layout" keeps the physical layout and "-" writes to standard output. pdftotext ends each
    // page with a form feed, so three form feeds mean three pages.
    extract.start(pdftotext, {"-layout", pdf, "-"});
    ASSERT_TRUE(extract.waitForFinished());
    QString out = QString::fromUtf8(extract.readAllStandardOutput());
    EXPECT_EQ(out.count(QChar('\f')), 3);
    out.remove(QChar('\f'));
    const QStringList got = comparable(lines(out)), want = comparable(kept);
    EXPECT_EQ(got.size(), want.size());
    // Compares up to the shorter list and reports only the first differing line, which keeps a
    // failure short.
    for (int i = 0; i < std::min(got.size(), want.size()); ++i)
        if (got[i] != want[i]) {
            ADD_FAILURE() << "line " << i << ": " << got[i].toStdString() << " | " << want[i].toStdString();
            break;
        }
}

TEST_F(PrintTest, HeaderLineNumbersSelectionAndCancel) {
    QStringList text;
    for (int i = 1; i <= 300; ++i) text << QString("line %1 of the text").arg(i);
    editor.setPlainText(text.join('\n'));
    // An image serves as the paint device, so the layout needs no printer. The 850 x 1100
    // rectangle is the page.
    QImage image(850, 1100, QImage::Format_RGB32);  // a small page
    const QRectF page(0, 0, 850, 1100);

    settings.Options = TPrintSettings::LineNumbers;
    TDocumentPages plain(&editor, settings);
    plain.Layout(&image, page);
    // Header and PageNumbers are added to the same LineNumbers options, so any change in
    // LinesPerPage comes from the header alone.
    settings.Options |= TPrintSettings::Header | TPrintSettings::PageNumbers;
    TDocumentPages headed(&editor, settings);
    headed.Layout(&image, page);
    EXPECT_EQ(headed.LinesPerPage(), plain.LinesPerPage() - 2);  // the header takes two lines
    // Ceiling division: with 70 lines per page, (300 + 69) / 70 gives 5 pages.
    EXPECT_EQ(plain.PageCount(), (300 + plain.LinesPerPage() - 1) / plain.LinesPerPage());

    // Only the selected block, from the middle of line 3 to the middle of line 5.
    QTextCursor c = editor.textCursor();
    // The selection runs from offset 5 of block 2 (the third line) to offset 4 of block 4 (the
    // fifth line). These three partial lines fit on one page.
    c.setPosition(editor.document()->findBlockByNumber(2).position() + 5);
    c.setPosition(editor.document()->findBlockByNumber(4).position() + 4, QTextCursor::KeepAnchor);
    editor.setTextCursor(c);
    settings.Scope = TPrintSettings::SelectedText;
    TDocumentPages selected(&editor, settings);
    selected.Layout(&image, page);
    EXPECT_EQ(selected.PageCount(), 1);

    // Cancelled at the second page: printing stops.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(env.path("cancel.pdf"));
    // Back to the defaults, so the cancel run prints the whole document instead of the selection.
    settings = TPrintSettings();
    TDocumentPages all(&editor, settings);
    int asked = 0;
    // Only page reports (kind 2) are counted. The comma operator increments asked before
    // comparing, so the second page answers false: printing stops with asked at 2 and Print
    // answers false.
    EXPECT_FALSE(all.Print(&printer, [&](int kind, int page, int) { return kind != 2 || (++asked, page < 2); }));
    EXPECT_EQ(asked, 2);
}

TEST_F(PrintTest, ProgressWindowClosedByTheUserStopsPrinting) {
    EXPECT_TRUE(TfrmPrintProgress::Progress(0, 0, 0));
    TfrmPrintProgress* window = TfrmPrintProgress::Current();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Print progress");
    EXPECT_TRUE(TfrmPrintProgress::Progress(2, 1, 3));
    // Page 1 of 3 shows as 33, that is 100 * 1 / 3 with the fraction dropped.
    EXPECT_EQ(window->Bar()->value(), 33);
    EXPECT_EQ(window->Label()->text(), "Printing page 1 of 3");
    window->grab().save("/tmp/penwick_print_progress.png");
    window->findChild<QPushButton*>("CancelButton")->click();
    // The window need not be gone when click() returns, so the test polls until Current() reports
    // none.
    ASSERT_TRUE(waitFor([] { return TfrmPrintProgress::Current() == nullptr; }));
    // After the user cancels, page reports answer false so the printing loop stops. The end report
    // (kind 1) still answers true.
    EXPECT_FALSE(TfrmPrintProgress::Progress(2, 2, 3));
    EXPECT_TRUE(TfrmPrintProgress::Progress(1, 0, 0));
}

TEST_F(PrintTest, PrintSettingsDialogFollowsTheSelectionAndWritesTheBits) {
    editor.setPlainText("one\ntwo");
    QPrinter printer;
    settings.Options = TPrintSettings::Header;
    {
        // With a long path, only the "File: " prefix and the file name at the label's end are
        // checked.
        TfrmPrintDlg dialog(&editor, "/home/user/some/deep/folder/structure/with/a/long/name/file.c", settings,
                            &printer);
        auto* block = dialog.findChild<QCheckBox*>("SelectedBlockBox");
        // The editor has no selection here, so the selected-block box is disabled and unchecked.
        EXPECT_FALSE(block->isEnabled());
        EXPECT_FALSE(block->isChecked());
        EXPECT_TRUE(dialog.findChild<QCheckBox*>("HeaderBox")->isChecked());
        EXPECT_TRUE(dialog.FileLabelText().startsWith("File: "));
        EXPECT_TRUE(dialog.FileLabelText().endsWith("file.c"));
        dialog.findChild<QCheckBox*>("HeaderBox")->setChecked(false);
        dialog.findChild<QCheckBox*>("LineNumbersBox")->setChecked(true);
        dialog.findChild<QCheckBox*>("ShowProgressBox")->setChecked(true);
        dialog.grab().save("/tmp/penwick_print_settings.png");
        // accept() writes the check boxes back into settings, which the dialog was given by
        // reference.
        dialog.accept();
    }
    // Exactly these two bits remain: Header was cleared and the dialog set no other bit.
    EXPECT_EQ(settings.Options, unsigned(TPrintSettings::LineNumbers | TPrintSettings::ShowProgress));
    EXPECT_EQ(settings.Scope, TPrintSettings::WholeDocument);

    // With text selected, the box is enabled and checked from the start, and accepting sets Scope
    // to SelectedText.
    editor.selectAll();
    TfrmPrintDlg dialog(&editor, "a.c", settings, &printer);
    auto* block = dialog.findChild<QCheckBox*>("SelectedBlockBox");
    EXPECT_TRUE(block->isEnabled());
    EXPECT_TRUE(block->isChecked());
    dialog.accept();
    EXPECT_EQ(settings.Scope, TPrintSettings::SelectedText);
}

TEST_F(PrintTest, PreviewZoomAndPages) {
    HighlightedC();
    auto* form = TfrmPreviewForm::Open(&editor, "/usr/include/stdio.h", *ini);
    // The form is expected to delete itself after close(). The QPointer turns null at that moment,
    // which the test waits for at the end.
    QPointer<TfrmPreviewForm> guard(form);
    EXPECT_EQ(form->windowTitle(), "Preview [/usr/include/stdio.h]");
    // Opening the preview also puts the file name into the shared print settings as the header
    // text.
    EXPECT_EQ(SharedPrintSettings().HeaderText, "/usr/include/stdio.h");
    // Pages appear asynchronously, so the test waits until the whole header has been laid out over
    // more than three pages.
    ASSERT_TRUE(waitFor([&] { return form->PageCount() > 3; }));
    EXPECT_EQ(form->ZoomBox()->currentText(), "100%");
    EXPECT_EQ(form->CurrentPage(), 1);
    auto* previous = form->findChild<QAction*>("PreviousButton");
    auto* next = form->findChild<QAction*>("NextButton");
    EXPECT_FALSE(previous->isEnabled());
    EXPECT_TRUE(next->isEnabled());
    form->findChild<QAction*>("LastButton")->trigger();
    EXPECT_EQ(form->CurrentPage(), form->PageCount());
    EXPECT_TRUE(previous->isEnabled());
    EXPECT_FALSE(next->isEnabled());
    form->findChild<QAction*>("FirstButton")->trigger();
    EXPECT_EQ(form->CurrentPage(), 1);

    QStringList errors;
    form->ReportError = [&](QWidget*, const QString& text) { errors << text; };
    // A bare "42" gains a percent sign, and "75 %" loses its blank. "abc" is refused through
    // ReportError, and the box keeps the last valid value, 75%.
    for (auto [typed, shown] : {std::pair{"150%", "150%"}, {"42", "42%"}, {"75 %", "75%"}, {"abc", "75%"}}) {
        form->ChooseZoom(typed);
        EXPECT_EQ(form->ZoomBox()->currentText(), shown) << typed;
    }
    EXPECT_EQ(errors, QStringList{"'abc' is not a valid floating point value"});

    // Whole Page keeps the whole page visible as the window changes size.
    form->resize(700, 800);
    form->ChooseZoom("Whole Page");
    // The zoom factor at the smaller window size is remembered. A larger window must then raise it
    // without another ChooseZoom call.
    const qreal small = form->Preview()->zoomFactor();
    form->resize(1000, 1200);
    ASSERT_TRUE(waitFor([&] { return form->Preview()->zoomFactor() > small; }));
    EXPECT_EQ(form->Preview()->zoomMode(), QPrintPreviewWidget::FitInView);

    form->ChooseZoom("100%");
    form->grab().save("/tmp/penwick_print_preview.png");
    form->close();
    // The window place is written to the ini under "Print Preview" by the time the form is gone.
    ASSERT_TRUE(waitFor([&] { return guard.isNull(); }));
    EXPECT_TRUE(ini->readWindowPlace("Print Preview").has_value());
}

TEST_F(PrintTest, PageSetupDialogKeepsMarginsInTheLocalesUnit) {
    const TEditorPageSetup start{QPageSize::A4, QPageLayout::Portrait, 96, 50, 120, 7, 96};
    for (const QLocale& locale :
         {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedStates)}) {
        SCOPED_TRACE(locale.name().toStdString());
        const bool metric = locale.measurementSystem() == QLocale::MetricSystem;
        TEditorPageSetup setup = start;
        {
            // OK without changes keeps every margin.
            TPageSetupDialog dialog(setup, nullptr, locale);
            EXPECT_EQ(dialog.Metric(), metric);
            // The left margin of 96 pixels at 96 per inch is one inch, shown as 25.4 mm in the
            // metric locale and 1.0 in the other.
            EXPECT_DOUBLE_EQ(dialog.findChild<QDoubleSpinBox*>("edtMarginLeft")->value(), metric ? 25.4 : 1.0);
            // Dialog units are hundredths of a millimetre (25.4 mm gives 2540) or thousandths of
            // an inch (1 in gives 1000).
            EXPECT_EQ(dialog.ToDialogUnits(96), metric ? 2540 : 1000);
            dialog.accept();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        // Accepting unchanged values gives back the same pixels, so the round trip through the
        // locale's unit does not drift.
        EXPECT_EQ(setup, start);
        {
            // Cancel changes nothing.
            TPageSetupDialog dialog(setup, nullptr, locale);
            dialog.findChild<QRadioButton*>("rbLandscape")->setChecked(true);
            dialog.reject();
        }
        EXPECT_EQ(setup, start);
        {
            TPageSetupDialog dialog(setup, nullptr, locale);
            auto* paper = dialog.findChild<QComboBox*>("cboPaperSize");
            paper->setCurrentIndex(paper->findData(int(QPageSize::A5)));
            dialog.findChild<QRadioButton*>("rbLandscape")->setChecked(true);
            // 10 mm or 0.5 inch on the left.
            dialog.findChild<QDoubleSpinBox*>("edtMarginLeft")->setValue(metric ? 10.0 : 0.5);
            // A top and bottom margin that leave no room: refused, the dialog stays.
            QStringList errors;
            dialog.ReportError = [&](QWidget*, const QString& text) { errors << text; };
            // An A5 landscape page is 148 mm, about 5.8 in, high. A 130 mm or 5 in top margin
            // leaves no room: accept() reports one error, stays open and leaves setup untouched.
            dialog.findChild<QDoubleSpinBox*>("edtMarginTop")->setValue(metric ? 130.0 : 5.0);
            dialog.accept();
            EXPECT_EQ(errors.size(), 1);
            EXPECT_EQ(setup, start);
            dialog.findChild<QDoubleSpinBox*>("edtMarginTop")->setValue(metric ? 5.0 : 0.2);
            if (metric) dialog.grab().save("/tmp/penwick_page_setup.png");
            dialog.accept();
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
        }
        EXPECT_EQ(setup.Paper, QPageSize::A5);
        EXPECT_EQ(setup.Orientation, QPageLayout::Landscape);
        // Pixels are rounded to the nearest whole value, so 37.8 becomes 38 rather than 37.
        EXPECT_EQ(setup.MarginLeft, metric ? 38 : 48);  // 37.8 and 48 pixels at 96 per inch
        EXPECT_EQ(setup.MarginTop, metric ? 19 : 19);   // 18.9 and 19.2
        EXPECT_EQ(setup.MarginRight, 50);
    }
    // Reading a key ignores case ("a5" gives A5), while KeyOf writes the paper's own spelling.
    EXPECT_EQ(TEditorPageSetup::PaperFromKey("a5"), QPageSize::A5);
    EXPECT_EQ(TEditorPageSetup::KeyOf(QPageSize::Letter), "Letter");
    // No paper chosen: stored as empty, printed on the default paper, and
    // still none chosen after OK without changing it.
    EXPECT_EQ(TEditorPageSetup::PaperFromKey(""), QPageSize::Custom);
    EXPECT_EQ(TEditorPageSetup::KeyOf(QPageSize::Custom), "");
    TEditorPageSetup unset;
    // An unset setup keeps Paper as Custom but lays out on DefaultPaper. OK then leaves it unset
    // instead of writing the default paper into it.
    EXPECT_EQ(unset.Layout().pageSize().id(), TEditorPageSetup::DefaultPaper());
    TPageSetupDialog dialog(unset);
    dialog.accept();
    EXPECT_EQ(unset.Paper, QPageSize::Custom);
}

TEST_F(PrintTest, PageSetupReachesThePdfAndThePreview) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdftotext.isEmpty() || pdfinfo.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    editor.setPlainText("Leftmost words of the page\nsecond line");
    settings.Options = 0;  // no header: the first line starts at the top margin
    // A5 landscape, two inches on the left, one inch at the top (96 pixels per inch).
    const TEditorPageSetup setup{QPageSize::A5, QPageLayout::Landscape, 192, 48, 96, 48, 96};
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString pdf = env.path("a5.pdf");
    printer.setOutputFileName(pdf);
    // The page setup goes onto the printer before TDocumentPages lays out the pages, so size,
    // orientation and margins reach the PDF.
    ApplyPageSetup(&printer, setup);
    TDocumentPages pages(&editor, settings);
    // An empty callback prints without any progress reports.
    ASSERT_TRUE(pages.Print(&printer, {}));

    QProcess info;
    info.start(pdfinfo, {pdf});
    ASSERT_TRUE(info.waitForFinished());
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    const auto size = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(out);
    ASSERT_TRUE(size.hasMatch()) << out.toStdString();
    // A5 is 210 x 148 mm, which is 595.3 x 419.5 points at 72 per inch. Landscape puts the longer
    // side first, and a 1 point tolerance covers rounding.
    EXPECT_NEAR(size.captured(1).toDouble(), 595.3, 1.0);  // A5 across
    EXPECT_NEAR(size.captured(2).toDouble(), 419.5, 1.0);

    // The first word starts at the left margin (144 points) and below the top one (72).
    QProcess boxes;
    // "-bbox" lists each word with its box in points. The expression takes the box of the word
    // "Leftmost".
    boxes.start(pdftotext, {"-bbox", pdf, "-"});
    ASSERT_TRUE(boxes.waitForFinished());
    const auto word = QRegularExpression("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>Leftmost<")
                          .match(QString::fromUtf8(boxes.readAllStandardOutput()));
    ASSERT_TRUE(word.hasMatch());
    // 192 pixels at 96 per inch are two inches, or 144 points.
    EXPECT_NEAR(word.captured(1).toDouble(), 144.0, 3.0);
    // The top margin is 72 points. The word's box may start a little lower because of the line's
    // ascent, and the upper bound of 90 rules out a header line above it.
    EXPECT_GE(word.captured(2).toDouble(), 71.0);
    EXPECT_LT(word.captured(2).toDouble(), 90.0);

    // The preview draws on the shared page setup.
    const TEditorPageSetup kept = SharedPageSetup();
    // SharedPageSetup() is process-wide state reached by reference, so the test saves it and
    // writes it back afterwards.
    SharedPageSetup() = setup;
    auto* form = TfrmPreviewForm::Open(&editor, QString(), *ini);
    const QPageLayout layout = form->Printer()->pageLayout();
    EXPECT_EQ(layout.pageSize().id(), QPageSize::A5);
    EXPECT_EQ(layout.orientation(), QPageLayout::Landscape);
    EXPECT_NEAR(layout.margins(QPageLayout::Point).left(), 144.0, 0.5);
    // The form is deleted directly here instead of being closed.
    delete form;
    SharedPageSetup() = kept;
}
