// A message box of the hub, brought to the front: the hub has no window of
// its own on the screen, and the user is looking at another program.
#pragma once

#include <QMessageBox>

namespace scrivona {

QMessageBox::StandardButton ShowHubMessage(QMessageBox::Icon icon, const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok);

}  // namespace scrivona
