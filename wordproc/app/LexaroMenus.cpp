// Lexaro's menus and toolbars built from the command table, the handlers the
// table and the tests call, and the commands' enabled states.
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
#include <tuple>
#include <type_traits>
#include "definitions/ui/HubDefinitions.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/ThemeIcons.h"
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
#include "wordproc/app/LexaroCommandParts.h"
#include "wordproc/app/LexaroWindow.h"
#include "wordproc/app/ParagraphBorders.h"
#include "wordproc/app/ParagraphDialog.h"
#include "wordproc/app/Rulers.h"
#include "wordproc/app/WPToolsControlParser.h"

namespace scrivona {

using namespace lexaro;

// Builds every menu, toolbar and toolbar widget from the window's command actions, so one QAction
// serves its menu entry, its toolbar button and the enabled and checked states
// RefreshCommandStates sets later; titles and placeholder texts go into retranslations_ so
// RetranslateUi can replay them.
void TfrmLexaro::CreateMenusAndToolbars() {
    // Looks a command up by its untranslated caption; the same caption always yields the same
    // action, so a command placed in a menu and on a toolbar stays one object.
    auto C = [this](const char* caption) { return Command(QString::fromLatin1(caption)); };
    // Menus and toolbars keep the English title they are translated from, for
    // a change of language while the window is open.
    auto titled = [this](auto* widget, const char* title) {
        using Widget = std::remove_pointer_t<decltype(widget)>;
        // The QPointer turns a stored retranslation into a no-op once its widget has been deleted,
        // instead of touching freed memory.
        auto apply = [widget = QPointer<Widget>(widget), title] {
            if (!widget) return;
            // Menus show their title through setTitle; toolbars use the window title, which is
            // also the text of their entry in the Toolbars menu that createPopupMenu builds.
            if constexpr (std::is_same_v<Widget, QMenu>)
                widget->setTitle(tr(title));
            else
                widget->setWindowTitle(tr(title));
        };
        // Applied once now for the current language, then kept so RetranslateUi can run it again
        // after a language change.
        apply();
        retranslations_.push_back(apply);
        return widget;
    };
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("Main Menu"));

    // Menus start with an empty title; titled fills it in from the English source text marked by
    // QT_TR_NOOP.
    QMenu* file = titled(bar->addMenu(QString()), QT_TR_NOOP("&File"));
    file->addActions({C("&New"), C("&Open")});
    // Left empty here; UpdateRecentMenu fills it at the end of this method and again whenever the
    // recent list changes.
    recentMenu_ = titled(file->addMenu(QString()), QT_TR_NOOP("Most Recently Used Files"));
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

    QMenu* edit = titled(bar->addMenu(QString()), QT_TR_NOOP("&Edit"));
    edit->addActions({C("&Undo"), C("&Redo")});
    edit->addSeparator();
    edit->addActions({C("Cut"), C("&Copy"), C("&Paste"), C("D&elete")});
    edit->addSeparator();
    edit->addAction(C("Select &All"));

    QMenu* search = titled(bar->addMenu(QString()), QT_TR_NOOP("&Search"));
    search->addActions({C("&Find..."), C("Find &Next"), C("&Replace..."), C("&QuickFind")});

    QMenu* insert = titled(bar->addMenu(QString()), QT_TR_NOOP("&Insert"));
    dateTimeMenu_ = titled(insert->addMenu(QString()), QT_TR_NOOP("&Date/Time"));
    // Five placeholder commands keyed by fixed captions; only their shown text is replaced when
    // the menu opens.
    for (int item = 1; item <= 5; ++item) dateTimeMenu_->addAction(Command(QStringLiteral("&Date/Time %1").arg(item)));
    // Rebuilt on each opening so the items show the time at that moment rather than the time the
    // window was created.
    connect(dateTimeMenu_, &QMenu::aboutToShow, this, [this] {
        const QDateTime now = QDateTime::currentDateTime();
        for (int item = 1; item <= 5; ++item) {
            QString text = DateTimeItemText(item, now, true);
            // A literal "&" in a date text would otherwise mark a mnemonic, so "a&b" becomes
            // "a&&b" and is shown as written.
            text.replace(u'&', QStringLiteral("&&"));
            // The "&1. " to "&5. " prefix gives each item a digit mnemonic ahead of the formatted
            // text.
            Command(QStringLiteral("&Date/Time %1").arg(item))->setText(QStringLiteral("&%1. ").arg(item) + text);
        }
    });
    insert->addAction(C("&Insert Character"));
    // The same action as in the File menu, so both entries share one enabled state.
    insert->addAction(C("Insert &File..."));

