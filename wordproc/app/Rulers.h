// The rulers of a Lexaro document. The horizontal ruler shows the page's
// left and right margins, the paragraph's first-line, left and right
// indents and its tab stops at the caret; all can be dragged, a click on the
// ruler sets a tab stop of the kind the tab selector shows, and a tab stop
// dragged off the ruler is removed. The vertical ruler shows the top and
// bottom margins, which can be dragged. Both count inches or centimetres.
#pragma once

#include <QPointer>
#include <QTextOption>
#include <QWidget>

namespace scrivona {

class TEditorClass;

// The corner button that chooses the kind of tab stop a click sets.
class TTabSelector : public QWidget {
    Q_OBJECT
public:
    explicit TTabSelector(QWidget* parent = nullptr);
    QTextOption::TabType TabType() const { return type_; }
    void SetTabType(QTextOption::TabType type);
    QSize sizeHint() const override { return {22, 22}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QTextOption::TabType type_ = QTextOption::LeftTab;
};

class TRuler : public QWidget {
    Q_OBJECT
public:
    TRuler(Qt::Orientation orientation, TEditorClass* editor, QWidget* parent = nullptr);

    void SetMetric(bool metric);
    bool Metric() const { return metric_; }
    void SetTabSelector(TTabSelector* selector) { selector_ = selector; }
    QSize sizeHint() const override;

    // The marks a user can drag, for tests and the drag itself.
    enum class TMark {
        None,
        LeftMargin,
        RightMargin,
        TopMargin,
        BottomMargin,
        FirstIndent,
        LeftIndent,
        RightIndent,
        Tab
    };
    // The twips position of a mark along the ruler (from the page's edge).
    // `index` names the tab stop.
    int MarkTwips(TMark mark, int index = 0) const;
    // The ruler coordinate of a twips position from the page's edge.
    int TwipsToRuler(double twips) const;
    double RulerToTwips(int x) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool Horizontal() const { return orientation_ == Qt::Horizontal; }
    TMark HitTest(const QPoint& pos, int* tabIndex) const;
    void MoveMark(TMark mark, int tabIndex, double twips);
    void AddTab(double twips);
    void RemoveTab(int index);
    // Rounds to the nearest sixteenth inch or millimetre.
    double Snap(double twips) const;

    Qt::Orientation orientation_;
    QPointer<TEditorClass> editor_;
    QPointer<TTabSelector> selector_;
    bool metric_ = false;
    TMark dragging_ = TMark::None;
    int dragTab_ = -1;
    bool dragOff_ = false;
};

}  // namespace scrivona
