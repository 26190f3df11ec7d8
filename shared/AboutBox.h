// The About box of the suite's programs: the program's icon, its title and
// version, a notice and the web address, which opens in the browser.
#pragma once

#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QTimer>

class QPushButton;

namespace scrivona {

// A title that sweeps a band of light across its text once each time it is
// shown.
class TAnimatedLabel : public QLabel {
    Q_OBJECT
public:
    explicit TAnimatedLabel(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QTimer timer_;
    int step_ = -1;  // -1: at rest
};

// A label showing a web address that opens it when clicked and offers "Copy"
// on its context menu.
class TWebLabel : public QLabel {
    Q_OBJECT
public:
    explicit TWebLabel(QWidget* parent = nullptr);
    void SetAddress(const QString& address);
    const QString& Address() const { return address_; }
    void retranslateUi();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    QString address_;
};

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* imgIcon;
    TAnimatedLabel* lblTitle;
    QLabel* lblNotice;
    TWebLabel* lblWeb;
    QFrame* bvlBottom;
    QPushButton* btnOK;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
};

// Shows the About box modally: `icon` (the suite's icon when null), the title
// followed by " v" and the version, the notice, and "Web site: " with the
// address.
void ShowAboutBox(const QString& title, const QString& version, const QString& notice, const QIcon& icon,
                  const QString& webAddress, QWidget* parent = nullptr);

}  // namespace scrivona
