// The options window: the hub's main window shown modally, with a navigation
// tree on the left, one page per node on the right, and OK, Cancel and Help.
// TOptionsWindow builds its controls into the window's components, keeps the
// tree, the caption and the mouse-action lists in step with the language,
// and shows and reads the hotkey rows. Reading and writing the settings is
// THubSettings' job.
#pragma once

#include <optional>

#include "hub/HotKeys.h"
#include "hub/MouseActions.h"

#include <QCoreApplication>
#include <QObject>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

class QCheckBox;
class QComboBox;
class QTreeWidgetItem;
class QVBoxLayout;
class QWidget;

namespace scrivona {

class TfrmVerbloom;

// The invisible labels from which the options window builds its navigation
// tree and its two mouse-action lists; their captions are translated like
// every other caption, so the tree and the lists follow the language.
class TOptionLabel : public QObject {
    Q_OBJECT
public:
    enum TOptionType { tsNavigation, tsMouseOptions };
    TOptionLabel(QObject* parent, TOptionType type, int page, bool child, int mouseOption = moNoAction);

    QString Caption;
    TOptionType tsType;
    int tsNotebookPage;
    bool tsChild;
    int tsMouseOption;
};

// The controls of one hotkey in the options window.
struct THotKeyControls {
    QCheckBox* Ctrl = nullptr;
    QCheckBox* Alt = nullptr;
    QCheckBox* Shift = nullptr;
    QCheckBox* Win = nullptr;
    QComboBox* Key = nullptr;
};

class TOptionsWindow : public QObject {
    // Its captions are the main window's, translated as one.
    Q_DECLARE_TR_FUNCTIONS(scrivona::TfrmVerbloom)

public:
    // Sets up the window (fixed size, title bar) and creates its controls.
    explicit TOptionsWindow(TfrmVerbloom& form);

    // Every caption of the window in the current language.
    void Retranslate();
    // Fills the navigation tree and the mouse-action lists from the labels
    // and shows the first page.
    void BuildNavigation();
    void ShowPage(QTreeWidgetItem* node);
    // After a change of language: the tree and lists again, the current
    // page's caption, the chosen click actions.
    void LanguageChanged();
    // Selects the window's OnSingleClick and OnDblClick in the two lists.
    void SelectClickCodes();
    void ShowHotKey(int action, const THotKeyRec& rec);
    // While set, changes to the hotkey rows are the settings being shown and
    // are not taken as edits.
    void SetLoading(bool loading) { loading_ = loading; }
    // The action's name as its row in the window shows it ("Thesaurus
    // Selected"), without the trailing dots.
    QString ActionCaption(int action) const;
    // A hotkey as the user reads it: "Super+F3" for the stored "Win+F3".
    static QString HotKeyDisplayText(const THotKeyRec& rec);
    // Marks the key lists of `actions` as held by another program (red, with
    // a tooltip saying so) and clears the mark on the others.
    void MarkUnavailable(const std::vector<int>& actions);
    // The first two actions, in order, that the window gives the same key.
    std::optional<std::pair<int, int>> SharedHotKey() const;
    // The help context of the focused control, else of the window (100).
    int FocusedHelpContext() const;

private:
    using Caption = std::function<QString()>;
    // Sets a caption now and again after each change of language.
    void caption(std::function<void(const QString&)> set, Caption text);
    // The control's tooltip: the sentence the help page gives the option.
    void hint(QWidget* widget, Caption text);
    QWidget* createHotKeyGroup(const char* name, Caption title, const std::vector<std::pair<int, Caption>>& rows);
    void hotKeyControlChanged(int action);
    void fitNavigationWidth();

    TfrmVerbloom& form_;
    bool loading_ = true;  // until the settings are shown
    QList<TOptionLabel*> optionLabels_;
    std::vector<std::function<void()>> retranslators_;
    std::vector<int> unavailable_;
};

}  // namespace scrivona
