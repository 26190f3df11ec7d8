/*
 * Builds the options window's widgets onto the Verbloom form and keeps them in step with the
 * form's hotkey records and click codes. Every visible text is registered through caption() as a
 * closure and applied only when Retranslate runs, so that a language change re-runs the same
 * closures. The navigation tree and both mouse-action lists are rebuilt by BuildNavigation from
 * the ordered option labels, whose Caption is filled by those closures, so Retranslate has to run
 * before BuildNavigation shows any text. Each hotkey control writes the whole record for its
 * action into form_.HotKeys through hotKeyControlChanged, except while loading_ is set.
 * MarkUnavailable, SharedHotKey and FocusedHelpContext then read those controls and records to
 * flag, compare and look up help.
 */
#include "hub/OptionsWindow.h"

#include "hub/VerbloomWindow.h"
#include "shared/AppFiles.h"
#include "shared/ErrorReport.h"
#include "shared/HelpTopics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <QVBoxLayout>
#include <algorithm>
#include <initializer_list>

namespace scrivona {

namespace {
// The window's size with a navigation tree of the narrowest width.
const QSize kWindowSize(545, 384);
// The narrowest tree; fitNavigationWidth only ever widens the tree and the window beyond it, by
// the same amount.
constexpr int kNavigationWidth = 180;
}  // namespace

// One entry for the tree or the mouse lists: its kind, the stacked page it shows, whether it nests
// under the previous top entry, and its click code. Caption stays empty until a retranslator sets
// it; the form is the parent.
TOptionLabel::TOptionLabel(QObject* parent, TOptionType type, int page, bool child, int mouseOption)
    : QObject(parent), tsType(type), tsNotebookPage(page), tsChild(child), tsMouseOption(mouseOption) {}

// Only stores the closure: nothing is set on the widget until Retranslate runs every stored
// closure, in registration order.
void TOptionsWindow::caption(std::function<void(const QString&)> set, Caption text) {
    retranslators_.push_back([set = std::move(set), text = std::move(text)] { set(text()); });
}

// A tooltip that follows the language like any other caption.
void TOptionsWindow::hint(QWidget* widget, Caption text) {
    caption([widget](const QString& t) { widget->setToolTip(t); }, std::move(text));
}

// Each row takes two grid rows: the action's label across five columns, then the Ctrl, Alt, Shift
// and Win boxes in columns 0 to 3 and the key list in column 4, which takes the spare width. The
// controls are stored in form_.HotKeyControls at the action's index, where ShowHotKey,
// hotKeyControlChanged and MarkUnavailable find them.
QWidget* TOptionsWindow::createHotKeyGroup(const char* name, Caption title,
                                           const std::vector<std::pair<int, Caption>>& rows) {
    auto* group = new QGroupBox;
    group->setObjectName(QString::fromLatin1(name));
    caption([group](const QString& t) { group->setTitle(t); }, std::move(title));
    auto* grid = new QGridLayout(group);
    QFont listFont(QStringLiteral("Courier New"));
    listFont.setStyleHint(QFont::Monospace);
    // What each action does, in the sentence the help page gives it.
    const auto hintFor = [](int action) -> Caption {
        // An action with no sentence here gets empty text, so its controls show no tooltip.
        switch (action) {
            case haDefApp:
                return [] {
                    return tr("Shows the definitions of the word highlighted in the program you are working in.");
                };
            case haDefClip: return [] { return tr("Shows the definitions of the word in the clipboard."); };
            case haSpellAppAll:
                return [] {
                    return tr("Checks the spelling of all the text in the field you are typing in, in any program.");
                };
            case haSpellApp:
                return [] {
                    return tr(
                        "Checks the spelling of the text highlighted in the program you are working in, and puts the "
                        "corrected text in its place.");
                };
            case haSpellClip:
                return [] {
                    return tr("Checks the spelling of the text in the clipboard and leaves the corrected text there.");
                };
            case haThesApp:
                return [] {
                    return tr(
                        "Looks up the highlighted word in the thesaurus and puts the word you choose in its place.");
                };
            case haThesClip: return [] { return tr("Looks up the word in the clipboard in the thesaurus."); };
            case haEditor: return [] { return tr("Starts Penwick, the text editor."); };
            case haEditor2: return [] { return tr("Starts Lexaro, the word processor."); };
            case haInstantSpell:
                return [] { return tr("Opens Vaziver Irezo, a small window that checks your spelling as you type."); };
            default: return [] { return QString(); };
        }
    };
    int row = 0;
    for (const auto& [action, text] : rows) {
        // The action's name part builds the object names, such as "lbl" + part for the label that
        // ActionCaption later finds by name.
        const QString part = QString::fromLatin1(kHotKeys[static_cast<std::size_t>(action)].Controls);
        auto* label = new QLabel;
        label->setObjectName(QStringLiteral("lbl") + part);
        caption([label](const QString& t) { label->setText(t); }, text);
        grid->addWidget(label, row++, 0, 1, 5);
        // A reference into the form's array, so the pointers created below stay with the form.
        THotKeyControls& c = form_.HotKeyControls[static_cast<std::size_t>(action)];
        // The settings call the logo key "Win"; the Linux desktop calls it Super.
        const struct {
            QCheckBox** box;
            const char* suffix;
            const char* text;
        } boxes[] = {
            {&c.Ctrl, "Ctrl", "Ctrl"}, {&c.Alt, "Alt", "Alt"}, {&c.Shift, "Shift", "Shift"}, {&c.Win, "Win", "Super"}};
        int column = 0;
        for (const auto& b : boxes) {
            *b.box = new QCheckBox(QString::fromLatin1(b.text));
            (*b.box)->setObjectName(QStringLiteral("chk") + part + QString::fromLatin1(b.suffix));
            grid->addWidget(*b.box, row, column++);
            // Any change to a box rebuilds the whole record for this action, not only the changed
            // modifier.
            connect(*b.box, &QCheckBox::toggled, this, [this, action] { hotKeyControlChanged(action); });
        }
        c.Key = new QComboBox;
        c.Key->setObjectName(QStringLiteral("cbo") + part + QStringLiteral("Hotkey"));
        c.Key->setFont(listFont);
        // The item texts are the key names that ShowHotKey matches and hotKeyControlChanged
        // stores.
        for (const char* key : KeyNames()) c.Key->addItem(QString::fromLatin1(key));
        c.Key->setMaxVisibleItems(16);
        // The key list's tooltip may also say that the key is held elsewhere
        // (MarkUnavailable), so the sentence is kept as a property too.
        caption(
            [label, c](const QString& t) {
                for (QWidget* w : std::initializer_list<QWidget*>{label, c.Ctrl, c.Alt, c.Shift, c.Win})
                    w->setToolTip(t);
                // MarkUnavailable reads this property to rebuild the tooltip with or without its
                // warning.
                c.Key->setProperty("hintText", t);
                c.Key->setToolTip(t);
            },
            hintFor(action));
        grid->addWidget(c.Key, row++, column);
        grid->setColumnStretch(column, 1);
        connect(c.Key, &QComboBox::currentIndexChanged, this, [this, action] { hotKeyControlChanged(action); });
    }
    return group;
}

// All widgets are made children of the form through its layouts, and their texts stay empty until
// Retranslate runs.
TOptionsWindow::TOptionsWindow(TfrmVerbloom& form) : form_(form) {
    // A fixed-size dialog with a title bar, system menu and close button, and no minimize or
    // maximize buttons.
    form_.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint);
    form_.setFixedSize(kWindowSize);
    form_.setProperty("helpContext", help::Options.Context);

