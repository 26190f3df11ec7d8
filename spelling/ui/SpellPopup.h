// The spelling popup: the context menu a live-spelling host shows on a
// misspelled word.
//
// Public interface (kept stable for the hosts):
//
//   TSpellPopup popup(engine);                // any TOrthexSpell3Base
//   std::string word = "teh";                 // code-page bytes, as the engine has them
//   TSpellPopupOption r = popup.ShowSpellingPopup(owner, options, screenPoint, word);
//   // or, for a word read from a Qt widget (converted with the engine's code page):
//   QString w = "teh";
//   r = popup.ShowSpellingPopup(owner, options, screenPoint, w, /*Repeated=*/false);
//
// ShowSpellingPopup builds the menu (suggestions, "I&gnore", "&Ignore All",
// "&Add", the "&Change All" and "A&uto Correct" submenus of the suggestions,
// "&Spelling ..."; captions in the engine's UILanguage), shows it at the
// screen point, applies the engine-side part of the choice (Ignore All: the
// ignore-all list; Add: the active custom dictionary; Change All: the pair
// in the ignore-all list; Auto Correct: the pair in the active custom
// dictionary; every replacement is learned), and returns the choice. Word
// holds the replacement on return. The caller applies the rest to its text:
//
//   spReplace, spChangeAll, spAutoCorrect   replace the word by Word
//   spIgnore                                 leave this occurrence alone
//   spIgnoreAll, spAdd                       nothing to change (recheck marks)
//   spDialog                                 run the spelling dialog on the word
//   spCancel                                 nothing (menu dismissed, Escape)
//
// The same result is also reported by the signal Chosen(result, word) and to
// the engine's PopupResultListeners, after OnPopupResult had its say.
//
// A repeated word (Repeated true; Word is the repeated text "the the", or the
// single word "the") gets the single word as its one suggestion, "I&gnore"
// and "&Spelling ..."; choosing the word returns spReplace with the single
// word, which the caller puts in place of the repeated text. Nothing is
// learned and no dictionary changes.
//
// The four steps (CreatePopupMenu, AddPopupMenuItem, DoPopupMenu and the
// click handler PopupItemClicked) are virtual and each can also be replaced
// by its event. One engine shows at most one popup at a time: a second
// request while one is open, or an empty word, returns spCancel at once.
#pragma once

#include <QObject>
#include <QPoint>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "spelling/OrthexSpell.h"
#include "spelling/SpellTypes.h"

class QAction;
class QMenu;
class QWidget;

namespace scrivona {

class TSpellPopup : public QObject {
    Q_OBJECT
public:
    // The most suggestions the popup offers.
    static constexpr int kMaxSuggestions = 5;
    // Every part of the menu (the default of the hosts' menu options).
    static constexpr TSpellPopupOptions kAllOptions{TSpellPopupOption::spDialog,    TSpellPopupOption::spAutoCorrect,
                                                    TSpellPopupOption::spChangeAll, TSpellPopupOption::spAdd,
                                                    TSpellPopupOption::spIgnoreAll, TSpellPopupOption::spIgnore,
                                                    TSpellPopupOption::spReplace};
    // The name of the dynamic property holding an item's tag (an int), and
    // of the one holding a suggestion item's word (code-page bytes).
    static constexpr const char* kTagProperty = "spellPopupTag";
    static constexpr const char* kWordProperty = "spellPopupWord";

    // ---- Events; Menu, SubMenu and items are QObjects (by default a QMenu
    // and its QActions), as the host makes them.
    // Supplies the menu. When assigned, the default item creation and the
    // default showing are off: the host then also sets OnPopupAddMenuItem
    // and OnPopupDoMenu.
    using TPopupCreateMenuEvent = std::function<void(TSpellPopup& Sender, QWidget* Owner, QObject*& PopupMenu)>;
    // Creates one item (the submenu when HasChildren).
    using TPopupAddMenuItemEvent =
        std::function<void(TSpellPopup& Sender, QObject* Menu, QObject* SubMenu, const QString& Caption, bool Enable,
                           bool HasChildren, int Tag, QObject*& MenuItem)>;
    // Shows the menu and reports the chosen tag and word (code-page bytes).
    using TPopupDoMenuEvent = std::function<void(TSpellPopup& Sender, QObject* Menu, int XPos, int YPos,
                                                 int& PopupAction, std::string& PopupWord)>;
    // After the choice was applied; may change the replacement and the result.
    using TPopupResultEvent = std::function<void(TSpellPopup& Sender, const std::string& Word, std::string& ResultWord,
                                                 TSpellPopupOption& PopupResult)>;

    explicit TSpellPopup(TOrthexSpell3Base& Engine, QObject* parent = nullptr);
    ~TSpellPopup() override;

    TOrthexSpell3Base& Engine() const { return FEngine; }

    // Word: code-page bytes, the misspelled word on entry and the
    // replacement on return. X, Y of the Part are the screen point At.
    virtual TSpellPopupOption ShowSpellingPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At,
                                                std::string& Word, bool Repeated = false);
    // The same for a word as a Qt widget holds it. A word with characters
    // the engine's code page cannot hold has no spelling there: spCancel.
    TSpellPopupOption ShowSpellingPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At, QString& Word,
                                        bool Repeated = false);

    // Whether a popup of Engine is open now.
    static bool IsOpen(const TOrthexSpell3Base& Engine);

    // ---- The replaceable steps
    virtual QObject* CreatePopupMenu(QWidget* Owner);
    // Adds an item (or, with HasChildren, a submenu, which is returned) under
    // SubMenu, or at the top of Menu when SubMenu is null. Caption "-" makes a
    // separator. Null when nothing was created.
    virtual QObject* AddPopupMenuItem(QObject* Menu, QObject* SubMenu, int Tag, bool HasChildren, bool Enable,
                                      const QString& Caption);
    virtual void DoPopupMenu(QObject* Menu, QPoint At, int& Action, std::string& Word);
    // The click handler of the default items: records the item's tag and word.
    void PopupItemClicked(QAction* Item);

    TPopupCreateMenuEvent OnPopupCreateMenu;
    TPopupAddMenuItemEvent OnPopupAddMenuItem;
    TPopupDoMenuEvent OnPopupDoMenu;
    TPopupResultEvent OnPopupResult;

    // While a popup is open: the menu, for hosts and tests.
    QObject* CurrentMenu() const { return FMenu; }

signals:
    // After every popup that ran (not for an empty word or a refused
    // request): the result and the replacement (UTF-8 from the code page).
    void Chosen(scrivona::TSpellPopupOption Result, const QString& Word);

private:
    TSpellPopupOption RunPopup(QWidget* Owner, TSpellPopupOptions Options, QPoint At, std::string& Word, bool Repeated);
    void BuildItems(QObject* Menu, TSpellPopupOptions Options, bool Repeated,
                    const std::vector<std::string>& Suggestions);
    TSpellPopupOption ApplyChoice(int Action, const std::string& Chosen, std::string& Word, bool Repeated);
    QString Caption(TSpellLanguageString Id);
    QString WordCaption(const std::string& Word) const;

    TOrthexSpell3Base& FEngine;
    QObject* FMenu = nullptr;
    int FAction = 0;
    std::string FChosen;
};

}  // namespace scrivona
