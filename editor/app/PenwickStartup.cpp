// The main window's settings and its start-up: reading and writing the
// window's place and options, and opening what the command line names.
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
#include "editor/app/CommandLineItem.h"
#include "editor/app/PenwickWindow.h"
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

namespace scrivona {

// ---- settings -----------------------------------------------------------

QStringList TfrmPenwick::ReadList(const char* section) const {
    // Each key of the section gives one entry, in the order readSection returns the names; the
    // names themselves are dropped.
    QStringList list;
    for (const std::string& name : ini_.readSection(section))
        list << QString::fromStdString(ini_.readString(section, name, ""));
    return list;
}

void TfrmPenwick::WriteList(const char* section, const QStringList& list) {
    // The section is erased first, so a shorter list leaves no stale keys behind; entries go under
    // the keys "1", "2" and so on.
    ini_.eraseSection(section);
    for (int i = 0; i < list.size(); ++i) ini_.writeString(section, std::to_string(i + 1), list[i].toStdString());
}

void TfrmPenwick::ReadSettings() {
    // A stored state of 2 means maximized, matching WriteSettings: then only the state is set,
    // otherwise the stored rectangle. Without a stored place, a lone "State" value of 2 still
    // maximizes.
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
    // The stored index maps into North, South, West and East: 3 gives East, and anything outside 0
    // to 3 gives North.
    tabs_->setTabPosition(position >= 0 && position < 4 ? positions[position] : QTabWidget::North);
    Command(QStringLiteral("dxbbMultipleEditors"))->setChecked(ini_.readBool("Options", "MultipleInstance", false));
    RestoreToolBarLayout();
}

void TfrmPenwick::WriteSettings() {
    WriteList("AutoOpen Files", autoOpen_);
    WindowPlace place;
    // 2 is maximized, 1 minimized and 0 normal. A maximized or minimized window stores
    // normalGeometry, so the restored size is the one it had before.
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
    // This is the reverse of the look-up in ReadSettings: the position's index in the table, or 0
    // when none matches.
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
    SaveToolBarLayout();
}

// ---- start-up -----------------------------------------------------------

void TfrmPenwick::Start() {
    // Items open in command-line order, with the commands refreshed after each so they match the
    // tab just opened.
    for (const QString& item : parameters_) {
        OpenDocument(item, false);
        RefreshCommands();
    }
    if (auto* e = ActiveEditor()) e->setFocus();
    setWindowTitle(kTitle);
    RefreshCommands();
    // FirstIdle runs once control returns to the event loop, so reading the lists and opening the
    // AutoOpen files come after construction and Start.
    QTimer::singleShot(0, this, Guarded([this] { FirstIdle(); }));
}

QElapsedTimer& TfrmPenwick::EntryClock() {
    // One clock serves the whole program; the first window's constructor starts it, and FirstIdle
    // measures the loading time from it.
    static QElapsedTimer clock;
    return clock;
}

void TfrmPenwick::FirstIdle() {
    // The flag makes the first idle work run once, however often it is scheduled.
    if (!firstIdlePending_) return;
    firstIdlePending_ = false;
    const double loadingSeconds = EntryClock().isValid() ? EntryClock().elapsed() / 1000.0 : 0.0;
    autoOpen_ = ReadList("AutoOpen Files");
    // Looping over a copy keeps the walk unaffected if autoOpen_ changes while files open.
    if (Command(QStringLiteral("dxbbStartAutoOpen"))->isChecked())
        for (const QString& path : QStringList(autoOpen_)) OpenDocument(path, false);
    recent_ = ReadList("Reopen");
    RefreshStatus();
    // The defaults are a menu width of 200 pixels and a limit of 9 recent files.
    recentWidth_ = static_cast<int>(ini_.readInteger("Options", "Max MRU Width", 200));
    recentLimit_ = static_cast<int>(ini_.readInteger("Options", "MRU Limit", 9));
    openFolder_ = QString::fromStdString(ini_.readString("Options", "Open Initial Dir", ""));
    saveFolder_ = QString::fromStdString(ini_.readString("Options", "Save Initial Dir", ""));
    dictionaryLookup_ = QString::fromStdString(ini_.readString("Options", "Dictionary Lookup", ""));
    dictionaryLeft_ = ini_.readInteger("Options", "Dictionary Left", 0);
    dictionaryTop_ = ini_.readInteger("Options", "Dictionary Top", 0);
    UpdateLockPanels();
    RefreshCommands();
    // The quote characters come from a separate settings key, with ">" when it is unset.
    orthexSpell_->SetQuoteChars(
        RegIniFile(store_, "Software\\Morvane\\Scrivona").readString("Options", "QuoteCharacters", ">"));
    if (const auto templates = FindCodeTemplatesFile()) templates_ = LoadCodeTemplates(*templates);
    ApplyEditorSettings();
    // The command's data records whether the program file was found.
    Command(QStringLiteral("dxbbVantrel"))->setData(FindProgramFile(kVantrelFile).has_value());
    RefreshCommands();
    RefreshStatus();
    // For example, 1.234 seconds shows as "1.23 sec loading time [title]" in the locale's number
    // format.
    if (ini_.readBool("Options", "DEBUG_LoadingTime", false))
        setWindowTitle(QStringLiteral("%1 sec loading time [%2]  ")
                           .arg(QLocale().toString(loadingSeconds, 'f', 2), windowTitle()));
}

void TfrmPenwick::RaiseWindow() {
    // A minimized window is restored first; raising it alone would leave it iconified.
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
            // The first item that throws is reported and the rest are skipped; the command refresh
            // and the focus still follow.
            OpenDocument(item, false);
        } catch (const std::exception& e) {
            Prompts.Error(this, tr("Error opening %1 - %2").arg(item, QString::fromStdString(e.what())));
            break;
        }
    }
    RefreshCommands();
    if (auto* e = ActiveEditor()) e->setFocus();
}

}  // namespace scrivona