    // The labels the tree and the mouse-action lists are built from, in
    // their order.
    auto label = [this](TOptionLabel::TOptionType type, int page, bool child, int mouse, Caption text) {
        auto* l = new TOptionLabel(&form_, type, page, child, mouse);
        caption([l](const QString& t) { l->Caption = t; }, std::move(text));
        optionLabels_ << l;
    };
    using T = TOptionLabel;
    label(T::tsNavigation, 0, false, 0, [] { return tr("General"); });
    label(T::tsNavigation, 1, false, 0, [] { return tr("Hotkeys"); });
    label(T::tsNavigation, 2, true, 0, [] { return tr("Definitions Dictionary"); });
    label(T::tsNavigation, 3, true, 0, [] { return tr("Spelling"); });
    label(T::tsNavigation, 4, true, 0, [] { return tr("Thesaurus"); });
    label(T::tsNavigation, 5, true, 0, [] { return tr("Editor"); });
    label(T::tsNavigation, 6, true, 0, [] { return tr("Vaziver Irezo"); });
    label(T::tsNavigation, 7, false, 0, [] { return tr("Mouse Options"); });
    label(T::tsNavigation, 8, false, 0, [] { return tr("Character Preferences"); });
    // The click code goes in as item data, so SelectClickCodes finds the entry by code rather than
    // by its position in the list.
    label(T::tsMouseOptions, 0, false, moNoAction, [] { return tr("None"); });
    label(T::tsMouseOptions, 0, false, moSpellCheckClipBoard, [] { return tr("Spell Check ClipBoard"); });
    label(T::tsMouseOptions, 0, false, moThesaurusClipBoard, [] { return tr("Thesaurus ClipBoard"); });
    label(T::tsMouseOptions, 0, false, moDefinitionsClipBoard, [] { return tr("Definitions ClipBoard"); });
    label(T::tsMouseOptions, 0, false, moOpenEditor, [] { return tr("Editor"); });
    label(T::tsMouseOptions, 0, false, moOpenInstantSpell, [] { return tr("Vaziver Irezo"); });
    label(T::tsMouseOptions, 0, false, moSpellCheckConfiguration, [] { return tr("Spelling Options"); });
    label(T::tsMouseOptions, 0, false, moOpenPreferences, [] { return tr("Options"); });
    label(T::tsMouseOptions, 0, false, moShowSmartBar, [] { return tr("Show SmartBar"); });
    label(T::tsMouseOptions, 0, false, moShowPopupMenu, [] { return tr("Show Tray Menu"); });

