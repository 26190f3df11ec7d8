// Lexaro's commands: the command table (menus, toolbars, shortcuts), their
// handlers and the refresh of their states.
#include "wordproc/app/LexaroWindow.h"

#include "definitions/ui/HubDefinitions.h"
#include "platform/core/SettingsStore.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/ui/OrthexSpell3.h"
#include "thesaurus/ui/ThesaurusComponent.h"
#include "wordproc/app/EditorClass.h"
#include "wordproc/app/FindDialogs.h"
#include "wordproc/app/FormatRules.h"
#include "wordproc/app/ParagraphDialog.h"
#include "wordproc/app/Rulers.h"
#include "wordproc/app/WPToolsControlParser.h"

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontComboBox>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRegularExpressionValidator>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextList>
#include <QToolBar>
#include <QToolButton>

#include <cmath>

namespace scrivona {

namespace {

// Commands that work without a document.
const QStringList kWithoutDocument = {QStringLiteral("&New"),
                                      QStringLiteral("&Open"),
                                      QStringLiteral("Clear MRU List"),
                                      QStringLiteral("&Remove Obsolete"),
                                      QStringLiteral("E&xit"),
                                      QStringLiteral("General O&ptions"),
                                      QStringLiteral("Spe&lling Options"),
                                      QStringLiteral("E&dit Custom Dictionary"),
                                      QStringLiteral("&Vantrel Wizard..."),
                                      QStringLiteral("&Allow Multiple Editors"),
                                      QStringLiteral("&Contents"),
                                      QStringLiteral("Help &Topics"),
                                      QStringLiteral("Internet &Web Site"),
                                      QStringLiteral("&About"),
                                      QStringLiteral("&Horizontal Ruler"),
                                      QStringLiteral("&Vertical Ruler"),
                                      QStringLiteral("Printer Setup")};

// Commands whose window is not part of Lexaro yet: disabled, no handler.
const QStringList kNotBuilt = {QStringLiteral("General O&ptions"), QStringLiteral("&Insert Character"),
                               QStringLiteral("&Borders...")};

// A colour button's icon: the glyph with a stripe of the colour below.
QIcon StripeIcon(const QString& glyph, const QColor& color, bool highlight) {
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    QFont font = QApplication::font();
    font.setBold(true);
    font.setPixelSize(13);
    p.setFont(font);
    if (highlight) p.fillRect(QRect(3, 1, 14, 14), QColor(0xf0, 0xf0, 0xf0));
    p.drawText(QRect(0, 0, 20, 16), Qt::AlignCenter, glyph);
    p.fillRect(QRect(2, 16, 16, 4), color.isValid() ? color : QColor(Qt::black));
    return QIcon(pixmap);
}

}  // namespace

// Builds one command; `handler` runs guarded (errors reach the error box).
#define LEXARO_COMMAND(caption, keys, ...) AddCommand(QStringLiteral(caption), keys, [=, this] { __VA_ARGS__; })

void TfrmLexaro::CreateCommands() {
    auto AddCommand = [this](const QString& caption, const QKeySequence& keys, std::function<void()> handler) {
        auto* action = new QAction(caption, this);
        QString name = caption;
        name.remove(u'&').remove(QStringLiteral("...")).remove(u' ').remove(u'/').remove(u'(').remove(u')');
        action->setObjectName(QStringLiteral("act") + name);
        if (!keys.isEmpty()) action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        if (!kNotBuilt.contains(caption))
            connect(action, &QAction::triggered, this, Guarded([handler = std::move(handler)] { handler(); }));
        commands_.append(action);
        byCaption_.insert(caption, action);
        return action;
    };
    const auto K = [](const char* keys) { return QKeySequence(QString::fromLatin1(keys)); };

    // File
    LEXARO_COMMAND("&New", K("Ctrl+N"), NewDocument());
    LEXARO_COMMAND("&Open", K("Ctrl+O"), {
        const QStringList files = QFileDialog::getOpenFileNames(
            this, tr("Open"), Settings.OpenInitialDir, QtFilters(Settings.OpenFilter).join(QStringLiteral(";;")));
        if (files.isEmpty()) return;
        Settings.OpenInitialDir = QFileInfo(files.first()).absolutePath();
        OpenFiles(files);
    });
    LEXARO_COMMAND("Close", K("Ctrl+F4"), {
        RequireEditor();
        CloseDocument(pgcEditTab->currentIndex());
    });
    LEXARO_COMMAND("Clos&e All", K("Shift+Ctrl+F4"), CloseAll());
    LEXARO_COMMAND("Reloa&d", K("F5"), ReloadDocument(RequireEditor()));
    LEXARO_COMMAND("&Save", K("Ctrl+S"), SaveDocument(RequireEditor()));
    LEXARO_COMMAND("Save A&ll", K("Shift+Ctrl+S"), SaveAll());
    LEXARO_COMMAND("Save &As", K("Shift+Ctrl+Alt+S"), SaveDocumentAs(RequireEditor()));
    LEXARO_COMMAND("&Print", K("Ctrl+P"), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        PrintEditor(editor, printer_.get());
    });
    LEXARO_COMMAND("&Print...", K("Shift+Ctrl+P"), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        QPrintDialog dialog(printer_.get(), this);
        if (editor->textCursor().hasSelection()) dialog.setOption(QAbstractPrintDialog::PrintSelection);
        if (dialog.exec() == QDialog::Accepted) PrintEditor(editor, printer_.get());
    });
    LEXARO_COMMAND("Prin&t All...", QKeySequence(), {
        RequireEditor();
        QPrintDialog dialog(printer_.get(), this);
        if (dialog.exec() != QDialog::Accepted) return;
        for (int i = 0; i < DocumentCount(); ++i) {
            ApplyPageSetupToPrinter(Editor(i), printer_.get());
            PrintEditor(Editor(i), printer_.get());
        }
    });
    LEXARO_COMMAND("Printer Setup", QKeySequence(), {
        QPrintDialog dialog(printer_.get(), this);
        dialog.setWindowTitle(tr("Printer Setup"));
        dialog.setOptions(QAbstractPrintDialog::PrintDialogOptions());
        dialog.exec();  // the printer keeps the choice
    });
    LEXARO_COMMAND("Print Pre&view", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        QPrintPreviewDialog preview(printer_.get(), this);
        connect(&preview, &QPrintPreviewDialog::paintRequested, this,
                [this, editor](QPrinter* printer) { PrintEditor(editor, printer); });
        preview.exec();
    });
    LEXARO_COMMAND("Pa&ge Setup", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        ApplyPageSetupToPrinter(editor, printer_.get());
        printer_->setFullPage(false);
        QPageSetupDialog dialog(printer_.get(), this);
        if (dialog.exec() != QDialog::Accepted) return;
        const QPageLayout layout = printer_->pageLayout();
        const QSizeF size = layout.pageSize().size(QPageSize::Inch);
        const QMarginsF margins = layout.margins(QPageLayout::Inch);
        TPageSetup page;
        page.PageWidth = int(std::lround(size.width() * 1440));
        page.PageHeight = int(std::lround(size.height() * 1440));
        page.LeftMargin = int(std::lround(margins.left() * 1440));
        page.RightMargin = int(std::lround(margins.right() * 1440));
        page.TopMargin = int(std::lround(margins.top() * 1440));
        page.BottomMargin = int(std::lround(margins.bottom() * 1440));
        page.Landscape = layout.orientation() == QPageLayout::Landscape;
        if (page != editor->PageSetup()) {
            editor->SetPageSetup(page);
            editor->NotifyChanged();
        }
    });
    LEXARO_COMMAND("Insert &File...", QKeySequence(), {
        RequireEditor();
        const QString file = QFileDialog::getOpenFileName(this, tr("Insert File"), Settings.OpenInitialDir,
                                                          QtFilters(Settings.OpenFilter).join(QStringLiteral(";;")));
        if (!file.isEmpty()) InsertFile(file);
    });
    LEXARO_COMMAND("Clear MRU List", QKeySequence(), {
        Recent.Clear();
        UpdateRecentMenu();
    });
    LEXARO_COMMAND("&Remove Obsolete", QKeySequence(), {
        Recent.RemoveObsolete();
        UpdateRecentMenu();
    });
    LEXARO_COMMAND("E&xit", K("Alt+F4"), close());

    // Edit
    LEXARO_COMMAND("&Undo", K("Ctrl+Z"), RequireEditor()->undo());
    LEXARO_COMMAND("&Redo", K("Ctrl+Y"), RequireEditor()->redo());
    LEXARO_COMMAND("Cut", K("Ctrl+X"), RequireEditor()->cut());
    LEXARO_COMMAND("&Copy", K("Ctrl+C"), RequireEditor()->copy());
    LEXARO_COMMAND("&Paste", K("Ctrl+V"), RequireEditor()->paste());
    LEXARO_COMMAND("D&elete", QKeySequence(), RequireEditor()->textCursor().removeSelectedText());
    LEXARO_COMMAND("Select &All", K("Ctrl+A"), RequireEditor()->selectAll());

    // Search
    auto selectionAsSearch = [this](TEditorClass* editor) {
        const QString selected = editor->textCursor().selectedText();
        return selected.size() >= 1 && selected.size() <= 29 && !selected.contains(QChar::ParagraphSeparator)
                   ? selected
                   : QString();
    };
    LEXARO_COMMAND("&Find...", K("Ctrl+F"), {
        TEditorClass* editor = RequireEditor();
        if (!findDialog_) {
            findDialog_ = new TFindDialog(false, this);
            connect(findDialog_, &TFindDialog::FindNext, this, Guarded([this] {
                        searchText_ = findDialog_->FindText();
                        FindNext(searchText_, int(findDialog_->Flags()));
                    }));
        }
        const QString selected = selectionAsSearch(editor);
        findDialog_->SetFindText(selected.isEmpty() ? searchText_ : selected);
        findDialog_->show();
        findDialog_->raise();
        findDialog_->activateWindow();
    });
    LEXARO_COMMAND("Find &Next", K("F3"), FindNext(searchText_, findDialog_ ? int(findDialog_->Flags()) : 0));
    LEXARO_COMMAND("&Replace...", K("Ctrl+H"), {
        TEditorClass* editor = RequireEditor();
        if (!replaceDialog_) {
            replaceDialog_ = new TFindDialog(true, this);
            connect(replaceDialog_, &TFindDialog::FindNext, this, Guarded([this] {
                        searchText_ = replaceDialog_->FindText();
                        FindNext(searchText_, int(replaceDialog_->Flags()));
                    }));
            connect(replaceDialog_, &TFindDialog::Replace, this, Guarded([this] {
                        TEditorClass* editor = RequireEditor();
                        searchText_ = replaceDialog_->FindText();
                        QTextCursor cursor = editor->textCursor();
                        const Qt::CaseSensitivity cs =
                            replaceDialog_->chkMatchCase->isChecked() ? Qt::CaseSensitive : Qt::CaseInsensitive;
                        if (cursor.hasSelection() && cursor.selectedText().compare(searchText_, cs) == 0)
                            cursor.insertText(replaceDialog_->ReplaceText());
                        FindNext(searchText_, int(replaceDialog_->Flags()));
                    }));
            connect(replaceDialog_, &TFindDialog::ReplaceAll, this, Guarded([this] {
                        TEditorClass* editor = RequireEditor();
                        searchText_ = replaceDialog_->FindText();
                        const auto flags = replaceDialog_->Flags() & ~QTextDocument::FindBackward;
                        QTextCursor edit(editor->document());
                        edit.beginEditBlock();
                        QTextCursor found = editor->document()->find(searchText_, 0, flags);
                        int count = 0;
                        while (!found.isNull()) {
                            found.insertText(replaceDialog_->ReplaceText());
                            ++count;
                            found = editor->document()->find(searchText_, found.position(), flags);
                        }
                        edit.endEditBlock();
                        statusBar()->showMessage(tr("%n replacement(s) made", nullptr, count), 5000);
                    }));
        }
        const QString selected = selectionAsSearch(editor);
        replaceDialog_->SetFindText(selected.isEmpty() ? searchText_ : selected);
        replaceDialog_->show();
        replaceDialog_->raise();
        replaceDialog_->activateWindow();
    });
    LEXARO_COMMAND("&QuickFind", K("F2"), {
        TEditorClass* editor = RequireEditor();
        const QString selected = selectionAsSearch(editor);
        if (!selected.isEmpty()) edtQuickFind->setText(selected);
        if (edtQuickFind->text().isEmpty()) {
            edtQuickFind->setFocus();
            return;
        }
        searchText_ = edtQuickFind->text();
        FindNext(searchText_);
    });

    // Insert
    for (int item = 1; item <= 5; ++item) {
        QAction* action =
            AddCommand(QStringLiteral("&Date/Time %1").arg(item),
                       QKeySequence(QStringLiteral("Shift+Ctrl+%1").arg(item)), [this, item] {
                           TEditorClass* editor = RequireEditor();
                           editor->textCursor().insertText(DateTimeItemText(item, QDateTime::currentDateTime()));
                       });
        action->setText(QStringLiteral("&%1. ").arg(item));
    }
    LEXARO_COMMAND("&Insert Character", QKeySequence(), {});

    // Tools
    LEXARO_COMMAND("&Spell Check", K("F7"), {
        TEditorClass* editor = RequireEditor();
        EnsureMainDictionaryFiles(kVerbloomKey);
        OrthexSpell->SetDialogParent(this);
        OrthexSpell->SpellCheckSource(std::make_unique<TWPToolsControlParser>(editor), 3);
        editor->setFocus();
    });
    LEXARO_COMMAND("&Thesaurus", K("F8"), {
        TEditorClass* editor = RequireEditor();
        CheckAppDirFile("Thesaurus.qxt");
        TManagedThesaurus* service = ManagedThesaurus();
        TRoruzuvev3* thesaurus = ThesaurusComponentOf(service ? service->Acquire() : nullptr);
        if (!thesaurus) throw std::runtime_error("The thesaurus is not available");
        struct TRelease {
            TManagedThesaurus* service;
            ~TRelease() {
                if (service) service->Release();
            }
        } release{service};
        thesaurus->DialogOwner = this;
        TWPToolsControlParser parser(editor);
        if (!thesaurus->CheckParser(&parser)) {
            const QString replacement = thesaurus->LookupWordText(QString());
            if (!replacement.isEmpty()) editor->textCursor().insertText(replacement);
        }
        editor->setFocus();
    });
    LEXARO_COMMAND("Definitions ClipBoard", K("F9"), {
        TEditorClass* editor = RequireEditor();
        CheckAppDirFile("definitions.ydd");
        TManagedDefinitions* service = ManagedDefinitions();
        TDataManagedDefinitions* module = service ? service->Acquire() : nullptr;
        struct TRelease {
            TManagedDefinitions* service;
            ~TRelease() {
                if (service) service->Release();
            }
        } release{service};
        int start = 0, end = 0;
        const QString word = TWPToolsControlParser::WordAtCaret(editor, &start, &end);
        const QString database =
            module ? module->DatabaseFile : QString::fromStdString(FindAppDirFile("definitions.ydd").value_or(""));
        const std::optional<QString> chosen = SennicDefinitionsExecute(module, word, database);
        if (chosen && !chosen->isEmpty()) {
            QTextCursor cursor = editor->textCursor();
            cursor.setPosition(start);
            cursor.setPosition(end, QTextCursor::KeepAnchor);
            cursor.insertText(*chosen);
            editor->setTextCursor(cursor);
            editor->NotifyChanged();
        }
        editor->setFocus();
    });
    LEXARO_COMMAND("General O&ptions", QKeySequence(), {});
    LEXARO_COMMAND("Spe&lling Options", K("Shift+Ctrl+P"), OpenSpellingOptions(*OrthexSpell, this));
    LEXARO_COMMAND("E&dit Custom Dictionary", QKeySequence(), OpenEditCustomDictionary(*OrthexSpell, this));
    LEXARO_COMMAND("&Vantrel Wizard...", QKeySequence(), {
        if (!ExecuteAppDirFile(kVantrelFile)) throw EFileNotFoundAppDir(kVantrelFile);
    });
    QAction* multiple = LEXARO_COMMAND("&Allow Multiple Editors", QKeySequence(), {
        Settings.MultipleInstance = Command(QStringLiteral("&Allow Multiple Editors"))->isChecked();
        WriteMultipleInstance(store_, Settings.MultipleInstance);
    });
    multiple->setCheckable(true);
    multiple->setChecked(Settings.MultipleInstance);

    // Format: font
    LEXARO_COMMAND("&Font...", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, editor->currentFont(), this);
        if (!ok) return;
        QTextCharFormat format;
        format.setFont(font, QTextCharFormat::FontPropertiesSpecifiedOnly);
        editor->mergeCurrentCharFormat(format);
    });
    LEXARO_COMMAND("I&ncrease Font Size", K("Alt+="), {
        TEditorClass* editor = RequireEditor();
        SetFontSizeText(QString::number(std::min(kMaxFontSize, int(std::lround(editor->fontPointSize())) + 1)));
    });
    LEXARO_COMMAND("D&ecrease Font Size", K("Alt+-"), {
        TEditorClass* editor = RequireEditor();
        SetFontSizeText(QString::number(std::max(kMinFontSize, int(std::lround(editor->fontPointSize())) - 1)));
    });
    struct TStyle {
        const char* caption;
        const char* keys;
    };
    static constexpr TStyle kStyles[] = {{"&Bold", "Ctrl+B"},       {"&Italic", "Ctrl+I"},   {"&Underline", "Ctrl+U"},
                                         {"Supe&rscript", nullptr}, {"Su&bscript", nullptr}, {"Stri&keout", nullptr}};
    for (const TStyle& style : kStyles) {
        const QString caption = QString::fromLatin1(style.caption);
        QAction* action = AddCommand(caption, style.keys ? K(style.keys) : QKeySequence(), [this, caption] {
            TEditorClass* editor = RequireEditor();
            const bool on = Command(caption)->isChecked();
            QTextCharFormat format;
            if (caption == QStringLiteral("&Bold")) format.setFontWeight(on ? QFont::Bold : QFont::Normal);
            if (caption == QStringLiteral("&Italic")) format.setFontItalic(on);
            if (caption == QStringLiteral("&Underline")) format.setFontUnderline(on);
            if (caption == QStringLiteral("Stri&keout")) format.setFontStrikeOut(on);
            if (caption == QStringLiteral("Supe&rscript"))
                format.setVerticalAlignment(on ? QTextCharFormat::AlignSuperScript : QTextCharFormat::AlignNormal);
            if (caption == QStringLiteral("Su&bscript"))
                format.setVerticalAlignment(on ? QTextCharFormat::AlignSubScript : QTextCharFormat::AlignNormal);
            editor->mergeCurrentCharFormat(format);
            if (editor->textCursor().hasSelection()) editor->NotifyChanged();
        });
        action->setCheckable(true);
    }
    LEXARO_COMMAND("Font Color", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCharFormat format;
        format.setForeground(fontColor_);
        editor->mergeCurrentCharFormat(format);
        if (editor->textCursor().hasSelection()) editor->NotifyChanged();
    });
    LEXARO_COMMAND("Automatic", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        QTextCharFormat format;
        format.clearForeground();
        format.setForeground(QBrush());
        if (cursor.hasSelection()) {
            // Clear the property so the text takes the default colour again.
            QTextCursor edit = cursor;
            edit.beginEditBlock();
            for (int pos = cursor.selectionStart(); pos < cursor.selectionEnd();) {
                QTextCursor one(editor->document());
                one.setPosition(pos);
                one.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
                QTextCharFormat f = one.charFormat();
                f.clearForeground();
                one.setCharFormat(f);
                ++pos;
            }
            edit.endEditBlock();
            editor->NotifyChanged();
        } else {
            QTextCharFormat f = editor->currentCharFormat();
            f.clearForeground();
            editor->setCurrentCharFormat(f);
        }
    });
    LEXARO_COMMAND("More Colors...", QKeySequence(), {
        const QColor color = QColorDialog::getColor(fontColor_, this, tr("Font Color"));
        if (!color.isValid()) return;
        fontColor_ = color;
        btnFontColor->setIcon(StripeIcon(QStringLiteral("A"), fontColor_, false));
        Command(QStringLiteral("Font Color"))->trigger();
    });
    LEXARO_COMMAND("Highlight Color", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        if (!cursor.hasSelection()) return;  // highlighting takes a selection
        QTextCharFormat format;
        format.setBackground(ColorFromRef(HighlightRefOf(highlightColor_)));
        cursor.mergeCharFormat(format);
        editor->NotifyChanged();
    });
    LEXARO_COMMAND("None", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        if (!cursor.hasSelection()) return;
        QTextCursor edit = cursor;
        edit.beginEditBlock();
        for (int pos = cursor.selectionStart(); pos < cursor.selectionEnd(); ++pos) {
            QTextCursor one(editor->document());
            one.setPosition(pos);
            one.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            QTextCharFormat f = one.charFormat();
            f.clearBackground();
            one.setCharFormat(f);
        }
        edit.endEditBlock();
        editor->NotifyChanged();
    });
    LEXARO_COMMAND("More Highlight Colors...", QKeySequence(), {
        const QColor color = QColorDialog::getColor(highlightColor_, this, tr("Highlight Color"));
        if (!color.isValid()) return;
        highlightColor_ = color;
        btnHighlightColor->setIcon(StripeIcon(QStringLiteral("ab"), highlightColor_, true));
        Command(QStringLiteral("Highlight Color"))->trigger();
    });
    Command(QStringLiteral("More Highlight Colors..."))->setText(tr("More Colors..."));

    // Format: paragraph
    auto* alignGroup = new QActionGroup(this);
    struct TAlign {
        const char* caption;
        const char* keys;
        Qt::Alignment alignment;
    };
    static constexpr TAlign kAligns[] = {{"Align Left", "Ctrl+L", Qt::AlignLeft},
                                         {"Center", "Ctrl+E", Qt::AlignHCenter},
                                         {"Align Right", "Ctrl+Alt+R", Qt::AlignRight},
                                         {"&Justify", nullptr, Qt::AlignJustify}};
    for (const TAlign& align : kAligns) {
        const Qt::Alignment alignment = align.alignment;
        QAction* action = AddCommand(QString::fromLatin1(align.caption), align.keys ? K(align.keys) : QKeySequence(),
                                     [this, alignment] {
                                         TEditorClass* editor = RequireEditor();
                                         editor->setAlignment(alignment);
                                         editor->NotifyChanged();
                                     });
        action->setCheckable(true);
        alignGroup->addAction(action);
    }
    auto indentBy = [this](int twips) {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        QTextBlock block = editor->document()->findBlock(cursor.selectionStart());
        const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
        cursor.beginEditBlock();
        while (block.isValid()) {
            QTextBlockFormat format = block.blockFormat();
            format.setLeftMargin(std::max(0.0, format.leftMargin() + TwipsToTextUnits(twips)));
            QTextCursor(block).setBlockFormat(format);
            if (block == last) break;
            block = block.next();
        }
        cursor.endEditBlock();
        editor->NotifyChanged();
    };
    AddCommand(QStringLiteral("&Indent"), K("Shift+Ctrl+I"), [indentBy] { indentBy(720); });
    AddCommand(QStringLiteral("&Undent"), K("Shift+Ctrl+U"), [indentBy] { indentBy(-720); });
    auto listStyle = [this](QTextListFormat::Style style, const QString& caption) {
        TEditorClass* editor = RequireEditor();
        QTextCursor cursor = editor->textCursor();
        const bool on = Command(caption)->isChecked();
        cursor.beginEditBlock();
        if (on) {
            QTextListFormat format;
            format.setStyle(style);
            if (QTextList* list = cursor.currentList())
                list->setFormat(format);
            else
                cursor.createList(format);
        } else if (QTextList* list = cursor.currentList()) {
            QTextBlock block = editor->document()->findBlock(cursor.selectionStart());
            const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
            while (block.isValid()) {
                if (QTextList* l = block.textList()) l->remove(block);
                QTextBlockFormat f = block.blockFormat();
                f.setIndent(0);
                QTextCursor(block).setBlockFormat(f);
                if (block == last) break;
                block = block.next();
            }
            (void)list;
        }
        cursor.endEditBlock();
        editor->NotifyChanged();
    };
    AddCommand(QStringLiteral("Bu&llets"), QKeySequence(), [listStyle] {
        listStyle(QTextListFormat::ListDisc, QStringLiteral("Bu&llets"));
    })->setCheckable(true);
    AddCommand(QStringLiteral("Nu&mbering"), QKeySequence(), [listStyle] {
        listStyle(QTextListFormat::ListDecimal, QStringLiteral("Nu&mbering"));
    })->setCheckable(true);
    LEXARO_COMMAND("&Bullets and Numbering...", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        static const QList<QPair<QString, QTextListFormat::Style>> kStyles = {
            {tr("None"), QTextListFormat::ListStyleUndefined},
            {tr("Bullets (disc)"), QTextListFormat::ListDisc},
            {tr("Bullets (circle)"), QTextListFormat::ListCircle},
            {tr("Bullets (square)"), QTextListFormat::ListSquare},
            {tr("1. 2. 3."), QTextListFormat::ListDecimal},
            {tr("a. b. c."), QTextListFormat::ListLowerAlpha},
            {tr("A. B. C."), QTextListFormat::ListUpperAlpha},
            {tr("i. ii. iii."), QTextListFormat::ListLowerRoman},
            {tr("I. II. III."), QTextListFormat::ListUpperRoman}};
        QStringList names;
        int current = 0;
        QTextCursor cursor = editor->textCursor();
        for (int i = 0; i < kStyles.size(); ++i) {
            names << kStyles[i].first;
            if (cursor.currentList() && cursor.currentList()->format().style() == kStyles[i].second) current = i;
        }
        bool ok = false;
        const QString chosen =
            QInputDialog::getItem(this, tr("Bullets and Numbering"), tr("&List style:"), names, current, false, &ok);
        if (!ok) return;
        const auto style = kStyles[names.indexOf(chosen)].second;
        QAction* bullets = Command(QStringLiteral("Bu&llets"));
        if (style == QTextListFormat::ListStyleUndefined) {
            bullets->setChecked(false);
            listStyle(QTextListFormat::ListDisc, QStringLiteral("Bu&llets"));
        } else {
            bullets->setChecked(true);
            listStyle(style, QStringLiteral("Bu&llets"));
        }
    });
    LEXARO_COMMAND("&Paragraph...", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        TParagraphDialog dialog(editor->textCursor().blockFormat(), !Settings.MeasurementUnitsEnglish, this);
        if (dialog.exec() != QDialog::Accepted) return;
        editor->textCursor().setBlockFormat(dialog.Format());
        editor->NotifyChanged();
    });
    LEXARO_COMMAND("&Borders...", QKeySequence(), {});
    LEXARO_COMMAND("&TabStops...", QKeySequence(), {
        TEditorClass* editor = RequireEditor();
        TTabStopsDialog dialog(editor->textCursor().blockFormat().tabPositions(), !Settings.MeasurementUnitsEnglish,
                               this);
        if (dialog.exec() != QDialog::Accepted) return;
        QTextBlockFormat format;
        format.setTabPositions(dialog.Tabs());
        editor->textCursor().mergeBlockFormat(format);
        editor->NotifyChanged();
    });
    AddCommand(QStringLiteral("&Default Style"), K("Ctrl+F6"), [this] { ApplyParagraphPreset(0); });
    for (int preset = 1; preset <= 6; ++preset)
        AddCommand(QStringLiteral("Format Style &%1").arg(preset),
                   QKeySequence(QStringLiteral("Ctrl+F%1").arg(preset + 6)),
                   [this, preset] { ApplyParagraphPreset(preset); });

    // View
    LEXARO_COMMAND("Zoom &In", QKeySequence(), SetZoomText(QString::number(ZoomInStep(RequireEditor()->Zoom()))));
    LEXARO_COMMAND("Zoom O&ut", QKeySequence(), SetZoomText(QString::number(ZoomOutStep(RequireEditor()->Zoom()))));
    auto* layoutGroup = new QActionGroup(this);
    static constexpr const char* kLayouts[] = {"&Normal", "N&ormal (with page breaks)", "&Print Layout"};
    for (int mode = 0; mode < 3; ++mode) {
        QAction* action = AddCommand(QString::fromLatin1(kLayouts[mode]), QKeySequence(), [this, mode] {
            RequireEditor()->SetLayoutMode(mode);
            Settings.LayoutMode = mode;
            WriteLayoutMode(store_, mode);
        });
        action->setCheckable(true);
        layoutGroup->addAction(action);
    }
    QAction* horizontal = LEXARO_COMMAND("&Horizontal Ruler", QKeySequence(), {
        Settings.ViewHorizRuler = Command(QStringLiteral("&Horizontal Ruler"))->isChecked();
        ApplyViewSettings();
    });
    horizontal->setCheckable(true);
    horizontal->setChecked(Settings.ViewHorizRuler);
    QAction* vertical = LEXARO_COMMAND("&Vertical Ruler", QKeySequence(), {
        Settings.ViewVertRuler = Command(QStringLiteral("&Vertical Ruler"))->isChecked();
        ApplyViewSettings();
    });
    vertical->setCheckable(true);
    vertical->setChecked(Settings.ViewVertRuler);

    // Help
    LEXARO_COMMAND("&Contents", K("F1"), ShowHelp(help::LexaroContents));
    LEXARO_COMMAND("Help &Topics", QKeySequence(), ShowHelp(help::LexaroContents));
    LEXARO_COMMAND("Internet &Web Site", QKeySequence(), OpenWebAddress(QString::fromLatin1(kWebAddress)));
    LEXARO_COMMAND("&About", QKeySequence(), {
        ShowAboutBox(QStringLiteral("Lexaro"), VersionText(), tr("The word processor of the Scrivona writing aids."),
                     QIcon(), QString::fromLatin1(kWebAddress), this);
    });

    // Tabs
    auto* nextTab = new QAction(this);
    nextTab->setShortcut(K("Ctrl+Tab"));
    connect(nextTab, &QAction::triggered, this, [this] {
        if (DocumentCount() > 1) pgcEditTab->setCurrentIndex((pgcEditTab->currentIndex() + 1) % DocumentCount());
    });
    auto* previousTab = new QAction(this);
    previousTab->setShortcut(K("Ctrl+Shift+Tab"));
    connect(previousTab, &QAction::triggered, this, [this] {
        if (DocumentCount() > 1)
            pgcEditTab->setCurrentIndex((pgcEditTab->currentIndex() + DocumentCount() - 1) % DocumentCount());
    });
    addAction(nextTab);
    addAction(previousTab);
    for (QAction* action : commands_) addAction(action);
}

