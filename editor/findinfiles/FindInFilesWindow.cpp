/*
 * Runs the Find in Files results window: a tree view over a TFindResultsModel, the search commands
 * in a menu and a toolbar, and a status label. The constructor loads the saved settings from the
 * SettingsStore, and closing or destroying the window saves them once. ShowFindDialog hands
 * settings_ to the options dialog and, when it is accepted, calls Refresh, which turns settings_
 * into a TFindQuery and starts search_. Found batches from search_ go into the model, Searching
 * updates the status text, and Finished reaches finished, which enables the commands again and
 * reports a summary. OpenMatch reads the hidden columns of a double-clicked match and asks the
 * host to open the document and select the match, and each host callback is checked for being set
 * before it is used.
 */
#include "editor/findinfiles/FindInFilesWindow.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeView>

#include "platform/core/SettingsStore.h"

namespace scrivona {

namespace {

// Draws the match lines' small HTML (bold match, escaped text) in one line.
class THtmlLineDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only text starting with "<html>" is drawn as rich text, which is what matchLineHtml produces
    // for match rows; file rows fall through to the default painting.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QString text = index.data().toString();
        if (!text.startsWith(QLatin1String("<html>"))) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        // With the text cleared, CE_ItemViewItem draws only the background, selection and focus,
        // not the raw markup.
        opt.text.clear();
        QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
        QTextDocument doc;
        // A zero margin makes the document's height equal to the text's height, so the vertical
        // centring below is exact.
        doc.setDocumentMargin(0);
        doc.setDefaultFont(opt.font);
        doc.setHtml(text);
        const QRect r = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        painter->save();
        // The text is indented 2 px and centred vertically; for example, a 20 px text rect and a
        // 14 px document give an offset of 3 from r.top().
        painter->translate(r.left() + 2, r.top() + (r.height() - doc.size().height()) / 2);
        // The clip uses the translated coordinates, so a long line is cut at the edge of the text
        // rect instead of spilling into the next rows.
        painter->setClipRect(QRect(0, 0, r.width(), r.height()));
        QAbstractTextDocumentLayout::PaintContext ctx;
        ctx.palette = opt.palette;
        // On a selected row the Text colour becomes HighlightedText, so the line stays readable on
        // the selection fill.
        if (opt.state & QStyle::State_Selected)
            ctx.palette.setColor(QPalette::Text, opt.palette.color(QPalette::HighlightedText));
        doc.documentLayout()->draw(painter, ctx);
        // restore undoes the translation and the clip before the view paints the next item.
        painter->restore();
    }
};

// Returns the values of the section's entries in the order readSection gives them; the entry names
// themselves are dropped.
QStringList readList(const RegIniFile& ini, const std::string& section) {
    QStringList list;
    for (const std::string& name : ini.readSection(section))
        list << QString::fromStdString(ini.readString(section, name, ""));
    return list;
}

// The section is erased first so that no entry from a longer earlier list survives, and at most
// ten items are written under "1" to "10"; with twelve patterns, only the ten most recent are
// kept, because toTop puts new items in front.
void writeList(RegIniFile& ini, const std::string& section, const QStringList& list) {
    ini.eraseSection(section);
    for (int i = 0; i < list.size() && i < 10; ++i)
        ini.writeString(section, std::to_string(i + 1), list[i].toStdString());
}

// Puts `item` at the top of the history, once.
void toTop(QStringList& history, const QString& item) {
    // removeAll before prepend keeps each item only once: with {b, a, c} and item a, the result is
    // {a, b, c}.
    history.removeAll(item);
    history.prepend(item);
}

// The history lists are stored in subsections under the window's own section, joined with a
// backslash.
const std::string kSectionName = TfrmFindInFiles::kSection;
const std::string kPatterns = kSectionName + "\\Patterns";
const std::string kMasks = kSectionName + "\\Masks";
const std::string kDirectories = kSectionName + "\\Directories";

}  // namespace