    form_.tvNav = new QTreeWidget;
    form_.tvNav->setObjectName(QStringLiteral("tvNav"));
    form_.tvNav->setHeaderHidden(true);
    form_.tvNav->setEditTriggers(QAbstractItemView::NoEditTriggers);
    form_.tvNav->setFixedWidth(kNavigationWidth);
    // A new current item shows its page; BuildNavigation blocks this signal and calls ShowPage
    // itself.
    connect(form_.tvNav, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* node) { ShowPage(node); });

    form_.pnlCaption = new QLabel;
    form_.pnlCaption->setObjectName(QStringLiteral("pnlCaption"));
    QFont bold = form_.pnlCaption->font();
    bold.setBold(true);
    form_.pnlCaption->setFont(bold);
    form_.pnlCaption->setAutoFillBackground(true);
    form_.pnlCaption->setMargin(4);
    QPalette pal = form_.pnlCaption->palette();
    // The caption bar is drawn in a lighter inactive highlight colour, 130 percent of its
    // brightness, with the matching text colour.
    pal.setColor(QPalette::Window, pal.color(QPalette::Inactive, QPalette::Highlight).lighter(130));
    pal.setColor(QPalette::WindowText, pal.color(QPalette::Inactive, QPalette::HighlightedText));
    form_.pnlCaption->setPalette(pal);

    form_.nbkPages = new QStackedWidget;
    form_.nbkPages->setObjectName(QStringLiteral("nbkPages"));
    // Pages are numbered by the order they are added, starting from 0, and the tree's page numbers
    // index them.
    auto page = [this](const char* name) {
        auto* w = new QWidget;
        w->setObjectName(QString::fromLatin1(name));
        auto* layout = new QVBoxLayout(w);
        layout->setContentsMargins(0, 4, 0, 0);
        form_.nbkPages->addWidget(w);
        return layout;
    };
    auto heading = [this](QVBoxLayout* layout, const char* name, Caption text) {
        auto* group = new QGroupBox;
        group->setObjectName(QString::fromLatin1(name));
        caption([group](const QString& t) { group->setTitle(t); }, std::move(text));
        layout->addWidget(group);
        return new QVBoxLayout(group);
    };
    // The new box is stored through the pointer first, so that the closure captures the box
    // itself.
    auto check = [this](QVBoxLayout* layout, QCheckBox** box, const char* name, Caption text) {
        *box = new QCheckBox;
        (*box)->setObjectName(QString::fromLatin1(name));
        caption([b = *box](const QString& t) { b->setText(t); }, std::move(text));
        layout->addWidget(*box);
    };
    auto textLabel = [this](QVBoxLayout* layout, const char* name, Caption text) {
        auto* l = new QLabel;
        l->setObjectName(QString::fromLatin1(name));
        l->setWordWrap(true);
        caption([l](const QString& t) { l->setText(t); }, std::move(text));
        layout->addWidget(l);
        return l;
    };

    // 0 General
    QVBoxLayout* general = page("tsGeneral");
    QVBoxLayout* startup = heading(general, "grpStartup", [] { return tr("Start with the Desktop Session"); });
    check(startup, &form_.chkAutoRun, "chkAutoRun", [] { return tr("&Automatically start with the desktop session"); });
    // FocusedHelpContext picks this context while the box or one of its children has focus.
    form_.chkAutoRun->setProperty("helpContext", help::AutoRun.Context);
    hint(form_.chkAutoRun, [] { return tr("Starts Verbloom each time you log in to the desktop session."); });
    QVBoxLayout* mode = heading(general, "grpSpellCheckMode", [] { return tr("Spell Check Mode"); });
    check(mode, &form_.chkSilentSpellMode, "chkSilentSpellMode", [] { return tr("&Silent Spell Check Mode"); });
    check(mode, &form_.chkCompatibilityMode, "chkCompatibilityMode", [] { return tr("Enable &Compatibility Mode"); });
    check(mode, &form_.chkSpellViewerAlwaysOnTop, "chkSpellViewerAlwaysOnTop",
          [] { return tr("SpellViewer Always &On Top"); });
    check(mode, &form_.chkShowSmartBar, "chkShowSmartBar", [] { return tr("Show Smart&Bar on opening"); });
    hint(form_.chkSilentSpellMode,
         [] { return tr("Ends a spell check without the message that the check is complete."); });
    hint(form_.chkCompatibilityMode, [] {
        return tr(
            "Copies the highlighted text with Ctrl+C, which nearly every program understands; switched off, "
            "Verbloom reads the highlighted text directly, for programs that use Ctrl+C for something else, "
            "such as terminals.");
    });
    hint(form_.chkSpellViewerAlwaysOnTop, [] {
        return tr("Keeps the Spell Viewer, the window that shows the misspelled words, in front of other windows.");
    });
    hint(form_.chkShowSmartBar, [] {
        return tr("Opens the Smart Bar, a small bar of buttons for the clipboard actions, when Verbloom starts.");
    });
    QVBoxLayout* language = heading(general, "grpLanguage", [] { return tr("Default Language"); });
    form_.LanguageComboBox = new QComboBox;
    form_.LanguageComboBox->setObjectName(QStringLiteral("LanguageComboBox"));
    language->addWidget(form_.LanguageComboBox);
    hint(form_.LanguageComboBox,
         [] { return tr("The language of Verbloom's windows and menus; the change applies at once."); });
    general->addStretch();

    // 1 Hotkeys
    QVBoxLayout* hotkeys = page("tsHotkeys");
    textLabel(
        heading(hotkeys, "grpApplicationHotkeys", [] { return tr("Application Hotkeys"); }), "lblApplicationHotkeys",
        [] { return tr("Perform an action on a highlighted word(s) within an application, like a text editor."); });
    textLabel(heading(hotkeys, "grpClipBoardHotkeys", [] { return tr("ClipBoard Hotkeys"); }), "lblClipBoardHotkeys",
              [] { return tr("Perform an action on a word(s) copied from the working application."); });
    hotkeys->addStretch();

    // 2-6 the hotkey groups
    QVBoxLayout* definitions = page("tsDefinitions");
    definitions->addWidget(createHotKeyGroup("grpDefApp", [] { return tr("Definitions Selected Hotkeys"); },
                                             {{haDefApp, [] { return tr("Definitions Selected..."); }}}));
    definitions->addWidget(createHotKeyGroup("grpDefClip", [] { return tr("Definitions Clipboard Hotkeys"); },
                                             {{haDefClip, [] { return tr("Definitions ClipBoard"); }}}));
    definitions->addStretch();
    QVBoxLayout* spelling = page("tsSpelling");
    spelling->addWidget(createHotKeyGroup("grpSpellAppAll", [] { return tr("Spell Check All Hotkeys"); },
                                          {{haSpellAppAll, [] { return tr("Spell Check All..."); }}}));
    spelling->addWidget(createHotKeyGroup("grpSpellApp", [] { return tr("Spell Check Selected Hotkeys"); },
                                          {{haSpellApp, [] { return tr("Spell Check Selected..."); }}}));
    spelling->addWidget(createHotKeyGroup("grpSpellClip", [] { return tr("Spell Check ClipBoard"); },
                                          {{haSpellClip, [] { return tr("Spell Check ClipBoard..."); }}}));
    spelling->addStretch();
    QVBoxLayout* thesaurus = page("tsThesaurus");
    thesaurus->addWidget(createHotKeyGroup("grpThesApp", [] { return tr("Thesaurus Selected Hotkeys"); },
                                           {{haThesApp, [] { return tr("Thesaurus Selected..."); }}}));
    thesaurus->addWidget(createHotKeyGroup("grpThesClip", [] { return tr("Thesaurus ClipBoard Hotkeys"); },
                                           {{haThesClip, [] { return tr("Thesaurus ClipBoard..."); }}}));
    thesaurus->addStretch();
    QVBoxLayout* editor = page("tsEditor");
    editor->addWidget(createHotKeyGroup(
        "grpEditor", [] { return tr("Editor HotKey"); },
        {{haEditor, [] { return tr("Open Penwick..."); }}, {haEditor2, [] { return tr("Open Lexaro..."); }}}));
    editor->addStretch();
    QVBoxLayout* instant = page("tsInstantSpell");
    instant->addWidget(createHotKeyGroup("grpInstantSpell", [] { return tr("Vaziver Irezo Hotkeys"); },
                                         {{haInstantSpell, [] { return tr("Open Vaziver Irezo..."); }}}));
    instant->addStretch();

    // 7 Mouse Options
    QVBoxLayout* mouse = heading(page("tsMouse"), "grpMouse", [] { return tr("Left Mouse Click Preferences"); });
    textLabel(mouse, "lblSingle", [] { return tr("Single Left Mouse Click Action"); });
    form_.cboSingle = new QComboBox;
    form_.cboSingle->setObjectName(QStringLiteral("cboSingle"));
    form_.cboSingle->setProperty("helpContext", help::SingleClickAction.Context);
    caption([this](const QString& t) { form_.cboSingle->setToolTip(t); },
            [] { return tr("Choose which action\nyou wish to initiate\nwith a single click."); });
    mouse->addWidget(form_.cboSingle);
    textLabel(mouse, "lblDouble", [] { return tr("Double Left Mouse Click Action"); });
    form_.cboDouble = new QComboBox;
    form_.cboDouble->setObjectName(QStringLiteral("cboDouble"));
    form_.cboDouble->setProperty("helpContext", help::DoubleClickAction.Context);
    caption([this](const QString& t) { form_.cboDouble->setToolTip(t); },
            [] { return tr("Choose which action\nyou wish to initiate\nwith a double click."); });
    mouse->addWidget(form_.cboDouble);
    // Notification areas that report no double clicks (StatusNotifierItem
    // hosts) give the double-click action to the middle button.
    QLabel* middle = textLabel(mouse, "lblMiddleClick", [] {
        return tr(
            "This notification area reports no double clicks: click the icon with the middle mouse button "
            "for the double-click action.");
    });
    // Whether the note shows is decided once, at construction: only when the form has a tray icon
    // and that icon reports middle-button double clicks.
    middle->setVisible(form_.CoolTrayIcon1 && form_.CoolTrayIcon1->DoubleClickOnMiddleButton());
    mouse->addStretch();
    // Page 7's own layout holds the mouse group; the stretch keeps the group at the top, while the
    // earlier stretch works inside the group.
    static_cast<QVBoxLayout*>(form_.nbkPages->widget(7)->layout())->addStretch();

    // 8 Character Preferences
    QVBoxLayout* characters = page("tsCharacterOptions");
    QVBoxLayout* quoted = heading(characters, "grpCharacters", [] { return tr("Character Preferences"); });
    QLabel* quoteLabel = textLabel(quoted, "lblQuoteCharacter", [] { return tr("&Quoted Characters..."); });
    // The quote characters start as ">".
    form_.edtQuoteCharacter = new QLineEdit(QStringLiteral(">"));
    form_.edtQuoteCharacter->setObjectName(QStringLiteral("edtQuoteCharacter"));
    form_.edtQuoteCharacter->setProperty("helpContext", help::QuoteCharacters.Context);
    quoteLabel->setBuddy(form_.edtQuoteCharacter);
    quoted->addWidget(form_.edtQuoteCharacter);
    hint(form_.edtQuoteCharacter, [] {
        return tr(
            "Lines that begin with one of these characters are taken as quoted text, as in a reply to an "
            "e-mail, and Penwick and Lexaro leave them out of the spell check.");
    });
    characters->addStretch();

    form_.btnOK = new QPushButton;
    form_.btnOK->setObjectName(QStringLiteral("btnOK"));
    // Help and Cancel are not auto-default, so Enter presses OK, the default button, even when one
    // of them has focus.
    form_.btnOK->setDefault(true);
    caption([this](const QString& t) { form_.btnOK->setText(t); }, [] { return tr("OK"); });
    form_.btnCancel = new QPushButton;
    form_.btnCancel->setObjectName(QStringLiteral("btnCancel"));
    caption([this](const QString& t) { form_.btnCancel->setText(t); }, [] { return tr("&Cancel"); });
    form_.btnHelp = new QPushButton;
    form_.btnHelp->setObjectName(QStringLiteral("btnHelp"));
    form_.btnHelp->setAutoDefault(false);
    form_.btnCancel->setAutoDefault(false);
    caption([this](const QString& t) { form_.btnHelp->setText(t); }, [] { return tr("&Help"); });
    connect(form_.btnOK, &QPushButton::clicked, this, Guarded([this] { form_.btnOKClick(); }));
    connect(form_.btnCancel, &QPushButton::clicked, this, Guarded([this] { form_.btnCancelClick(); }));
    connect(form_.btnHelp, &QPushButton::clicked, this, Guarded([] { ShowHelp(help::Options); }));

    auto* right = new QVBoxLayout;
    right->setSpacing(4);
    right->addWidget(form_.pnlCaption);
    right->addWidget(form_.nbkPages, 1);
    auto* top = new QHBoxLayout;
    top->addWidget(form_.tvNav);
    top->addLayout(right, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(form_.btnOK);
    buttons->addWidget(form_.btnCancel);
    buttons->addWidget(form_.btnHelp);
    auto* outer = new QVBoxLayout(&form_);
    outer->addLayout(top, 1);
    outer->addLayout(buttons);
}

