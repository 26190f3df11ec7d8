// The data module of the managed thesaurus service. On creation it binds its
// language dispatcher (and the thesaurus component) to the language object,
// which applies the stored user-interface language to them.
#pragma once

#include "shared/AppLanguage.h"

#include <QObject>

namespace scrivona {

class TDataManagedThesaurus : public QObject {
    Q_OBJECT
public:
    // `language` may be null (no language object in this process).
    explicit TDataManagedThesaurus(TAppLanguage* language, QObject* parent = nullptr);

    TLanguageDispatcher* siLangDispatcher1;
};

}  // namespace scrivona
