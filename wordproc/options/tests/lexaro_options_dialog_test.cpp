// Lexaro's Options dialog: its controls and buttons, and the main window
// filling it, applying and storing its values, and keeping them across a
// restart.
#include "wordproc/options/OptionsDialog.h"

#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/HelpTopics.h"
#include "shared/Suite.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/LexaroWindow.h"
#include "wordproc/options/LengthEdit.h"
#include "wordproc/options/MimeAssociations.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>

#include <deque>

using namespace scrivona;
using scrivona::testing::TempEnvironment;

namespace {

// Four description|pattern pairs joined by '|'. Show falls back to it when a test leaves Filter
// empty, and several tests compare the dialog's result against it.
const QString kDefaultFilter =
    QStringLiteral("Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML (*.htm)|*.htm;*.html|All Files (*.*)|*.*");

// A font of this system, so that the font list offers it.
QString InstalledFont() {
    // The first family is enough, because the tests only need a name that the font combo can find.
    // If no families are known, this returns an empty string.
    const QStringList families = QFontDatabase::families();
    return families.isEmpty() ? QString() : families.first();
}

// A dialog whose input boxes give the queued answers (nothing: cancelled).
struct TDialogFixture {
    // The dialog has no language, association object or settings store, so only its own controls
    // and Values() are exercised.
    TfrmOptions dialog{1, nullptr, nullptr, nullptr};
    // Answers are taken in order, one per input box. std::nullopt stands for a cancelled box, and
    // an exhausted queue also answers as cancelled.
    std::deque<std::optional<QString>> answers;
    // Each question is recorded as "caption:prefilled text", so a test can check both the order of
    // the questions and their default values.
    QStringList asked;
    TDialogFixture() {
        // Replacing InputBox keeps any real modal box from opening. The dialog receives whatever
        // answer is at the front of the queue.
        dialog.InputBox = [this](const QString& caption, const QString&, const QString& text) {
            asked << caption + u':' + text;
            std::optional<QString> answer;
            if (!answers.empty()) {
                answer = answers.front();
                answers.pop_front();
            }
            return answer;
        };
    }
    void Show(const TLexaroOptionsValues& values = {}) {
        TLexaroOptionsValues v = values;
        // Fill always gets a usable filter, so Lines() starts from the four default rows unless a
        // test passes its own.
        if (v.Filter.isEmpty()) v.Filter = kDefaultFilter;
        dialog.Fill(v);
        dialog.show();
    }
    QStringList Lines() const {
        QStringList lines;
        // Reads back the list widget's rows, one description|pattern pair each.
        for (int i = 0; i < dialog.lbxFileTypes->count(); ++i) lines << dialog.lbxFileTypes->item(i)->text();
        return lines;
    }
};

}  // namespace

TEST(LexaroOptionsDialog, EveryValueComesBackAsFilled) {
    TLexaroOptionsValues values;
    values.Filter = QStringLiteral("Rich Text (*.rtf)|*.rtf");
    values.StatusBarVisible = false;
    values.MultiLineTabs = false;
    values.TabPosition = 3;
    values.QuoteCharacters = QStringLiteral(">|");
    values.Page.PageWidth = 11906;
    values.Page.PageHeight = 16838;
    values.Page.TopMargin = 1000;
    values.Page.BottomMargin = 1100;
    values.Page.LeftMargin = 1200;
    values.Page.RightMargin = 1300;
    values.Page.Landscape = true;
    values.DefaultTabStop = 567;
    values.FontName = InstalledFont();
    values.FontSize = 12;
    values.English = false;
    values.MRULimit = 4;
    values.MaxMRUWidth = 333;
    TDialogFixture f;
    f.Show(values);
    // A freshly filled dialog opens on the General page at its own size of 492 x 423.
    EXPECT_EQ(f.dialog.pgcOptions->currentWidget(), f.dialog.tsGeneral);
    EXPECT_EQ(f.dialog.size(), QSize(492, 423));
    // 12 pt at 20 twips per point gives 240 twips.
    EXPECT_EQ(f.dialog.FontSizeTwips(), 240);
    // The spin box shows one more than MRULimit, so a limit of 4 appears as 5. Values() subtracts
    // the one again.
    EXPECT_EQ(f.dialog.udMRULimit->value(), 5);
    // 11906 x 16838 twips is matched to the A4 entry of the paper list.
    EXPECT_EQ(f.dialog.cbxPaperSize->currentText(), QStringLiteral("DIN A4 210 x 297 mm"));
    // English = false makes the length edits metric.
    EXPECT_TRUE(f.dialog.wpvePSWidth->Metric());
    f.dialog.btnOK->click();
    EXPECT_EQ(f.dialog.result(), QDialog::Accepted);
    // Every field set above, including the custom MaxMRUWidth and the font, must survive Fill
    // followed by OK unchanged.
    EXPECT_EQ(f.dialog.Values(), values);
}