// The tree's signals are blocked while it is cleared and refilled, so currentItemChanged does not
// fire for half-built contents; ShowPage is called directly at the end instead. The combo boxes
// are not blocked.
void TOptionsWindow::BuildNavigation() {
    const QSignalBlocker blockTree(form_.tvNav);
    form_.tvNav->clear();
    form_.cboSingle->clear();
    form_.cboDouble->clear();
    QTreeWidgetItem* lastTop = nullptr;
    for (TOptionLabel* l : optionLabels_) {
        if (l->tsType == TOptionLabel::tsMouseOptions) {
            form_.cboSingle->addItem(l->Caption, l->tsMouseOption);
            form_.cboDouble->addItem(l->Caption, l->tsMouseOption);
        } else {
            // A child label with no top entry before it becomes a top entry itself. For example,
            // "Hotkeys" becomes a top entry, the next five labels nest under it, and "Mouse
            // Options" starts a new top entry.
            QTreeWidgetItem* node =
                (l->tsChild && lastTop) ? new QTreeWidgetItem(lastTop) : new QTreeWidgetItem(form_.tvNav);
            node->setText(0, l->Caption);
            node->setData(0, Qt::UserRole, l->tsNotebookPage);
            if (!l->tsChild || !lastTop) lastTop = node;
        }
    }
    // Both lists are left with no selection; SelectClickCodes chooses the stored codes.
    form_.cboSingle->setCurrentIndex(-1);
    form_.cboDouble->setCurrentIndex(-1);
    form_.tvNav->expandAll();
    fitNavigationWidth();
    // With an empty tree no page is selected and the caption keeps its old text.
    if (form_.tvNav->topLevelItemCount() > 0) {
        form_.tvNav->setCurrentItem(form_.tvNav->topLevelItem(0));
        ShowPage(form_.tvNav->topLevelItem(0));
    }
}