#undef LEXARO_COMMAND

void TfrmLexaro::CreateMenusAndToolbars() {
    auto C = [this](const char* caption) { return Command(QString::fromLatin1(caption)); };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Main Menu"));

    QMenu* file = bar->addMenu(tr("&File"));
    file->addActions({C("&New"), C("&Open")});
    recentMenu_ = file->addMenu(tr("Most Recently Used Files"));
    recentMenu_->setObjectName(QStringLiteral("MostRecentlyUsedFiles"));
    file->addActions({C("Close"), C("Clos&e All"), C("Reloa&d")});
    file->addSeparator();
    file->addActions({C("&Save"), C("Save A&ll"), C("Save &As")});
    file->addSeparator();
    file->addActions({C("&Print..."), C("Prin&t All..."), C("Printer Setup"), C("Print Pre&view"), C("Pa&ge Setup")});
    file->addSeparator();
    file->addAction(C("Insert &File..."));
    file->addSeparator();
    file->addActions({C("Clear MRU List"), C("&Remove Obsolete")});
    file->addSeparator();
    file->addAction(C("E&xit"));

    QMenu* edit = bar->addMenu(tr("&Edit"));
    edit->addActions({C("&Undo"), C("&Redo")});
    edit->addSeparator();
    edit->addActions({C("Cut"), C("&Copy"), C("&Paste"), C("D&elete")});
    edit->addSeparator();
    edit->addAction(C("Select &All"));

    QMenu* search = bar->addMenu(tr("&Search"));
    search->addActions({C("&Find..."), C("Find &Next"), C("&Replace..."), C("&QuickFind")});

    QMenu* insert = bar->addMenu(tr("&Insert"));
    dateTimeMenu_ = insert->addMenu(tr("&Date/Time"));
    for (int item = 1; item <= 5; ++item) dateTimeMenu_->addAction(Command(QStringLiteral("&Date/Time %1").arg(item)));
    connect(dateTimeMenu_, &QMenu::aboutToShow, this, [this] {
        const QDateTime now = QDateTime::currentDateTime();
        for (int item = 1; item <= 5; ++item) {
            QString text = DateTimeItemText(item, now, true);
            text.replace(u'&', QStringLiteral("&&"));
            Command(QStringLiteral("&Date/Time %1").arg(item))->setText(QStringLiteral("&%1. ").arg(item) + text);
        }
    });
    insert->addAction(C("&Insert Character"));
    insert->addAction(C("Insert &File..."));

    QMenu* format = bar->addMenu(tr("F&ormat"));
    format->addAction(C("&Font..."));
    format->addActions({C("I&ncrease Font Size"), C("D&ecrease Font Size")});
    format->addSeparator();
    format->addActions(
        {C("&Bold"), C("&Italic"), C("&Underline"), C("Supe&rscript"), C("Su&bscript"), C("Stri&keout")});
    QMenu* fontColor = new QMenu(tr("Font Color"), this);
    fontColor->addActions({C("Automatic"), C("Font Color"), C("More Colors...")});
    QMenu* highlight = new QMenu(tr("Highlight Color"), this);
    highlight->addActions({C("None"), C("Highlight Color"), C("More Highlight Colors...")});
    format->addMenu(fontColor);
    format->addMenu(highlight);
    format->addSeparator();
    format->addActions({C("Align Left"), C("Center"), C("Align Right"), C("&Justify")});
    format->addActions({C("&Indent"), C("&Undent")});
    format->addSeparator();
    format->addActions({C("Bu&llets"), C("Nu&mbering"), C("&Bullets and Numbering...")});
    format->addActions({C("&Paragraph..."), C("&Borders..."), C("&TabStops...")});
    format->addSeparator();
    format->addAction(C("&Default Style"));
    for (int preset = 1; preset <= 6; ++preset)
        format->addAction(Command(QStringLiteral("Format Style &%1").arg(preset)));

    QMenu* view = bar->addMenu(tr("&View"));
    view->addActions({C("Zoom &In"), C("Zoom O&ut")});
    view->addSeparator();
    view->addActions({C("&Normal"), C("N&ormal (with page breaks)"), C("&Print Layout")});
    view->addSeparator();
    view->addActions({C("&Horizontal Ruler"), C("&Vertical Ruler")});

    QMenu* tools = bar->addMenu(tr("&Tools"));
    tools->addActions({C("&Spell Check"), C("&Thesaurus"), C("Definitions ClipBoard")});
    tools->addSeparator();
    tools->addActions({C("General O&ptions"), C("Spe&lling Options"), C("E&dit Custom Dictionary")});
    tools->addSeparator();
    tools->addActions({C("&Vantrel Wizard..."), C("&Allow Multiple Editors")});

    QMenu* help = bar->addMenu(tr("&Help"));
    help->addActions({C("&Contents"), C("Help &Topics")});
    help->addSeparator();
    help->addActions({C("Internet &Web Site"), C("&About")});

    // Toolbars
    auto icon = [this](QStyle::StandardPixmap pixmap) { return style()->standardIcon(pixmap); };
    auto themed = [](const char* name) { return QIcon::fromTheme(QString::fromLatin1(name)); };
    C("&New")->setIcon(themed("document-new"));
    C("&Open")->setIcon(themed("document-open"));
    C("&Save")->setIcon(themed("document-save"));
    C("&Print")->setIcon(themed("document-print"));
    C("Print Pre&view")->setIcon(themed("document-print-preview"));
    C("Cut")->setIcon(themed("edit-cut"));
    C("&Copy")->setIcon(themed("edit-copy"));
    C("&Paste")->setIcon(themed("edit-paste"));
    C("&Undo")->setIcon(themed("edit-undo"));
    C("&Redo")->setIcon(themed("edit-redo"));
    C("&Find...")->setIcon(themed("edit-find"));
    C("&Spell Check")->setIcon(themed("tools-check-spelling"));
    C("&Bold")->setIcon(themed("format-text-bold"));
    C("&Italic")->setIcon(themed("format-text-italic"));
    C("&Underline")->setIcon(themed("format-text-underline"));
    C("Align Left")->setIcon(themed("format-justify-left"));
    C("Center")->setIcon(themed("format-justify-center"));
    C("Align Right")->setIcon(themed("format-justify-right"));
    C("&Justify")->setIcon(themed("format-justify-fill"));
    C("&Indent")->setIcon(themed("format-indent-more"));
    C("&Undent")->setIcon(themed("format-indent-less"));
    (void)icon;

    MainToolbar = addToolBar(tr("Main Toolbar"));
    MainToolbar->setObjectName(QStringLiteral("Main Toolbar"));
    MainToolbar->addAction(C("&New"));
    // Open with the recent files on its drop-down.
    auto* openButton = new QToolButton(this);
    openButton->setDefaultAction(C("&Open"));
    openButton->setMenu(recentMenu_);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    openButton->setObjectName(QStringLiteral("btnOpen"));
    MainToolbar->addWidget(openButton);
    MainToolbar->addActions({C("&Save"), C("&Print"), C("Print Pre&view")});
    MainToolbar->addSeparator();
    MainToolbar->addActions({C("Cut"), C("&Copy"), C("&Paste"), C("&Undo"), C("&Redo")});

    ToolsToolbar = addToolBar(tr("Tools Toolbar"));
    ToolsToolbar->setObjectName(QStringLiteral("Tools Toolbar"));
    ToolsToolbar->addActions({C("&Spell Check"), C("&Thesaurus"), C("Definitions ClipBoard")});

    SearchToolbar = addToolBar(tr("Search Toolbar"));
    SearchToolbar->setObjectName(QStringLiteral("Search Toolbar"));
    SearchToolbar->addAction(C("&Find..."));
    edtQuickFind = new QLineEdit(this);
    edtQuickFind->setObjectName(QStringLiteral("edtQuickFind"));
    edtQuickFind->setPlaceholderText(tr("QuickFind"));
    edtQuickFind->setMaximumWidth(160);
    connect(edtQuickFind, &QLineEdit::returnPressed, this, Guarded([this] {
                searchText_ = edtQuickFind->text();
                FindNext(searchText_);
            }));
    SearchToolbar->addWidget(edtQuickFind);
    SearchToolbar->addAction(C("Find &Next"));

    addToolBarBreak();
    FormatToolbar = addToolBar(tr("Format"));
    FormatToolbar->setObjectName(QStringLiteral("Format"));
    cmbFontName = new QFontComboBox(this);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontName->setMaximumWidth(180);
    connect(cmbFontName, &QFontComboBox::currentFontChanged, this, Guarded([this] {
                if (updatingControls_) return;
                TEditorClass* editor = RequireEditor();
                QTextCharFormat format;
                format.setFontFamilies({cmbFontName->currentFont().family()});
                editor->mergeCurrentCharFormat(format);
                if (editor->textCursor().hasSelection()) editor->NotifyChanged();
                editor->setFocus();
            }));
    FormatToolbar->addWidget(cmbFontName);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        cmbFontSize->addItem(QString::number(size));
    cmbFontSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    connect(cmbFontSize, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!updatingControls_) Guarded([this, text] { SetFontSizeText(text); })();
    });
    FormatToolbar->addWidget(cmbFontSize);
    FormatToolbar->addActions({C("&Bold"), C("&Italic"), C("&Underline")});
    FormatToolbar->addSeparator();
    btnFontColor = new QToolButton(this);
    btnFontColor->setObjectName(QStringLiteral("btnFontColor"));
    btnFontColor->setDefaultAction(C("Font Color"));
    btnFontColor->setMenu(fontColor);
    btnFontColor->setPopupMode(QToolButton::MenuButtonPopup);
    btnFontColor->setIcon(StripeIcon(QStringLiteral("A"), fontColor_, false));
    FormatToolbar->addWidget(btnFontColor);
    btnHighlightColor = new QToolButton(this);
    btnHighlightColor->setObjectName(QStringLiteral("btnHighlightColor"));
    btnHighlightColor->setDefaultAction(C("Highlight Color"));
    btnHighlightColor->setMenu(highlight);
    btnHighlightColor->setPopupMode(QToolButton::MenuButtonPopup);
    btnHighlightColor->setIcon(StripeIcon(QStringLiteral("ab"), highlightColor_, true));
    FormatToolbar->addWidget(btnHighlightColor);
    // The default actions' own icons would replace the stripes.
    connect(C("Font Color"), &QAction::changed, this,
            [this] { btnFontColor->setIcon(StripeIcon(QStringLiteral("A"), fontColor_, false)); });
    connect(C("Highlight Color"), &QAction::changed, this,
            [this] { btnHighlightColor->setIcon(StripeIcon(QStringLiteral("ab"), highlightColor_, true)); });
    FormatToolbar->addSeparator();
    FormatToolbar->addActions({C("Align Left"), C("Center"), C("Align Right"), C("&Justify")});
    FormatToolbar->addSeparator();
    FormatToolbar->addActions({C("Bu&llets"), C("Nu&mbering"), C("&Undent"), C("&Indent")});
    FormatToolbar->addSeparator();
    cmbZoom = new QComboBox(this);
    cmbZoom->setObjectName(QStringLiteral("cmbZoom"));
    cmbZoom->setEditable(true);
    cmbZoom->addItems(ZoomChoices());
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    connect(cmbZoom, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!updatingControls_) Guarded([this, text] { SetZoomText(text); })();
    });
    FormatToolbar->addWidget(cmbZoom);

    view->addSeparator();
    QMenu* toolbars = createPopupMenu();
    toolbars->setTitle(tr("&Toolbars"));
    view->addMenu(toolbars);
    UpdateRecentMenu();
}