    QMenu* format = titled(bar->addMenu(QString()), QT_TR_NOOP("F&ormat"));
    format->addAction(C("&Font..."));
    format->addActions({C("I&ncrease Font Size"), C("D&ecrease Font Size")});
    format->addSeparator();
    format->addActions(
        {C("&Bold"), C("&Italic"), C("&Underline"), C("Supe&rscript"), C("Su&bscript"), C("Stri&keout")});
    // Parented to the window rather than the Format menu because the same submenu also becomes the
    // drop-down of btnFontColor below.
    QMenu* fontColor = titled(new QMenu(this), QT_TR_NOOP("Font Color"));
    fontColor->addActions({C("Automatic"), C("Font Color"), C("More Colors...")});
    QMenu* highlight = titled(new QMenu(this), QT_TR_NOOP("Highlight Color"));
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

    QMenu* view = titled(bar->addMenu(QString()), QT_TR_NOOP("&View"));
    view->addActions({C("Zoom &In"), C("Zoom O&ut")});
    view->addSeparator();
    view->addActions({C("&Normal"), C("N&ormal (with page breaks)"), C("&Print Layout")});
    view->addSeparator();
    view->addActions({C("&Horizontal Ruler"), C("&Vertical Ruler")});

    QMenu* tools = titled(bar->addMenu(QString()), QT_TR_NOOP("&Tools"));
    tools->addActions({C("&Spell Check"), C("&Thesaurus"), C("Definitions ClipBoard")});
    tools->addSeparator();
    tools->addActions({C("General O&ptions"), C("Spe&lling Options"), C("E&dit Custom Dictionary")});
    tools->addSeparator();
    tools->addActions({C("&Vantrel Wizard..."), C("&Allow Multiple Editors")});

    QMenu* help = titled(bar->addMenu(QString()), QT_TR_NOOP("&Help"));
    help->addActions({C("&Contents"), C("Help &Topics")});
    help->addSeparator();
    help->addActions({C("Internet &Web Site"), C("&About")});

    // Pictures from the desktop's icon theme (Adwaita's where the desktop has
    // none); the lists have none in either and draw their own.
    const std::pair<const char*, const char*> pictures[] = {
        {"&New", "document-new"},
        {"&Open", "document-open"},
        {"Reloa&d", "view-refresh"},
        {"&Save", "document-save"},
        {"Save &As", "document-save-as"},
        {"&Print", "document-print"},
        {"&Print...", "document-print"},
        {"Print Pre&view", "document-print-preview"},
        {"Pa&ge Setup", "document-page-setup"},
        {"E&xit", "application-exit"},
        {"Cut", "edit-cut"},
        {"&Copy", "edit-copy"},
        {"&Paste", "edit-paste"},
        {"D&elete", "edit-delete"},
        {"Select &All", "edit-select-all"},
        {"&Undo", "edit-undo"},
        {"&Redo", "edit-redo"},
        {"&Find...", "edit-find"},
        {"Find &Next", "go-down"},
        {"&Replace...", "edit-find-replace"},
        {"&Insert Character", "accessories-character-map"},
        {"&Spell Check", "tools-check-spelling"},
        {"&Thesaurus", "edit-find-replace"},
        {"Definitions ClipBoard", "accessories-dictionary"},
        {"&Font...", "preferences-desktop-font"},
        {"&Bold", "format-text-bold"},
        {"&Italic", "format-text-italic"},
        {"&Underline", "format-text-underline"},
        {"Stri&keout", "format-text-strikethrough"},
        {"Align Left", "format-justify-left"},
        {"Center", "format-justify-center"},
        {"Align Right", "format-justify-right"},
        {"&Justify", "format-justify-fill"},
        {"&Indent", "format-indent-more"},
        {"&Undent", "format-indent-less"},
        {"Zoom &In", "zoom-in"},
        {"Zoom O&ut", "zoom-out"},
        {"&Contents", "help-contents"},
        {"&About", "help-about"},
    };
    // Every command listed in the pictures table gets its theme icon through its caption.
    for (const auto& [caption, name] : pictures) C(caption)->setIcon(gui::themeIcon(name));
    // The flag selects the numbered form of ListIcon, which is only used when the theme has no
    // icon of that name.
    for (const auto& [caption, name, numbered] : {std::tuple{"Bu&llets", "format-list-unordered", false},
                                                  std::tuple{"Nu&mbering", "format-list-ordered", true}}) {
        const QIcon themed = gui::themeIcon(name);
        C(caption)->setIcon(themed.isNull() ? ListIcon(numbered) : themed);
    }

