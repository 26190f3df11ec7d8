// The Quick Open projects' menu (the drop-down of QuickOpen): opening a
// project's files, keeping the open files as a new project, and the system
// files. The projects are stored as soon as one is added.
#include "editor/app/PenwickWindow.h"
#include "shared/ErrorReport.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

namespace scrivona {

namespace {

// A caption shows "&" as itself.
QString menuText(const QString& text) { return QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")); }

}  // namespace

void TfrmPenwick::CreateListMenus() {
    QAction* quickOpen = Command(QStringLiteral("dxbbQuickOpen"));
    projectsMenu_ = new QMenu(tr("Quick Open Pro&jects"), this);
    projectsMenu_->setObjectName(QStringLiteral("mnuQuickOpenProjects"));
    connect(projectsMenu_, &QMenu::aboutToShow, this, [this] { RebuildProjectsMenu(); });
    RebuildProjectsMenu();

    // In the File menu right below QuickOpen, as Reopen is below Open.
    if (auto* file = menuBar()->findChild<QMenu*>(QStringLiteral("mnuFile"))) {
        const QList<QAction*> items = file->actions();
        const qsizetype at = items.indexOf(quickOpen);
        file->insertMenu(at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr, projectsMenu_);
    }
    // The File bar's QuickOpen button drops the projects down.
    if (auto* fileBar = findChild<QToolBar*>(QStringLiteral("File"))) {
        if (!fileBar->actions().contains(quickOpen)) {
            const QList<QAction*> items = fileBar->actions();
            const qsizetype open = items.indexOf(Command(QStringLiteral("dxbbOpen")));
            fileBar->insertAction(open >= 0 && open + 1 < items.size() ? items[open + 1] : nullptr, quickOpen);
        }
        if (auto* button = qobject_cast<QToolButton*>(fileBar->widgetForAction(quickOpen))) {
            button->setMenu(projectsMenu_);
            button->setPopupMode(QToolButton::MenuButtonPopup);
        }
    }
    // The Tools bar: the language commands, on the second row.
    if (!findChild<QToolBar*>(QStringLiteral("Tools"))) {
        if (!findChild<QToolBar*>(QStringLiteral("Search"))) addToolBarBreak();
        QToolBar* tools = addToolBar(tr("Tools"));
        tools->setObjectName(QStringLiteral("Tools"));
        tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
        tools->setMovable(false);
        for (const char* n : {"dxbbSpellCheck", "dxbbThesaurus", "dxbbDefinitions"})
            tools->addAction(Command(QString::fromLatin1(n)));
    }
}

void TfrmPenwick::RebuildProjectsMenu() {
    projectsMenu_->clear();
    for (const TQuickOpenProject& project : quickOpen_) {
        QAction* a = projectsMenu_->addAction(menuText(project.Name));
        a->setStatusTip(project.Paths.join(QStringLiteral(", ")));
        connect(a, &QAction::triggered, this, Guarded([this, name = project.Name] { OpenProject(name); }));
    }
    if (!quickOpen_.empty()) projectsMenu_->addSeparator();
    QAction* add = projectsMenu_->addAction(tr("Add Current Files To New Project..."));
    add->setObjectName(QStringLiteral("dxbbAddToProject"));
    add->setStatusTip(tr("Keeps the open files as a new Quick Open project"));
    connect(add, &QAction::triggered, this, Guarded([this] { AddCurrentFilesToNewProject(); }));
    QAction* system = projectsMenu_->addAction(tr("&System Files"));
    system->setObjectName(QStringLiteral("dxbbSystemFiles"));
    system->setStatusTip(tr("Opens the system's configuration files"));
    connect(system, &QAction::triggered, this, Guarded([this] {
                OpenDocument(QStringLiteral("-S"), false);
                RefreshCommands();
                if (auto* e = ActiveEditor()) e->setFocus();
            }));
}

void TfrmPenwick::OpenProject(const QString& name) {
    // Two projects of one name are stored as one, with the later one's
    // paths: the later one answers here too, before and after a restart.
    const TQuickOpenProject* found = nullptr;
    for (const TQuickOpenProject& project : quickOpen_)
        if (project.Name == name) found = &project;
    if (!found) return;
    const QStringList paths = found->Paths;  // opening may change the list's owner
    for (const QString& path : paths) OpenDocument(path, false);
    RefreshCommands();
    if (auto* e = ActiveEditor()) e->setFocus();
}

void TfrmPenwick::AddCurrentFilesToNewProject() {
    const QString caption = tr("Enter the new project name");
    const QString prompt = tr("Project name:");
    std::optional<QString> name;
    if (Prompts.InputText) {
        name = Prompts.InputText(this, caption, prompt);
    } else {
        QInputDialog dialog(this);
        dialog.setWindowTitle(caption);
        dialog.setLabelText(prompt);
        dialog.setInputMode(QInputDialog::TextInput);
        // Wide enough for the whole caption; the box sizes itself to its edit.
        if (auto* edit = dialog.findChild<QLineEdit*>()) edit->setMinimumWidth(320);
        if (dialog.exec() == QDialog::Accepted) name = dialog.textValue();
    }
    if (!name) return;
    // The name becomes a key of the settings store: it needs a character,
    // and a backslash would make it a path of keys.
    if (name->trimmed().isEmpty() || name->contains(QLatin1Char('\\'))) {
        Prompts.Error(this, name->trimmed().isEmpty() ? tr("A project needs a name.")
                                                      : tr("A project name cannot contain a backslash (\\)."));
        return;
    }
    TQuickOpenProject project{*name, {}};
    for (int i = 0; i < tabs_->count(); ++i)
        if (!Tab(i)->IsUntitled() && QFileInfo(Tab(i)->Path).isFile()) project.Paths << Tab(i)->Path;
    quickOpen_.push_back(project);
    WriteQuickOpenProjects(store_, quickOpen_);
    RebuildProjectsMenu();
}

}  // namespace scrivona