TEST(LexaroOptionsDialog, FilterListEditing) {
    TDialogFixture f;
    f.Show();
    // The default filter splits into four lines: Rich Text, Plain Text, HTML and All Files.
    EXPECT_EQ(f.Lines().size(), 4);
    // Nothing selected: only Add works.
    for (QPushButton* b : {f.dialog.btnUp, f.dialog.btnDown, f.dialog.btnEdit, f.dialog.btnRem})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Add works without a selection because a new line is always appended at the end.
    EXPECT_TRUE(f.dialog.btnAdd->isEnabled());

    // Row 1 (Plain Text) lies between two other rows, so both Up and Down are enabled.
    f.dialog.lbxFileTypes->setCurrentRow(1);
    EXPECT_TRUE(f.dialog.btnUp->isEnabled() && f.dialog.btnDown->isEnabled() && f.dialog.btnEdit->isEnabled());
    // Removing Plain Text leaves Rich Text, HTML and All Files.
    f.dialog.btnRem->click();
    // Add asks for the extension first and the description second, so the answers are queued in
    // that order.
    f.answers = {QStringLiteral("*.txt"), QStringLiteral("Plain Text")};
    f.dialog.btnAdd->click();
    EXPECT_EQ(f.asked, (QStringList{"Filter Extension Input:", "Filter Description Input:"}));
    // The new line is built as "description (pattern)|pattern" and appended after All Files.
    EXPECT_EQ(f.Lines().last(), QStringLiteral("Plain Text (*.txt)|*.txt"));
    EXPECT_FALSE(f.dialog.btnDown->isEnabled()) << "the new last line is selected";

    // A cancelled question adds nothing.
    f.answers = {QStringLiteral("*.doc"), std::nullopt};
    f.dialog.btnAdd->click();
    // The count is back to 4 after the Plain Text line was re-added. A cancelled description must
    // not push it to 5.
    EXPECT_EQ(f.Lines().size(), 4);

    // Editing asks pattern first, prefilled; Up keeps the line selected.
    f.dialog.lbxFileTypes->setCurrentRow(1);  // HTML
    f.asked.clear();
    f.answers = {QStringLiteral("*.htm;*.html"), QStringLiteral("Web Page")};
    f.dialog.btnEdit->click();
    // Edit prefills each box from the parsed line: the pattern "*.htm;*.html" and the description
    // "HTML".
    EXPECT_EQ(f.asked, (QStringList{"Filter Extension Input:*.htm;*.html", "Filter Description Input:HTML"}));
    // Up moves the edited line to row 0 and keeps it selected, which disables Up.
    f.dialog.btnUp->click();
    EXPECT_EQ(f.dialog.lbxFileTypes->currentRow(), 0);
    EXPECT_FALSE(f.dialog.btnUp->isEnabled());
    f.dialog.btnOK->click();
    // FilterString is set on OK by joining the rows. The edited line now carries both patterns
    // inside its parentheses.
    EXPECT_EQ(f.dialog.FilterString, QStringLiteral("Web Page (*.htm;*.html)|*.htm;*.html|Rich Text (*.rtf)|*.rtf|"
                                                    "All Files (*.*)|*.*|Plain Text (*.txt)|*.txt"));
}

TEST(LexaroOptionsDialog, OkWithoutChangesGivesTheSameFilter) {
    TDialogFixture f;
    f.Show();
    f.dialog.btnOK->click();
    // Lines that were not edited are joined back byte for byte, so "HTML (*.htm)" is not rewritten
    // on OK.
    EXPECT_EQ(f.dialog.Values().Filter, kDefaultFilter);
}

