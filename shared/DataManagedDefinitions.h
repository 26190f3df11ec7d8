// The data module of the managed definitions service: the database file and
// the place of the definitions window, read when the module is created and
// written back when it is freed, so the window reopens where the user left it.
#pragma once

#include <QObject>
#include <QString>

namespace scrivona {

class SettingsStore;

class TDataManagedDefinitions : public QObject {
    Q_OBJECT
public:
    explicit TDataManagedDefinitions(SettingsStore& store, QObject* parent = nullptr);
    ~TDataManagedDefinitions() override;

    // The definitions database in the program folder.
    QString DatabaseFile;
    QString Caption = QStringLiteral("Definitions Dictionary");
    bool ScreenCentered = false;

    // The window's place; the window updates these when it is moved.
    int WinLeft = 40;
    int WinTop = 40;
    int WinWidth = 500;
    int WinHeight = 340;

private:
    SettingsStore& store_;
};

}  // namespace scrivona
