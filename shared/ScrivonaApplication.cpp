/*
 * Sets the program's display name, organization, version and icon when the application object is
 * built. It overrides notify so that an exception thrown while any event is delivered is reported
 * and that event counts as unhandled.
 */
#include "ScrivonaApplication.h"

#include "platform/gui/SuiteIcon.h"
#include "shared/ErrorReport.h"

namespace scrivona {

TScrivonaApplication::TScrivonaApplication(int& argc, char** argv, const QString& displayName)
    : QApplication(argc, argv) {
    setApplicationDisplayName(displayName);
    setOrganizationName(QStringLiteral("Scrivona"));
    setApplicationVersion(QStringLiteral(SCRIVONA_VERSION));
    setWindowIcon(gui::suiteIcon());
}

bool TScrivonaApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ReportCurrentException();
        return false;
    }
}

}  // namespace scrivona
