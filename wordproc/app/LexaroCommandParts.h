// What the command table and the menus built from it share: the commands
// that need no document, those whose window is not built yet, and the icon of
// the colour buttons, and where a command keeps its untranslated caption.
#pragma once

#include <QColor>
#include <QIcon>
#include <QString>
#include <QStringList>

namespace scrivona::lexaro {

extern const QStringList kWithoutDocument;
extern const QStringList kNotBuilt;
// The property of a command that holds the English text its caption is
// translated from (empty where the window sets the text itself).
inline constexpr char kCaptionSource[] = "lexaroCaptionSource";
// A colour button's icon: the glyph with a stripe of the colour below.
QIcon StripeIcon(const QString& glyph, const QColor& color, bool highlight);
// The Bullets or Numbering picture, drawn for desktops whose icons have none.
QIcon ListIcon(bool numbered);

}  // namespace scrivona::lexaro