// The order matters: the actions must exist before setSearching, and readSettings runs last so
// that a saved window place overrides the 720x480 default size.
TfrmFindInFiles::TfrmFindInFiles(SettingsStore& store, TFindInFilesHost host, QWidget* parent)
    : QMainWindow(parent, Qt::Window), store_(store), host_(std::move(host)) {
    setObjectName(QStringLiteral("frmFindInFiles"));
    setWindowTitle(tr("Find in Files"));
    // Closing destroys the window; the destructor then skips saving, because closeEvent has
    // already set written_.
    setAttribute(Qt::WA_DeleteOnClose);

    model_ = new TFindResultsModel(this);
    tree_ = new QTreeView(this);
    tree_->setObjectName(QStringLiteral("tvResults"));
    tree_->setModel(model_);
    tree_->setUniformRowHeights(true);
    // The delegate is parented to the tree, so it is deleted along with the tree.
    tree_->setItemDelegate(new THtmlLineDelegate(tree_));
    tree_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree_->setExpandsOnDoubleClick(true);
    // The match text holds the line number; the other columns are data for
    // opening the match.
    for (int c = TFindResultsModel::LineNo; c < TFindResultsModel::ColumnCount; ++c) tree_->hideColumn(c);
    tree_->header()->setStretchLastSection(true);
    // Without an EditorFont callback, the tree keeps its default font.
    if (host_.EditorFont) tree_->setFont(host_.EditorFont());
    setCentralWidget(tree_);
    // OpenMatch returns early for file rows, so double-clicking them only expands or collapses
    // them.
    connect(tree_, &QTreeView::doubleClicked, this, &TfrmFindInFiles::OpenMatch);

    // Creates an action owned by the window, with a standard icon and an optional shortcut (an
    // empty sequence sets none), and connects triggered to the given callable.
    auto action = [this](const char* name, const QString& caption, const QKeySequence& key, QStyle::StandardPixmap icon,
                         auto slot) {
        auto* a = new QAction(style()->standardIcon(icon), caption, this);
        a->setObjectName(QString::fromLatin1(name));
        if (!key.isEmpty()) a->setShortcut(key);
        connect(a, &QAction::triggered, this, slot);
        return a;
    };
    find_ = action("actFind", tr("&Find..."), QKeySequence(Qt::CTRL | Qt::Key_F), QStyle::SP_FileDialogContentsView,
                   [this] { ShowFindDialog(); });
    refresh_ =
        action("actRefresh", tr("&Refresh"), QKeySequence(Qt::Key_F5), QStyle::SP_BrowserReload, [this] { Refresh(); });
    stop_ = action("actStop", tr("&Stop"), QKeySequence(Qt::Key_Escape), QStyle::SP_BrowserStop, [this] { Stop(); });
    close_ = action("actClose", tr("C&lose"), QKeySequence(Qt::CTRL | Qt::Key_F4), QStyle::SP_DialogCloseButton,
                    [this] { close(); });
    expandAll_ = action("actExpandAll", tr("E&xpand All"), {}, QStyle::SP_ArrowDown, [this] { tree_->expandAll(); });
    collapseAll_ =
        action("actCollapseAll", tr("&Collapse All"), {}, QStyle::SP_ArrowRight, [this] { tree_->collapseAll(); });

    QMenu* findMenu = menuBar()->addMenu(tr("F&ind"));
    findMenu->addActions({find_, refresh_, stop_});
    findMenu->addSeparator();
    findMenu->addAction(close_);
    QMenu* results = menuBar()->addMenu(tr("R&esults"));
    results->addActions({expandAll_, collapseAll_});
    QToolBar* bar = addToolBar(tr("Find"));
    bar->setObjectName(QStringLiteral("ToolBar"));
    bar->setIconSize(QSize(32, 32));
    bar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // The menu and the toolbar share the same actions, so setSearching enables and disables both
    // at once.
    bar->addActions({find_, refresh_, stop_});
    bar->addSeparator();
    bar->addActions({expandAll_, collapseAll_});

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("StatusBar"));
    statusBar()->addWidget(status_, 1);

    // The first file row is expanded only when the model goes from empty to non-empty, so the
    // first result opens by itself and later files stay collapsed.
    connect(&search_, &TFindInFilesSearch::Found, this, [this](const std::vector<TFoundTarget>& batch) {
        const bool wasEmpty = model_->rowCount() == 0;
        model_->Append(batch);
        if (wasEmpty && model_->rowCount() > 0) tree_->expand(model_->index(0, 0));
    });
    connect(&search_, &TFindInFilesSearch::Searching, this,
            [this](const QString& name) { status_->setText(tr("Searching ") + name); });
    connect(&search_, &TFindInFilesSearch::Finished, this, &TfrmFindInFiles::finished);

    // The idle state: Find and Refresh are enabled, Stop is disabled.
    setSearching(false);
    resize(720, 480);
    readSettings();
}

// Saves only when closeEvent has not already saved, for example when the window is destroyed
// without being closed.
TfrmFindInFiles::~TfrmFindInFiles() {
    if (!written_) writeSettings();
}

