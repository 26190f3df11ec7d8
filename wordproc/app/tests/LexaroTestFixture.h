// What Lexaro's tests share: whole files read and written as bytes, and the
// fresh settings store (in XDG folders of their own) their windows run on.
#pragma once

#include "platform/core/SettingsStore.h"
#include "platform/gui/tests/GuiTest.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace scrivona::testing {

inline QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

inline void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// A settings store of its own, in a temporary environment, for a window to
// run on.
struct TFreshStore {
    TempEnvironment env;
    SettingsStore store{env.str(QStringLiteral("settings.db"))};

    QString path(const QString& name) const { return env.path(name); }
};

}  // namespace scrivona::testing
