#include "editor/app/PenwickWindow.h"

#include "editor/app/CommandLineItem.h"
#include "editor/app/SafeSave.h"
#include "editor/dialogs/EditorCommands.h"
#include "editor/syntaxui/SyntaxHighlighter.h"
#include "platform/gui/SuiteIcon.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/SuiteSpelling.h"
#include "spelling/ui/LiveSpellingCompanion.h"
#include "spelling/ui/OrthexSpell3.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLocale>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTabBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QWindow>

#include <stdexcept>

#include "editor/app/KeyboardLocks.h"

namespace scrivona {

namespace {

QString defaultFolder() { return QDir::homePath(); }

// The tab mark of a modified document: a small filled circle.
QIcon modifiedMark() {
    static const QIcon icon = [] {
        QPixmap pixmap(12, 12);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xD0, 0x40, 0x30));
        painter.drawEllipse(QRectF(2, 2, 8, 8));
        return QIcon(pixmap);
    }();
    return icon;
}

QString fileTitle(const QString& path) { return path == TEditTab::kUntitled ? path : QFileInfo(path).fileName(); }

// The default prompts: the usual boxes and dialogs.
TPenwickPrompts defaultPrompts() {
    TPenwickPrompts p;
    p.Confirm = [](QWidget* parent, const QString& text) {
        return QMessageBox::question(parent, TfrmPenwick::kTitle, text,
                                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    };
    p.WarnYesNo = [](QWidget* parent, const QString& text) {
        return QMessageBox::warning(parent, TfrmPenwick::kTitle, text, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::Yes) == QMessageBox::Yes;
    };
    p.Error = [](QWidget* parent, const QString& text) {
        QMessageBox::critical(parent, TfrmPenwick::kTitle, text, QMessageBox::Ok);
    };
    p.SaveFileName = [](QWidget* parent, const QString& title, const QString& filter, const QString& suffix,
                        const QString& suggested) {
        QFileDialog dialog(parent, title, suggested, filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setDefaultSuffix(suffix);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().first();
    };
    p.OpenFileNames = [](QWidget* parent, const QString& filter, const QString& folder) {
        return QFileDialog::getOpenFileNames(parent, QString(), folder, filter);
    };
    return p;
}

// A file-dialog filter of the Part's form ("Text|*.txt|All|*.*") in Qt's
// form ("Text (*.txt);;All (*.*)"): a pair's display text keeps its masks.
QString qtFilter(const std::string& filter) {
    const QStringList parts = QString::fromStdString(filter).split(QLatin1Char('|'));
    QStringList out;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString masks = parts[i + 1];
        masks.replace(QLatin1Char(';'), QLatin1Char(' '));
        QString text = parts[i];
        if (!text.contains(QLatin1Char('(')))
            text += QStringLiteral(" (") + masks + QLatin1Char(')');
        else {
            // "HTML Files (*.htm;*.html)": Qt reads the masks from the parentheses.
            text.replace(QLatin1Char(';'), QLatin1Char(' '));
        }
        // "*.*" means every file; on Linux many names have no dot.
        text.replace(QStringLiteral("(*.*)"), QStringLiteral("(*)"));
        out << text;
    }
    return out.join(QStringLiteral(";;"));
}

}  // namespace

TfrmPenwick::TfrmPenwick(SettingsStore& store, const QStringList& parameters, QWidget* parent)
    : QMainWindow(parent),
      store_(store),
      ini_(store, kRegistryKey),
      parameters_(parameters),
      tabs_(new QTabWidget(this)),
      schemes_(store),
      edPersistent_(store, kRegistryKey) {
    setObjectName(QStringLiteral("frmPenwick"));
    setWindowTitle(kTitle);
    setWindowIcon(gui::suiteIcon());
    setAcceptDrops(true);
    if (!EntryClock().isValid()) EntryClock().start();
    Prompts = defaultPrompts();
    resize(760, 560);

    // Creation: the lists, the schemes, the window's place and settings.
    schemes_.Load(AppDirFile("syntax"));
    quickOpen_ = ReadQuickOpenProjects(store_);
    orthexSpell_ = new TOrthexSpell3(this);
    orthexSpell_->setObjectName(QStringLiteral("OrthexSpell"));
    ConfigureSuiteSpelling(*orthexSpell_);
    // The program folder as the window knows it (the same folder "%AppDir%"
    // names, unless a test points the window elsewhere).
    orthexSpell_->SetConfigDictionaryDir({AppDir()});

    tabs_->setObjectName(QStringLiteral("PageControl"));
    tabs_->setDocumentMode(true);
    tabs_->setMovable(false);
    tabs_->tabBar()->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(tabs_);
    connect(tabs_, &QTabWidget::currentChanged, this, Guarded([this] {
                if (building_) return;
                RefreshCommands();
                RefreshStatus();
            }));

    CreateCommands();
    CreateMenus();
    CreateStatusBar();
    ReadSettings();

    watchTimer_.setSingleShot(true);
    watchTimer_.setInterval(100);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { watchTimer_.start(); });
    connect(&watchTimer_, &QTimer::timeout, this, Guarded([this] { CheckFilesOnDisk(); }));

    qApp->installEventFilter(this);

    // A start without items, or without one naming an existing file (and
    // without AutoOpen), begins with an untitled document.
    bool anyFile = false;
    for (const QString& p : parameters_)
        if (ClassifyItem(p.toStdString()).Kind == TItemKind::File && QFileInfo(p).isFile()) anyFile = true;
    if (parameters_.isEmpty() || (!anyFile && !Command("dxbbStartAutoOpen")->isChecked()))
        OpenDocument(TEditTab::kUntitled, false);
    RefreshCommands();
}

TfrmPenwick::~TfrmPenwick() {
    qApp->removeEventFilter(this);
    delete findInFiles_.data();  // a top-level window of its own, so not a child
}

// ---- commands and menus -------------------------------------------------

QAction* TfrmPenwick::AddCommand(const char* name, const QString& caption, const QKeySequence& shortcut,
                                 std::function<void()> handler, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) action->setShortcut(shortcut);
    QString tip = hint.isEmpty() ? QString(caption).remove(QLatin1Char('&')) : hint;
    action->setStatusTip(tip);
    if (handler)
        connect(action, &QAction::triggered, this, Guarded(std::move(handler)));
    else
        unbuilt_.insert(action);
    addAction(action);
    return action;
}

QAction* TfrmPenwick::Command(const QString& objectName) const {
    return findChild<QAction*>(objectName, Qt::FindDirectChildrenOnly);
}

