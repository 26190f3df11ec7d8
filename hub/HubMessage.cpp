/*
 * Shows a modal message box captioned with the application's display name and returns the button
 * the user pressed.
 */
#include "hub/HubMessage.h"

#include "platform/gui/X11Desktop.h"

#include <QGuiApplication>
#include <QTimer>

namespace scrivona {

QMessageBox::StandardButton ShowHubMessage(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons) {
    QMessageBox box(icon, QGuiApplication::applicationDisplayName(), text, buttons);
    box.setWindowModality(Qt::ApplicationModal);
    // The timer fires once exec() has started and shown the box, so the foreground request acts on
    // a visible window.
    QTimer::singleShot(0, &box, [&box] { gui::forceForegroundWindow(&box); });
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace scrivona
