// The hub's face while it runs hidden: the tray icon, its menu, and the busy
// state they show. While an action runs the icon animates and has no menu;
// nested actions (a clipboard action inside a capture) keep the state until
// the outermost ends.
#pragma once

#include <QCoreApplication>
#include <QObject>

namespace scrivona {

class TfrmVerbloom;

class THubTray : public QObject {
    // Its captions are the main window's, translated as one.
    Q_DECLARE_TR_FUNCTIONS(scrivona::TfrmVerbloom)

public:
    // Creates the window's tray icon and menu components, named by their
    // component names, with each item's command connected; an item whose
    // window is not built yet stays disabled and has no command.
    explicit THubTray(TfrmVerbloom& form);

    // The menu captions and the icon's hint in the current language.
    void Retranslate();
    // Enables the items whose engine window the hub has been given.
    void UpdateEngineItems();

    void SetWorking();
    void SetIdle();
    bool IsBusy() const;
    bool IsMenuAttached() const;
    // Takes the menu off the icon while a window of the menu is showing, and
    // gives it back afterwards unless an action has made the hub busy.
    void DetachMenu();
    void AttachMenuUnlessBusy();

    // Runs a mouse-action code as its menu item would.
    void PerformMouseAction(int code);

private:
    TfrmVerbloom& form_;
    int busyDepth_ = 0;
};

}  // namespace scrivona