// ---- Handlers used by the table and the tests

void TfrmLexaro::SetZoomText(const QString& text) {
    TEditorClass* editor = RequireEditor();
    if (text == QStringLiteral("Page Width") || text == QStringLiteral("Full Page")) {
        editor->SetAutoZoom(text == QStringLiteral("Page Width") ? 1 : 2);
    } else {
        const int zoom = ParseZoom(text);
        if (zoom < 0) {
            RefreshCommandStates();
            return;
        }
        editor->SetAutoZoom(0);
        editor->SetZoom(zoom);
    }
    Settings.ZoomSetting = editor->Zoom();
    Settings.AutoZoom = editor->AutoZoom();
    WriteZoom(store_, Settings.ZoomSetting, Settings.AutoZoom);
    RefreshCommandStates();
}

void TfrmLexaro::SetFontSizeText(const QString& text) {
    TEditorClass* editor = RequireEditor();
    const int size = ParseFontSize(text);
    QTextCharFormat format;
    format.setFontPointSize(size);
    editor->mergeCurrentCharFormat(format);
    if (editor->textCursor().hasSelection()) editor->NotifyChanged();
    RefreshCommandStates();
}

void TfrmLexaro::ApplyParagraphPreset(int index) {
    TEditorClass* editor = RequireEditor();
    const TParagraphPreset preset = ParagraphPreset(index);
    QTextCursor cursor = editor->textCursor();
    cursor.beginEditBlock();
    QTextBlockFormat block;
    block.setLeftMargin(TwipsToTextUnits(preset.Left));
    block.setRightMargin(TwipsToTextUnits(preset.Right));
    block.setTextIndent(0);
    cursor.mergeBlockFormat(block);
    // Bold goes to the paragraphs' whole text.
    QTextCursor whole(editor->document());
    whole.setPosition(editor->document()->findBlock(cursor.selectionStart()).position());
    const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
    whole.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat weight;
    weight.setFontWeight(preset.Bold ? QFont::Bold : QFont::Normal);
    whole.mergeCharFormat(weight);
    cursor.endEditBlock();
    editor->mergeCurrentCharFormat(weight);
    editor->NotifyChanged();
}

