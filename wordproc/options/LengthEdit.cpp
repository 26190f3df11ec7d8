#include "wordproc/options/LengthEdit.h"

#include "wordproc/options/PaperSizes.h"

#include <QEvent>

#include <algorithm>

namespace scrivona {

TLengthEdit::TLengthEdit(QWidget* parent) : QDoubleSpinBox(parent) {
    setAccelerated(true);
    // A length counts once typed (Enter or leaving the box), not at every
    // keystroke: half a number would already pick a paper size.
    setKeyboardTracking(false);
    Show();
    connect(this, &QDoubleSpinBox::valueChanged, this, [this](double value) {
        if (showing_) return;
        const int twips = std::clamp(UnitToTwips(value, metric_), 0, maximumTwips_);
        if (twips == twips_) return;
        twips_ = twips;
        emit TwipsChanged(twips_);
    });
}

void TLengthEdit::SetTwips(int twips) {
    twips = std::clamp(twips, 0, maximumTwips_);
    const bool changed = twips != twips_;
    twips_ = twips;
    Show();
    if (changed) emit TwipsChanged(twips_);
}

void TLengthEdit::SetMetric(bool metric) {
    metric_ = metric;
    Show();
}

void TLengthEdit::SetMaximumTwips(int twips) {
    maximumTwips_ = std::max(0, twips);
    SetTwips(twips_);
}

void TLengthEdit::changeEvent(QEvent* event) {
    QDoubleSpinBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) Show();
}

void TLengthEdit::Show() {
    showing_ = true;
    // Hundredths of a centimetre, thousandths of an inch: steps finer than
    // 15 twips, so any length typed comes back as typed.
    setDecimals(metric_ ? 2 : 3);
    setSingleStep(metric_ ? 0.1 : 0.125);
    setSuffix(metric_ ? tr(" cm") : tr(" in"));
    setRange(0, TwipsToUnit(maximumTwips_, metric_));
    setValue(TwipsToUnit(twips_, metric_));
    showing_ = false;
}

}  // namespace scrivona
