// The options dialog: the spelling options the host offers as check boxes,
// the main dictionaries, the active custom dictionary, the dictionaries
// dialog, and Reset Defaults. Every change applies to the engine at once.
#pragma once

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace scrivona {

class TConfigurationDialogCtrl;

class TSpellCheckConfigDialog : public QDialog {
    Q_OBJECT
public:
    static constexpr int kOptionBoxes = 10;

    explicit TSpellCheckConfigDialog(QWidget* parent = nullptr);

    TConfigurationDialogCtrl* ConfigurationDialogCtrl1;
    QGroupBox* grpOptions;
    std::array<QCheckBox*, kOptionBoxes> chkOptions{};  // chkOption1 ... chkOption10
    QGroupBox* grpDictionaries;
    QTreeWidget* lvMainDictionaries;
    QLabel* lblCustomDictionary;
    QComboBox* cboCustomDictionary;
    QPushButton* btnDictionaries;
    QPushButton* btnResetDefaults;
    QPushButton* btnHelp;
    QPushButton* btnOK;

    // The option bit each visible box stands for (-1 for a hidden box).
    int OptionOfBox(int Box) const { return boxOption_[static_cast<std::size_t>(Box)]; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void configurationAvailable();
    void retranslate();
    void fillOptions();
    void fillMainDictionaries();
    void fillCustomDictionaries();
    void toggleMainRow(QTreeWidgetItem* item);
    void optionToggled(int box, bool on);
    void customChosen(int index);
    void dictionariesClicked();
    void resetDefaultsClicked();

    std::array<int, kOptionBoxes> boxOption_{};
    bool filling_ = false;
};

}  // namespace scrivona
