// Listener lists of the spell-check driver: objects that follow the engine
// (live-spelling companions, editors) register a callback under their own
// address and are called in the order they registered.
#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "spelling/SpellTypes.h"

namespace scrivona {

class TOrthexSpell3Base;

class TEventList {
public:
    using TCallback = std::function<void(TOrthexSpell3Base& Sender)>;

    // Registers Listener's callback. A listener already present keeps its
    // first callback; a null listener is refused.
    void Add(const void* Listener, TCallback Callback) {
        if (!Listener || IndexOf(Listener) >= 0) return;
        FListeners.push_back(Listener);
        FCallbacks.push_back(std::move(Callback));
    }
    // Drops the listener and its callback.
    void Remove(const void* Listener) {
        const int i = IndexOf(Listener);
        if (i < 0) return;
        FListeners.erase(FListeners.begin() + i);
        FCallbacks.erase(FCallbacks.begin() + i);
    }
    bool Contains(const void* Listener) const { return IndexOf(Listener) >= 0; }
    std::size_t Count() const { return FListeners.size(); }

    // Calls every callback in order. A callback may add or remove listeners
    // (its own entry included): a listener removed during the round is not
    // called any more, one added is called from the next round on.
    void Fire(TOrthexSpell3Base& Sender) {
        const std::vector<const void*> listeners = FListeners;
        for (const void* listener : listeners) {
            const int i = IndexOf(listener);
            if (i < 0) continue;
            TCallback callback = FCallbacks[static_cast<std::size_t>(i)];  // may remove itself
            if (callback) callback(Sender);
        }
    }

private:
    int IndexOf(const void* Listener) const {
        const auto it = std::find(FListeners.begin(), FListeners.end(), Listener);
        return it == FListeners.end() ? -1 : static_cast<int>(it - FListeners.begin());
    }

    std::vector<const void*> FListeners;
    std::vector<TCallback> FCallbacks;
};

// Fired around every skip of a word; listeners read the State of the skip
// and whether it is about to happen (Before) or has happened.
class TParserIgnoreWordEventList : public TEventList {
public:
    int State = 0;
    bool Before = false;
};

// Fired after a spelling popup's choice was applied; listeners read it.
class TPopupResultEventList : public TEventList {
public:
    TSpellPopupOption Result = TSpellPopupOption::spCancel;
};

}  // namespace scrivona