// Each entry needs one indentation step per level, with the root decoration counted, plus its text
// width. With an indentation of 20 and a child entry 150 pixels wide, it needs 2 * 20 + 150 = 190.
void TOptionsWindow::fitNavigationWidth() {
    // The tree is as wide as its longest entry in the current language (at
    // least kNavigationWidth), and the window grows by as much, so the pages
    // keep their room.
    const QFontMetrics metrics(form_.tvNav->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(form_.tvNav); *it; ++it) {
        int depth = 1;  // the root decoration takes one indentation step
        for (QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent()) ++depth;
        widest = std::max(widest, depth * form_.tvNav->indentation() + metrics.horizontalAdvance((*it)->text(0)));
    }
    // Room for the item's text margins and the frame.
    const int margins = 2 * (form_.tvNav->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, form_.tvNav) + 1);
    // If the tree needs 210 pixels, the window becomes 545 + 210 - 180 = 575 wide, while its
    // height stays fixed.
    const int needed = widest + margins + 2 * form_.tvNav->frameWidth();
    const int width = std::max(kNavigationWidth, needed);
    form_.tvNav->setFixedWidth(width);
    form_.setFixedSize(kWindowSize.width() + width - kNavigationWidth, kWindowSize.height());
}

void TOptionsWindow::ShowPage(QTreeWidgetItem* node) {
    // A null node, such as the one reported while the tree is cleared, leaves the page and the
    // caption as they were.
    if (!node) return;
    form_.nbkPages->setCurrentIndex(node->data(0, Qt::UserRole).toInt());
    form_.pnlCaption->setText(node->text(0));
}

