#include "spelling/ui/SpellWindowSystem.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>

namespace scrivona {

void TQtSpellWindowSystem::ProcessEventsUntil(const std::function<bool()>& Done) {
    // The engine's state changes only inside the events served here (a click,
    // a key, a nested dialog), so asking after each batch is enough.
    while (!Done()) QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

void TQtSpellWindowSystem::SetWaitCursor(bool On) {
    if (On) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++overrides_;
    } else if (overrides_ > 0) {
        QApplication::restoreOverrideCursor();
        --overrides_;
    }
}

TQtSpellWindowSystem::~TQtSpellWindowSystem() {
    while (overrides_ > 0) SetWaitCursor(false);
}

bool TQtSpellWindowSystem::AskYesNo(const std::string& Caption, const std::string& Text) {
    return QMessageBox::question(Parent, QString::fromStdString(Caption), QString::fromStdString(Text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) == QMessageBox::Yes;
}

void TQtSpellWindowSystem::ShowInformation(const std::string& Caption, const std::string& Text) {
    QMessageBox::information(Parent, QString::fromStdString(Caption), QString::fromStdString(Text));
}

}  // namespace scrivona