void TfrmPenwick::CreateCommands() {
    auto onEditor = [this](void (QPlainTextEdit::*f)()) {
        return [this, f] {
            if (auto* e = ActiveEditor()) (e->*f)();
        };
    };
    // File
    AddCommand(
        "dxbbNew", tr("&New"), QKeySequence(Qt::CTRL | Qt::Key_N), [this] { NewDocument(); },
        tr("Creates a new document"));
    AddCommand(
        "dxbbOpen", tr("&Open"), QKeySequence(Qt::CTRL | Qt::Key_O), [this] { OpenWithDialog(); },
        tr("Opens one or more files"));
    AddCommand(
        "dxbbReload", tr("Reload"), QKeySequence(Qt::Key_F5), [this] { Reload(); },
        tr("Reads the file again from the disk"));
    AddCommand(
        "dxbbQuickOpen", tr("&QuickOpen"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q),
        [this] { ShowGeneralOptions(TGenOptionsPage::QuickOpen); }, tr("Edits the Quick Open projects"));
    AddCommand(
        "dxbbClose", tr("Close"), QKeySequence(Qt::CTRL | Qt::Key_F4), [this] { CloseDocument(); },
        tr("Closes the active document"));
    AddCommand(
        "dxbbCloseAll", tr("Clos&e All"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F4), [this] { CloseAll(); },
        tr("Closes all documents"));
    AddCommand(
        "dxbbSave", tr("&Save"), QKeySequence(Qt::CTRL | Qt::Key_S), [this] { Save(); },
        tr("Saves the active document"));
    AddCommand(
        "dxbbSaveAll", tr("Save A&ll"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), [this] { SaveAll(); },
        tr("Saves all documents"));
    AddCommand(
        "dxbbSaveAs", tr("Save &As"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_S), [this] { SaveAs(); },
        tr("Saves the active document under a new name"));
    AddCommand(
        "dxbbExportHtml", tr("to &HTML"), {}, [this] { ExportHtml(); }, tr("Exports the document as HTML"));
    AddCommand(
        "dxbbExportRtf", tr("to &RTF"), {}, [this] { ExportRtf(); }, tr("Exports the document as RTF"));
    AddCommand(
        "dxbbExportUnix", tr("to &UNIX"), {}, [this] { ExportUnix(); }, tr("Saves a copy with UNIX line breaks"));
    AddCommand(
        "dxbbConvertPlain", tr("to Plain &Text"), {}, [this] { ConvertToPlainText(); },
        tr("Uses CR LF line breaks from the next save on"));
    AddCommand(
        "dxbbConvertUnix", tr("to &UNIX"), {}, [this] { ConvertToUnix(); },
        tr("Uses LF line breaks from the next save on"));
    AddCommand(
        "dxbbConvertUtf8", tr("to UTF-&8"), {}, [this] { ConvertToUtf8(); },
        tr("Saves the document as UTF-8 from the next save on"));
    AddCommand("dxbbPrint", tr("&Print"), QKeySequence(Qt::CTRL | Qt::Key_P), [this] {
        if (TEditTab* t = ActiveTab()) RunPrintCommand(this, t->Editor(), t->Path, true);
    });
    AddCommand("dxbbPrintAll", tr("Prin&t All..."), {}, [this] {
        for (int i = 0; i < tabs_->count(); ++i) {
            tabs_->setCurrentIndex(i);
            QApplication::processEvents();
            if (TEditTab* t = ActiveTab()) RunPrintCommand(this, t->Editor(), t->Path, true);
        }
    });
    AddCommand("dxbbPrinterSetup", tr("Printer Setup"), {}, [this] { RunPrinterSetup(this); });
    AddCommand("dxbbPrintPreview", tr("Print Pre&view"), {}, [this] {
        TEditTab* t = ActiveTab();
        if (!t) return;
        const QString hint = panels_[6]->text();
        panels_[6]->setText(tr("Rendering pages..."));
        QApplication::processEvents();
        struct Restore {
            QLabel* panel;
            QString text;
            ~Restore() { panel->setText(text); }
        } restore{panels_[6], hint};
        RunPrintPreviewCommand(t->Editor(), t->IsUntitled() ? QString() : t->Path, ini_);
    });
    AddCommand("dxbbPageSetup", tr("Pa&ge Setup"), {}, nullptr);
    AddCommand(
        "dxbbExit", tr("E&xit"), QKeySequence(Qt::ALT | Qt::Key_F4), [this] { close(); }, tr("Ends Penwick"));
    // Edit
    AddCommand("dxbbUndo", tr("&Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z), onEditor(&QPlainTextEdit::undo));
    AddCommand("dxbbRedo", tr("&Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
               onEditor(&QPlainTextEdit::redo));
    AddCommand("dxbbCut", tr("Cut"), QKeySequence(Qt::CTRL | Qt::Key_X), onEditor(&QPlainTextEdit::cut));
    AddCommand("dxbbCopy", tr("&Copy"), QKeySequence(Qt::CTRL | Qt::Key_C), onEditor(&QPlainTextEdit::copy));
    AddCommand("dxbbPaste", tr("&Paste"), QKeySequence(Qt::CTRL | Qt::Key_V), onEditor(&QPlainTextEdit::paste));
    AddCommand("dxbbDelete", tr("D&elete"), {}, [this] {
        if (auto* e = ActiveEditor()) {
            QTextCursor c = e->textCursor();
            if (!c.hasSelection()) c.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
            c.removeSelectedText();
        }
    });
    AddCommand("dxbbSelectAll", tr("Select &All"), QKeySequence(Qt::CTRL | Qt::Key_A),
               onEditor(&QPlainTextEdit::selectAll));
    AddCommand("dxbbFind", tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), [this] {
        if (auto* e = ActiveEditor()) RunFindCommand(this, e, ini_);
        RefreshCommands();
    });
    AddCommand("dxbbReplace", tr("&Replace..."), QKeySequence(Qt::CTRL | Qt::Key_R), [this] {
        if (auto* e = ActiveEditor()) RunReplaceCommand(this, e, ini_);
        RefreshCommands();
    });
    AddCommand("dxbbGotoLine", tr("&Go to line..."), QKeySequence(Qt::CTRL | Qt::Key_G), [this] {
        if (auto* e = ActiveEditor()) RunGoToCommand(this, e, ini_);
    });
    AddCommand("dxbbFindInFiles", tr("Find in Files"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F),
               [this] { FindInFiles(); });
    AddCommand("dxbbFindNext", tr("Find &Next"), QKeySequence(Qt::Key_F3), [this] {
        if (auto* e = ActiveEditor()) RunFindNextCommand(e, ini_);
    });
    AddCommand("dxbbQuickFind", tr("&QuickFind"), QKeySequence(Qt::Key_F2), nullptr);
    // Insert and Format
    AddCommand("dxbbDateTime", tr("&Date/Time"), {}, nullptr);
    AddCommand("dxbbInsertCharacter", tr("&Insert Character"), {}, nullptr);
    AddCommand("dxbbInsertFile", tr("Insert &File..."), {}, nullptr);
    AddCommand("dxbbIndent", tr("&Indent"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_I), nullptr);
    AddCommand("dxbbUndent", tr("&Undent"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), nullptr);
    AddCommand("dxbbQuoteBlock", tr("&Quote Block"), {}, nullptr);
    AddCommand("dxbbUpper", tr("&Upper"), {}, nullptr);
    AddCommand("dxbbLower", tr("&Lower"), {}, nullptr);
    // Tools
    AddCommand("dxbbSpellCheck", tr("&Spell Check"), QKeySequence(Qt::Key_F7), nullptr);
    AddCommand("dxbbSpellCheckAll", tr("Spell Check All..."), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::ALT | Qt::Key_F7),
               nullptr);
    AddCommand("dxbbThesaurus", tr("&Thesaurus"), QKeySequence(Qt::Key_F8), nullptr);
    AddCommand("dxbbDefinitions", tr("&Definitions Dictionary"), QKeySequence(Qt::Key_F9), nullptr);
    AddCommand("dxbbSetBookmark", tr("Set &Bookmark"), {}, nullptr);
    AddCommand("dxbbGotoBookmark", tr("&Go to Bookmark"), {}, nullptr);
    // Options
    auto check = [this](const char* name, const QString& caption, std::function<void(bool)> toggled) {
        QAction* a = AddCommand(name, caption, {}, {});
        unbuilt_.erase(a);
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, a, toggled = std::move(toggled)] {
            try {
                toggled(a->isChecked());
            } catch (...) {
                ReportCurrentException();
            }
        });
        return a;
    };
    check("dxbbAutoIndent", tr("A&uto Indent"), [this](bool on) {
        if (auto* e = ActiveEditor()) e->SetAutoIndent(on);
    });
    AddCommand("dxbbMarkWrapped", tr("Mark &Wrapped Lines"), {}, nullptr)->setCheckable(true);
    check("dxbbShowLineNumbers", tr("Show Line &Numbers"), [this](bool on) {
        if (auto* e = ActiveEditor())
            e->SetGutter(HasBit(edPersistent_.ReadOptions(), eoPaintGutter), edPersistent_.ReadGutterWidth(), on);
    });
    check("dxbbShowAllChars", tr("Show All &Characters"), [this](bool on) {
        if (auto* e = ActiveEditor()) e->SetShowAllCharacters(on);
    });
    AddCommand("dxbbAddToAutoOpen", tr("Add&/Replace to AutoOpen"), {}, [this] {
        autoOpen_.clear();
        for (int i = 0; i < tabs_->count(); ++i)
            if (!Tab(i)->IsUntitled() && QFileInfo(Tab(i)->Path).isFile()) autoOpen_ << Tab(i)->Path;
    });
    check("dxbbStartAutoOpen", tr("&Start with AutoOpen"), [](bool) {});
    AddCommand(
        "dxbbOptions", tr("O&ptions"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G),
        [this] { ShowGeneralOptions(TGenOptionsPage::General); }, tr("Shows the General Options"));
    check("dxbbWordWrap", tr("&Word Wrap"), [this](bool on) {
        if (TEditTab* t = ActiveTab()) {
            t->Editor()->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            t->Editor()->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
            t->WordWrapPinned = true;
            RefreshStatus();
        }
    });
    check("dxbbMultipleEditors", tr("&Allow Multiple Editors"),
          [this](bool on) { ini_.writeBool("Options", "MultipleInstance", on); });
    // Help
    AddCommand("dxbbHelpTopics", tr("Help &Topics"), {}, nullptr);
    AddCommand("dxbbWebSite", tr("Internet &Web Site"), {}, [] { OpenWebAddress(QString::fromLatin1(kWebAddress)); });
    AddCommand("dxbbVantrel", tr("&Vantrel Wizard..."), {}, [] {
        if (!ExecuteAppDirFile(kVantrelFile)) throw EFileNotFoundAppDir(kVantrelFile);
    });
    AddCommand("dxbbAbout", tr("&About"), {}, [this] {
        ShowAboutBox(kTitle, VersionText(), tr("A plain-text editor with highlighting, part of Scrivona."), QIcon(),
                     QString::fromLatin1(kWebAddress), this);
    });

    // Ctrl+Tab and Ctrl+Shift+Tab walk the tabs, wrapping.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { ActivateNeighbour(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] { ActivateNeighbour(-1); });
    auto* previous2 = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab), this);
    connect(previous2, &QShortcut::activated, this, [this] { ActivateNeighbour(-1); });
}