    // Toolbars are created with empty titles, and titled sets them; the object names set below
    // identify each bar.
    MainToolbar = titled(addToolBar(QString()), QT_TR_NOOP("Main Toolbar"));
    MainToolbar->setObjectName(QStringLiteral("Main Toolbar"));
    MainToolbar->addAction(C("&New"));
    // Open with the recent files on its drop-down.
    auto* openButton = new QToolButton(this);
    openButton->setDefaultAction(C("&Open"));
    openButton->setMenu(recentMenu_);
    // A click on the button opens a file, while its arrow shows the recent files;
    // RefreshCommandStates switches to DelayedPopup while the list is empty.
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    // RefreshCommandStates finds this button again through findChild with this name, so the two
    // must match.
    openButton->setObjectName(QStringLiteral("btnOpen"));
    MainToolbar->addWidget(openButton);
    MainToolbar->addActions({C("&Save"), C("&Print"), C("Print Pre&view")});
    MainToolbar->addSeparator();
    MainToolbar->addActions({C("Cut"), C("&Copy"), C("&Paste"), C("&Undo"), C("&Redo")});

    ToolsToolbar = titled(addToolBar(QString()), QT_TR_NOOP("Tools Toolbar"));
    ToolsToolbar->setObjectName(QStringLiteral("Tools Toolbar"));
    ToolsToolbar->addActions({C("&Spell Check"), C("&Thesaurus"), C("Definitions ClipBoard")});

    SearchToolbar = titled(addToolBar(QString()), QT_TR_NOOP("Search Toolbar"));
    SearchToolbar->setObjectName(QStringLiteral("Search Toolbar"));
    SearchToolbar->addAction(C("&Find..."));
    edtQuickFind = new QLineEdit(this);
    edtQuickFind->setObjectName(QStringLiteral("edtQuickFind"));
    edtQuickFind->setPlaceholderText(tr("QuickFind"));
    // The placeholder is not an action caption, so it needs its own retranslation entry.
    retranslations_.push_back([this] { edtQuickFind->setPlaceholderText(tr("QuickFind")); });
    edtQuickFind->setMaximumWidth(160);
    // Storing searchText_ here is what later lets RefreshCommandStates enable Find Next.
    connect(edtQuickFind, &QLineEdit::returnPressed, this, Guarded([this] {
                searchText_ = edtQuickFind->text();
                FindNext(searchText_);
            }));
    SearchToolbar->addWidget(edtQuickFind);
    SearchToolbar->addAction(C("Find &Next"));

