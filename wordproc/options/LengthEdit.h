// A length edit: holds a length in twips and shows it in inches or
// centimetres. A length set in twips is kept exactly until the user edits
// the number, so switching units or showing a value changes nothing.
#pragma once

#include <QDoubleSpinBox>

namespace scrivona {

class TLengthEdit : public QDoubleSpinBox {
    Q_OBJECT
public:
    explicit TLengthEdit(QWidget* parent = nullptr);

    int Twips() const { return twips_; }
    void SetTwips(int twips);
    bool Metric() const { return metric_; }
    void SetMetric(bool metric);
    // The largest length it takes, in twips (the smallest is 0).
    void SetMaximumTwips(int twips);

protected:
    void changeEvent(QEvent* event) override;

signals:
    // The user (or SetTwips) changed the length.
    void TwipsChanged(int twips);

private:
    void Show();

    int twips_ = 0;
    int maximumTwips_ = 22 * 1440;  // 22 inches, beyond A3
    bool metric_ = false;
    bool showing_ = false;
};

}  // namespace scrivona