void TfrmPenwick::CreateMenus() {
    auto c = [this](const char* name) { return Command(QString::fromLatin1(name)); };
    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    newAsMenu_ = new QMenu(tr("New File As"), this);
    file->addAction(c("dxbbNew"));
    file->addMenu(newAsMenu_);
    file->addAction(c("dxbbOpen"));
    recentMenu_ = file->addMenu(tr("&Reopen"));
    recentMenu_->setObjectName(QStringLiteral("mnuReopen"));
    for (const char* n : {"dxbbReload", "dxbbQuickOpen", "dxbbClose", "dxbbCloseAll"}) file->addAction(c(n));
    file->addSeparator();
    for (const char* n : {"dxbbSave", "dxbbSaveAll", "dxbbSaveAs"}) file->addAction(c(n));
    QMenu* exportMenu = file->addMenu(tr("Expor&t"));
    exportMenu->setObjectName(QStringLiteral("mnuExport"));
    for (const char* n : {"dxbbExportHtml", "dxbbExportRtf", "dxbbExportUnix"}) exportMenu->addAction(c(n));
    QMenu* convertMenu = file->addMenu(tr("Convert"));
    convertMenu->setObjectName(QStringLiteral("mnuConvert"));
    for (const char* n : {"dxbbConvertPlain", "dxbbConvertUnix", "dxbbConvertUtf8"}) convertMenu->addAction(c(n));
    file->addSeparator();
    for (const char* n : {"dxbbPrint", "dxbbPrintAll", "dxbbPrinterSetup", "dxbbPrintPreview", "dxbbPageSetup"})
        file->addAction(c(n));
    file->addSeparator();
    file->addAction(c("dxbbExit"));

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    for (const char* n : {"dxbbUndo", "dxbbRedo"}) edit->addAction(c(n));
    edit->addSeparator();
    for (const char* n : {"dxbbCut", "dxbbCopy", "dxbbPaste", "dxbbDelete", "dxbbSelectAll"}) edit->addAction(c(n));
    edit->addSeparator();
    for (const char* n : {"dxbbFind", "dxbbReplace", "dxbbGotoLine", "dxbbFindInFiles", "dxbbFindNext"})
        edit->addAction(c(n));

    QMenu* insert = menuBar()->addMenu(tr("&Insert"));
    insert->setObjectName(QStringLiteral("mnuInsert"));
    for (const char* n : {"dxbbDateTime", "dxbbInsertCharacter", "dxbbInsertFile"}) insert->addAction(c(n));

    QMenu* format = menuBar()->addMenu(tr("For&mat"));
    format->setObjectName(QStringLiteral("mnuFormat"));
    for (const char* n : {"dxbbIndent", "dxbbUndent", "dxbbQuoteBlock"}) format->addAction(c(n));
    QMenu* fontMenu = format->addMenu(tr("&Font"));
    for (const char* n : {"dxbbUpper", "dxbbLower"}) fontMenu->addAction(c(n));

    highlightingMenu_ = menuBar()->addMenu(tr("Highlighti&ng"));
    highlightingMenu_->setObjectName(QStringLiteral("mnuHighlighting"));

    QMenu* tools = menuBar()->addMenu(tr("&Tools"));
    tools->setObjectName(QStringLiteral("mnuTools"));
    for (const char* n : {"dxbbSpellCheck", "dxbbSpellCheckAll", "dxbbThesaurus", "dxbbDefinitions"})
        tools->addAction(c(n));
    tools->addSeparator();
    for (const char* n : {"dxbbSetBookmark", "dxbbGotoBookmark"}) tools->addAction(c(n));

    QMenu* options = menuBar()->addMenu(tr("&Options"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    for (const char* n : {"dxbbAutoIndent", "dxbbMarkWrapped", "dxbbShowLineNumbers", "dxbbShowAllChars"})
        options->addAction(c(n));
    options->addSeparator();
    for (const char* n : {"dxbbAddToAutoOpen", "dxbbStartAutoOpen"}) options->addAction(c(n));
    options->addSeparator();
    options->addAction(c("dxbbOptions"));
    options->addAction(c("dxbbQuickOpen"));
    options->addSeparator();
    for (const char* n : {"dxbbWordWrap", "dxbbMultipleEditors"}) options->addAction(c(n));

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    for (const char* n : {"dxbbHelpTopics", "dxbbWebSite", "dxbbVantrel", "dxbbAbout"}) help->addAction(c(n));

    // Tool bars: File and Edit on the first row, Search and Tools on the second.
    auto bar = [this](const QString& title, std::initializer_list<const char*> names) {
        QToolBar* b = addToolBar(title);
        b->setObjectName(title);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMovable(false);
        for (const char* n : names) b->addAction(Command(QString::fromLatin1(n)));
        return b;
    };
    QToolBar* fileBar = bar(QStringLiteral("File"), {"dxbbNew", "dxbbOpen", "dxbbClose", "dxbbSave", "dxbbSaveAll"});
    if (auto* open = qobject_cast<QToolButton*>(fileBar->widgetForAction(Command(QStringLiteral("dxbbOpen"))))) {
        open->setMenu(recentMenu_);
        open->setPopupMode(QToolButton::MenuButtonPopup);
    }
    bar(QStringLiteral("Edit"), {"dxbbCut", "dxbbCopy", "dxbbPaste", "dxbbUndo", "dxbbRedo"});

    // The close button of the tab strip and the tab context menu.
    closeButton_ = new QToolButton(tabs_);
    closeButton_->setObjectName(QStringLiteral("btnCloseDocument"));
    closeButton_->setText(QStringLiteral("×"));
    closeButton_->setToolTip(tr("Close"));
    closeButton_->setAutoRaise(true);
    connect(closeButton_, &QToolButton::clicked, this, Guarded([this] { CloseDocument(); }));
    tabs_->setCornerWidget(closeButton_, Qt::TopRightCorner);
    tabMenu_ = new QMenu(this);
    for (const char* n :
         {"dxbbClose", "dxbbCloseAll", "dxbbSave", "dxbbSaveAll", "dxbbSaveAs", "dxbbPrint", "dxbbPrintPreview"})
        tabMenu_->addAction(c(n));
    connect(tabs_->tabBar(), &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        const int index = tabs_->tabBar()->tabAt(pos);
        if (index >= 0) tabs_->setCurrentIndex(index);
        RefreshCommands();
        tabMenu_->exec(tabs_->tabBar()->mapToGlobal(pos));
    });
    connect(newAsMenu_, &QMenu::aboutToShow, this, [this] { RebuildHighlightingMenu(); });
    connect(highlightingMenu_, &QMenu::aboutToShow, this, [this] { RebuildHighlightingMenu(); });
}

void TfrmPenwick::CreateStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar"));
    bar->setToolTip(tr("Line: Column, Position, Insert/Overwrite, CapsLock, NumLock, Modified"));
    static const int widths[7] = {95, 75, 45, 45, 45, 70, 50};
    for (int i = 0; i < 7; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        panels_[i]->setMinimumWidth(widths[i]);
        panels_[i]->setFrameShape(QFrame::Panel);
        panels_[i]->setFrameShadow(QFrame::Sunken);
        if (i < 6)
            bar->addWidget(panels_[i]);
        else
            bar->addWidget(panels_[i], 1);
    }
    panels_[0]->setFont(QFont(QStringLiteral("Monospace")));
    formatPanel_ = new QLabel(bar);
    formatPanel_->setObjectName(QStringLiteral("StatusPanelFormat"));
    formatPanel_->setFrameShape(QFrame::Panel);
    formatPanel_->setFrameShadow(QFrame::Sunken);
    formatPanel_->setToolTip(tr("Encoding and line break of the file"));
    bar->addPermanentWidget(formatPanel_);
}