    // Starts a new toolbar row, so the Format toolbar sits below the others.
    addToolBarBreak();
    FormatToolbar = titled(addToolBar(QString()), QT_TR_NOOP("Format"));
    FormatToolbar->setObjectName(QStringLiteral("Format"));
    cmbFontName = new QFontComboBox(this);
    cmbFontName->setObjectName(QStringLiteral("cmbFontName"));
    cmbFontName->setMaximumWidth(180);
    // Setting the font in RefreshCommandStates emits this signal as well; updatingControls_ stops
    // that from writing the caret's own font back into the document.
    connect(cmbFontName, &QFontComboBox::currentFontChanged, this, Guarded([this] {
                if (updatingControls_) return;
                TEditorClass* editor = RequireEditor();
                QTextCharFormat format;
                // Only the family is merged, so the size, weight and other attributes of the text
                // stay as they were.
                format.setFontFamilies({cmbFontName->currentFont().family()});
                editor->mergeCurrentCharFormat(format);
                // Without a selection the merge only changes the format for the next typed text,
                // so the document is only marked changed when selected text was reformatted.
                if (editor->textCursor().hasSelection()) editor->NotifyChanged();
                // Returns the keyboard focus to the text after the font has been picked from the
                // combo box.
                editor->setFocus();
            }));
    FormatToolbar->addWidget(cmbFontName);
    cmbFontSize = new QComboBox(this);
    cmbFontSize->setObjectName(QStringLiteral("cmbFontSize"));
    cmbFontSize->setEditable(true);
    // These sizes are offered in the list, and because the box is editable any other size can
    // still be typed.
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72})
        cmbFontSize->addItem(QString::number(size));
    // Allows at most three digits and also an empty entry; "1000" or "12.5" cannot be typed.
    cmbFontSize->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), this));
    // textActivated fires on a pick from the list or on Enter in the edit field; the
    // updatingControls_ check skips changes made by RefreshCommandStates.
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
    // The button shows a drawn letter striped with the current colour instead of the action's
    // icon.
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
    // Any change to the action, such as its enabled state, restores the striped picture on the
    // button.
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
    // Typed zoom values are applied without being added as new list items.
    cmbZoom->setInsertPolicy(QComboBox::NoInsert);
    // The automatic zooms by their names in the user's language.
    auto zoomNames = [this] {
        // Assumes the automatic zooms are the last two items: with 10 items, items 8 and 9 are
        // renamed.
        const int count = cmbZoom->count();
        cmbZoom->setItemText(count - 2, tr("Page Width"));
        cmbZoom->setItemText(count - 1, tr("Full Page"));
    };
    zoomNames();
    retranslations_.push_back(zoomNames);
    connect(cmbZoom, &QComboBox::textActivated, this, [this](const QString& text) {
        if (!updatingControls_) Guarded([this, text] { SetZoomText(text); })();
    });
    FormatToolbar->addWidget(cmbZoom);

    view->addSeparator();
    // createPopupMenu lists the toolbars that exist at this point, so it must come after every
    // addToolBar call above.
    QMenu* toolbars = createPopupMenu();
    titled(toolbars, QT_TR_NOOP("&Toolbars"));
    view->addMenu(toolbars);
    // First fill of the recent files menu, which also sets its enabled state.
    UpdateRecentMenu();
}

// Each command keeps its English caption in the kCaptionSource property and is translated afresh
// from it; actions without that property, such as recent files, keep their text.
void TfrmLexaro::RetranslateUi() {
    for (QAction* action : commands_) {
        const QByteArray source = action->property(kCaptionSource).toByteArray();
        if (!source.isEmpty()) action->setText(tr(source.constData()));
    }
    for (const auto& apply : retranslations_) apply();
    // The zoom box and the titles show texts of the language too.
    if (!retranslations_.empty()) RefreshCommandStates();
}

void TfrmLexaro::changeEvent(QEvent* event) {
    // Qt sends LanguageChange when a translator is installed or removed; the base class still gets
    // the event afterwards.
    if (event->type() == QEvent::LanguageChange) RetranslateUi();
    QMainWindow::changeEvent(event);
}

// ---- Handlers used by the table and the tests

void TfrmLexaro::SetZoomText(const QString& text) {
    TEditorClass* editor = RequireEditor();
    // Accepts the English names as well as the translated ones, so callers can pass either the
    // fixed text or what the box shows.
    const bool pageWidth = text == QStringLiteral("Page Width") || text == tr("Page Width");
    if (pageWidth || text == QStringLiteral("Full Page") || text == tr("Full Page")) {
        // AutoZoom 1 fits the page width, 2 fits the full page, and 0 (below) means a fixed
        // percentage.
        editor->SetAutoZoom(pageWidth ? 1 : 2);
    } else {
        const int zoom = ParseZoom(text);
        // A negative result means the text could not be read; the refresh puts the editor's
        // current zoom back into the box.
        if (zoom < 0) {
            RefreshCommandStates();
            return;
        }
        editor->SetAutoZoom(0);
        editor->SetZoom(zoom);
    }
    // The values are read back from the editor so the stored settings hold what the editor
    // actually took, and WriteZoom saves them.
    Settings.ZoomSetting = editor->Zoom();
    Settings.AutoZoom = editor->AutoZoom();
    WriteZoom(store_, Settings.ZoomSetting, Settings.AutoZoom);
    RefreshCommandStates();
}

