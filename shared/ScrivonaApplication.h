// The application object of the suite's GUI programs. It sets the program's
// display name (the title of its message boxes) and sends every exception
// that reaches the event loop to the error report instead of ending the
// program.
#pragma once

#include <QApplication>

namespace scrivona {

class TScrivonaApplication : public QApplication {
    Q_OBJECT
public:
    // `displayName`: "Scrivona" for Verbloom, "Penwick (Scrivona)", ...
    TScrivonaApplication(int& argc, char** argv, const QString& displayName);

    bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace scrivona