TEST(LexaroOptionsDialog, PaperSizeChoiceAndMatching) {
    TDialogFixture f;
    f.Show();  // Letter
    auto& d = f.dialog;
    // Default values give Letter, index 1. A listed size keeps the width and height edits
    // disabled.
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), 1);
    EXPECT_FALSE(d.wpvePSWidth->isEnabled());
    // Choosing A4 writes its size.
    d.cbxPaperSize->setCurrentIndex(5);
    emit d.cbxPaperSize->activated(5);
    // Choosing A4 writes 11906 x 16838 twips into the page values.
    EXPECT_EQ(d.Values().Page.PageWidth, 11906);
    EXPECT_EQ(d.Values().Page.PageHeight, 16838);
    // "Custom" opens the edits; typing 8.5 x 11 inches selects Letter again.
    d.cbxPaperSize->setCurrentIndex(0);
    emit d.cbxPaperSize->activated(0);
    ASSERT_TRUE(d.wpvePSWidth->isEnabled());
    // The page is now 12240 x 16838 twips, which matches no listed size, so the combo stays on
    // Custom.
    d.wpvePSWidth->setValue(8.5);
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), 0);
    // 11 in is 15840 twips, which completes 12240 x 15840, exactly Letter. Matching selects index
    // 1 and disables the edits again.
    d.wpvePSHeight->setValue(11);
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), 1);
    EXPECT_FALSE(d.wpvePSHeight->isEnabled());
    // A size near A4 selects it and stays as typed; switching units keeps twips.
    d.wpvePSWidth->SetTwips(11900);
    d.wpvePSHeight->SetTwips(16830);
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), 5);
    // Switching to metric changes only the display: the twips stay 11900, and every length edit,
    // including the tab stop, shows cm.
    d.rbMetric->setChecked(true);
    EXPECT_EQ(d.wpvePSWidth->Twips(), 11900);
    EXPECT_EQ(d.wpvePSWidth->suffix(), QStringLiteral(" cm"));
    EXPECT_EQ(d.wpveDefaultTabStop->suffix(), QStringLiteral(" cm"));
    // 11850 is 56 twips narrower than A4, which is beyond the match distance, so the combo falls
    // back to Custom.
    d.wpvePSWidth->SetTwips(11850);
    EXPECT_EQ(d.cbxPaperSize->currentIndex(), 0);
    EXPECT_FALSE(d.Values().English);
}

TEST(LexaroOptionsDialog, RecentFilesAndFontLimits) {
    TDialogFixture f;
    TLexaroOptionsValues v;
    v.FontName = QStringLiteral("No Such Font Installed");
    // A font name the system lacks tests that the dialog keeps a name its combo cannot select.
    f.Show(v);
    auto& d = f.dialog;
    EXPECT_EQ(d.udMRULimit->value(), 10);
    // Spin value 5 gives MRULimit 4, the same one-off mapping checked when the dialog is filled.
    d.udMRULimit->setValue(5);
    EXPECT_EQ(d.Values().MRULimit, 4);
    // The spin box clamps 1000 to its maximum, which Values() reports as 99.
    d.udMRULimit->setValue(1000);  // held at the bounds
    EXPECT_EQ(d.Values().MRULimit, 99);
    EXPECT_TRUE(d.cbMaxWidth->isChecked());
    // Unchecking disables the width spin box, and Values() reports -1 for MaxMRUWidth.
    d.cbMaxWidth->setChecked(false);
    EXPECT_FALSE(d.udMaxWidth->isEnabled());
    EXPECT_EQ(d.Values().MaxMRUWidth, -1);
    // With the check box on again, a spin value of 10 comes back from Values() as 40.
    d.udMaxWidth->setValue(10);
    d.cbMaxWidth->setChecked(true);
    EXPECT_EQ(d.Values().MaxMRUWidth, 40);
    // A font this system lacks is shown unselected and kept, not emptied.
    EXPECT_EQ(d.wpcbFontName->currentIndex(), -1);
    EXPECT_EQ(d.Values().FontName, QStringLiteral("No Such Font Installed"));
}

