/*
 * Shows a context menu of spelling choices for one word, applies the chosen action to the engine,
 * and reports the result. Both ShowSpellingPopup overloads lead to RunPopup, which marks the
 * engine as busy, builds the suggestion list and the menu items, runs the menu, then applies the
 * choice through ApplyChoice. The OnPopupCreateMenu, OnPopupAddMenuItem and OnPopupDoMenu
 * callbacks can each replace one step of building or running the menu. Each item's tag is the
 * TSpellPopupOption it returns, and suggestion items also carry their exact word in a property.
 */
#include "spelling/ui/SpellPopup.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <algorithm>

#include "platform/core/CodePage.h"

namespace scrivona {

namespace {

using LS = TSpellLanguageString;
using PO = TSpellPopupOption;

// Engines with a popup open now (a host may have several popups over one
// engine; the engine still shows one at a time).
std::vector<const TOrthexSpell3Base*>& openEngines() {
    // Function-local static, shared by every TSpellPopup; RunPopup adds the engine's address and
    // its guard removes every copy of it again.
    static std::vector<const TOrthexSpell3Base*> engines;
    return engines;
}

// Tags of the items, which are also the results they lead to.
constexpr int kTagNone = 0;
// Only items with a tag above zero get a click handler, so kTagNone items can never produce a
// choice.
constexpr int tagOf(PO Option) { return static_cast<int>(Option); }

// "the the" -> "the"; a single word stays as it is.
std::string singleOfRepeated(const std::string& Text) {
    // Example: "the the" has size 7, so half is 3, Text[3] is a space and "the" matches "the",
    // giving "the". An even length such as "abab" comes back unchanged.
    const std::size_t half = Text.size() / 2;
    if (Text.size() % 2 == 1 && Text[half] == ' ' && Text.compare(0, half, Text, half + 1, half) == 0)
        return Text.substr(0, half);
    return Text;
}

}  // namespace

TSpellPopup::TSpellPopup(TOrthexSpell3Base& Engine, QObject* parent) : QObject(parent), FEngine(Engine) {}

TSpellPopup::~TSpellPopup() = default;

bool TSpellPopup::IsOpen(const TOrthexSpell3Base& Engine) {
    const auto& open = openEngines();
    return std::find(open.begin(), open.end(), &Engine) != open.end();
}

QString TSpellPopup::Caption(TSpellLanguageString Id) { return QString::fromStdString(FEngine.GetUIString(Id)); }

QString TSpellPopup::WordCaption(const std::string& Word) const {
    // A suggestion is shown as it is written: "&" is no access key here.
    QString caption = QString::fromStdString(toUtf8(Word, FEngine.TextCodePage()));
    // PopupItemClicked turns "&&" back into "&" when it reads a caption.
    caption.replace(QLatin1Char('&'), QLatin1String("&&"));
    return caption;
}

TSpellPopupOption TSpellPopup::ShowSpellingPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At, QString& Word,
                                                 bool Repeated) {
    std::size_t unmapped = 0;
    // If any character has no counterpart in the engine's code page, no menu is shown and Word is
    // left as it was.
    std::string word = fromUtf8(Word.toStdString(), FEngine.TextCodePage(), &unmapped);
    if (unmapped > 0) return PO::spCancel;
    const TSpellPopupOption result = ShowSpellingPopup(Owner, Options, At, word, Repeated);
    // Word is written back after every call, so it picks up any replacement that ApplyChoice made.
    Word = QString::fromStdString(toUtf8(word, FEngine.TextCodePage()));
    return result;
}

TSpellPopupOption TSpellPopup::ShowSpellingPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At,
                                                 std::string& Word, bool Repeated) {
    // An empty word, or an engine that already has a popup open, cancels at once and emits no
    // Chosen signal. Every other run emits it, cancel included.
    if (Word.empty() || IsOpen(FEngine)) return PO::spCancel;
    const TSpellPopupOption result = RunPopup(Owner, Options, At, Word, Repeated);
    emit Chosen(result, QString::fromStdString(toUtf8(Word, FEngine.TextCodePage())));
    return result;
}

