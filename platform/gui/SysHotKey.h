// A list of system-wide hotkeys. Each entry is a key, named by its Windows
// virtual-key code as the suite stores keys, with modifier flags (MOD_ALT,
// MOD_CONTROL, MOD_SHIFT, MOD_WIN of VirtualKeys.h). An entry keeps its place
// in the list, and its index is what a press reports, so an entry that could
// not be registered does not shift the others.
//
// On X11 an entry is a passive grab of its key on the root window, made four
// times: as given, and with NumLock, CapsLock or both on, so that the hotkey
// works whichever lock is set. "Win" is the modifier that carries Super, "Alt"
// the one that carries Alt, as the keyboard mapping says. Off X11 nothing is
// registered.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>

#include <vector>

namespace scrivona::gui {

class TSaSysHotKey : public QObject, public QAbstractNativeEventFilter {
    Q_OBJECT
public:
    explicit TSaSysHotKey(QObject* parent = nullptr);
    ~TSaSysHotKey() override;

    struct Entry {
        unsigned keyCode = 0;
        unsigned modifiers = 0;
        bool registered = false;
    };

    // Adds an entry and registers it; answers its index. The entry stays
    // without a hotkey (silently) when its key code is 0 or names no key of
    // the keyboard, when one of its modifiers is carried by no key of the
    // keyboard mapping, when an earlier entry holds the same combination, or when
    // the X server refuses the grab (another program holds it).
    int Add(unsigned keyCode, unsigned modifiers);
    // Unregisters every entry and empties the list.
    void Clear();

    int Count() const { return static_cast<int>(entries_.size()); }
    const Entry& At(int index) const { return entries_.at(static_cast<std::size_t>(index)); }

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

signals:
    // A registered hotkey was pressed.
    void HotKey(int index);

private:
    struct Grab {
        unsigned char keycode = 0;
        unsigned short mask = 0;  // the modifier mask without the lock variants
    };
    bool grab(const Grab& g);
    void ungrab(const Grab& g);
    std::vector<unsigned short> lockVariants() const;

    std::vector<Entry> entries_;
    std::vector<Grab> grabs_;  // parallel to entries_
    bool filterInstalled_ = false;
};

}  // namespace scrivona::gui
