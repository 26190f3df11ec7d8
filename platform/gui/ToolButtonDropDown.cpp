#include "ToolButtonDropDown.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace scrivona::gui {

namespace {

constexpr const char* kDisabledProperty = "scrivonaDropDownDisabled";

// QToolButton::initStyleOption is protected; its address taken through a
// class that makes it public may be called on any tool button.
struct TStyleOptionAccess : QToolButton {
    using QToolButton::initStyleOption;
};

QStyleOptionToolButton styleOption(const QToolButton* button) {
    QStyleOptionToolButton option;
    (button->*(&TStyleOptionAccess::initStyleOption))(&option);
    return option;
}

QRect arrowRect(const QToolButton* button, const QStyleOptionToolButton& option) {
    if (!(option.subControls & QStyle::SC_ToolButtonMenu)) return {};
    return button->style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, button);
}

class TDropDownGuard : public QObject {
public:
    explicit TDropDownGuard(QToolButton* button) : QObject(button), button_(button) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != button_ || isDropDownEnabled(button_)) return false;
        switch (event->type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonDblClick: {
                const auto* mouse = static_cast<QMouseEvent*>(event);
                return arrowRect(button_, styleOption(button_)).contains(mouse->position().toPoint());
            }
            case QEvent::Paint: paint(); return true;
            default: return false;
        }
    }

private:
    // The button part as the style draws it, then the arrow part over it in
    // the disabled state. The label is left out of the arrow's pass by
    // clipping to the arrow.
    void paint() {
        QStylePainter painter(button_);
        QStyleOptionToolButton option = styleOption(button_);
        const QRect arrow = arrowRect(button_, option);
        QStyleOptionToolButton buttonPart = option;
        buttonPart.subControls &= ~QStyle::SC_ToolButtonMenu;
        buttonPart.activeSubControls &= ~QStyle::SC_ToolButtonMenu;
        buttonPart.features &= ~QStyleOptionToolButton::HasMenu;  // no small arrow in the corner instead
        painter.drawComplexControl(QStyle::CC_ToolButton, buttonPart);
        if (arrow.isEmpty()) return;
        QStyleOptionToolButton arrowPart = option;
        arrowPart.subControls = QStyle::SC_ToolButtonMenu;
        arrowPart.activeSubControls = QStyle::SC_None;
        arrowPart.state &= ~(QStyle::State_Enabled | QStyle::State_MouseOver | QStyle::State_Sunken | QStyle::State_On |
                             QStyle::State_HasFocus);
        arrowPart.palette.setCurrentColorGroup(QPalette::Disabled);
        painter.setClipRect(arrow);
        painter.drawComplexControl(QStyle::CC_ToolButton, arrowPart);
    }

    QToolButton* button_;
};

}  // namespace

void setDropDownEnabled(QToolButton* button, bool enabled) {
    if (!button || isDropDownEnabled(button) == enabled) return;
    if (!button->findChild<TDropDownGuard*>(QString(), Qt::FindDirectChildrenOnly))
        button->installEventFilter(new TDropDownGuard(button));
    button->setProperty(kDisabledProperty, !enabled);
    button->update();
}

bool isDropDownEnabled(const QToolButton* button) { return !button->property(kDisabledProperty).toBool(); }

}  // namespace scrivona::gui