// Rebuilding the tree after a language change selects the first page again, and clears the mouse
// lists, so the stored click codes are selected once more.
void TOptionsWindow::LanguageChanged() {
    BuildNavigation();
    if (QTreeWidgetItem* node = form_.tvNav->currentItem()) form_.pnlCaption->setText(node->text(0));
    SelectClickCodes();
}

void TOptionsWindow::SelectClickCodes() {
    // findData gives -1 for a code that is not in the list, which leaves the list with no
    // selection.
    form_.cboSingle->setCurrentIndex(form_.cboSingle->findData(form_.OnSingleClick));
    form_.cboDouble->setCurrentIndex(form_.cboDouble->findData(form_.OnDblClick));
}

// Each setChecked and setCurrentIndex that changes a control emits its signal and reaches
// hotKeyControlChanged, which returns at once while loading_ is set.
void TOptionsWindow::ShowHotKey(int action, const THotKeyRec& rec) {
    THotKeyControls& c = form_.HotKeyControls[static_cast<std::size_t>(action)];
    c.Ctrl->setChecked(rec.Modifiers & hkCtrl);
    c.Alt->setChecked(rec.Modifiers & hkAlt);
    c.Shift->setChecked(rec.Modifiers & hkShift);
    c.Win->setChecked(rec.Modifiers & hkWin);
    // An empty key name, or one not in the list, shows no key. MatchFixedString matches without
    // regard to case.
    c.Key->setCurrentIndex(
        rec.KeyName.empty() ? -1 : c.Key->findText(QString::fromStdString(rec.KeyName), Qt::MatchFixedString));
}