// ---- settings -----------------------------------------------------------

QStringList TfrmPenwick::ReadList(const char* section) const {
    QStringList list;
    for (const std::string& name : ini_.readSection(section))
        list << QString::fromStdString(ini_.readString(section, name, ""));
    return list;
}

void TfrmPenwick::WriteList(const char* section, const QStringList& list) {
    ini_.eraseSection(section);
    for (int i = 0; i < list.size(); ++i) ini_.writeString(section, std::to_string(i + 1), list[i].toStdString());
}

void TfrmPenwick::ReadSettings() {
    if (const auto place = ini_.readWindowPlace("Options")) {
        if (place->state != 2) setGeometry(place->left, place->top, place->width, place->height);
        if (place->state == 2) setWindowState(Qt::WindowMaximized);
    } else if (ini_.readInteger("Options", "State", 0) == 2) {
        setWindowState(Qt::WindowMaximized);
    }
    Command(QStringLiteral("dxbbStartAutoOpen"))->setChecked(ini_.readBool("Options", "AutoOpen", false));
    // Qt's tab bar has one row; the setting is kept for the options dialog.
    multiLineTabs_ = ini_.readBool("Options", "Multiline Tabs", true);
    tabs_->setUsesScrollButtons(true);
    const long long position = ini_.readInteger("Options", "Tab Position", 0);
    static const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                        QTabWidget::East};
    tabs_->setTabPosition(position >= 0 && position < 4 ? positions[position] : QTabWidget::North);
    Command(QStringLiteral("dxbbMultipleEditors"))->setChecked(ini_.readBool("Options", "MultipleInstance", false));
}

void TfrmPenwick::WriteSettings() {
    WriteList("AutoOpen Files", autoOpen_);
    WindowPlace place;
    place.state = isMaximized() ? 2 : isMinimized() ? 1 : 0;
    const QRect r = (place.state == 0) ? geometry() : normalGeometry();
    place.top = r.top();
    place.left = r.left();
    place.width = r.width();
    place.height = r.height();
    ini_.writeWindowPlace("Options", place);
    ini_.writeBool("Options", "AutoOpen", Command(QStringLiteral("dxbbStartAutoOpen"))->isChecked());
    ini_.writeBool("Options", "Multiline Tabs", multiLineTabs_);
    static const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                        QTabWidget::East};
    int position = 0;
    for (int i = 0; i < 4; ++i)
        if (tabs_->tabPosition() == positions[i]) position = i;
    ini_.writeInteger("Options", "Tab Position", position);
    ini_.writeInteger("Options", "MRU Limit", recentLimit_);
    ini_.writeInteger("Options", "Max MRU Width", recentWidth_);
    ini_.writeString("Options", "Open Initial Dir", openFolder_.toStdString());
    ini_.writeString("Options", "Save Initial Dir", saveFolder_.toStdString());
    ini_.writeString("Options", "Dictionary Lookup", dictionaryLookup_.toStdString());
    ini_.writeInteger("Options", "Dictionary Left", dictionaryLeft_);
    ini_.writeInteger("Options", "Dictionary Top", dictionaryTop_);
    WriteList("Reopen", recent_);
}

// ---- start-up -----------------------------------------------------------

void TfrmPenwick::Start() {
    for (const QString& item : parameters_) {
        OpenDocument(item, false);
        RefreshCommands();
    }
    if (auto* e = ActiveEditor()) e->setFocus();
    setWindowTitle(kTitle);
    RefreshCommands();
    QTimer::singleShot(0, this, Guarded([this] { FirstIdle(); }));
}

QElapsedTimer& TfrmPenwick::EntryClock() {
    static QElapsedTimer clock;
    return clock;
}

void TfrmPenwick::FirstIdle() {
    if (!firstIdlePending_) return;
    firstIdlePending_ = false;
    const double loadingSeconds = EntryClock().isValid() ? EntryClock().elapsed() / 1000.0 : 0.0;
    autoOpen_ = ReadList("AutoOpen Files");
    if (Command(QStringLiteral("dxbbStartAutoOpen"))->isChecked())
        for (const QString& path : QStringList(autoOpen_)) OpenDocument(path, false);
    recent_ = ReadList("Reopen");
    RefreshStatus();
    recentWidth_ = static_cast<int>(ini_.readInteger("Options", "Max MRU Width", 200));
    recentLimit_ = static_cast<int>(ini_.readInteger("Options", "MRU Limit", 9));
    openFolder_ = QString::fromStdString(ini_.readString("Options", "Open Initial Dir", ""));
    saveFolder_ = QString::fromStdString(ini_.readString("Options", "Save Initial Dir", ""));
    dictionaryLookup_ = QString::fromStdString(ini_.readString("Options", "Dictionary Lookup", ""));
    dictionaryLeft_ = ini_.readInteger("Options", "Dictionary Left", 0);
    dictionaryTop_ = ini_.readInteger("Options", "Dictionary Top", 0);
    UpdateLockPanels();
    RefreshCommands();
    orthexSpell_->SetQuoteChars(
        RegIniFile(store_, "Software\\Morvane\\Scrivona").readString("Options", "QuoteCharacters", ">"));
    if (const auto templates = FindCodeTemplatesFile()) templates_ = LoadCodeTemplates(*templates);
    ApplyEditorSettings();
    Command(QStringLiteral("dxbbVantrel"))->setData(FindProgramFile(kVantrelFile).has_value());
    RefreshCommands();
    RefreshStatus();
    if (ini_.readBool("Options", "DEBUG_LoadingTime", false))
        setWindowTitle(QStringLiteral("%1 sec loading time [%2]  ")
                           .arg(QLocale().toString(loadingSeconds, 'f', 2), windowTitle()));
}

void TfrmPenwick::RaiseWindow() {
    if (isMinimized()) showNormal();
    show();
    raise();
    activateWindow();
    gui::forceForegroundWindow(this);
}

void TfrmPenwick::HandOver(const QStringList& items) {
    RaiseWindow();
    for (const QString& item : items) {
        try {
            OpenDocument(item, false);
        } catch (const std::exception& e) {
            Prompts.Error(this, tr("Error opening %1 - %2").arg(item, QString::fromStdString(e.what())));
            break;
        }
    }
    RefreshCommands();
    if (auto* e = ActiveEditor()) e->setFocus();
}

// ---- documents ----------------------------------------------------------

TEditTab* TfrmPenwick::Tab(int index) const { return qobject_cast<TEditTab*>(tabs_->widget(index)); }
TEditTab* TfrmPenwick::ActiveTab() const { return qobject_cast<TEditTab*>(tabs_->currentWidget()); }
TDocumentEditor* TfrmPenwick::ActiveEditor() const {
    TEditTab* t = ActiveTab();
    return t ? t->Editor() : nullptr;
}
TSyntaxHighlighter* TfrmPenwick::ActiveParser() const {
    TEditTab* t = ActiveTab();
    return t ? t->Parser() : nullptr;
}

