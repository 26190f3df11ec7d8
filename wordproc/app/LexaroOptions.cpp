// The "General O&ptions" command: the main window fills the Options dialog
// from its settings, runs it and, on OK, takes the values back, applies
// them and writes every setting at once.
#include "wordproc/app/LexaroWindow.h"

#include "platform/core/Paths.h"
#include "shared/ManagedServices.h"
#include "shared/Suite.h"
#include "spelling/ui/OrthexSpell3.h"
#include "wordproc/options/MimeAssociations.h"
#include "wordproc/options/OptionsDialog.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStatusBar>
#include <QTabWidget>

namespace scrivona {

void TfrmLexaro::ConfigureAssociations(TMILAssociate& associate) {
    // The program the desktop starts: Lexaro beside this executable (the
    // tests run from elsewhere and name this one).
    const QString lexaro = QString::fromStdString(joinPath(executableFolder(), kLexaroFile));
    associate.KeyName = QStringLiteral("Lexaro");
    associate.TypeName = QStringLiteral("Lexaro (Scrivona)");
    associate.PathToApp = QFileInfo(lexaro).isExecutable() ? lexaro : QCoreApplication::applicationFilePath();
    const QString icon = QString::fromStdString(joinPath(executableFolder(), "scrivona.png"));
    associate.IconPath = QFileInfo::exists(icon) ? icon : QStringLiteral("scrivona");
}

void TfrmLexaro::ShowOptions() {
    TMILAssociate associate(store_);
    ConfigureAssociations(associate);
    TfrmOptions dialog(Settings.MeasurementUnitsEnglish ? 1 : 2, AppLanguage(), &associate, &store_, this);

    TLexaroOptionsValues values;
    values.Filter = Settings.OpenFilter;
    values.StatusBarVisible = Settings.StatusBarVisible;
    values.MultiLineTabs = Settings.MultilineTabs;
    values.TabPosition = Settings.TabPosition;
    values.QuoteCharacters = QString::fromStdString(OrthexSpell->QuoteChars());
    values.Page = Settings.Page;
    values.DefaultTabStop = Settings.DefaultTabStop;
    values.FontName = Settings.DefaultFontName;
    values.FontSize = Settings.DefaultFontSize;
    values.English = Settings.MeasurementUnitsEnglish;
    values.MRULimit = Recent.Limit;
    values.MaxMRUWidth = Settings.MaxMRUWidth;
    dialog.Fill(values);
    if (OnOptionsShown) OnOptionsShown(dialog);
    if (dialog.exec() != QDialog::Accepted) return;

    const TLexaroOptionsValues v = dialog.Values();
    Settings.OpenFilter = v.Filter;
    Settings.SaveFilter = v.Filter;
    Settings.MultilineTabs = v.MultiLineTabs;
    Settings.TabPosition = v.TabPosition;
    Settings.StatusBarVisible = v.StatusBarVisible;
    OrthexSpell->SetQuoteChars(v.QuoteCharacters.toStdString());
    // A page its margins would not leave room on keeps the current one.
    const TPageSetup& page = v.Page;
    if (page.PageWidth > page.LeftMargin + page.RightMargin && page.PageHeight > page.TopMargin + page.BottomMargin)
        Settings.Page = page;
    else
        Settings.Page.Landscape = v.Page.Landscape;
    if (v.DefaultTabStop > 0) Settings.DefaultTabStop = v.DefaultTabStop;
    Settings.DefaultFontName = v.FontName;
    Settings.DefaultFontSize = v.FontSize;
    Settings.MeasurementUnitsEnglish = v.English;
    Settings.MaxMRUWidth = v.MaxMRUWidth;
    Recent.Limit = v.MRULimit;
    WriteSettings();
    ApplyViewSettings();
    UpdateRecentMenu();
    RefreshCommandStates();
}

}  // namespace scrivona
