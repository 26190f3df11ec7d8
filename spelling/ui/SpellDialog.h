// The spelling dialog: the word that needs the user, in its context, a
// Replace With field, the suggestions, and the command buttons. The engine
// drives it through TSpellDialogForm; its buttons call the engine's actions.
// Which buttons show and which may be used follows the engine's
// CommandsVisible and CommandsEnabled.
#pragma once

#include <QDialog>

#include <string>

#include "spelling/SpellUserInterface.h"

class QEventLoop;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QGridLayout;

namespace scrivona {

class TConfigurationDialogCtrl;
class TOrthexSpell3Base;

class TSpellDialog : public QDialog, public TSpellDialogForm {
    Q_OBJECT
public:
    explicit TSpellDialog(QWidget* parent = nullptr);
    ~TSpellDialog() override;

    // ---- TSpellDialogForm
    void Connect(TOrthexSpell3Base* Engine) override;
    void PositionDialog() override;
    void AvoidWord() override;
    void ShowModeless() override;
    void ShowModal() override;
    void CloseDialog() override;
    void PromptWord(const std::string& Word, bool Repeated) override;
    int Left() const override;
    int Top() const override;

    TConfigurationDialogCtrl* ConfigurationDialogCtrl1;
    QLabel* lblNotFound;
    QLineEdit* edtNotFound;
    QLabel* lblContext;
    QLabel* lblReplaceWith;
    QLineEdit* edtReplaceWith;
    QLabel* lblSuggestions;
    QListWidget* lstSuggestions;
    QPushButton* btnIgnore;
    QPushButton* btnIgnoreAll;
    QPushButton* btnChange;
    QPushButton* btnChangeAll;
    QPushButton* btnAdd;
    QPushButton* btnAutoCorrect;
    QPushButton* btnUndo;
    QPushButton* btnOptions;
    QPushButton* btnHelp;
    QPushButton* btnCancel;

    // True while the dialog counts as deactivated (the user works elsewhere).
    bool Deactivated() const { return deactivated_; }

protected:
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TOrthexSpell3Base* engine() const;
    void configurationAvailable();
    void retranslate();
    void layoutButtons();
    void updateCommands();
    void showContext();
    void moveOnMonitor(QPoint pos);
    void placeNearWord(bool horizontal, bool vertical);
    void avoidControl();
    void centreOn(const QRect& area);
    // Runs an action of the engine; the buttons stay disabled until the next
    // prompt arrives.
    template <typename F>
    void act(F&& action);

    void ignoreClicked();
    void ignoreAllClicked();
    void changeClicked();
    void changeAllClicked();
    void addClicked();
    void autoCorrectClicked();
    void undoClicked();
    void optionsClicked();
    void helpClicked();
    void cancelClicked();
    void suggestionClicked(QListWidgetItem* item);
    void suggestionDoubleClicked(QListWidgetItem* item);

    QGridLayout* buttons_ = nullptr;
    std::string word_;
    bool repeated_ = false;
    bool prompted_ = false;  // a word waits for the user
    bool deactivated_ = false;
    bool hasSuggestions_ = false;
    QEventLoop* modalLoop_ = nullptr;
    bool modalClosed_ = false;
};

}  // namespace scrivona