void TfrmPenwick::OpenDocument(const QString& item, bool quiet) {
    const TCommandItem parsed = ClassifyItem(item.toStdString());
    auto number = [&](auto apply) {
        if (parsed.Number) apply(*parsed.Number);
    };
    switch (parsed.Kind) {
        case TItemKind::SystemFiles:
            for (const char* const* f = SystemFiles(); *f; ++f) OpenDocument(QString::fromLatin1(*f), true);
            return;
        case TItemKind::AutoSave:
            autoSave_ = true;
            RefreshStatus();
            return;
        case TItemKind::Margin:
            number([&](long long n) {
                marginOverride_ = static_cast<int>(n);
                if (auto* e = ActiveEditor()) e->SetRightMargin(marginOverride_);
            });
            return;
        case TItemKind::MaxWidth: number([&](long long n) { setMaximumWidth(static_cast<int>(n)); }); return;
        case TItemKind::MinWidth: number([&](long long n) { setMinimumWidth(static_cast<int>(n)); }); return;
        case TItemKind::MaxHeight: number([&](long long n) { setMaximumHeight(static_cast<int>(n)); }); return;
        case TItemKind::MinHeight: number([&](long long n) { setMinimumHeight(static_cast<int>(n)); }); return;
        case TItemKind::MaxLength:
            number([&](long long n) {
                maxTextLength_ = n;
                for (int i = 0; i < tabs_->count(); ++i) Tab(i)->Editor()->SetMaxTextLength(n);
            });
            return;
        case TItemKind::Left: number([&](long long n) { move(static_cast<int>(n), y()); }); return;
        case TItemKind::Top: number([&](long long n) { move(x(), static_cast<int>(n)); }); return;
        case TItemKind::Jump:
            number([&](long long n) {
                gotoLine_ = static_cast<int>(n);
                if (auto* e = ActiveEditor()) {
                    const QTextBlock block = e->document()->findBlockByNumber(static_cast<int>(qMax(1LL, n)) - 1);
                    if (block.isValid()) {
                        QTextCursor cursor(block);
                        e->setTextCursor(cursor);
                        e->centerCursor();
                    }
                }
            });
            return;
        case TItemKind::File: break;
    }
    if (item == TEditTab::kUntitled) {
        OpenFile(item);
        return;
    }
    const QFileInfo info(item);
    if (!info.isFile()) {
        if (!quiet) Prompts.Error(this, tr("%1 does not exist.").arg(item));
        return;
    }
    OpenFile(QDir::cleanPath(info.absoluteFilePath()));
}

void TfrmPenwick::OpenFile(const QString& path) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorGuard {
        ~CursorGuard() { QApplication::restoreOverrideCursor(); }
    } cursorGuard;
    if (path != TEditTab::kUntitled) {
        // An open file only comes to the front; the comparison is exact.
        TEditTab* active = ActiveTab();
        int found = active && active->Path == path ? tabs_->currentIndex() : -1;
        for (int i = 0; found < 0 && i < tabs_->count(); ++i)
            if (Tab(i)->Path == path) found = i;
        if (found >= 0) {
            tabs_->setCurrentIndex(found);
            RaiseWindow();
            return;
        }
        if (active && active->Pristine()) CloseTab(active);
        recent_.removeAll(path);
    }

    tabs_->setUpdatesEnabled(false);
    building_ = true;
    struct BuildGuard {
        TfrmPenwick* w;
        ~BuildGuard() {
            w->building_ = false;
            w->tabs_->setUpdatesEnabled(true);
        }
    } buildGuard{this};

    auto* tab = new TEditTab(tabs_);
    tab->Path = path;
    const int index = tabs_->addTab(tab, fileTitle(path));
    tabs_->setTabToolTip(index, path);
    LinkScheme(tab, schemes_.SchemeIndexForFile(path.toStdString()));
    ConfigureEditor(tab);
    tabs_->setCurrentIndex(index);
    connect(tab->Editor()->document(), &QTextDocument::modificationChanged, this, [this, tab] {
        UpdateTabMark(tabs_->indexOf(tab));
        RefreshStatus();
    });
    connect(tab->Editor(), &QPlainTextEdit::cursorPositionChanged, this, [this, tab] {
        if (tab == ActiveTab()) RefreshStatus();
    });
    connect(tab->Editor(), &QPlainTextEdit::selectionChanged, this, [this, tab] {
        if (tab == ActiveTab()) RefreshStatus();
    });
    if (path != TEditTab::kUntitled) {
        try {
            tab->LoadFile(path);
        } catch (...) {
            // No page stays behind for a file that could not be read: an
            // empty editor under its name would overwrite it on Save All.
            building_ = true;
            tabs_->removeTab(tabs_->indexOf(tab));
            building_ = false;
            delete tab;
            RefreshCommands();
            throw;
        }
        tab->Editor()->SetLineBreak(tab->Format.LineBreak);
        WatchTab(tab);
    }
    tab->SetModified(false);
    AttachLiveSpelling(tab);
    RefreshCommands();
    RefreshStatus();
}

void TfrmPenwick::AttachLiveSpelling(TEditTab* tab) {
    // The companion is a child of the editor and goes with it; it follows the
    // engine's live-spelling and live-correction options.
    auto* live = new TOrthexLiveRichEdit(tab->Editor());
    live->setObjectName(QStringLiteral("LiveSpelling"));
    live->SetEngine(orthexSpell_);
}

void TfrmPenwick::ShowGeneralOptions(TGenOptionsPage page) {
    TGenOptionsState state;
    state.StatusBarVisible = statusBar()->isVisible();
    state.MultiLineTabs = multiLineTabs_;
    static const QTabWidget::TabPosition positions[] = {QTabWidget::North, QTabWidget::South, QTabWidget::West,
                                                        QTabWidget::East};
    for (int i = 0; i < 4; ++i)
        if (tabs_->tabPosition() == positions[i]) state.TabPosition = i;
    state.RecentFilesLimit = recentLimit_;
    state.RecentFilesWidth = recentWidth_;
    state.KeepTrailingBlanks = keepTrailingBlanks_;
    state.QuickOpenProjects = quickOpen_;
    state.AutoOpenFiles = autoOpen_;
    state.StartWithAutoOpen = Command(QStringLiteral("dxbbStartAutoOpen"))->isChecked();
    state.Templates = templates_;
    const bool ok = RunGeneralOptions(edPersistent_, schemes_, orthexSpell_, AppLanguage(), state, page, this);
    quickOpen_ = state.QuickOpenProjects;  // vanished files are dropped even on Cancel
    if (!ok) return;
    recentWidth_ = state.RecentFilesWidth;
    if (state.TabPosition >= 0 && state.TabPosition < 4) tabs_->setTabPosition(positions[state.TabPosition]);
    recentLimit_ = state.RecentFilesLimit;
    statusBar()->setVisible(state.StatusBarVisible);
    multiLineTabs_ = state.MultiLineTabs;
    orthexSpell_->SetQuoteChars(
        RegIniFile(store_, "Software\\Morvane\\Scrivona").readString("Options", "QuoteCharacters", ">"));
    WriteQuickOpenProjects(store_, quickOpen_);
    autoOpen_ = state.AutoOpenFiles;
    Command(QStringLiteral("dxbbStartAutoOpen"))->setChecked(state.StartWithAutoOpen);
    keepTrailingBlanks_ = state.KeepTrailingBlanks;
    templates_ = state.Templates;
    ApplyEditorSettings();
    RefreshCommands();
}

void TfrmPenwick::LinkScheme(TEditTab* tab, int index) {
    TSyntaxHighlighter* parser = tab->Parser();
    QTextDocument* document = tab->Editor()->document();
    tab->SchemeIndex = -1;
    tab->SchemeHint = QStringLiteral("|");
    // A document without a scheme has no highlighter attached: a large
    // plain file then costs nothing per line to load or edit.
    parser->setDocument(nullptr);
    parser->SetStyles(schemes_.Styles());
    parser->SetScheme(nullptr);
    if (index < 0) return;
    // A scheme whose rules do not compile leaves the document plain; the
    // error names the file and line.
    parser->SetScheme(schemes_.CompiledShared(index));
    tab->SchemeIndex = index;
    tab->SchemeHint = QString::fromStdString(schemes_[index].Path) + QLatin1Char('|');
    parser->setDocument(document);
}

void TfrmPenwick::SetActiveScheme(int schemeIndex) {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    const bool modified = tab->Modified();
    LinkScheme(tab, schemeIndex);
    tab->SetModified(modified);
    RefreshCommands();
}

void TfrmPenwick::NewDocument() {
    OpenDocument(TEditTab::kUntitled, false);
    if (auto* e = ActiveEditor()) e->setFocus();
}

