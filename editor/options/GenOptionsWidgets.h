// What the General Options dialog's files share: the item roles of its lists,
// colour conversions, control factories and the TEXT registration of texts
// that change with the language. Not part of the dialog's interface.
#pragma once

#include <QCheckBox>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>

#include "editor/options/ColorMappings.h"
#include "editor/options/GenOptionsDialog.h"
#include "editor/syntax/HighlightingSchemes.h"

namespace scrivona::genoptions {

constexpr int kRowRole = Qt::UserRole;         // template code, scheme file path, project index
constexpr int kNameRole = Qt::UserRole + 1;    // main dictionary file name
constexpr int kBrowseRole = Qt::UserRole + 2;  // the folder-browse entry

inline QColor toQColor(std::int32_t c) {
    const std::int32_t rgb = syscolor::ResolveColor(c);
    if (rgb == -1) return {};
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

inline std::int32_t fromQColor(const QColor& c) { return c.red() | (c.green() << 8) | (c.blue() << 16); }

inline QPushButton* button(QWidget* parent, const char* name) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setAutoDefault(false);
    return b;
}

inline QCheckBox* checkBox(QWidget* parent, const char* name) {
    auto* c = new QCheckBox(parent);
    c->setObjectName(QString::fromLatin1(name));
    return c;
}

inline QSpinBox* spinBox(QWidget* parent, const char* name, int min, int max) {
    auto* s = new QSpinBox(parent);
    s->setObjectName(QString::fromLatin1(name));
    s->setRange(min, max);
    return s;
}

// The path a file dialog starts from for `path`: its folder, or the home folder.
inline QString startFolder(const QString& path) {
    const QFileInfo info(path);
    return !path.isEmpty() && info.dir().exists() ? info.absolutePath() : QDir::homePath();
}

inline QStringList existing(const QStringList& paths) {
    QStringList out;
    for (const QString& p : paths)
        if (QFileInfo(p).isFile()) out << p;
    return out;
}

}  // namespace scrivona::genoptions

namespace scrivona {

// One of the "Advanced Editor Options" boxes: which option set and bit it shows.
enum class BoxKind { Source, Options, WordWrap, LineNumbers, Session };

struct TfrmGenOptions::Advanced {
    const char* name;     // objectName
    const char* caption;  // translated in the dialog's context
    BoxKind kind;
    int bit;
};

}  // namespace scrivona

// Texts are set again on every language change; each control registers the
// function that gives its text here.
#define TEXT(expr) retranslators_.push_back([=, this] { expr; })