TEST(LexaroOptionsDialog, QuoteCharactersAreStoredOnOkOnly) {
    TempEnvironment env;
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    // The same store is used for both passes. The Cancel pass runs first, so a value found
    // afterwards can only have come from OK.
    for (bool ok : {false, true}) {
        TfrmOptions dialog(1, nullptr, nullptr, &store);
        TLexaroOptionsValues v;
        v.Filter = kDefaultFilter;
        v.QuoteCharacters = QStringLiteral(">");
        dialog.Fill(v);
        dialog.show();
        // The typed text differs from the filled ">" so that a stored value can only be this edit.
        dialog.edtQuoteChar->setText(QStringLiteral("#>"));
        (ok ? dialog.btnOK : dialog.btnCancel)->click();
        // After Cancel the key is absent (nullopt). After OK it holds "#>" under the suite's
        // options key for the current user.
        EXPECT_EQ(store.readString(RegRoot::CurrentUser, kSuiteOptionsKey, "QuoteCharacters"),
                  ok ? std::optional<std::string>("#>") : std::nullopt);
    }
}

TEST(LexaroOptionsDialog, AChosenLanguageAppliesAtOnceEvenOnCancel) {
    TempEnvironment env;
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    TAppLanguage language(store);
    TfrmOptions dialog(1, &language, nullptr, &store);
    dialog.Fill({});
    dialog.show();
    // The combo offers one entry per default language name.
    EXPECT_EQ(dialog.LanguageComboBox->count(), TLanguageDispatcher::DefaultLangNames().size());
    // Entries are found by the language code stored as item data, not by their text.
    const int german = dialog.LanguageComboBox->findData(0x0407);
    ASSERT_GE(german, 0);
    dialog.LanguageComboBox->setCurrentIndex(german);
    // As with the paper combo, activated is emitted by hand because setCurrentIndex alone does not
    // raise it.
    emit dialog.LanguageComboBox->activated(german);
    // The language is stored as soon as it is chosen, before OK or Cancel.
    EXPECT_EQ(language.StoredLanguageCode(), 0x0407);
    // The open dialog speaks the new language at once.
    QApplication::processEvents();
    EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(dialog.pgcOptions->tabText(0), QStringLiteral("Allgemein"));
    EXPECT_EQ(dialog.cmbTabPos->itemText(1), QStringLiteral("Unten"));
    EXPECT_EQ(dialog.wpveDefaultTabStop->suffix(), QStringLiteral(" Zoll"));
    // A picture of the dialog is kept under /tmp for looking at the translated page.
    dialog.grab().save(QStringLiteral("/tmp/lexaro_options_general_language.png"));
    dialog.btnCancel->click();
    // Cancel leaves the chosen language in place.
    EXPECT_EQ(language.StoredLanguageCode(), 0x0407);
    // Switching back to 0x0409 restores the English texts, which also shows the open dialog
    // follows later changes.
    language.SetLanguage(0x0409);
    QApplication::processEvents();
    EXPECT_EQ(dialog.btnCancel->text(), QStringLiteral("Cancel"));
}

TEST(LexaroOptionsDialog, AssociationButtons) {
    TempEnvironment env;
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    TMILAssociate associate(store);
    // The associate gets the running test binary as its program path and has UseXdgMime off. Only
    // the dialog's list and Extensions() are checked.
    associate.PathToApp = QCoreApplication::applicationFilePath();
    associate.UseXdgMime = false;
    TfrmOptions dialog(1, nullptr, &associate, &store);
    std::optional<QString> answer = QStringLiteral("letter.RTF");
    // The lambda captures answer by reference, so resetting it later makes the next question come
    // back cancelled.
    dialog.InputBox = [&](const QString&, const QString&, const QString&) { return answer; };
    dialog.Fill({});
    dialog.show();
    dialog.pgcOptions->setCurrentWidget(dialog.tsFileAssociations);
    EXPECT_EQ(dialog.lbxAssociations->count(), 0);
    EXPECT_FALSE(dialog.btnUnReg->isEnabled());
    dialog.btnReg->click();  // "letter.RTF" is taken as ".RTF", which names rich text
    ASSERT_EQ(dialog.lbxAssociations->count(), 1);
    // The typed ".RTF" is listed in lower case as ".rtf".
    EXPECT_EQ(dialog.lbxAssociations->item(0)->text(), QStringLiteral(".rtf"));
    dialog.grab().save(QStringLiteral("/tmp/lexaro_options_associations.png"));
    answer.reset();
    dialog.btnReg->click();  // cancelled: nothing changes
    EXPECT_EQ(dialog.lbxAssociations->count(), 1);
    dialog.btnUnReg->click();  // nothing selected: nothing happens
    EXPECT_EQ(dialog.lbxAssociations->count(), 1);
    dialog.lbxAssociations->setCurrentRow(0);
    // Selecting the row and emitting itemClicked reproduces a mouse click. Unregister needs both,
    // as the earlier click with nothing selected shows.
    emit dialog.lbxAssociations->itemClicked(dialog.lbxAssociations->item(0));
    dialog.btnUnReg->click();
    EXPECT_EQ(dialog.lbxAssociations->count(), 0);
    // Cancel does not undo an association change.
    dialog.btnCancel->click();
    // Association changes take effect when their button is pressed, so after Cancel the
    // associate's extension list stays empty.
    EXPECT_TRUE(associate.Extensions().isEmpty());
}