void TfrmPenwick::ConfigureEditor(TEditTab* tab) {
    TDocumentEditor* e = tab->Editor();
    const std::int32_t options = edPersistent_.ReadOptions();
    const std::int32_t sourceOptions = edPersistent_.ReadSourceOptions();
    QFont font = edPersistent_.ReadFont();
    font.setStyleHint(QFont::Monospace);
    e->setFont(font);
    // The first tab stop sets the tab width in columns.
    const int tabColumns = edPersistent_.ReadTabStops()
                               .split(QRegularExpression(QStringLiteral("[ ,]+")), Qt::SkipEmptyParts)
                               .value(0)
                               .toInt();
    e->setTabStopDistance(QFontMetricsF(font).horizontalAdvance(QLatin1Char(' ')) * (tabColumns > 0 ? tabColumns : 2));
    if (!tab->WordWrapPinned) {
        const bool wrap = edPersistent_.ReadDefaultWordWrap();
        e->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        e->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    }
    e->SetGutter(HasBit(options, eoPaintGutter), edPersistent_.ReadGutterWidth(),
                 edPersistent_.ReadLineNumbersVisible());
    e->SetRightMargin(marginOverride_ >= 0                  ? marginOverride_
                      : HasBit(options, eoPaintRightMargin) ? edPersistent_.ReadMargin()
                                                            : -1);
    e->SetShowAllCharacters(HasBit(options, eoPaintFormattingMarks));
    e->SetAutoIndent(HasBit(sourceOptions, soAutoIndent));
    e->SetMaxTextLength(maxTextLength_);
    e->SetLineBreak(tab->Format.LineBreak);
    e->setTabChangesFocus(false);
}

void TfrmPenwick::ApplyEditorSettings() {
    for (int i = 0; i < tabs_->count(); ++i) {
        TEditTab* tab = Tab(i);
        ConfigureEditor(tab);
        const QString hint = tab->SchemeHint.left(tab->SchemeHint.size() - 1);
        const int index = hint.isEmpty() ? -1 : schemes_.IndexOfEnabledPath(hint.toStdString());
        if (index != tab->SchemeIndex) {
            const QString keep = tab->SchemeHint;
            const bool modified = tab->Modified();
            LinkScheme(tab, index);
            tab->SchemeHint = keep;  // a disabled scheme comes back when enabled again
            tab->SetModified(modified);
        }
    }
}

void TfrmPenwick::WatchTab(TEditTab* tab) {
    if (tab->IsUntitled()) return;
    if (QFileInfo::exists(tab->Path) && !watcher_.files().contains(tab->Path)) watcher_.addPath(tab->Path);
}

void TfrmPenwick::CheckFilesOnDisk() {
    if (checkingFiles_) {
        checkAgain_ = true;
        return;
    }
    checkingFiles_ = true;
    struct Reset {
        TfrmPenwick* w;
        ~Reset() { w->checkingFiles_ = false; }
    } reset{this};
    do {
        checkAgain_ = false;
        QList<QPointer<TEditTab>> tabs;
        for (int i = 0; i < tabs_->count(); ++i) tabs << Tab(i);
        for (const QPointer<TEditTab>& tab : tabs) {
            if (!tab || tab->IsUntitled()) continue;
            const TDiskSignature now = TDiskSignature::Of(tab->Path);
            if (now == tab->Disk) {
                WatchTab(tab);  // a file replaced by a rename is watched anew
                continue;
            }
            const TDiskSignature before = tab->Disk;
            tab->Disk = now;
            tabs_->setCurrentWidget(tab);
            if (!now.Exists) {
                if (!before.Exists) continue;
                // Deleted or moved under the editor: say so; never recreate it unasked.
                if (Prompts.WarnYesNo(this, tr("Filename has been moved, renamed, deleted, or is no longer "
                                               "available. \r\nDo you wish to keep the file open in the "
                                               "editor?\r\nYes to keep the file, No to close it.")
                                                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")))) {
                    if (tab) {
                        tab->SetModified(true);
                        RefreshStatus();
                    }
                } else if (tab) {
                    CloseTab(tab);
                }
                continue;
            }
            WatchTab(tab);
            const QString text =
                tab->Modified()
                    ? tr("The file \"%1\" has been changed by another program.\nReload it and lose your changes?")
                    : tr("The file \"%1\" has been changed by another program.\nReload it?");
            if (Prompts.Confirm(this, text.arg(tab->Path)) == QMessageBox::Yes && tab) {
                LoadTab(tab);
            }
        }
    } while (checkAgain_);
    RefreshCommands();
}

void TfrmPenwick::LoadTab(TEditTab* tab) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    struct CursorGuard {
        ~CursorGuard() { QApplication::restoreOverrideCursor(); }
    } cursorGuard;
    const int line = tab->Editor()->textCursor().blockNumber();
    tab->LoadFile(tab->Path);
    tab->Editor()->SetLineBreak(tab->Format.LineBreak);
    const QTextBlock block = tab->Editor()->document()->findBlockByNumber(line);
    if (block.isValid()) tab->Editor()->setTextCursor(QTextCursor(block));
    tab->SetModified(false);
    WatchTab(tab);
    RefreshStatus();
}

void TfrmPenwick::UpdateTabMark(int index) {
    if (index < 0) return;
    // Setting a tab's icon lays the tab bar out again: only on a change.
    const bool marked = Tab(index)->Modified();
    if (marked == !tabs_->tabIcon(index).isNull()) return;
    tabs_->setTabIcon(index, marked ? modifiedMark() : QIcon());
}

QMessageBox::StandardButton TfrmPenwick::ConfirmSaveChanges(const QString& path) {
    return Prompts.Confirm(this, tr("File \"%1\" has been modified\nSave changes ?").arg(path));
}

void TfrmPenwick::AddRecentFile(const QString& path) {
    if (autoSave_) return;
    while (recent_.size() > recentLimit_ && !recent_.isEmpty()) recent_.removeLast();
    if (!recent_.contains(path)) recent_.prepend(path);
}

void TfrmPenwick::CloseDocument() {
    if (TEditTab* tab = ActiveTab()) CloseTab(tab);
}

void TfrmPenwick::CloseTab(TEditTab* tab) {
    tabs_->setCurrentWidget(tab);
    if (tab->Modified()) {
        bool save = autoSave_;
        if (!autoSave_) {
            const auto answer = ConfirmSaveChanges(tab->Path);
            if (answer == QMessageBox::Cancel) {
                closingPermitted_ = false;
                return;
            }
            save = answer == QMessageBox::Yes;
        }
        // A save that was cancelled or failed keeps the document open:
        // closing it would lose the text the user asked to keep.
        if (save && !SaveTab(tab, TSaveFlavour::Command)) {
            closingPermitted_ = false;
            return;
        }
    }
    if (!tab->IsUntitled() && QFileInfo(tab->Path).isFile()) AddRecentFile(tab->Path);
    if (!tab->IsUntitled()) watcher_.removePath(tab->Path);
    const int index = tabs_->indexOf(tab);
    const int count = tabs_->count();
    // The tab before the closed one becomes active; after the first, the last.
    const int next = count <= 1 ? -1 : (index == 0 ? count - 2 : index - 1);
    building_ = true;
    tabs_->removeTab(index);
    building_ = false;
    if (next >= 0) tabs_->setCurrentIndex(next);
    tab->deleteLater();
    RefreshCommands();
    RefreshStatus();
}

bool TfrmPenwick::CloseAll() {
    closingPermitted_ = true;
    for (int i = tabs_->count() - 1; i >= 0 && closingPermitted_; --i) {
        if (i >= tabs_->count()) continue;
        CloseTab(Tab(i));
    }
    return closingPermitted_;
}

void TfrmPenwick::closeEvent(QCloseEvent* event) {
    if (!CloseAll()) {
        event->ignore();
        return;
    }
    WriteSettings();
    event->accept();
}

bool TfrmPenwick::Save() {
    TEditTab* tab = ActiveTab();
    return tab && SaveTab(tab, TSaveFlavour::Command);
}

void TfrmPenwick::SaveAll() {
    QPointer<TEditTab> remembered = ActiveTab();
    QList<QPointer<TEditTab>> all;
    for (int i = 0; i < tabs_->count(); ++i) all << Tab(i);
    for (const QPointer<TEditTab>& tab : all) {
        if (!tab) continue;
        tabs_->setCurrentWidget(tab);
        SaveTab(tab, TSaveFlavour::All);
    }
    if (remembered) tabs_->setCurrentWidget(remembered);
    RefreshCommands();
}

bool TfrmPenwick::SaveAs() {
    TEditTab* tab = ActiveTab();
    return tab && SaveTabAs(tab);
}