// Defaults when nothing is stored: mask "*.*", recursive on, and every other flag off.
// RegularExpression is not stored and starts off every time.
void TfrmFindInFiles::readSettings() {
    RegIniFile ini(store_, kRegistryKey);
    settings_.Pattern = QString::fromStdString(ini.readString(kSectionName, "Pattern", ""));
    settings_.Root = QString::fromStdString(ini.readString(kSectionName, "Root", ""));
    settings_.FileMask = QString::fromStdString(ini.readString(kSectionName, "File Mask", "*.*"));
    settings_.Recursive = ini.readBool(kSectionName, "Recursive", true);
    settings_.CaseSensitive = ini.readBool(kSectionName, "Case Sensitive", false);
    settings_.WholeWord = ini.readBool(kSectionName, "Whole Word", false);
    settings_.AnsiCompatible = ini.readBool(kSectionName, "Ansi Compatible", false);
    // Scope is clamped to 0..2, so a stored -3 reads as 0 and a stored 7 reads as 2.
    settings_.Scope = static_cast<int>(qBound(0LL, ini.readInteger(kSectionName, "Scope", 0), 2LL));
    settings_.RegularExpression = false;
    settings_.Patterns = readList(ini, kPatterns);
    settings_.Masks = readList(ini, kMasks);
    settings_.Directories = readList(ini, kDirectories);
    // The place is applied only when one was stored. Maximizing comes after setGeometry, so
    // un-maximizing returns to the stored rect.
    if (const auto place = ini.readWindowPlace(kSectionName)) {
        setGeometry(place->left, place->top, place->width, place->height);
        if (place->state == 2) setWindowState(Qt::WindowMaximized);
    }
}

// written_ is set first so the destructor will not save a second time.
void TfrmFindInFiles::writeSettings() {
    written_ = true;
    RegIniFile ini(store_, kRegistryKey);
    ini.writeString(kSectionName, "Pattern", settings_.Pattern.toStdString());
    ini.writeString(kSectionName, "Root", settings_.Root.toStdString());
    ini.writeString(kSectionName, "File Mask", settings_.FileMask.toStdString());
    ini.writeBool(kSectionName, "Recursive", settings_.Recursive);
    ini.writeBool(kSectionName, "Case Sensitive", settings_.CaseSensitive);
    ini.writeBool(kSectionName, "Whole Word", settings_.WholeWord);
    ini.writeBool(kSectionName, "Ansi Compatible", settings_.AnsiCompatible);
    ini.writeInteger(kSectionName, "Scope", settings_.Scope);
    writeList(ini, kPatterns, settings_.Patterns);
    writeList(ini, kMasks, settings_.Masks);
    writeList(ini, kDirectories, settings_.Directories);
    // Leaves the minimized state before the geometry is read, so the stored rect is not the
    // minimized one.
    if (isMinimized()) showNormal();
    WindowPlace place;
    place.state = isMaximized() ? 2 : 0;
    // A maximized window stores its normalGeometry, the size it returns to, with state 2;
    // otherwise it stores its current geometry with state 0.
    const QRect r = place.state == 0 ? geometry() : normalGeometry();
    place.top = r.top();
    place.left = r.left();
    place.width = r.width();
    place.height = r.height();
    ini.writeWindowPlace(kSectionName, place);
}

// The search is stopped before saving, so no more batches reach a window that is closing.
void TfrmFindInFiles::closeEvent(QCloseEvent* event) {
    search_.Stop();
    writeSettings();
    event->accept();
}

void TfrmFindInFiles::ShowFindDialog() {
    // The dialog is told about zero documents when the host gives no OpenDocuments callback.
    const int documents = host_.OpenDocuments ? static_cast<int>(host_.OpenDocuments().size()) : 0;
    TfrmFindInFilesDlg dialog(settings_, documents, host_.SchemeMasks ? host_.SchemeMasks() : QStringList(), this);
    if (dialog.exec() != QDialog::Accepted) return;
    // show and raise bring the window to the front, because the dialog may be opened while the
    // window is hidden or behind others.
    show();
    raise();
    Refresh();
}

void TfrmFindInFiles::setSearching(bool on) {
    find_->setEnabled(!on);
    refresh_->setEnabled(!on);
    stop_->setEnabled(on);
}

