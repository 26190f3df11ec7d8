// Latency of Verbloom's capture by keystrokes and write-back, against
// zenity's GTK entry on a real X server. Run under xvfb-run with
// scripts/with-desktop (a window manager is needed to hand the focus back):
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" scripts/with-desktop build/bench/bench_hub_capture [rounds]
//
// Each round presses Win+F7 (Spell Check Selected) through XTEST with the
// entry's text selected. The action, standing in for the Spell Viewer,
// answers at once. Measured: from the hotkey's press to the action starting,
// and from the action's end to zenity fetching the pasted text from the
// clipboard. The fixed waits the capture prescribes are left out of the
// figures: the 100 ms for the application to have the keyboard back after the
// hotkey, and the 500 ms after the paste before the clipboard is restored.
#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <vector>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

using namespace scrivona;
using scrivona::testing::waitFor;

namespace {

QElapsedTimer gClock;

// Clipboard data that notes when another program first fetches it (a
// conversion asks for bytes; the hub's own reads ask for a string).
class TimedMime : public QMimeData {
public:
    mutable qint64 fetched = -1;

protected:
    QVariant retrieveData(const QString& type, QMetaType as) const override {
        if (fetched < 0 && as.id() == QMetaType::QByteArray) fetched = gClock.nsecsElapsed();
        return QMimeData::retrieveData(type, as);
    }
};

void press(std::initializer_list<KeySym> keys) {
    Display* dpy = gui::x11Display();
    for (KeySym k : keys) XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, k), True, CurrentTime);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it)
        XTestFakeKeyEvent(dpy, XKeysymToKeycode(dpy, *it), False, CurrentTime);
    XFlush(dpy);
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void report(const char* what, const std::vector<double>& ms) {
    std::printf("%-44s median %7.2f ms   min %7.2f   max %7.2f   (%zu rounds)\n", what, median(ms),
                *std::min_element(ms.begin(), ms.end()), *std::max_element(ms.begin(), ms.end()), ms.size());
}

}  // namespace

int main(int argc, char** argv) {
    scrivona::testing::TempEnvironment environment;
    TScrivonaApplication app(argc, argv, QStringLiteral("Scrivona"));
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
    if (!gui::x11Display()) {
        std::fprintf(stderr, "bench_hub_capture: needs an X server (xvfb-run with scripts/with-desktop)\n");
        return 2;
    }
    SettingsStore store(environment.str("registry.db"));
    TSuiteServices services(store);
    TfrmVerbloom frm(store);
    frm.StartNewHub = [] {};

    qint64 pressed = 0, started = 0, ended = 0;
    TimedMime* answer = nullptr;
    int done = 0;
    THubEngines engines;
    engines.SpellViewerCheckClipboard = [&](TDataManagedSpelling*, const TSpellViewerOptions&) {
        started = gClock.nsecsElapsed();
        const QString text = QGuiApplication::clipboard()->text();
        answer = new TimedMime;
        answer->setText(text == "alpha" ? "beta" : "alpha");
        QGuiApplication::clipboard()->setMimeData(answer);
        ++done;
        ended = gClock.nsecsElapsed();
        return true;
    };
    frm.SetEngines(engines);

    QProcess zenity;
    zenity.start("zenity", {"--entry", "--title=Entry", "--text=Text:", "--entry-text=alpha"});
    if (!zenity.waitForStarted(5000) ||
        !waitFor([] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == "alpha"; }, 15000)) {
        std::fprintf(stderr, "bench_hub_capture: zenity did not show its entry\n");
        return 2;
    }
    gClock.start();
    std::vector<double> toAction, toText;
    QString expected = "alpha";
    for (int round = 0; round < rounds; ++round) {
        // Select the entry's text again (the paste leaves the caret after it).
        if (round > 0) {
            press({XK_Control_L, XK_a});
            if (!waitFor([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == expected; })) {
                std::fprintf(stderr, "round %d: the entry did not select its text\n", round);
                return 1;
            }
        }
        answer = nullptr;
        const int before = done;
        pressed = gClock.nsecsElapsed();
        press({XK_Super_L, XK_F7});
        if (!waitFor([&] { return done > before && !frm.IsBusy(); }, 10000) || !answer || answer->fetched < 0) {
            std::fprintf(stderr, "round %d: the capture did not complete\n", round);
            return 1;
        }
        toAction.push_back((started - pressed) / 1e6 - 100.0);
        toText.push_back((answer->fetched - ended) / 1e6);
        expected = expected == "alpha" ? "beta" : "alpha";
    }
    gui::activateWindow(gui::activeWindowId());
    press({XK_Return});
    zenity.waitForFinished(5000);
    const QString last = QString::fromUtf8(zenity.readAllStandardOutput()).trimmed();
    std::printf("rounds %d, entry at the end: \"%s\" (expected \"%s\")\n", rounds, qPrintable(last),
                qPrintable(expected));
    report("hotkey pressed -> action starts", toAction);
    report("action ends -> application fetches the text", toText);
    return last == expected ? 0 : 1;
}