bool TfrmLexaro::FindNext(const QString& text, int flags) {
    TEditorClass* editor = RequireEditor();
    if (text.isEmpty()) return false;
    Settings.FindText = text;
    Settings.ReplaceFindText = text;
    if (findDialog_) findDialog_->SetFindText(text);
    if (replaceDialog_) replaceDialog_->SetFindText(text);
    const auto f = QTextDocument::FindFlags(flags);
    if (editor->find(text, f)) return true;
    // Once more from the other end before giving up.
    QTextCursor cursor = editor->textCursor();
    const QTextCursor saved = cursor;
    cursor.movePosition(f & QTextDocument::FindBackward ? QTextCursor::End : QTextCursor::Start);
    editor->setTextCursor(cursor);
    if (editor->find(text, f)) return true;
    editor->setTextCursor(saved);
    statusBar()->showMessage(tr("\"%1\" was not found.").arg(text), 5000);
    return false;
}

void TfrmLexaro::UpdateRecentMenu() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    const QFontMetrics metrics(recentMenu_->font());
    int n = 0;
    for (const QString& path : Recent.Items()) {
        QString label = TRecentFiles::DisplayName(path, Settings.MaxMRUWidth, metrics);
        label.replace(u'&', QStringLiteral("&&"));
        QAction* action = recentMenu_->addAction(n < 9 ? QStringLiteral("&%1 %2").arg(n + 1).arg(label) : label);
        action->setToolTip(path);
        connect(action, &QAction::triggered, this, Guarded([this, path] { OpenRecent(path); }));
        ++n;
    }
    recentMenu_->setEnabled(!Recent.IsEmpty());
}

