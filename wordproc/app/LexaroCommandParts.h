// What the command table and the menus built from it share: the commands
// that need no document, those whose window is not built yet, and the icon of
// the colour buttons.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace scrivona::lexaro {

extern const QStringList kWithoutDocument;
extern const QStringList kNotBuilt;
// A colour button's icon: the glyph with a stripe of the colour below.
QIcon StripeIcon(const QString& glyph, const QColor& color, bool highlight);

}  // namespace scrivona::lexaro
