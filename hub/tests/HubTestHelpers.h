// What the tray and options tests share beside the Hub fixture of
// HubFixture.h: the settings roots, file helpers, a language component and
// a menu's entries as text.
#pragma once

#include "hub/AutoRun.h"
#include "hub/VerbloomWindow.h"
#include "hub/tests/HubFixture.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"
#include "platform/gui/tests/UrlRecorder.h"
#include "shared/AboutBox.h"
#include "shared/AppFiles.h"
#include "shared/AppLanguage.h"
#include "shared/ErrorReport.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "shared/Suite.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDesktopServices>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QToolTip>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <cstdlib>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace scrivona;
using scrivona::testing::ModalCloser;
using scrivona::testing::TempEnvironment;
using scrivona::testing::UrlRecorder;
using scrivona::testing::waitFor;

namespace hubtest {

// Short names for the two settings roots the tests read and write.
constexpr RegRoot kUser = RegRoot::CurrentUser;
constexpr RegRoot kMachine = RegRoot::LocalMachine;

// Writes content to path and fails the test when the file cannot be opened. As an assertion in a
// void function, it returns only from this helper, not from the calling test.
inline void writeFile(const QString& path, const QByteArray& content, QFile::Permissions perms = {}) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(content);
    f.close();
    // Empty permissions, the default, leave the file's mode as it was created.
    if (perms) f.setPermissions(perms);
}

inline QByteArray readFile(const QString& path) {
    QFile f(path);
    // An unreadable or missing file reads as an empty array, the same as an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An engine component as the language object sees it: its "UILanguage".
class LanguageComponent : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString UILanguage MEMBER language)
public:
    // Read and written through the UILanguage property, which is how the language binding reaches
    // a component.
    QString language;
};

// Each action becomes objectName=text and each separator a single dash, in menu order, so a whole
// menu compares as one list.
inline QStringList entries(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions())
        out << (a->isSeparator() ? QStringLiteral("-") : a->objectName() + QLatin1Char('=') + a->text());
    return out;
}

}  // namespace hubtest