void TfrmLexaro::OpenRecent(const QString& path) {
    Recent.Remove(path);
    UpdateRecentMenu();
    OpenFile(path);
}

void TfrmLexaro::ApplyPageSetupToPrinter(TEditorClass* editor, QPrinter* printer) {
    const TPageSetup& page = editor->PageSetup();
    const QPageSize size(QSizeF(page.PageWidth / 1440.0, page.PageHeight / 1440.0), QPageSize::Inch);
    const QMarginsF margins(page.LeftMargin / 1440.0, page.TopMargin / 1440.0, page.RightMargin / 1440.0,
                            page.BottomMargin / 1440.0);
    printer->setPageLayout(QPageLayout(size, page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                                       QPageLayout::Inch, QMarginsF()));
    printer->setDocName(editor->DisplayName());
}

void TfrmLexaro::PrintEditor(TEditorClass* editor, QPrinter* printer) {
    // A copy laid out for the printer: the page's margins are the root
    // frame's, which the layout repeats on every page.
    std::unique_ptr<QTextDocument> copy(editor->document()->clone());
    if (printer->printRange() == QPrinter::Selection && editor->textCursor().hasSelection()) {
        copy->clear();
        QTextCursor(copy.get()).insertFragment(editor->textCursor().selection());
        QTextFrameFormat frame = copy->rootFrame()->frameFormat();
        const TPageSetup& page = editor->PageSetup();
        frame.setLeftMargin(TwipsToTextUnits(page.LeftMargin));
        frame.setRightMargin(TwipsToTextUnits(page.RightMargin));
        frame.setTopMargin(TwipsToTextUnits(page.TopMargin));
        frame.setBottomMargin(TwipsToTextUnits(page.BottomMargin));
        copy->rootFrame()->setFrameFormat(frame);
    }
    const QPageLayout layout = printer->pageLayout();
    const bool fullPage = printer->fullPage();
    printer->setFullPage(true);
    copy->documentLayout()->setPaintDevice(printer);
    copy->setPageSize(layout.fullRectPixels(printer->resolution()).size());
    copy->print(printer);
    printer->setFullPage(fullPage);
    printer->setPageLayout(layout);
}

