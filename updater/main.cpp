// vantrel: the dictionary download wizard.
#include <QApplication>

#include "VantrelWizard.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("vantrel");
    QApplication::setApplicationDisplayName("Vantrel Wizard");
    scrivona::TfrmVantrel wizard;
    wizard.show();
    return app.exec();
}