TSpellPopupOption TSpellPopup::RunPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At, std::string& Word,
                                        bool Repeated) {
    // This copy keeps the original word, because ApplyChoice may overwrite Word and OnPopupResult
    // is given both.
    const std::string misspelled = Word;
    // The push comes before the guard exists, so the guard's erase always has a matching entry.
    openEngines().push_back(&FEngine);
    QPointer<QObject> menu;
    // Whatever happens below, the menu goes and the engine is free again.
    struct Finally {
        TSpellPopup& popup;
        QPointer<QObject>& menu;
        // Runs on every return or exception. The QPointer is null if the menu was already
        // destroyed elsewhere, and then nothing is deleted.
        ~Finally() {
            popup.FMenu = nullptr;
            delete menu.data();
            auto& open = openEngines();
            open.erase(std::remove(open.begin(), open.end(), &popup.FEngine), open.end());
        }
    } finally{*this, menu};

    FEngine.Config().EnsureLoaded();
    menu = CreatePopupMenu(Owner);
    FMenu = menu.data();

    std::vector<std::string> suggestions;
    // The Change All and Auto Correct submenus reuse this list, so without spReplace they never
    // appear. For a repeated word the only suggestion is its single form.
    if (Options.Contains(PO::spReplace)) {
        if (Repeated)
            suggestions.push_back(singleOfRepeated(misspelled));
        else
            FEngine.Suggestions().BuildSuggestions(misspelled, kMaxSuggestions, suggestions);
    }
    BuildItems(menu.data(), Options, Repeated, suggestions);

    int action = 0;
    std::string chosen;
    DoPopupMenu(menu.data(), At, action, chosen);

    // The listeners are told after OnPopupResult, and only when the menu has actually run.
    TSpellPopupOption result = ApplyChoice(action, chosen, Word, Repeated);
    if (OnPopupResult) OnPopupResult(*this, misspelled, Word, result);
    FEngine.PopupResultListeners.Result = result;
    FEngine.PopupResultListeners.Fire(FEngine);
    return result;
}

void TSpellPopup::BuildItems(QObject* Menu, TSpellPopupOptions Options, bool Repeated,
                             const std::vector<std::string>& Suggestions) {
    // AddPopupMenuItem's default path turns this caption into a real separator; a host callback
    // receives the "-" as it is.
    const QString separator = QStringLiteral("-");
    // Without an active custom dictionary, Add is shown disabled and Auto Correct is left out.
    const bool hasActive = FEngine.ActiveCustomDictionary() != nullptr;

    if (Options.Contains(PO::spReplace)) {
        for (const std::string& s : Suggestions)
            if (QObject* item = AddPopupMenuItem(Menu, nullptr, tagOf(PO::spReplace), false, true, WordCaption(s)))
                item->setProperty(kWordProperty, QByteArray::fromStdString(s));
        if (Suggestions.empty())
            AddPopupMenuItem(Menu, nullptr, kTagNone, false, false, Caption(LS::lsMnNoSuggestions));
        AddPopupMenuItem(Menu, nullptr, kTagNone, false, true, separator);
    }
    if (Options.Contains(PO::spIgnore))
        AddPopupMenuItem(Menu, nullptr, tagOf(PO::spIgnore), false, true, Caption(LS::lsMnIgnore));
    // A repeated word is spelled right: it is neither ignored everywhere,
    // nor added, nor corrected for good.
    if (!Repeated) {
        if (Options.Contains(PO::spIgnoreAll))
            AddPopupMenuItem(Menu, nullptr, tagOf(PO::spIgnoreAll), false, true, Caption(LS::lsMnIgnoreAll));
        if (Options.Contains(PO::spAdd))
            AddPopupMenuItem(Menu, nullptr, tagOf(PO::spAdd), false, hasActive, Caption(LS::lsMnAdd));
    }
    AddPopupMenuItem(Menu, nullptr, kTagNone, false, true, separator);
    if (!Repeated) {
        // The parent item has tag 0, so it is never a choice itself. Its children share the
        // parent's tag and each carries its own word.
        auto submenu = [&](LS Id, PO Option) {
            QObject* sub = AddPopupMenuItem(Menu, nullptr, kTagNone, true, true, Caption(Id));
            for (const std::string& s : Suggestions)
                if (QObject* item = AddPopupMenuItem(Menu, sub, tagOf(Option), false, true, WordCaption(s)))
                    item->setProperty(kWordProperty, QByteArray::fromStdString(s));
        };
        if (Options.Contains(PO::spChangeAll) && !Suggestions.empty()) submenu(LS::lsMnChangeAll, PO::spChangeAll);
        if (Options.Contains(PO::spAutoCorrect) && !Suggestions.empty() && hasActive)
            submenu(LS::lsMnAutoCorrect, PO::spAutoCorrect);
    }
    if (Options.Contains(PO::spDialog))
        AddPopupMenuItem(Menu, nullptr, tagOf(PO::spDialog), false, true, Caption(LS::lsMnSpelling));
}