void TfrmLexaro::SetFontSizeText(const QString& text) {
    TEditorClass* editor = RequireEditor();
    const int size = ParseFontSize(text);
    QTextCharFormat format;
    // The result of ParseFontSize is applied as the point size without a check here.
    format.setFontPointSize(size);
    editor->mergeCurrentCharFormat(format);
    // As with the font name, the document is only marked changed when selected text was changed.
    if (editor->textCursor().hasSelection()) editor->NotifyChanged();
    RefreshCommandStates();
}

void TfrmLexaro::ApplyParagraphPreset(int index) {
    TEditorClass* editor = RequireEditor();
    const TParagraphPreset preset = ParagraphPreset(index);
    QTextCursor cursor = editor->textCursor();
    cursor.beginEditBlock();
    QTextBlockFormat block;
    // Preset margins are held in twips and converted to text units; mergeBlockFormat applies them
    // to every paragraph the selection touches.
    block.setLeftMargin(TwipsToTextUnits(preset.Left));
    block.setRightMargin(TwipsToTextUnits(preset.Right));
    block.setTextIndent(0);
    cursor.mergeBlockFormat(block);
    // Bold goes to the paragraphs' whole text.
    QTextCursor whole(editor->document());
    // The second cursor spans from the first paragraph's start to the last paragraph's end without
    // its block separator: a last block at position 40 with length 11 ends at 50.
    whole.setPosition(editor->document()->findBlock(cursor.selectionStart()).position());
    const QTextBlock last = editor->document()->findBlock(cursor.selectionEnd());
    whole.setPosition(last.position() + last.length() - 1, QTextCursor::KeepAnchor);
    QTextCharFormat weight;
    weight.setFontWeight(preset.Bold ? QFont::Bold : QFont::Normal);
    whole.mergeCharFormat(weight);
    // Margins and weight are both inside one edit block, so a single undo removes the whole
    // preset.
    cursor.endEditBlock();
    // Also set on the caret so text typed afterwards keeps the preset's weight.
    editor->mergeCurrentCharFormat(weight);
    editor->NotifyChanged();
}

bool TfrmLexaro::FindNext(const QString& text, int flags) {
    TEditorClass* editor = RequireEditor();
    // An empty search text changes nothing, not even the stored settings or the dialogs.
    if (text.isEmpty()) return false;
    Settings.FindText = text;
    Settings.ReplaceFindText = text;
    // The open Find and Replace dialogs show the same text as the last search.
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
    // With no match the caret goes back to where it was, and the message is shown for 5000 ms.
    editor->setTextCursor(saved);
    statusBar()->showMessage(tr("\"%1\" was not found.").arg(text), 5000);
    return false;
}

// Rebuilds the whole menu from Recent, so entries never pile up across calls.
void TfrmLexaro::UpdateRecentMenu() {
    if (!recentMenu_) return;
    recentMenu_->clear();
    const QFontMetrics metrics(recentMenu_->font());
    int n = 0;
    for (const QString& path : Recent.Items()) {
        // The path is shortened to fit Settings.MaxMRUWidth, measured with the menu's own font.
        QString label = TRecentFiles::DisplayName(path, Settings.MaxMRUWidth, metrics);
        label.replace(u'&', QStringLiteral("&&"));
        // The first nine entries get a digit mnemonic ("&1 " for n = 0 up to "&9 "); the tenth and
        // later entries show only the label.
        QAction* action = recentMenu_->addAction(n < 9 ? QStringLiteral("&%1 %2").arg(n + 1).arg(label) : label);
        action->setToolTip(path);
        // The path is captured by value so each entry opens its own file even after the list
        // changes.
        connect(action, &QAction::triggered, this, Guarded([this, path] { OpenRecent(path); }));
        ++n;
    }
    recentMenu_->setEnabled(!Recent.IsEmpty());
}

void TfrmLexaro::OpenRecent(const QString& path) {
    // The entry is removed and the menu rebuilt before OpenFile runs.
    Recent.Remove(path);
    UpdateRecentMenu();
    OpenFile(path);
}