void TOptionsWindow::hotKeyControlChanged(int action) {
    if (loading_) return;
    const THotKeyControls& c = form_.HotKeyControls[static_cast<std::size_t>(action)];
    THotKeyRec rec;
    // With Ctrl and Shift checked and "F7" chosen, the record becomes KeyName "F7" and Modifiers
    // hkCtrl | hkShift. With no key chosen, KeyName is empty.
    rec.KeyName = c.Key->currentIndex() >= 0 ? c.Key->currentText().toStdString() : std::string();
    rec.Modifiers = static_cast<std::uint8_t>((c.Ctrl->isChecked() ? hkCtrl : 0) | (c.Alt->isChecked() ? hkAlt : 0) |
                                              (c.Shift->isChecked() ? hkShift : 0) | (c.Win->isChecked() ? hkWin : 0));
    form_.HotKeys[static_cast<std::size_t>(action)] = rec;
}

void TOptionsWindow::Retranslate() {
    form_.setWindowTitle(tr("Options"));
    // The closures reset every key list's tooltip to its plain sentence, so the held-key marks are
    // applied again afterwards.
    for (const auto& set : retranslators_) set();
    MarkUnavailable(std::vector<int>(unavailable_));
}

QString TOptionsWindow::ActionCaption(int action) const {
    const QString part = QString::fromLatin1(kHotKeys[static_cast<std::size_t>(action)].Controls);
    const auto* label = form_.findChild<QLabel*>(QStringLiteral("lbl") + part);
    // The label's translated text, or the bare name part when no label carries that name.
    QString text = label ? label->text() : part;
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QChar(0x2026))) text.chop(1);
    return text.trimmed();
}