// The histories are updated first. Root joins the directory history only for folder scope and only
// when it is non-empty.
void TfrmFindInFiles::Refresh() {
    toTop(settings_.Patterns, settings_.Pattern);
    toTop(settings_.Masks, settings_.FileMask);
    if (!settings_.Root.isEmpty() && settings_.Scope == 2) toTop(settings_.Directories, settings_.Root);

    // The model is cleared before the search starts, so old and new results never mix.
    model_->Clear();
    TFindQuery q;
    q.Pattern = settings_.Pattern.toStdString();
    q.Options.CaseSensitive = settings_.CaseSensitive;
    q.Options.WholeWord = settings_.WholeWord;
    q.Options.RegularExpression = settings_.RegularExpression;
    q.AnsiCompatible = settings_.AnsiCompatible;
    // Scope 2 searches a folder. Scope 0 searches only the active document, and nothing at all
    // when the active index is -1 or out of range. Any other scope searches every open document.
    if (settings_.Scope == 2) {
        q.SearchFolder = true;
        q.Folder = settings_.Root;
        q.Masks = settings_.FileMask;
        q.Recursive = settings_.Recursive;
        status_->setText(tr("Searching ") + settings_.Root + QStringLiteral("..."));
    } else {
        std::vector<TFindDocument> docs = host_.OpenDocuments ? host_.OpenDocuments() : std::vector<TFindDocument>();
        if (settings_.Scope == 0) {
            const int active = host_.ActiveIndex ? host_.ActiveIndex() : -1;
            if (active >= 0 && active < static_cast<int>(docs.size())) q.Documents.push_back(docs[active]);
        } else {
            for (std::size_t i = 0; i < docs.size(); ++i) {
                // Each caption gets its 1-based tab number, because the model groups rows by
                // display name; two tabs named "untitled" become "untitled (1)" and "untitled (2)"
                // instead of sharing one row.
                docs[i].Display += QStringLiteral(" (%1)").arg(i + 1);
                q.Documents.push_back(std::move(docs[i]));
            }
        }
    }
    // The commands are switched to the searching state before Start; finished switches them back.
    setSearching(true);
    search_.Start(std::move(q));
}

void TfrmFindInFiles::Stop() { search_.Stop(); }

QString TfrmFindInFiles::StatusText() const { return status_->text(); }

// The count in the status text is the model's top-level rows, meaning files with matches, not
// matches; for example, "Search completed, 3 file(s) found, 1 binary file(s) skipped (stopped)".
// SearchFinished is emitted last, so listeners see the final summary and status.
void TfrmFindInFiles::finished(const TFindSummary& summary) {
    summary_ = summary;
    setSearching(false);
    if (!summary.Error.isEmpty() && host_.Error) host_.Error(this, summary.Error);
    QString text = tr("Search completed, ") + QString::number(model_->rowCount()) + tr(" file(s) found");
    if (summary.BinarySkipped) text += tr(", %1 binary file(s) skipped").arg(summary.BinarySkipped);
    if (summary.UnreadableSkipped) text += tr(", %1 unreadable file(s) skipped").arg(summary.UnreadableSkipped);
    if (summary.Stopped) text += tr(" (stopped)");
    status_->setText(text);
    emit SearchFinished();
}

void TfrmFindInFiles::OpenMatch(const QModelIndex& clicked) {
    // The index is moved to column 0, so a double click on any column of a row is handled the same
    // way; invalid indexes and file rows, which have no parent, are ignored.
    const QModelIndex index = clicked.sibling(clicked.row(), 0);
    if (!index.isValid() || !index.parent().isValid()) return;
    const auto column = [&](int c) { return index.sibling(index.row(), c).data(); };
    const QString id = column(TFindResultsModel::Id).toString();
    const QString path = column(TFindResultsModel::Filename).toString();
    // A stored line of 0 is raised to 1.
    const int line = qMax(1, column(TFindResultsModel::LineNo).toInt());
    const int first = column(TFindResultsModel::StartPos).toInt();
    const int last = column(TFindResultsModel::EndPos).toInt();
    // A non-empty Id means the match came from an open document: it is activated by its Id, or
    // reopened from its path when that fails. An empty Id, as for folder results, opens the file
    // by path.
    if (!id.isEmpty()) {
        // An open document: found by its tab page's hint, or opened again
        // from its path when it was closed.
        if (!host_.ActivateDocument || !host_.ActivateDocument(id)) {
            if (QFileInfo(path).isFile() && host_.OpenFile && host_.OpenFile(path)) {
                // The reopened document gets the Id again, so the next double click finds it
                // through ActivateDocument.
                if (host_.SetActiveId) host_.SetActiveId(id);
            } else {
                if (host_.WarnYesNo &&
                    host_.WarnYesNo(this, tr("Penwick cannot find this file. It may have been a new, untitled "
                                             "document which has been closed. Would you like to refresh the Find "
                                             "In Files results?")))
                    Refresh();
                // No match is selected when the document could not be found, whether or not the
                // user asked for a refresh.
                return;
            }
        }
    } else if (!host_.OpenFile || !host_.OpenFile(path)) {
        return;
    }
    if (host_.SelectMatch) host_.SelectMatch(line, first, last);
}

}  // namespace scrivona
