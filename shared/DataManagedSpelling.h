// The data module of the managed spelling service: the container that the
// service creates and frees as a whole. It holds the module's language
// dispatcher; the spelling component and its configuration live here too.
#pragma once

#include "shared/AppLanguage.h"

#include <QObject>

namespace scrivona {

class TDataManagedSpelling : public QObject {
    Q_OBJECT
public:
    explicit TDataManagedSpelling(QObject* parent = nullptr);

    TLanguageDispatcher* siLangDispatcher1;
};

}  // namespace scrivona
