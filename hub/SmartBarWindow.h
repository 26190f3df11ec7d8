// The Smart Bar: the hub's small launcher that stays on top of the other
// windows (normally in the bottom-right corner of the work area), with three
// large buttons for the clipboard actions and three drop-down buttons for the
// editors, the options and help. Every command is the hub's own operation.
// It can be made semi-transparent where the desktop composites windows, and
// closing it does not end the hub.
#pragma once

#include "platform/core/SettingsStore.h"

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QToolButton>
#include <QWidget>

class QAction;
class QActionGroup;
class QMenu;

namespace scrivona {

class TfrmVerbloom;

// A flat button that pops its menu up just below itself on mouse-up before
// its normal click handling, and may paint a small drop-down arrow at its
// right edge.
class TMenuSpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit TMenuSpeedButton(QWidget* parent = nullptr);
    QMenu* PopupMenu = nullptr;
    bool DropDownArrow = false;
    // Where the menu pops up: below the left edge, the right edge or the middle.
    Qt::Alignment MenuAlignment = Qt::AlignLeft;
    // The menu's place in global coordinates.
    QPoint MenuPoint() const;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

// A message with a check box "Don't show this message again". Once checked,
// later calls with the same identifier show nothing and answer `defaultResult`.
// The choice is the value "DontShow" (a number 0 or 1) under the storage key,
// a backslash and the identifier reduced to letters and digits (an empty
// identifier is the message itself). An empty storage key is
// "Software\<application name>\DSADialogs".
QMessageBox::StandardButton DSAMessageDlg(SettingsStore& store, const QString& message, QMessageBox::Icon icon,
                                          QMessageBox::StandardButtons buttons,
                                          QMessageBox::StandardButton defaultResult, const QString& identifier,
                                          const QString& storageKey, QWidget* parent = nullptr);

// Whether the X desktop has a compositing manager, without which window
// transparency shows nothing.
bool DesktopHasCompositor();

class TfrmSmartBar : public QWidget {
    Q_OBJECT
public:
    explicit TfrmSmartBar(TfrmVerbloom& hub, SettingsStore& store);
    ~TfrmSmartBar() override;

    // The hub's shutdown: the closing steps without the message.
    void CloseForShutdown();

    // The place in the work area, "Always On Top" and "Transparency" as read
    // when shown.
    void ShowBar();
    void SetAlwaysOnTop(bool onTop);
    // A transparency item: its value (0, 64, 128, 192) is the alpha, saved at once.
    void TransparencyItemClick(QAction* item);
    // The edge the bar snaps to while moved: a point within 15 pixels of the
    // work area's edges moves onto them.
    static QPoint SnapToWorkArea(const QRect& frame, const QRect& workArea);
    int Alpha() const { return alpha_; }

    TMenuSpeedButton* xpsbSpellCheck = nullptr;
    TMenuSpeedButton* xpsbThesaurus = nullptr;
    TMenuSpeedButton* xpsbDefinitions = nullptr;
    TMenuSpeedButton* xpsbEditors = nullptr;
    TMenuSpeedButton* xpsbOptions = nullptr;
    TMenuSpeedButton* xpsbHelp = nullptr;
    QMenu* pmEditors = nullptr;
    QMenu* pmOptions = nullptr;
    QMenu* pmHelp = nullptr;
    QAction* pmtPenwick = nullptr;
    QAction* pmtLexaro = nullptr;
    QAction* pmtInstantSpell = nullptr;
    QAction* pmtAlwaysOnTop = nullptr;
    QAction* pmtGeneralOptions = nullptr;
    QAction* pmtSpellingOptions = nullptr;
    QAction* pmtEditCustomDictionary = nullptr;
    QMenu* pmtTransparency = nullptr;
    QAction* pmtTransparencyNone = nullptr;
    QAction* pmtTransparency25 = nullptr;
    QAction* pmtTransparency50 = nullptr;
    QAction* pmtTransparency75 = nullptr;
    QAction* pmtExit = nullptr;
    QAction* pmtHelpTopics = nullptr;
    QAction* pmtWebSite = nullptr;
    QAction* pmtUpdateWizard = nullptr;
    QAction* pmtAbout = nullptr;
    QTimer* Timer1 = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void Retranslate();
    void UpdateItems();
    void WriteSettings();

    TfrmVerbloom& hub_;
    SettingsStore& store_;
    QActionGroup* transparencyGroup_ = nullptr;
    int alpha_ = 0;
    bool closed_ = false;
    bool snapping_ = false;
    QPoint dragOffset_;
};

}  // namespace scrivona
