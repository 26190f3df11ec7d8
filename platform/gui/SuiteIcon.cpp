#include "SuiteIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTransform>

namespace scrivona::gui {

namespace {

// The design is drawn on a 64 x 64 grid: a teal badge with rounded corners,
// a five-petalled white flower, an amber heart and a short ink line below it
// (a word in bloom). The busy frames turn the flower by a third of the angle
// between two petals each.
void paintIcon(QPainter& p, int frame) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    QLinearGradient badge(0, 0, 0, 64);
    badge.setColorAt(0.0, QColor(0x2a, 0x9d, 0x8f));
    badge.setColorAt(1.0, QColor(0x1d, 0x5c, 0x63));
    p.setBrush(badge);
    p.drawRoundedRect(QRectF(1, 1, 62, 62), 14, 14);

    // Ink line: the text the flower grows out of.
    p.setBrush(QColor(0xf1, 0xfa, 0xee, 200));
    p.drawRoundedRect(QRectF(14, 51, 36, 5), 2.5, 2.5);

    const QPointF centre(32, 28);
    const qreal turn = 72.0 / kSuiteIconFrames * (frame % kSuiteIconFrames);
    QRadialGradient petal(QPointF(0, -11), 13);
    petal.setColorAt(0.0, QColor(0xff, 0xff, 0xff));
    petal.setColorAt(1.0, QColor(0xe3, 0xf2, 0xef));
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(centre);
        p.rotate(turn + i * 72.0);
        p.setBrush(petal);
        p.drawEllipse(QRectF(-7.5, -23, 15, 21));
        p.restore();
    }

    QRadialGradient heart(centre + QPointF(-2, -2), 9);
    heart.setColorAt(0.0, QColor(0xff, 0xd1, 0x66));
    heart.setColorAt(1.0, QColor(0xe9, 0x9a, 0x1f));
    p.setBrush(heart);
    p.drawEllipse(centre, 7.5, 7.5);
}

}  // namespace

QImage suiteIconImage(int size, int frame) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.scale(size / 64.0, size / 64.0);
    paintIcon(p, frame);
    return image;
}

QIcon suiteIcon(int frame) {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) icon.addPixmap(QPixmap::fromImage(suiteIconImage(size, frame)));
    return icon;
}

}  // namespace scrivona::gui