TEST(LexaroOptionsDialog, EachControlHasItsOwnHelpTopic) {
    TDialogFixture f;
    f.Show();
    const struct {
        QWidget* control;
        THelpTopic topic;
    } rows[] = {
        {f.dialog.btnCancel, help::LexaroOptionsCancel},
        {f.dialog.chkStatusBar, help::LexaroOptionsStatusBar},
        {f.dialog.btnUnReg, help::LexaroOptionsUnassociate},
        {f.dialog.lbxFileTypes, help::LexaroOptionsFilterList},
        {f.dialog.btnDown, help::LexaroOptionsFilterDown},
        {f.dialog.edtQuoteChar, help::LexaroOptionsQuoteCharacters},
        // A control without a topic of its own has the page's around it.
        {f.dialog.udMRULimit, help::LexaroOptionsGeneral},
    };
    // SCOPED_TRACE names the control in any failure inside the loop.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.control->objectName().toStdString());
        // HelpTopicOf takes the control and the dialog. A control without a topic of its own
        // reports the topic of the page around it.
        const auto topic = HelpTopicOf(row.control, &f.dialog);
        ASSERT_TRUE(topic.has_value());
        // Page is compared as C-string content, not as a pointer.
        EXPECT_STREQ(topic->Page, row.topic.Page);
        EXPECT_EQ(topic->Context, row.topic.Context);
    }
}

TEST(LexaroOptionsDialog, EveryPageFitsInEnglishAndInGerman) {
    TempEnvironment env;
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    TAppLanguage language(store);
    TfrmOptions d(1, &language, nullptr, nullptr);
    TLexaroOptionsValues v;
    v.Filter = kDefaultFilter;
    d.Fill(v);
    d.show();
    // Checked before any language switch: English leaves the designed 492 x 423 size unchanged.
    EXPECT_EQ(d.size(), QSize(492, 423)) << "English keeps the dialog's own size";
    // Every page is checked first in English and then in German, whose longer texts are the harder
    // case.
    for (const int id : {0x0409, 0x0407}) {
        language.SetLanguage(id);
        QApplication::processEvents();
        for (int page = 0; page < d.pgcOptions->count(); ++page) {
            d.pgcOptions->setCurrentIndex(page);
            // Events are run after each page switch so the page is laid out before its widgets are
            // measured.
            QApplication::processEvents();
            QWidget* current = d.pgcOptions->currentWidget();
            // Every control lies whole inside its page, none squeezed below its smallest size.
            for (QWidget* w : current->findChildren<QWidget*>()) {
                // Widgets hidden on this page, such as unused controls, are skipped.
                if (!w->isVisibleTo(current)) continue;
                // Each widget's rectangle is mapped into page coordinates so that nested widgets
                // are compared against the page itself.
                const QRect place(w->mapTo(current, QPoint(0, 0)), w->size());
                const QString what = QStringLiteral("%1 \"%2\" on page %3 in %4")
                                         .arg(QString::fromLatin1(w->metaObject()->className()))
                                         .arg(w->property("text").toString())
                                         .arg(page)
                                         .arg(id, 0, 16);
                EXPECT_TRUE(current->rect().contains(place)) << what.toStdString();
                // The width must be at least the widget's minimumSizeHint, so no text is clipped.
                EXPECT_GE(w->width(), w->minimumSizeHint().width()) << what.toStdString();
            }
            d.grab().save(QStringLiteral("/tmp/lexaro_options_%1_page%2.png").arg(id, 0, 16).arg(page));
        }
    }
    // English is restored so the stored language does not carry German into later checks.
    language.SetLanguage(0x0409);
}

// ---- The main window