bool TfrmPenwick::SaveTab(TEditTab* tab, TSaveFlavour flavour) {
    if (tab->IsUntitled()) return SaveTabAs(tab);
    if (flavour == TSaveFlavour::Command && !QFileInfo::exists(tab->Path)) return SaveTabAs(tab);
    if (!WriteTab(tab, tab->Path)) return false;
    tab->SetModified(false);
    RefreshStatus();
    RefreshCommands();
    return true;
}

QString TfrmPenwick::SuggestedName(const QStringList& firstLines) {
    QString name;
    for (int i = 0; i < 51 && name.isEmpty(); ++i) name = i < firstLines.size() ? firstLines[i].left(60) : QString();
    static const QString stops = QStringLiteral("\"./:<>?\\|");
    for (int i = 0; i < name.size(); ++i)
        if (stops.contains(name[i])) {
            name.truncate(i);
            break;
        }
    return name.trimmed();
}

bool TfrmPenwick::SaveTabAs(TEditTab* tab) {
    QString suggested;
    if (!tab->IsUntitled()) {
        suggested = tab->Path;
    } else {
        QStringList lines;
        for (QTextBlock b = tab->Editor()->document()->begin(); b.isValid() && lines.size() < 51; b = b.next())
            lines << b.text();
        const QString name = SuggestedName(lines);
        const QString folder = saveFolder_.isEmpty() ? defaultFolder() : saveFolder_;
        suggested = name.isEmpty() ? folder + QLatin1Char('/') : folder + QLatin1Char('/') + name;
    }
    const QString chosen = Prompts.SaveFileName(this, tr("Save As"), qtFilter(schemes_.BuildOpenFilter()),
                                                QStringLiteral("txt"), suggested);
    if (chosen.isEmpty()) return false;
    const QString path = QDir::cleanPath(QFileInfo(chosen).absoluteFilePath());
    saveFolder_ = QFileInfo(path).absolutePath();
    if (!tab->IsUntitled()) watcher_.removePath(tab->Path);
    tab->Path = path;
    const int index = tabs_->indexOf(tab);
    tabs_->setTabText(index, fileTitle(path));
    tabs_->setTabToolTip(index, path);
    return SaveTab(tab, TSaveFlavour::As);
}

bool TfrmPenwick::WriteTab(TEditTab* tab, const QString& path, bool asUnix) {
    TTextFileFormat format = tab->Format;
    if (asUnix) format.LineBreak = TLineBreak::LF;
    const QByteArray raw = [&] {
        QString text = tab->Editor()->document()->toRawText();
        text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
        return text.toUtf8();
    }();
    const std::string_view utf8(raw.constData(), static_cast<std::size_t>(raw.size()));
    TEncodeResult encoded = EncodeTextFile(utf8, format);
    if (encoded.Unmappable > 0) {
        // Windows-1252 cannot hold every character: writing would lose them.
        if (Prompts.Confirm(this, tr("\"%1\" holds %n character(s) that Windows-1252 cannot store.\n"
                                     "Save the document as UTF-8 instead?",
                                     nullptr, static_cast<int>(encoded.Unmappable))
                                      .arg(path)) != QMessageBox::Yes)
            return false;
        tab->Format.Encoding = TTextEncoding::Utf8;
        tab->Format.Bom = false;
        format.Encoding = TTextEncoding::Utf8;
        format.Bom = false;
        encoded = EncodeTextFile(utf8, format);
    }
    const TSaveResult result = SaveFileSafely(QFile::encodeName(path).toStdString(), encoded.Bytes);
    if (!result.Ok) {
        Prompts.Error(this, tr("The file could not be saved; it is unchanged on the disk.\n%1")
                                .arg(QString::fromStdString(result.Message)));
        return false;
    }
    if (path == tab->Path) {
        tab->Disk = TDiskSignature::Of(path);
        WatchTab(tab);
    }
    return true;
}

void TfrmPenwick::Reload() {
    TEditTab* tab = ActiveTab();
    if (!tab || tab->IsUntitled()) return;
    if (QFileInfo::exists(tab->Path)) {
        if (tab->Modified()) {
            const auto answer = ConfirmSaveChanges(tab->Path);
            if (answer == QMessageBox::Cancel) return;
            if (answer == QMessageBox::Yes && !SaveTabAs(tab)) return;  // not saved: nothing is lost
        }
        LoadTab(tab);
    } else {
        if (!Prompts.WarnYesNo(this, tr("Filename has been moved, renamed, deleted, or is no longer available. "
                                        "\nDo you wish to keep the file open in the editor?\nYes to keep the "
                                        "file, No to close it."))) {
            CloseTab(tab);
            return;
        }
        tab->SetModified(true);
        RefreshStatus();
    }
    RefreshCommands();
}

QString TfrmPenwick::ExportFileName(const QString& title, const QString& filter, const QString& suffix) {
    TEditTab* tab = ActiveTab();
    QString suggested = saveFolder_.isEmpty() ? defaultFolder() : saveFolder_;
    if (tab && !tab->IsUntitled())
        suggested = QFileInfo(tab->Path).absolutePath() + QLatin1Char('/') + QFileInfo(tab->Path).completeBaseName() +
                    QLatin1Char('.') + suffix;
    return Prompts.SaveFileName(this, title, filter, suffix, suggested);
}

void TfrmPenwick::ExportHtml() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    QString path =
        ExportFileName(tr("Export to HTML"), QStringLiteral("HTML Files (*.htm *.html)"), QStringLiteral("html"));
    if (path.isEmpty()) return;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".html");
    QString text = tab->Editor()->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    if (!ExportHighlighted(text, *tab->Parser(), syntax::TExportFormat::Html, path, fileTitle(tab->Path)))
        Prompts.Error(this, tr("The file \"%1\" could not be written.").arg(path));
}

void TfrmPenwick::ExportRtf() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    const QString path =
        ExportFileName(tr("Export to RTF"), QStringLiteral("Rich Text Files (*.rtf)"), QStringLiteral("rtf"));
    if (path.isEmpty()) return;
    QString text = tab->Editor()->document()->toRawText();
    text.replace(QChar(QChar::ParagraphSeparator), QLatin1Char('\n'));
    if (!ExportHighlighted(text, *tab->Parser(), syntax::TExportFormat::Rtf, path, fileTitle(tab->Path)))
        Prompts.Error(this, tr("The file \"%1\" could not be written.").arg(path));
}

void TfrmPenwick::ExportUnix() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    const QString path =
        ExportFileName(tr("Export to UNIX"), QStringLiteral("UNIX Files (*.unix)"), QStringLiteral("unix"));
    if (path.isEmpty()) return;
    // The document itself takes LF line breaks from now on.
    tab->Format.LineBreak = TLineBreak::LF;
    tab->Editor()->SetLineBreak(TLineBreak::LF);
    WriteTab(tab, QDir::cleanPath(QFileInfo(path).absoluteFilePath()), true);
    RefreshStatus();
}

void TfrmPenwick::ConvertToUnix() {
    if (TEditTab* tab = ActiveTab()) {
        tab->Format.LineBreak = TLineBreak::LF;
        tab->Editor()->SetLineBreak(TLineBreak::LF);
        RefreshStatus();
    }
}

void TfrmPenwick::ConvertToPlainText() {
    if (TEditTab* tab = ActiveTab()) {
        tab->Format.LineBreak = TLineBreak::CRLF;
        tab->Editor()->SetLineBreak(TLineBreak::CRLF);
        RefreshStatus();
    }
}

void TfrmPenwick::ConvertToUtf8() {
    if (TEditTab* tab = ActiveTab()) {
        tab->Format.Encoding = TTextEncoding::Utf8;
        tab->Format.Bom = false;
        RefreshStatus();
    }
}

void TfrmPenwick::OpenWithDialog() {
    const QStringList files = Prompts.OpenFileNames(this, qtFilter(schemes_.BuildOpenFilter()),
                                                    openFolder_.isEmpty() ? defaultFolder() : openFolder_);
    if (files.isEmpty()) return;
    openFolder_ = QFileInfo(files.first()).absolutePath();
    for (const QString& f : files) {
        OpenDocument(f, false);
        QCoreApplication::processEvents();
        if (auto* e = ActiveEditor()) e->setFocus();
    }
    RefreshCommands();
}