void TfrmLexaro::RefreshCommandStates() {
    TEditorClass* editor = CurrentEditor();
    const bool document = editor != nullptr;
    for (QAction* action : commands_) {
        const QString caption = byCaption_.key(action);
        if (kNotBuilt.contains(caption)) {
            action->setEnabled(false);
            continue;
        }
        action->setEnabled(document || kWithoutDocument.contains(caption));
    }
    const bool selection = document && editor->textCursor().hasSelection();
    Command(QStringLiteral("&Save"))->setEnabled(document && editor->Modified());
    Command(QStringLiteral("Cut"))->setEnabled(selection && !editor->isReadOnly());
    Command(QStringLiteral("&Copy"))->setEnabled(selection);
    Command(QStringLiteral("D&elete"))->setEnabled(selection && !editor->isReadOnly());
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    Command(QStringLiteral("&Paste"))->setEnabled(document && clip && clip->hasText());
    Command(QStringLiteral("Find &Next"))->setEnabled(document && !searchText_.isEmpty());
    Command(QStringLiteral("&Undo"))->setEnabled(document && editor->document()->isUndoAvailable());
    Command(QStringLiteral("&Redo"))->setEnabled(document && editor->document()->isRedoAvailable());
    Command(QStringLiteral("Reloa&d"))->setEnabled(document && !editor->FileName().isEmpty());
    Command(QStringLiteral("&Vantrel Wizard..."))->setEnabled(FindProgramFile(kVantrelFile).has_value());
    Command(QStringLiteral("Clear MRU List"))->setEnabled(!Recent.IsEmpty());
    Command(QStringLiteral("&Remove Obsolete"))->setEnabled(!Recent.IsEmpty());
    if (recentMenu_) recentMenu_->setEnabled(!Recent.IsEmpty());
    if (auto* open = findChild<QToolButton*>(QStringLiteral("btnOpen")))
        open->setPopupMode(Recent.IsEmpty() ? QToolButton::DelayedPopup : QToolButton::MenuButtonPopup);
    cmbFontName->setEnabled(document);
    cmbFontSize->setEnabled(document);
    cmbZoom->setEnabled(document);
    edtQuickFind->setEnabled(document);

    if (document) {
        // The caret's formatting on the toolbars.
        updatingControls_ = true;
        const QTextCharFormat format = editor->currentCharFormat();
        const QFont font = format.font();
        cmbFontName->setCurrentFont(font);
        const double points =
            format.fontPointSize() > 0 ? format.fontPointSize() : editor->document()->defaultFont().pointSizeF();
        cmbFontSize->setEditText(QString::number(int(std::lround(points))));
        Command(QStringLiteral("&Bold"))->setChecked(format.fontWeight() >= QFont::Bold);
        Command(QStringLiteral("&Italic"))->setChecked(format.fontItalic());
        Command(QStringLiteral("&Underline"))->setChecked(format.fontUnderline());
        Command(QStringLiteral("Stri&keout"))->setChecked(format.fontStrikeOut());
        Command(QStringLiteral("Supe&rscript"))
            ->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSuperScript);
        Command(QStringLiteral("Su&bscript"))
            ->setChecked(format.verticalAlignment() == QTextCharFormat::AlignSubScript);
        const Qt::Alignment align = editor->alignment() & Qt::AlignHorizontal_Mask;
        Command(QStringLiteral("Align Left"))
            ->setChecked(align == Qt::AlignLeft || align == Qt::AlignLeading || !align);
        Command(QStringLiteral("Center"))->setChecked(align == Qt::AlignHCenter);
        Command(QStringLiteral("Align Right"))->setChecked(align == Qt::AlignRight || align == Qt::AlignTrailing);
        Command(QStringLiteral("&Justify"))->setChecked(align == Qt::AlignJustify);
        const QTextList* list = editor->textCursor().currentList();
        const auto style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
        Command(QStringLiteral("Bu&llets"))->setChecked(list && style != QTextListFormat::ListDecimal);
        Command(QStringLiteral("Nu&mbering"))->setChecked(style == QTextListFormat::ListDecimal);
        static constexpr const char* kLayouts[] = {"&Normal", "N&ormal (with page breaks)", "&Print Layout"};
        Command(QString::fromLatin1(kLayouts[editor->LayoutMode()]))->setChecked(true);
        cmbZoom->setEditText(editor->AutoZoom() == 1   ? QStringLiteral("Page Width")
                             : editor->AutoZoom() == 2 ? QStringLiteral("Full Page")
                                                       : QString::number(editor->Zoom()) + u'%');
        updatingControls_ = false;
    }
    UpdateTitle();
    UpdateStatusBar();
}

}  // namespace scrivona