QString TOptionsWindow::HotKeyDisplayText(const THotKeyRec& rec) {
    QString text = QString::fromStdString(HotKeyToText(rec));
    // Only the leading "Win" is replaced: "Win+Ctrl+F7" becomes "Super+Ctrl+F7". Other text is
    // returned as HotKeyToText gave it.
    if (text.startsWith(QLatin1String("Win+"))) text.replace(0, 3, QStringLiteral("Super"));
    return text;
}

// The list replaces the previous marks rather than adding to them, so an empty list clears every
// mark.
void TOptionsWindow::MarkUnavailable(const std::vector<int>& actions) {
    unavailable_ = actions;
    for (int i = 0; i < kHotKeyCount; ++i) {
        QComboBox* key = form_.HotKeyControls[static_cast<std::size_t>(i)].Key;
        // An action with no group built for it has no key list to mark.
        if (!key) continue;
        const bool held = std::find(actions.begin(), actions.end(), i) != actions.end();
        key->setProperty("hotKeyUnavailable", held);
        key->setStyleSheet(held ? QStringLiteral("QComboBox { color: #c00000; }") : QString());
        const QString sentence = key->property("hintText").toString();
        // A held key's tooltip starts with the warning and adds the action's sentence after a
        // blank line. A free key's tooltip is the sentence alone.
        key->setToolTip(held ? tr("Another program, usually the window manager, already uses this hotkey, "
                                  "so it does nothing here. Choose another key.") +
                                   (sentence.isEmpty() ? QString() : QStringLiteral("\n\n") + sentence)
                             : sentence);
    }
}

// Returns the first pair, by index, of actions with exactly equal modifiers and the same key code.
// Key names are compared by code, so different names for one key count as the same key.
std::optional<std::pair<int, int>> TOptionsWindow::SharedHotKey() const {
    for (int a = 0; a < kHotKeyCount; ++a) {
        const THotKeyRec& first = form_.HotKeys[static_cast<std::size_t>(a)];
        // A key name whose code is 0 is never reported; as the second of a pair, it cannot equal
        // the first's non-zero code.
        if (KeyNameToKeyCode(first.KeyName) == 0) continue;
        for (int b = a + 1; b < kHotKeyCount; ++b) {
            const THotKeyRec& second = form_.HotKeys[static_cast<std::size_t>(b)];
            if (second.Modifiers == first.Modifiers &&
                KeyNameToKeyCode(second.KeyName) == KeyNameToKeyCode(first.KeyName))
                return std::pair{a, b};
        }
    }
    return std::nullopt;
}

int TOptionsWindow::FocusedHelpContext() const {
    // The walk goes from the focus widget up through its parents and stops below the form. The
    // first widget carrying a helpContext property wins; otherwise the Options page's context is
    // used.
    for (QWidget* w = form_.focusWidget(); w && w != &form_; w = w->parentWidget())
        if (w->property("helpContext").isValid()) return w->property("helpContext").toInt();
    return help::Options.Context;
}

}  // namespace scrivona