void TfrmLexaro::ApplyPageSetupToPrinter(TEditorClass* editor, QPrinter* printer) {
    const TPageSetup& page = editor->PageSetup();
    // Page sizes are stored in twips, 1440 to the inch: a width of 12240 twips gives 8.5 inches.
    const QPageSize size(QSizeF(page.PageWidth / 1440.0, page.PageHeight / 1440.0), QPageSize::Inch);
    const QMarginsF margins(page.LeftMargin / 1440.0, page.TopMargin / 1440.0, page.RightMargin / 1440.0,
                            page.BottomMargin / 1440.0);
    // The minimum margins are passed as zero, so the page setup's margins are used as they are.
    printer->setPageLayout(QPageLayout(size, page.Landscape ? QPageLayout::Landscape : QPageLayout::Portrait, margins,
                                       QPageLayout::Inch, QMarginsF()));
    printer->setDocName(editor->DisplayName());
}

void TfrmLexaro::PrintEditor(TEditorClass* editor, QPrinter* printer) {
    // A copy laid out for the printer: the page's margins are the root
    // frame's, which the layout repeats on every page.
    std::unique_ptr<QTextDocument> copy(editor->document()->clone());
    // A selection printout only happens when both the printer asks for one and the editor has a
    // selection; otherwise the full clone is printed.
    if (printer->printRange() == QPrinter::Selection && editor->textCursor().hasSelection()) {
        copy->clear();
        QTextCursor(copy.get()).insertFragment(editor->textCursor().selection());
        // The page setup's margins are set again on the root frame of the emptied copy, since they
        // are what the layout repeats on every page.
        QTextFrameFormat frame = copy->rootFrame()->frameFormat();
        const TPageSetup& page = editor->PageSetup();
        frame.setLeftMargin(TwipsToTextUnits(page.LeftMargin));
        frame.setRightMargin(TwipsToTextUnits(page.RightMargin));
        frame.setTopMargin(TwipsToTextUnits(page.TopMargin));
        frame.setBottomMargin(TwipsToTextUnits(page.BottomMargin));
        copy->rootFrame()->setFrameFormat(frame);
    }
    // The printer's layout and full-page mode are saved here and restored at the end, so the
    // printer is left as it was found.
    const QPageLayout layout = printer->pageLayout();
    const bool fullPage = printer->fullPage();
    // Full-page mode puts the painter's origin at the paper's corner, which leaves all the margins
    // to the copy's root frame.
    printer->setFullPage(true);
    copy->documentLayout()->setPaintDevice(printer);
    // The page size is given in printer pixels at the printer's resolution, so the layout breaks
    // pages where the paper does.
    const QSizeF pageSize = layout.fullRectPixels(printer->resolution()).size();
    copy->setPageSize(pageSize);
    // Page by page as QTextDocument::print does, with the paragraph borders,
    // which Qt's layout does not draw.
    const int pages = copy->pageCount();
    int from = 1, to = pages;
    // A fromPage of 0 means all pages; otherwise the range is clamped to the copy: with 5 pages, 2
    // to 0 prints pages 2 to 5 and 2 to 9 also prints 2 to 5. A start past the last page prints
    // nothing.
    if (printer->printRange() == QPrinter::PageRange && printer->fromPage() > 0) {
        from = std::max(1, printer->fromPage());
        to = std::min(pages, printer->toPage() > 0 ? printer->toPage() : pages);
    }
    QPainter painter(printer);
    // If the painter did not become active, nothing is printed, but the printer settings are still
    // restored below.
    if (painter.isActive()) {
        for (int page = from; page <= to; ++page) {
            if (page > from) printer->newPage();
            // The layout stacks pages vertically, so page 3 of 1000-pixel pages starts at y = 2000
            // and is shifted up by that amount.
            const QRectF view(0, (page - 1) * pageSize.height(), pageSize.width(), pageSize.height());
            painter.save();
            painter.translate(0, -view.top());
            painter.setClipRect(view);
            QAbstractTextDocumentLayout::PaintContext context;
            context.clip = view;
            // Text is drawn black no matter what the screen palette says.
            context.palette.setColor(QPalette::Text, Qt::black);
            copy->documentLayout()->draw(&painter, context);
            // Borders are drawn after the text with the same shift and clip, so they land on the
            // same page.
            PaintParagraphBorders(painter, *copy, view);
            painter.restore();
        }
        painter.end();
    }
    printer->setFullPage(fullPage);
    printer->setPageLayout(layout);
}

