#include "ThemeIcons.h"

#include <QDir>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace scrivona::gui {

QIcon themeIcon(const char* name) {
    // Without a desktop theme (a bare window manager, offscreen) Qt looks in
    // "hicolor" only, which holds application icons and no actions, and
    // offscreen it does not even look in the desktop's icon folders.
    static const bool fallbackSet = [] {
        const QString fallback = QIcon::fallbackThemeName();
        if (fallback.isEmpty() || fallback == QLatin1String("hicolor"))
            QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation)) {
            const QString icons = QDir(data).filePath(QStringLiteral("icons"));
            if (!paths.contains(icons) && QDir(icons).exists()) paths << icons;
        }
        QIcon::setThemeSearchPaths(paths);
        // No desktop theme at all: Adwaita's pictures rather than none.
        if (QIcon::themeName().isEmpty()) QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    (void)fallbackSet;
    return QIcon::fromTheme(QString::fromLatin1(name));
}

}  // namespace scrivona::gui
