/*
 * The floating SmartBar: a small tool window whose three large buttons run the hub's clipboard
 * spell check, thesaurus and definitions, and whose three text buttons drop down menus that call
 * the hub's other commands. ShowBar reads position, always-on-top and transparency from the
 * settings store, and WriteSettings stores them on close or on CloseForShutdown, with closed_
 * keeping the second close from writing again. Move and resize events restart a short single-shot
 * timer that clamps the framed bar inside the work area, while moveEvent also snaps nearby edges
 * to it. The file also holds a message box with a "Don't show again" flag and a check for a
 * compositing manager.
 */
#include "hub/SmartBarWindow.h"

#include "hub/VerbloomWindow.h"
#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/Suite.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

// After Qt, whose names Xlib's macros would clash with.
#include <X11/Xlib.h>

namespace scrivona {

namespace {

constexpr const char* kSmartBarSection = "SmartBar";
// Every button has this width, and the layout's fixed-size constraint makes the bar exactly as
// wide as one button plus the margins.
constexpr int kButtonWidth = 142;
// An edge of the bar within this many pixels of the work area's edge is pulled onto it.
constexpr int kMagnetDistance = 15;

struct TTransparencyLevel {
    const char* name;
    int alpha;
};
// The names are the strings stored under "Transparency", and the order matches the four menu items
// built in the constructor and listed in ShowBar. Opacity is alpha/255, e.g. 128 gives about 0.50;
// 0 is treated as fully opaque.
constexpr TTransparencyLevel kLevels[] = {{"None", 0}, {"25%", 64}, {"50%", 128}, {"75%", 192}};

// Uses the bar's own screen, else the primary screen, and falls back to a fixed 1024x768 rectangle
// when Qt reports no screen at all.
QRect workArea(const QWidget* w) {
    QScreen* screen = w->screen() ? w->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// Letters and digits; every other character becomes a blank, then trimmed.
QString reduceIdentifier(const QString& id) {
    // Inner blanks are kept: "Save file?" becomes "Save file " and then "Save file".
    QString out = id;
    for (QChar& c : out)
        if (!c.isLetterOrNumber()) c = QLatin1Char(' ');
    return out.trimmed();
}

// Keeps letters, digits, dots, colons and backslashes and drops the rest, so "Software\My App"
// becomes "Software\MyApp"; the backslash is what separates key levels.
QString reduceStorageKey(const QString& key) {
    QString out;
    for (QChar c : key)
        if (c.isLetterOrNumber() || c == QLatin1Char('.') || c == QLatin1Char(':') || c == QLatin1Char('\\')) out += c;
    return out;
}

}  // namespace

// --- Drop-down button -------------------------------------------------------------

TMenuSpeedButton::TMenuSpeedButton(QWidget* parent) : QToolButton(parent) {
    setAutoRaise(true);
    setFocusPolicy(Qt::TabFocus);
}

// The menu opens one pixel below the button, at its left edge by default, or at its centre or
// right edge as MenuAlignment says.
QPoint TMenuSpeedButton::MenuPoint() const {
    int x = 0;
    if (MenuAlignment & Qt::AlignRight)
        x = width();
    else if (MenuAlignment & Qt::AlignHCenter)
        x = width() / 2;
    return mapToGlobal(QPoint(x, height() + 1));
}

// The menu opens only if the left button is released inside the button; the base class still gets
// the event so the button's own release handling runs.
void TMenuSpeedButton::mouseReleaseEvent(QMouseEvent* event) {
    if (PopupMenu && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        PopupMenu->popup(MenuPoint());
    QToolButton::mouseReleaseEvent(event);
}

void TMenuSpeedButton::paintEvent(QPaintEvent* event) {
    QToolButton::paintEvent(event);
    if (!DropDownArrow) return;
    QPainter p(this);
    // A triangle 7 wide and 4 high, centred in a 26-pixel strip at the right.
    const int left = width() - 26 + (26 - 7) / 2;
    const int top = (height() - 4) / 2;
    auto triangle = [&](QPoint origin) {
        QPolygon poly;
        poly << origin << origin + QPoint(6, 0) << origin + QPoint(3, 3);
        return poly;
    };
    if (isEnabled()) {
        p.setPen(palette().color(QPalette::ButtonText));
        p.setBrush(palette().color(QPalette::ButtonText));
        p.drawPolygon(triangle(QPoint(left, top)));
    } else {
        p.setPen(palette().color(QPalette::Light));
        p.setBrush(palette().color(QPalette::Light));
        p.drawPolygon(triangle(QPoint(left, top)));
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(palette().color(QPalette::Dark));
        p.drawPolygon(triangle(QPoint(left - 1, top - 1)));
    }
}

// --- Message with "Don't show again" -------------------------------------------------

QMessageBox::StandardButton DSAMessageDlg(SettingsStore& store, const QString& message, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultResult, const QString& identifier,
                                          const QString& storageKey, QWidget* parent) {
    // Without an identifier the message text itself names the stored flag.
    const QString id = reduceIdentifier(identifier.isEmpty() ? message : identifier);
    QString key = reduceStorageKey(storageKey);
    if (key.isEmpty()) key = QStringLiteral("Software\\") + QCoreApplication::applicationName() + "\\DSADialogs";
    // Each message has its own value under key\id, so one "Don't show" flag does not silence
    // others.
    const std::string valueKey = (key + QLatin1Char('\\') + id).toStdString();
    RegIniFile ini(store, valueKey);
    // With the flag set the box is skipped and the caller gets defaultResult as if it had been
    // chosen.
    if (ini.readBool("", "DontShow", false)) return defaultResult;

    QMessageBox box(icon, QCoreApplication::applicationName(), message, buttons, parent);
    box.setDefaultButton(defaultResult);
    auto* check =
        new QCheckBox(QCoreApplication::translate("scrivona::TfrmSmartBar", "&Don't show this message again"));
    check->setObjectName(QStringLiteral("chkDontShow"));
    box.setCheckBox(check);
    const auto result = static_cast<QMessageBox::StandardButton>(box.exec());
    // The flag is written after every showing, so a later unticked showing clears it again.
    store.writeDWord(RegRoot::CurrentUser, valueKey, "DontShow", check->isChecked() ? 1 : 0);
    return result;
}

bool DesktopHasCompositor() {
    Display* dpy = gui::x11Display();
    if (!dpy) return false;
    // A compositing manager owns the _NET_WM_CM_S<n> selection for screen n; a nonzero owner means
    // one is running. Without an X display the answer is false.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(dpy));
    return XGetSelectionOwner(dpy, XInternAtom(dpy, name.c_str(), False)) != 0;
}

// --- The bar ---------------------------------------------------------------------------

TfrmSmartBar::TfrmSmartBar(TfrmVerbloom& hub, SettingsStore& store) : QWidget(nullptr), hub_(hub), store_(store) {
    setObjectName(QStringLiteral("frmSmartBar"));
    // A tool window: no taskbar entry, a small frame.
    setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setBackgroundRole(QPalette::Window);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->setSpacing(1);
    // Together with the buttons' fixed sizes this fixes the window's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);  // the size follows the buttons
    // Buttons taller than 30 pixels get a 32x32 icon with the text under it; the 25-high ones are
    // text-only with the painted drop-down arrow, so their icon argument is never used.
    auto button = [&](TMenuSpeedButton*& b, const char* name, int height, QStyle::StandardPixmap icon) {
        b = new TMenuSpeedButton(this);
        b->setObjectName(QString::fromLatin1(name));
        b->setFixedSize(kButtonWidth, height);
        if (height > 30) {
            b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            b->setIcon(style()->standardIcon(icon));
            b->setIconSize(QSize(32, 32));
        } else {
            b->setToolButtonStyle(Qt::ToolButtonTextOnly);
            b->DropDownArrow = true;
        }
        layout->addWidget(b);
    };
    button(xpsbSpellCheck, "xpsbSpellCheck", 64, QStyle::SP_DialogApplyButton);
    button(xpsbThesaurus, "xpsbThesaurus", 64, QStyle::SP_FileDialogContentsView);
    button(xpsbDefinitions, "xpsbDefinitions", 64, QStyle::SP_FileDialogDetailedView);
    button(xpsbEditors, "xpsbEditors", 25, QStyle::SP_CustomBase);
    button(xpsbOptions, "xpsbOptions", 25, QStyle::SP_CustomBase);
    button(xpsbHelp, "xpsbHelp", 25, QStyle::SP_CustomBase);
    // The clipboard actions run without a sender: they run even while busy.
    connect(xpsbSpellCheck, &QToolButton::clicked, this, Guarded([this] { hub_.SpellClipboard(nullptr); }));
    connect(xpsbThesaurus, &QToolButton::clicked, this, Guarded([this] { hub_.ThesClipboard(nullptr); }));
    connect(xpsbDefinitions, &QToolButton::clicked, this, Guarded([this] { hub_.DefinitionsClipboard(nullptr); }));

    // A null command leaves the action unconnected, for items wired separately such as Always On
    // Top and the transparency levels.
    auto item = [this](QMenu* menu, QAction*& a, const char* name, std::function<void()> command) {
        a = new QAction(menu);
        a->setObjectName(QString::fromLatin1(name));
        menu->addAction(a);
        if (command) connect(a, &QAction::triggered, this, Guarded(std::move(command)));
    };
    pmEditors = new QMenu(this);
    pmEditors->setObjectName(QStringLiteral("pmEditors"));
    item(pmEditors, pmtPenwick, "pmtPenwick", [this] { hub_.pmtEditorClick(); });
    item(pmEditors, pmtLexaro, "pmtLexaro", [this] { hub_.pmtEditor2Click(); });
    item(pmEditors, pmtInstantSpell, "pmtInstantSpell", [this] { hub_.pmtInstantSpellClick(); });
    xpsbEditors->PopupMenu = pmEditors;

    pmOptions = new QMenu(this);
    pmOptions->setObjectName(QStringLiteral("pmOptions"));
    item(pmOptions, pmtAlwaysOnTop, "pmtAlwaysOnTop", nullptr);
    pmtAlwaysOnTop->setCheckable(true);
    // Connected directly, not through item, because it needs the checked state.
    connect(pmtAlwaysOnTop, &QAction::triggered, this, [this](bool checked) { SetAlwaysOnTop(checked); });
    pmOptions->addSeparator();
    item(pmOptions, pmtGeneralOptions, "pmtGeneralOptions", [this] { hub_.pmtPreferencesClick(); });
    item(pmOptions, pmtSpellingOptions, "pmtSpellingOptions", [this] { hub_.pmtSpellOptionsClick(); });
    item(pmOptions, pmtEditCustomDictionary, "pmtEditCustomDictionary", [this] { hub_.pmtEditCustDictClick(); });
    pmOptions->addSeparator();
    // The title is set in Retranslate; the object name goes on both the submenu and its menu
    // action.
    pmtTransparency = pmOptions->addMenu(QString());
    pmtTransparency->setObjectName(QStringLiteral("pmtTransparency"));
    pmtTransparency->menuAction()->setObjectName(QStringLiteral("pmtTransparency"));
    // The group makes the four levels exclusive.
    transparencyGroup_ = new QActionGroup(this);
    QAction** levelItems[] = {&pmtTransparencyNone, &pmtTransparency25, &pmtTransparency50, &pmtTransparency75};
    const char* levelNames[] = {"pmtTransparencyNone", "pmtTransparency25", "pmtTransparency50", "pmtTransparency75"};
    for (int i = 0; i < 4; ++i) {
        QAction*& a = *levelItems[i];
        item(pmtTransparency, a, levelNames[i], nullptr);
        a->setCheckable(true);
        // TransparencyItemClick reads the alpha back from this data.
        a->setData(kLevels[i].alpha);
        transparencyGroup_->addAction(a);
        connect(a, &QAction::triggered, this, Guarded([this, a] { TransparencyItemClick(a); }));
    }
    // None is checked until ShowBar applies the stored level.
    pmtTransparencyNone->setChecked(true);
    pmOptions->addSeparator();
    item(pmOptions, pmtExit, "pmtExit", [this] { hub_.pmtExitClick(); });
    xpsbOptions->PopupMenu = pmOptions;

    pmHelp = new QMenu(this);
    pmHelp->setObjectName(QStringLiteral("pmHelp"));
    item(pmHelp, pmtHelpTopics, "pmtHelpTopics", [this] { hub_.pmtSearch1Click(); });
    pmHelp->addSeparator();
    item(pmHelp, pmtWebSite, "pmtWebSite", [this] { hub_.pmtWebSiteClick(); });
    item(pmHelp, pmtUpdateWizard, "pmtUpdateWizard", [this] { hub_.pmtVantrelClick(); });
    pmHelp->addSeparator();
    item(pmHelp, pmtAbout, "pmtAbout", [this] { hub_.pmtAbout1Click(); });
    xpsbHelp->PopupMenu = pmHelp;

    // Each menu refreshes enablement and the exit caption just before it opens.
    for (QMenu* m : {pmEditors, pmOptions, pmHelp})
        connect(m, &QMenu::aboutToShow, this, Guarded([this] { UpdateItems(); }));

    // Transparency needs a compositing manager; without one the choice is off
    // and its tooltip says why.
    const bool composited = DesktopHasCompositor();
    // Must come before Retranslate below, which sets the tooltip from this enabled state.
    pmtTransparency->menuAction()->setEnabled(composited);
    // Needed for the disabled Transparency item's tooltip to appear at all.
    pmOptions->setToolTipsVisible(true);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // Each move or resize restarts the timer, so it fires 100 ms after the last of them.
    Timer1->setInterval(100);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, [this] {
        // The window manager's frame is known now: keep the whole bar inside
        // the work area.
        const QRect area = workArea(this), frame = frameGeometry();
        QPoint p = frame.topLeft();
        // With a work area 1920 wide and a frame 150 wide at x 1850, x becomes min(1850, 1920-150)
        // = 1770.
        p.setX(std::max(area.left(), std::min(p.x(), area.right() + 1 - frame.width())));
        p.setY(std::max(area.top(), std::min(p.y(), area.bottom() + 1 - frame.height())));
        if (p != frame.topLeft()) move(p);
        update();
        for (QWidget* w : findChildren<QWidget*>()) w->update();
    });

    Retranslate();
    UpdateItems();
}

TfrmSmartBar::~TfrmSmartBar() = default;

void TfrmSmartBar::Retranslate() {
    setWindowTitle(tr("SmartBar"));
    xpsbSpellCheck->setText(tr("&Spell Check Clip."));
    xpsbSpellCheck->setToolTip(tr("Spell Check ClipBoard"));
    xpsbThesaurus->setText(tr("&Thesaurus Clip."));
    xpsbThesaurus->setToolTip(tr("Thesaurus ClipBoard"));
    xpsbDefinitions->setText(tr("&Definitions Clip."));
    xpsbDefinitions->setToolTip(tr("Definitions ClipBoard"));
    xpsbEditors->setText(tr("&Editor"));
    xpsbOptions->setText(tr("&Options"));
    xpsbHelp->setText(tr("&Help"));
    pmtPenwick->setText(tr("&Penwick"));
    pmtLexaro->setText(tr("&Lexaro"));
    pmtInstantSpell->setText(tr("&Vaziver Irezo"));
    pmtAlwaysOnTop->setText(tr("&Always On Top"));
    pmtGeneralOptions->setText(tr("General O&ptions"));
    pmtSpellingOptions->setText(tr("Spe&lling Options"));
    pmtEditCustomDictionary->setText(tr("E&dit Custom Dictionary"));
    pmtTransparency->setTitle(tr("&Transparency"));
    pmtTransparencyNone->setText(tr("None"));
    pmtTransparency25->setText(tr("&25%"));
    pmtTransparency50->setText(tr("&50%"));
    pmtTransparency75->setText(tr("&75%"));
    pmtHelpTopics->setText(tr("Help &Topics"));
    pmtWebSite->setText(tr("Internet &Web Site"));
    pmtUpdateWizard->setText(tr("Dictionary &Update Wizard..."));
    pmtAbout->setText(tr("About"));
    // The tooltip is set only while transparency is off; an empty string clears it.
    pmtTransparency->menuAction()->setToolTip(
        pmtTransparency->menuAction()->isEnabled()
            ? QString()
            : tr("Transparency needs a compositing window manager, and this desktop has none."));
    UpdateItems();
}

void TfrmSmartBar::UpdateItems() {
    // The exit item follows the tray menu's caption (and so its language).
    if (hub_.pmtExit) pmtExit->setText(hub_.pmtExit->text() + QStringLiteral(" Scrivona"));
    // The update wizard is enabled only when its program file can be found.
    pmtUpdateWizard->setEnabled(FindProgramFile(kVantrelFile).has_value());
    // A command whose window the hub has not got is off here too.
    const THubEngines& engines = hub_.Engines();
    // Each entry is tested as a bool: the button or item is enabled only when the hub has that
    // engine entry set.
    xpsbSpellCheck->setEnabled(static_cast<bool>(engines.SpellViewerCheckClipboard));
    xpsbThesaurus->setEnabled(static_cast<bool>(engines.ThesaurusLookupWord));
    xpsbDefinitions->setEnabled(static_cast<bool>(engines.DefinitionsExecute));
    pmtInstantSpell->setEnabled(static_cast<bool>(engines.OpenInstantSpell));
    pmtSpellingOptions->setEnabled(static_cast<bool>(engines.OpenSpellingOptions));
    pmtEditCustomDictionary->setEnabled(static_cast<bool>(engines.OpenCustomDictionaries));
}

void TfrmSmartBar::changeEvent(QEvent* event) {
    // A language change retranslates every caption, which in turn refreshes the items.
    if (event->type() == QEvent::LanguageChange) Retranslate();
    QWidget::changeEvent(event);
}

void TfrmSmartBar::ShowBar() {
    UpdateItems();
    // Lays out first so sizeHint below reflects the buttons.
    adjustSize();
    RegIniFile ini(store_, kVerbloomKey);
    // Bottom-right of the work area unless a place is stored.
    const QRect area = workArea(this);
    // In a 1920x1040 work area at (0,0), a 146x220 bar gets left 1774 and top 820.
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    const int left = area.right() + 1 - size.width();
    const int top = area.bottom() + 1 - size.height();
    // Stored coordinates are used as they are; the timer started below brings them inside the work
    // area once the frame is known.
    const int x = static_cast<int>(ini.readInteger(kSmartBarSection, "Left", left));
    const int y = static_cast<int>(ini.readInteger(kSmartBarSection, "Top", top));
    move(x, y);
    SetAlwaysOnTop(ini.readBool(kSmartBarSection, "Always On Top", true));
    const std::string transparency = ini.readString(kSmartBarSection, "Transparency", "None");
    QAction* levelItems[] = {pmtTransparencyNone, pmtTransparency25, pmtTransparency50, pmtTransparency75};
    // Names must match exactly; an unknown string leaves alpha_ and the checked item as they were.
    for (int i = 0; i < 4; ++i)
        if (transparency == kLevels[i].name) {
            levelItems[i]->setChecked(true);
            alpha_ = kLevels[i].alpha;
        }
    setWindowOpacity(alpha_ ? alpha_ / 255.0 : 1.0);
    show();
    // The bar is visible now, so later move and resize events restart the timer too.
    Timer1->start();
}

void TfrmSmartBar::SetAlwaysOnTop(bool onTop) {
    // The menu tick is set even when the flag already matches, so menu and window agree.
    pmtAlwaysOnTop->setChecked(onTop);
    // Nothing changes if the flag is already right, which avoids a needless hide and show.
    if (bool(windowFlags() & Qt::WindowStaysOnTopHint) == onTop) return;
    const bool visible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // Changing the flags hides the window; show it again without activating it.
    if (visible) {
        // The attribute is cleared again at once, so only this re-show keeps focus in the user's
        // window.
        setAttribute(Qt::WA_ShowWithoutActivating);
        show();
        setAttribute(Qt::WA_ShowWithoutActivating, false);
    }
}

void TfrmSmartBar::TransparencyItemClick(QAction* item) {
    alpha_ = item->data().toInt();
    setWindowOpacity(alpha_ ? alpha_ / 255.0 : 1.0);
    // Checked explicitly; the action group unchecks the other levels.
    item->setChecked(true);
    // The translated text is stored only if no level matches alpha_; otherwise it is replaced by
    // the level's fixed name, the one ShowBar compares with.
    QString name = item->text();
    name.remove(QLatin1Char('&'));
    for (const auto& level : kLevels)
        if (level.alpha == alpha_) name = QString::fromLatin1(level.name);
    // Written at once rather than waiting for WriteSettings.
    RegIniFile(store_, kVerbloomKey).writeString(kSmartBarSection, "Transparency", name.toStdString());
}

void TfrmSmartBar::WriteSettings() {
    RegIniFile ini(store_, kVerbloomKey);
    // The frame position is stored; move() on a top-level widget places the frame, so ShowBar puts
    // the bar back where it was.
    const QRect frame = frameGeometry();
    ini.writeInteger(kSmartBarSection, "Top", frame.y());
    ini.writeInteger(kSmartBarSection, "Left", frame.x());
    ini.writeInteger(kSmartBarSection, "Width", width());
    ini.writeInteger(kSmartBarSection, "Height", height());
    ini.writeBool(kSmartBarSection, "Always On Top", pmtAlwaysOnTop->isChecked());
    // An alpha_ that matches no level is stored as None.
    const char* name = "None";
    for (const auto& level : kLevels)
        if (level.alpha == alpha_) name = level.name;
    ini.writeString(kSmartBarSection, "Transparency", name);
}

void TfrmSmartBar::closeEvent(QCloseEvent* event) {
    // A close after closed_ is set, as from CloseForShutdown, is accepted without the message or
    // another write.
    if (closed_) {
        event->accept();
        return;
    }
    // Not while the options window is open (it belongs to the same hub).
    if (!HubClosing() && hub_.isVisible()) {
        event->ignore();
        return;
    }
    // The reminder is stored under kVerbloomKey\SmartBar, so ticking its box silences it for good.
    if (!HubClosing())
        DSAMessageDlg(store_,
                      tr("You are only closing the Smart Bar, not the main application. To close the main "
                         "application, right-click the Tray Icon and choose Exit."),
                      QMessageBox::Question, QMessageBox::Ok, QMessageBox::Ok, QStringLiteral("SmartBar"),
                      QString::fromLatin1(kVerbloomKey), this);
    // Writing before accepting matters: the bar is deleted after an accepted close.
    WriteSettings();
    closed_ = true;
    event->accept();
}

void TfrmSmartBar::CloseForShutdown() {
    if (closed_) return;
    WriteSettings();
    closed_ = true;
    // close() goes through closeEvent, which now accepts at once.
    close();
}

// Each edge within kMagnetDistance snaps; right and bottom are tested after left and top, so they
// win when both are near. With area right 1919 and a frame 146 wide whose right is 1908, x becomes
// 1919-146+1 = 1774.
QPoint TfrmSmartBar::SnapToWorkArea(const QRect& frame, const QRect& area) {
    QPoint p = frame.topLeft();
    if (std::abs(frame.left() - area.left()) <= kMagnetDistance) p.setX(area.left());
    if (std::abs(frame.right() - area.right()) <= kMagnetDistance) p.setX(area.right() - frame.width() + 1);
    if (std::abs(frame.top() - area.top()) <= kMagnetDistance) p.setY(area.top());
    if (std::abs(frame.bottom() - area.bottom()) <= kMagnetDistance) p.setY(area.bottom() - frame.height() + 1);
    return p;
}

void TfrmSmartBar::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    // Moves of the hidden bar, such as the one in ShowBar, neither snap nor start the timer.
    if (!isVisible()) return;
    // The window manager frames the bar some time after it is shown (later
    // still on a busy desktop) and moves it then: once moves and resizes
    // have settled, the whole frame is brought inside the work area.
    Timer1->start();
    // move() below raises another moveEvent; snapping_ keeps it from snapping again.
    if (snapping_) return;
    const QPoint snapped = SnapToWorkArea(frameGeometry(), workArea(this));
    if (snapped != frameGeometry().topLeft()) {
        snapping_ = true;
        move(snapped);
        snapping_ = false;
    }
}

void TfrmSmartBar::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (isVisible()) Timer1->start();
}

// The bar is dragged by its client area.
void TfrmSmartBar::mousePressEvent(QMouseEvent* event) {
    // The cursor's offset from the frame's corner is kept so the bar does not jump when the drag
    // starts.
    if (event->button() == Qt::LeftButton) dragOffset_ = event->globalPosition().toPoint() - frameGeometry().topLeft();
    QWidget::mousePressEvent(event);
}

void TfrmSmartBar::mouseMoveEvent(QMouseEvent* event) {
    // Each drag step raises moveEvent, so the bar snaps to the work area edges while dragged.
    if (event->buttons() & Qt::LeftButton) move(event->globalPosition().toPoint() - dragOffset_);
    QWidget::mouseMoveEvent(event);
}

}  // namespace scrivona