// First gives every command a general state: commands in kNotBuilt are off, and the rest need an
// open document unless they are in kWithoutDocument. The lines after that override this for
// commands that have their own rules.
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
    // Save needs unsaved changes; Cut and Delete need a selection in an editor that is not
    // read-only.
    Command(QStringLiteral("&Save"))->setEnabled(document && editor->Modified());
    Command(QStringLiteral("Cut"))->setEnabled(selection && !editor->isReadOnly());
    Command(QStringLiteral("&Copy"))->setEnabled(selection);
    Command(QStringLiteral("D&elete"))->setEnabled(selection && !editor->isReadOnly());
    const QMimeData* clip = QApplication::clipboard()->mimeData();
    // Paste needs clipboard content that includes text, not just any content.
    Command(QStringLiteral("&Paste"))->setEnabled(document && clip && clip->hasText());
    Command(QStringLiteral("Find &Next"))->setEnabled(document && !searchText_.isEmpty());
    Command(QStringLiteral("&Undo"))->setEnabled(document && editor->document()->isUndoAvailable());
    Command(QStringLiteral("&Redo"))->setEnabled(document && editor->document()->isRedoAvailable());
    // Reload needs a file behind the document, so a new, unsaved document cannot be reloaded.
    Command(QStringLiteral("Reloa&d"))->setEnabled(document && !editor->FileName().isEmpty());
    // Depends only on the wizard program being found, not on an open document.
    Command(QStringLiteral("&Vantrel Wizard..."))->setEnabled(FindProgramFile(kVantrelFile).has_value());
    Command(QStringLiteral("Clear MRU List"))->setEnabled(!Recent.IsEmpty());
    Command(QStringLiteral("&Remove Obsolete"))->setEnabled(!Recent.IsEmpty());
    if (recentMenu_) recentMenu_->setEnabled(!Recent.IsEmpty());
    // With an empty list the button loses its arrow, and the disabled menu only shows on a long
    // press.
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
        // A point size of 0 means the format sets no size, so the document's default size is
        // shown; lround turns 10.5 into 11.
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
        // Left is checked for left, leading or no horizontal alignment at all (0).
        const Qt::Alignment align = editor->alignment() & Qt::AlignHorizontal_Mask;
        Command(QStringLiteral("Align Left"))
            ->setChecked(align == Qt::AlignLeft || align == Qt::AlignLeading || !align);
        Command(QStringLiteral("Center"))->setChecked(align == Qt::AlignHCenter);
        Command(QStringLiteral("Align Right"))->setChecked(align == Qt::AlignRight || align == Qt::AlignTrailing);
        Command(QStringLiteral("&Justify"))->setChecked(align == Qt::AlignJustify);
        const QTextList* list = editor->textCursor().currentList();
        const auto style = list ? list->format().style() : QTextListFormat::ListStyleUndefined;
        // Any list style other than decimal counts as bullets, so a disc list checks Bullets and a
        // decimal list checks Numbering.
        Command(QStringLiteral("Bu&llets"))->setChecked(list && style != QTextListFormat::ListDecimal);
        Command(QStringLiteral("Nu&mbering"))->setChecked(style == QTextListFormat::ListDecimal);
        static constexpr const char* kLayouts[] = {"&Normal", "N&ormal (with page breaks)", "&Print Layout"};
        // LayoutMode indexes the three layout captions, so it must be 0, 1 or 2.
        Command(QString::fromLatin1(kLayouts[editor->LayoutMode()]))->setChecked(true);
        // AutoZoom 1 or 2 shows the translated name; otherwise the percentage, for example 150
        // shows as "150%".
        cmbZoom->setEditText(editor->AutoZoom() == 1   ? tr("Page Width")
                             : editor->AutoZoom() == 2 ? tr("Full Page")
                                                       : QString::number(editor->Zoom()) + u'%');
        updatingControls_ = false;
    }
    // The title and status bar are updated even when no document is open.
    UpdateTitle();
    UpdateStatusBar();
}

}  // namespace scrivona
