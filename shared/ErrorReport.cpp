#include "ErrorReport.h"

#include "platform/gui/X11Desktop.h"
#include "shared/AppFiles.h"
#include "shared/Suite.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMessageBox>
#include <QTimer>

#include <cstdio>

namespace scrivona {

namespace {

// The translation context of the error texts.
struct ErrorReport {
    Q_DECLARE_TR_FUNCTIONS(ErrorReport)
};

QString classPart(const std::exception& error, const QString& programName, const QString& appDir) {
    const QString message = QString::fromUtf8(error.what());
    if (dynamic_cast<const EFileNotFoundAppDir*>(&error))
        return ErrorReport::tr("A necessary file was not found:\n%1\n\nThis file should be located in:\n%2")
            .arg(message, appDir);
    if (dynamic_cast<const EBrowserError*>(&error))
        return ErrorReport::tr("Web browser could not be started by %1.").arg(programName);
    if (dynamic_cast<const EEditorError*>(&error))
        return ErrorReport::tr("Editor could not be started by %1.").arg(programName);
    return message;
}

QString frame(const QString& part) {
    // The blanks widen the box so that the first line stands on its own.
    return ErrorReport::tr("This function is not available due to the following problem:") + QString(16, u' ') +
           QStringLiteral("\n\n") + part + QStringLiteral("\n\n") +
           ErrorReport::tr("If you need assistance, please contact Customer\nSupport at %1")
               .arg(QString::fromLatin1(kSupportAddress));
}

void show(const QString& text) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), text, QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    // Bring the box to the front once it is on the screen: the program may
    // have no visible window at all (the tray program).
    QTimer::singleShot(0, &box, [&box] { gui::forceForegroundWindow(&box); });
    box.exec();
}

}  // namespace

QString ErrorMessage(const std::exception& error, const QString& programName, const QString& appDir) {
    return frame(classPart(error, programName, appDir));
}

QString UnknownErrorMessage() { return frame(ErrorReport::tr("An unknown error occurred.")); }

void ReportCurrentException() noexcept {
    const std::exception_ptr current = std::current_exception();
    if (!current) return;
    try {
        QString text;
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            text = ErrorMessage(e, QGuiApplication::applicationDisplayName(), QString::fromStdString(AppDir()));
        } catch (...) {
            text = UnknownErrorMessage();
        }
        show(text);
    } catch (...) {
        // The reporter itself never throws; a failure to show the box is lost.
    }
}

}  // namespace scrivona
