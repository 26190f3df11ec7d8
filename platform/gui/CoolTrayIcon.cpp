#include "CoolTrayIcon.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QMenu>

namespace scrivona::gui {

TCoolTrayIcon::TCoolTrayIcon(QObject* parent) : QObject(parent) {
    cycle_.setInterval(400);
    connect(&cycle_, &QTimer::timeout, this, &TCoolTrayIcon::nextIcon);
    pendingClick_.setSingleShot(true);
    connect(&pendingClick_, &QTimer::timeout, this, &TCoolTrayIcon::Click);
    connect(&tray_, &QSystemTrayIcon::activated, this, &TCoolTrayIcon::activated);
    middleForDouble_ = StatusNotifierHost();
}

bool TCoolTrayIcon::StatusNotifierHost() {
    const QString platform = QGuiApplication::platformName();
    if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal")) return false;
    if (platform != QLatin1String("xcb")) return true;
    QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher")).value();
}

TCoolTrayIcon::~TCoolTrayIcon() {
    tray_.setContextMenu(nullptr);
    tray_.hide();
}

void TCoolTrayIcon::SetIconList(const QList<QIcon>& icons) {
    icons_ = icons;
    SetIconIndex(0);
}

void TCoolTrayIcon::SetIconIndex(int index) {
    if (icons_.isEmpty()) return;
    index_ = ((index % IconCount()) + IconCount()) % IconCount();
    tray_.setIcon(icons_[index_]);
}

void TCoolTrayIcon::SetCycleIcons(bool on) {
    if (on) {
        if (!cycle_.isActive()) cycle_.start();
    } else {
        cycle_.stop();
    }
}

void TCoolTrayIcon::nextIcon() { SetIconIndex(index_ + 1); }

void TCoolTrayIcon::SetPopupMenu(QMenu* menu) {
    menu_ = menu;
    tray_.setContextMenu(menu);
}

QString TCoolTrayIcon::Hint() const { return tray_.toolTip(); }
void TCoolTrayIcon::SetHint(const QString& hint) { tray_.setToolTip(hint); }

bool TCoolTrayIcon::IconVisible() const { return tray_.isVisible(); }
void TCoolTrayIcon::SetIconVisible(bool visible) { tray_.setVisible(visible); }

QRect TCoolTrayIcon::Geometry() const { return tray_.geometry(); }

void TCoolTrayIcon::activated(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            // Wait whether a second click makes it a double click.
            pendingClick_.start(QApplication::doubleClickInterval());
            break;
        case QSystemTrayIcon::DoubleClick:
            pendingClick_.stop();
            emit DblClick();
            break;
        case QSystemTrayIcon::MiddleClick:
            if (middleForDouble_) emit DblClick();
            break;
        default: break;
    }
}

}  // namespace scrivona::gui
