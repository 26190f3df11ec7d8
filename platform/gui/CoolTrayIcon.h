// A notification-area icon with an icon list that it can cycle through (the
// busy animation), a popup menu that can be detached, and single and double
// clicks told apart: a click becomes Click only when no second click follows
// within the desktop's double-click interval, so a double click never runs
// the single-click action first.
//
// Tray hosts that speak the StatusNotifierItem protocol (KDE; GNOME with the
// app-indicator extension) report no double clicks. There a middle click
// stands for the double click.
#pragma once

#include <QIcon>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSystemTrayIcon>
#include <QTimer>

namespace scrivona::gui {

class TCoolTrayIcon : public QObject {
    Q_OBJECT
public:
    explicit TCoolTrayIcon(QObject* parent = nullptr);
    ~TCoolTrayIcon() override;

    // The images; the shown one is IconIndex().
    void SetIconList(const QList<QIcon>& icons);
    int IconCount() const { return static_cast<int>(icons_.size()); }
    int IconIndex() const { return index_; }
    void SetIconIndex(int index);

    // While CycleIcons is on, the shown image advances every CycleInterval ms.
    int CycleInterval() const { return cycle_.interval(); }
    void SetCycleInterval(int ms) { cycle_.setInterval(ms); }
    bool CycleIcons() const { return cycle_.isActive(); }
    void SetCycleIcons(bool on);

    // The menu shown on a right click; nullptr detaches it.
    QMenu* PopupMenu() const { return menu_; }
    void SetPopupMenu(QMenu* menu);

    QString Hint() const;
    void SetHint(const QString& hint);

    bool IconVisible() const;
    void SetIconVisible(bool visible);

    // Whether a middle click gives DblClick, because the tray host reports
    // no double clicks (a StatusNotifierItem host; found when the icon is
    // made). Settable for hosts the check cannot see.
    bool DoubleClickOnMiddleButton() const { return middleForDouble_; }
    void SetDoubleClickOnMiddleButton(bool on) { middleForDouble_ = on; }
    // Whether the icon goes to a StatusNotifierItem host: off X11 always,
    // on X11 when a StatusNotifierWatcher runs on the session bus (then Qt
    // shows the icon through it).
    static bool StatusNotifierHost();

    // Where the icon is on the screen, when the tray host tells.
    QRect Geometry() const;
    QSystemTrayIcon* trayIcon() { return &tray_; }

signals:
    void Click();
    void DblClick();

private:
    void activated(QSystemTrayIcon::ActivationReason reason);
    void nextIcon();

    QSystemTrayIcon tray_;
    QList<QIcon> icons_;
    int index_ = 0;
    QTimer cycle_;
    QTimer pendingClick_;
    QPointer<QMenu> menu_;
    bool middleForDouble_ = false;
};

}  // namespace scrivona::gui