void TfrmPenwick::dragEnterEvent(QDragEnterEvent* event) {
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TfrmPenwick::dropEvent(QDropEvent* event) {
    for (const QUrl& url : event->mimeData()->urls())
        if (url.isLocalFile()) {
            try {
                OpenDocument(url.toLocalFile(), false);
            } catch (...) {
                ReportCurrentException();
                break;
            }
        }
    event->acceptProposedAction();
    if (auto* e = ActiveEditor()) e->setFocus();
}

void TfrmPenwick::ActivateNeighbour(int step) {
    const int count = tabs_->count();
    if (count < 2) return;
    tabs_->setCurrentIndex((tabs_->currentIndex() + step + count) % count);
}

// ---- status and commands ------------------------------------------------

void TfrmPenwick::RefreshStatus() {
    TEditTab* tab = ActiveTab();
    if (!tab) return;
    TDocumentEditor* e = tab->Editor();
    const bool modified = tab->Modified();
    for (int i = 0; i < tabs_->count(); ++i) UpdateTabMark(i);
    Command(QStringLiteral("dxbbSave"))->setEnabled(modified);
    Command(QStringLiteral("dxbbWordWrap"))->setChecked(e->lineWrapMode() != QPlainTextEdit::NoWrap);

    // Line (from 1) and column (from 0); screen lines while wrapping.
    const QTextCursor cursor = e->textCursor();
    const QTextBlock block = cursor.block();
    int line = cursor.blockNumber();
    int column = cursor.positionInBlock();
    if (e->lineWrapMode() != QPlainTextEdit::NoWrap && block.layout() && block.layout()->lineCount() > 0) {
        const QTextLine textLine = block.layout()->lineForTextPosition(column);
        if (textLine.isValid()) {
            line = block.firstLineNumber() + textLine.lineNumber();
            column -= textLine.textStart();
        }
    }
    panels_[0]->setText(QString::asprintf("%6d:%4d", line + 1, column));
    panels_[1]->setText(QLocale().toString(e->CountedPosition()));
    panels_[5]->setText(e->isReadOnly() ? tr("Read-Only")
                        : modified      ? (autoSave_ ? tr("Modified(AS)") : tr("Modified"))
                                        : (autoSave_ ? tr("(AS)") : QString()));
    panels_[2]->setText(e->overwriteMode() ? tr(" Ovr") : tr(" Ins"));
    formatPanel_->setText(QStringLiteral(" %1  %2 ")
                              .arg(QString::fromLatin1(EncodingName(tab->Format)),
                                   QString::fromLatin1(LineBreakName(tab->Format.LineBreak))));

    const bool selection = cursor.hasSelection();
    Command(QStringLiteral("dxbbUndo"))->setEnabled(modified);
    Command(QStringLiteral("dxbbRedo"))->setEnabled(e->document()->isRedoAvailable());
    for (const char* n : {"dxbbCut", "dxbbCopy"}) Command(QString::fromLatin1(n))->setEnabled(selection);
    Command(QStringLiteral("dxbbPaste"))->setEnabled(e->canPaste());
}

void TfrmPenwick::RefreshCommands() {
    const bool open = tabs_->count() > 0;
    TEditTab* tab = ActiveTab();
    for (int i = 0; i < tabs_->count(); ++i) UpdateTabMark(i);
    closeButton_->setVisible(open);

    for (QAction* a : findChildren<QAction*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (unbuilt_.count(a)) {
            a->setEnabled(false);
            continue;
        }
        const QString name = a->objectName();
        static const QStringList always = {"dxbbNew",   "dxbbOpen",          "dxbbExit",           "dxbbWebSite",
                                           "dxbbAbout", "dxbbStartAutoOpen", "dxbbMultipleEditors"};
        if (always.contains(name)) continue;
        a->setEnabled(open);
    }
    if (tab) {
        TDocumentEditor* e = tab->Editor();
        const bool selection = e->textCursor().hasSelection();
        for (const char* n : {"dxbbCut", "dxbbCopy"}) Command(QString::fromLatin1(n))->setEnabled(selection);
        Command(QStringLiteral("dxbbPaste"))->setEnabled(e->canPaste());
        Command(QStringLiteral("dxbbUndo"))->setEnabled(tab->Modified());
        Command(QStringLiteral("dxbbRedo"))->setEnabled(e->document()->isRedoAvailable());
        Command(QStringLiteral("dxbbSave"))->setEnabled(tab->Modified());
        Command(QStringLiteral("dxbbShowAllChars"))->setChecked(e->ShowAllCharacters());
        Command(QStringLiteral("dxbbShowLineNumbers"))->setChecked(e->LineNumbersVisible());
        Command(QStringLiteral("dxbbAutoIndent"))->setChecked(e->AutoIndent());
        Command(QStringLiteral("dxbbWordWrap"))->setChecked(e->lineWrapMode() != QPlainTextEdit::NoWrap);
    }
    Command(QStringLiteral("dxbbVantrel"))->setEnabled(FindProgramFile(kVantrelFile).has_value());
    Command(QStringLiteral("dxbbFindNext"))->setEnabled(open && !LoadedSearchSettings(ini_).TextToFind.isEmpty());
    recentMenu_->setEnabled(!recent_.isEmpty());
    RebuildRecentMenu();

    const QString title = open && tab ? fileTitle(tab->Path) + QStringLiteral(" - ") + kTitle : kTitle;
    setWindowTitle(title);
    UpdateLockPanels();
    tabs_->setVisible(open);
}

void TfrmPenwick::RebuildRecentMenu() {
    recentMenu_->clear();
    const QFontMetrics metrics(font());
    for (const QString& path : recent_) {
        const QString shown = recentWidth_ < 0 ? path : metrics.elidedText(path, Qt::ElideLeft, recentWidth_);
        QAction* a = recentMenu_->addAction(shown);
        a->setToolTip(path);
        connect(a, &QAction::triggered, this, Guarded([this, path] {
                    OpenDocument(path, false);
                    RefreshCommands();
                    if (auto* e = ActiveEditor()) e->setFocus();
                }));
    }
    recentMenu_->addSeparator();
    connect(recentMenu_->addAction(tr("Clear MRU List")), &QAction::triggered, this, [this] {
        recent_.clear();
        RefreshCommands();
    });
    connect(recentMenu_->addAction(tr("&Remove Obsolete")), &QAction::triggered, this, [this] {
        for (int i = recent_.size() - 1; i >= 0; --i)
            if (!QFileInfo::exists(recent_[i])) recent_.removeAt(i);
        RefreshCommands();
    });
}

void TfrmPenwick::RebuildHighlightingMenu() {
    std::vector<std::pair<std::string, int>> names;
    schemes_.EnabledNames(names);
    const int current = ActiveTab() ? ActiveTab()->SchemeIndex : -1;
    highlightingMenu_->clear();
    newAsMenu_->clear();
    auto add = [&](const QString& name, int index) {
        QAction* a = highlightingMenu_->addAction(name);
        a->setCheckable(true);
        a->setChecked(index == current);
        a->setEnabled(ActiveTab() != nullptr);
        connect(a, &QAction::triggered, this, Guarded([this, index] { SetActiveScheme(index); }));
        QAction* n = newAsMenu_->addAction(name);
        connect(n, &QAction::triggered, this, Guarded([this, index] {
                    NewDocument();
                    SetActiveScheme(index);
                    if (TEditTab* t = ActiveTab()) t->SetModified(false);
                }));
    };
    add(tr("(none)"), -1);
    for (const auto& [name, index] : names) add(QString::fromStdString(name), index);
}

void TfrmPenwick::UpdateLockPanels() {
    panels_[3]->setText(CapsLockOn() ? tr(" Cap") : QString());
    panels_[4]->setText(NumLockOn() ? tr(" Num") : QString());
}

void TfrmPenwick::UpdateHintPanel(const QString& hint) {
    const QString text = QStringLiteral("  ") + hint.section(QLatin1Char('|'), -1);
    if (panels_[6]->text() != text) {
        panels_[6]->setText(text);
        panels_[6]->repaint();
    }
}

bool TfrmPenwick::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        UpdateHintPanel(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

bool TfrmPenwick::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_CapsLock || key->key() == Qt::Key_NumLock)
            QTimer::singleShot(0, this, [this] { UpdateLockPanels(); });
        if (event->type() == QEvent::KeyPress && key->key() == Qt::Key_Insert && key->modifiers() == Qt::NoModifier)
            if (auto* e = ActiveEditor(); e && watched == e) {
                e->setOverwriteMode(!e->overwriteMode());
                RefreshStatus();
                return true;
            }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace scrivona