// Turns an item tag and its chosen word into a result. Only Replace, Change All and Auto Correct
// change Word. A replace-type tag that arrives without a chosen word, for example from a host's
// menu, becomes spCancel.
TSpellPopupOption TSpellPopup::ApplyChoice(int Action, const std::string& Chosen, std::string& Word, bool Repeated) {
    TCustomDictionary* active = FEngine.ActiveCustomDictionary();
    if (Repeated) {
        // Only the single word, Ignore and the dialog are offered.
        switch (Action) {
            case tagOf(PO::spDialog): return PO::spDialog;
            case tagOf(PO::spIgnore): return PO::spIgnore;
            case tagOf(PO::spReplace):
                if (Chosen.empty()) return PO::spCancel;
                Word = Chosen;
                return PO::spReplace;
            default: return PO::spCancel;
        }
    }
    switch (Action) {
        case tagOf(PO::spDialog): return PO::spDialog;
        case tagOf(PO::spAutoCorrect):
            if (!active || Chosen.empty()) return PO::spCancel;
            // The pair must be recorded with the old word, before Word is overwritten below.
            active->AddCorrectionPair(Word, Chosen);
            FEngine.Suggestions().LearnCorrection(Word, Chosen);
            Word = Chosen;
            return PO::spAutoCorrect;
        case tagOf(PO::spChangeAll):
            if (Chosen.empty()) return PO::spCancel;
            // Change All stores the pair in the ignore-all list rather than in the custom
            // dictionary.
            FEngine.IgnoreAllList().AddCorrectionPair(Word, Chosen);
            FEngine.Suggestions().LearnCorrection(Word, Chosen);
            Word = Chosen;
            return PO::spChangeAll;
        case tagOf(PO::spAdd):
            if (!active) return PO::spCancel;
            active->AddWord(Word);
            return PO::spAdd;
        case tagOf(PO::spIgnoreAll): FEngine.IgnoreAllList().AddWord(Word); return PO::spIgnoreAll;
        case tagOf(PO::spIgnore): return PO::spIgnore;
        case tagOf(PO::spReplace):
            if (Chosen.empty()) return PO::spCancel;
            FEngine.Suggestions().LearnCorrection(Word, Chosen);
            Word = Chosen;
            return PO::spReplace;
        default: return PO::spCancel;
    }
}

QObject* TSpellPopup::CreatePopupMenu(QWidget* Owner) {
    if (OnPopupCreateMenu) {
        QObject* menu = nullptr;
        // The host may leave the menu null; later steps then receive a null menu.
        OnPopupCreateMenu(*this, Owner, menu);
        return menu;
    }
    // The menu is parented to Owner, but RunPopup's guard deletes it when the run ends.
    auto* menu = new QMenu(Owner);
    menu->setObjectName(QStringLiteral("SpellPopup"));
    return menu;
}

QObject* TSpellPopup::AddPopupMenuItem(QObject* Menu, QObject* SubMenu, int Tag, bool HasChildren, bool Enable,
                                       const QString& Caption) {
    if (OnPopupAddMenuItem) {
        QObject* item = nullptr;
        OnPopupAddMenuItem(*this, Menu, SubMenu, Caption, Enable, HasChildren, Tag, item);
        return item;
    }
    // A host-made menu with no item callback gets no items, and returns nullptr for each one.
    if (OnPopupCreateMenu) return nullptr;  // the host's menu takes no default items
    auto* parent = qobject_cast<QMenu*>(SubMenu ? SubMenu : Menu);
    if (!parent) return nullptr;
    if (Caption == QLatin1String("-")) return parent->addSeparator();
    if (HasChildren) {
        QMenu* sub = parent->addMenu(Caption);
        // For a submenu, the tag is stored on its menu action, because the QMenu itself is not a
        // QAction.
        sub->menuAction()->setProperty(kTagProperty, Tag);
        sub->setEnabled(Enable);
        return sub;
    }
    QAction* item = parent->addAction(Caption);
    item->setEnabled(Enable);
    item->setProperty(kTagProperty, Tag);
    if (Tag > 0) connect(item, &QAction::triggered, this, [this, item] { PopupItemClicked(item); });
    return item;
}

void TSpellPopup::DoPopupMenu(QObject* Menu, QPoint At, int& Action, std::string& Word) {
    // The outputs start at 0 and empty, so a dismissed menu, or a host menu with no OnPopupDoMenu,
    // ends in spCancel.
    Action = 0;
    Word.clear();
    if (OnPopupDoMenu) {
        OnPopupDoMenu(*this, Menu, At.x(), At.y(), Action, Word);
        return;
    }
    if (OnPopupCreateMenu) return;
    auto* menu = qobject_cast<QMenu*>(Menu);
    if (!menu) return;
    FAction = 0;
    FChosen.clear();
    // Blocks until the menu closes. PopupItemClicked fills FAction and FChosen when an item is
    // triggered.
    menu->exec(At);
    // Let the click reach its handler before the choice is applied.
    QCoreApplication::processEvents();
    Action = FAction;
    Word = FChosen;
}

void TSpellPopup::PopupItemClicked(QAction* Item) {
    if (!Item) return;
    // Suggestion items give their exact word through the property. For other items, such as
    // Ignore, the caption is read instead, and ApplyChoice does not use it.
    FAction = Item->property(kTagProperty).toInt();
    const QVariant word = Item->property(kWordProperty);
    if (word.isValid()) {
        FChosen = word.toByteArray().toStdString();
    } else {
        QString caption = Item->text();
        caption.replace(QLatin1String("&&"), QLatin1String("&"));
        FChosen = fromUtf8(caption.toStdString(), FEngine.TextCodePage());
    }
}

}  // namespace scrivona
