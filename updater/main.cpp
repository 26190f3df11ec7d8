// vantrel: the dictionary download wizard.
#include <QApplication>

#include <iostream>

#include "platform/core/ProgramInfo.h"
#include "platform/gui/SuiteIcon.h"

#include "VantrelWizard.h"

int main(int argc, char** argv) {
    // When answerProgramInfo returns a status, the program exits with it before any Qt application
    // or window is created; otherwise the wizard starts.
    if (const auto status =
            scrivona::answerProgramInfo(argc, argv,
                                        {"vantrel", "The Scrivona dictionary download wizard.",
                                         "It fetches the list of dictionaries from the dictionary server and installs\n"
                                         "the ones you choose.\n"},
                                        std::cout))
        return *status;
    // The application object must exist before the icon and the wizard's widgets are made.
    QApplication app(argc, argv);
    QApplication::setApplicationName("vantrel");
    QApplication::setApplicationDisplayName("Vantrel Wizard");
    QApplication::setWindowIcon(scrivona::gui::suiteIcon());
    scrivona::TfrmVantrel wizard;
    wizard.show();
    // The event loop runs until the wizard's window, the last one, is closed.
    return app.exec();
}
