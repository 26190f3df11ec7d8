// Writes the suite icon as PNG files:
//   scrivona_icon_png BIN_DIR HICOLOR_DIR SIZE...
// BIN_DIR/scrivona.png (256 pixels) sits beside the programs for their
// desktop entries; HICOLOR_DIR/NxN/apps/scrivona.png is the icon theme layout.
#include "platform/gui/SuiteIcon.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s BIN_DIR HICOLOR_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString bin = QString::fromLocal8Bit(argv[1]);
    const QString hicolor = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(bin) || !scrivona::gui::suiteIconImage(256).save(bin + "/scrivona.png")) {
        std::fprintf(stderr, "cannot write %s/scrivona.png\n", argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(hicolor).arg(size);
        if (size <= 0 || !QDir().mkpath(dir) || !scrivona::gui::suiteIconImage(size).save(dir + "/scrivona.png")) {
            std::fprintf(stderr, "cannot write the %s pixel icon\n", argv[i]);
            return 1;
        }
    }
    return 0;
}