namespace {

// Opens the options dialog through the window's menu command, applies change, then presses OK or
// Cancel.
void RunOptions(TfrmLexaro& window, const std::function<void(TfrmOptions&)>& change, bool ok) {
    // The hook receives the dialog once it is shown. The zero timer queues the work for the next
    // turn of the event loop, not inside the hook. Change is copied into the timer's lambda,
    // because the hook's own capture is by reference.
    window.OnOptionsShown = [&](TfrmOptions& dialog) {
        QTimer::singleShot(0, &dialog, [&dialog, change, ok] {
            change(dialog);
            (ok ? dialog.btnOK : dialog.btnCancel)->click();
        });
    };
    // Callers read results right after this returns, so they rely on the dialog having closed by
    // the time trigger() does.
    window.Command(QStringLiteral("General O&ptions"))->trigger();
    // Clearing the hook keeps a later opening of the dialog from being driven by this change.
    window.OnOptionsShown = nullptr;
}

}  // namespace

TEST(LexaroOptionsWindow, AssociatingRtfAndBackThroughTheDialog) {
    TempEnvironment env;  // XDG_CONFIG_HOME and XDG_DATA_HOME of its own
    // Unsetting this keeps the xdg-mime query from being steered by a desktop setting of the
    // machine running the test.
    qunsetenv("XDG_CURRENT_DESKTOP");
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    // Another program is the user's choice for rich text.
    const QString other = env.path(QStringLiteral("data/applications/other-writer.desktop"));
    // The starting mimeapps.list makes other-writer.desktop the default for application/rtf. The
    // same bytes are expected back after unassociating.
    const QByteArray before = "[Default Applications]\napplication/rtf=other-writer.desktop\n";
    for (const auto& [path, bytes] :
         {std::pair{other, QByteArray("[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true %F\n")},
          std::pair{env.path(QStringLiteral("config/mimeapps.list")), before}}) {
        // The desktop entry and mimeapps.list are written under the temporary data and config
        // homes, creating their folders first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Asks xdg-mime for the current default handler of application/rtf, waiting up to 30 s. The
    // answer is returned trimmed of its newline.
    const auto query = [] {
        QProcess process;
        process.start(QStringLiteral("xdg-mime"),
                      {QStringLiteral("query"), QStringLiteral("default"), QStringLiteral("application/rtf")});
        process.waitForFinished(30000);
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    };
    // This precondition shows the fake setup is actually seen before Lexaro changes anything.
    ASSERT_EQ(query(), QStringLiteral("other-writer.desktop"));

    TfrmLexaro window(store);
    RunOptions(
        window,
        [](TfrmOptions& d) {
            // "rtf" is normalised to ".rtf" before it is registered.
            d.InputBox = [](const QString&, const QString&, const QString&) { return QStringLiteral("rtf"); };
            d.pgcOptions->setCurrentWidget(d.tsFileAssociations);
            d.btnReg->click();
        },
        true);
    // After OK, xdg-mime reports lexaro.desktop as the handler for rich text.
    EXPECT_EQ(query(), QStringLiteral("lexaro.desktop"));
    RunOptions(
        window,
        [](TfrmOptions& d) {
            d.pgcOptions->setCurrentWidget(d.tsFileAssociations);
            // The second opening must list the association made in the first.
            ASSERT_EQ(d.lbxAssociations->count(), 1);
            d.lbxAssociations->setCurrentRow(0);
            emit d.lbxAssociations->itemClicked(d.lbxAssociations->item(0));
            d.btnUnReg->click();
        },
        true);
    // Unassociating restores the previous handler, and the last check requires the list file to be
    // byte-identical to what was written.
    EXPECT_EQ(query(), QStringLiteral("other-writer.desktop"));
    QFile list(env.path(QStringLiteral("config/mimeapps.list")));
    ASSERT_TRUE(list.open(QIODevice::ReadOnly));
    EXPECT_EQ(list.readAll(), before);
}

TEST(LexaroOptionsWindow, OkAppliesWritesAndSurvivesARestart) {
    TempEnvironment env;
    SettingsStore store(env.str(QStringLiteral("settings.db")));
    const QString font = InstalledFont();
    {
        TfrmLexaro window(store);
        // The menu command must be enabled in a fresh window before RunOptions can trigger it.
        EXPECT_TRUE(window.Command(QStringLiteral("General O&ptions"))->isEnabled());
        // A document opened before the change checks that existing pages are left alone.
        window.NewDocument();
        const TPageSetup before = window.Settings.Page;
        RunOptions(
            window,
            [&](TfrmOptions& d) {
                d.chkStatusBar->setChecked(false);
                d.chkMultiLine->setChecked(false);
                // Index 1 of the tab position combo ends up as QTabWidget::South in the window.
                d.cmbTabPos->setCurrentIndex(1);
                // Spin value 5 is a recent-files limit of 4.
                d.udMRULimit->setValue(5);
                d.cbMaxWidth->setChecked(false);
                d.rbMetric->setChecked(true);
                d.wpcbFontName->setCurrentIndex(d.wpcbFontName->findText(font));
                d.wpveFontSize->setValue(12);
                // 567 twips is set directly in twips, whatever the displayed unit.
                d.wpveDefaultTabStop->SetTwips(567);
                d.edtQuoteChar->setText(QStringLiteral(">#"));
                d.cbxPaperSize->setCurrentIndex(5);
                // Emitted by hand so that the A4 size is written into the page values.
                emit d.cbxPaperSize->activated(5);
                d.wpveMarginLeft->SetTwips(1134);
                d.rbLandscape->setChecked(true);
                // Row 3 is All Files, so the stored filter ends after the HTML line.
                d.lbxFileTypes->setCurrentRow(3);
                d.btnRem->click();
            },
            true);
        EXPECT_FALSE(window.statusBar()->isVisible());
        EXPECT_EQ(window.pgcEditTab->tabPosition(), QTabWidget::South);
        EXPECT_EQ(window.Recent.Limit, 4);
        // The open document keeps its page; new ones take the new defaults.
        EXPECT_EQ(window.Editor(0)->PageSetup(), before);
        // The new document gets A4 (11906 x 16838), the 1134-twip margin set above and landscape,
        // while the other three margins keep 720.
        EXPECT_EQ(window.NewDocument()->PageSetup(), (TPageSetup{11906, 16838, 720, 720, 1134, 720, true}));
        // The window does not write its settings here by itself, so the test calls Write as
        // closing would.
        window.Settings.Write(store);  // as closing would
    }
    // A second window built on the same store reads back everything that was written.
    TfrmLexaro again(store);
    const TLexaroSettings& s = again.Settings;
    EXPECT_FALSE(s.StatusBarVisible);
    EXPECT_FALSE(s.MultilineTabs);
    EXPECT_EQ(s.TabPosition, 1);
    EXPECT_EQ(s.MRULimit, 4);
    EXPECT_EQ(s.MaxMRUWidth, -1);
    EXPECT_FALSE(s.MeasurementUnitsEnglish);
    EXPECT_EQ(s.DefaultFontName, font);
    EXPECT_EQ(s.DefaultFontSize, 12);
    EXPECT_EQ(s.DefaultTabStop, 567);
    EXPECT_EQ(s.QuoteCharacters, QStringLiteral(">#"));
    EXPECT_EQ(s.Page, (TPageSetup{11906, 16838, 720, 720, 1134, 720, true}));
    const QString filter = QStringLiteral("Rich Text (*.rtf)|*.rtf|Plain Text (*.txt)|*.txt|HTML (*.htm)|*.htm;*.html");
    EXPECT_EQ(s.OpenFilter, filter);
    EXPECT_EQ(s.SaveFilter, filter);

    // Cancel changes nothing, neither in the window nor in the store.
    const TLexaroSettings kept = again.Settings;
    RunOptions(
        again,
        [](TfrmOptions& d) {
            d.chkStatusBar->setChecked(true);
            d.udMRULimit->setValue(20);
            d.edtQuoteChar->setText(QStringLiteral("!"));
            d.lbxFileTypes->setCurrentRow(0);
            d.btnRem->click();
        },
        false);
    // The changes made before Cancel are dropped in the window: the status bar, the recent limit
    // and the filter keep their values.
    EXPECT_FALSE(again.Settings.StatusBarVisible);
    EXPECT_EQ(again.Recent.Limit, 4);
    EXPECT_EQ(again.Settings.OpenFilter, kept.OpenFilter);
    TLexaroSettings stored;
    // A fresh read of the store shows that Cancel wrote nothing either.
    stored.Read(store);
    EXPECT_EQ(stored.QuoteCharacters, QStringLiteral(">#"));
    EXPECT_EQ(stored.MRULimit, 4);
    EXPECT_FALSE(stored.StatusBarVisible);
}

int main(int argc, char** argv) {
    // QApplication must exist before any widget is created by the tests.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
