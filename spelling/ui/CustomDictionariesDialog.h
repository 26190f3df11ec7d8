// The dictionaries dialog: the user dictionaries and Word's dictionaries with
// a check box each (used or not), the ignore-all list, and New, Delete, Edit;
// and the new-dictionary dialog that asks for a name.
#pragma once

#include <QDialog>

#include <string>

class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace scrivona {

class TConfigurationDialogCtrl;

class TCustomDictionariesDialog : public QDialog {
    Q_OBJECT
public:
    // What a row stands for.
    enum RowKind { rkIgnoreAll = 1, rkCustom = 2, rkMSWord = 3 };
    static constexpr int kKindRole = Qt::UserRole;
    static constexpr int kNameRole = Qt::UserRole + 1;

    explicit TCustomDictionariesDialog(QWidget* parent = nullptr);

    TConfigurationDialogCtrl* ConfigurationDialogCtrl1;
    QLabel* lblDictionaries;
    QListWidget* lstDictionaries;
    QPushButton* btnNew;
    QPushButton* btnDelete;
    QPushButton* btnEdit;
    QPushButton* btnOK;
    QPushButton* btnHelp;

    // The row of a dictionary by its caption, or null.
    QListWidgetItem* FindRow(const QString& Caption) const;
    // Creates (or selects) the dictionary named Name, as OK in the
    // new-dictionary dialog does.
    void AddDictionary(const QString& Name);

private:
    void configurationAvailable();
    void retranslate();
    void fillRows();
    void updateButtons();
    void rowChanged(QListWidgetItem* item);
    void newClicked();
    void deleteClicked();
    void editClicked();

    bool filling_ = false;
};

class TNewCustomDictionaryDialog : public QDialog {
    Q_OBJECT
public:
    explicit TNewCustomDictionaryDialog(QWidget* parent = nullptr);

    TConfigurationDialogCtrl* ConfigurationDialogCtrl1;
    QLabel* lblName;
    QLineEdit* edtName;
    QPushButton* btnOK;
    QPushButton* btnCancel;

private:
    void retranslate();
};

}  // namespace scrivona
