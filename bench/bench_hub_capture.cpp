// Latency of Verbloom's capture by keystrokes and write-back, against
// zenity's GTK entry on a real X server. Run under xvfb-run with
// scripts/with-desktop (a window manager is needed to hand the focus back):
//
//     xvfb-run -a -s "-screen 0 1280x1024x24" scripts/with-desktop build/bench/bench_hub_capture [--viewer] [rounds]
//
// Each round presses Win+F7 (Spell Check Selected) through XTEST with the
// entry's text selected. By default an action standing in for the Spell
// Viewer answers at once. With --viewer the real Spell Viewer checks the
// text with the bundled American dictionary (build the maindict_American
// target first), silently; its one misspelling is changed from the prompt
// handler itself, so the user's reading and clicking is taken out. Measured:
// from the hotkey's press to the action starting, and from the action's end
// to zenity fetching the pasted text from the clipboard; with --viewer also
// the action (viewer shown, text checked, prompt, change, text put back) and
// the whole cycle from the hotkey to zenity fetching the corrected text. The
// fixed waits the capture prescribes are left out of the figures: the 100 ms
// for the application to have the keyboard back after the hotkey, and the
// 500 ms after the paste before the clipboard is restored.
#include "hub/SpellViewer.h"
#include "hub/VerbloomWindow.h"
#include "platform/core/SettingsStore.h"
#include "platform/gui/X11Desktop.h"
#include "platform/gui/tests/GuiTest.h"
#include "shared/ManagedServices.h"
#include "shared/ScrivonaApplication.h"
#include "spelling/ui/HubSpelling.h"
#include "spelling/ui/OrthexSpell3.h"

#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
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
    const bool withViewer = argc > 1 && std::strcmp(argv[1], "--viewer") == 0;
    const int roundsArg = withViewer ? 2 : 1;
    const int rounds = argc > roundsArg ? std::max(1, std::atoi(argv[roundsArg])) : (withViewer ? 20 : 50);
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
    // The two texts the rounds alternate between: with the viewer, each is a
    // misspelling whose change gives the other.
    const QString first = withViewer ? "a tset" : "alpha";
    const QString second = withViewer ? "a tsett" : "beta";
    if (withViewer) {
        const QString bundled = QCoreApplication::applicationDirPath() + "/../bin/American.qxm";
        QDir(environment.path()).mkpath("app");
        if (!QFile::link(bundled, environment.path("app/American.qxm")) || !QFile::exists(bundled)) {
            std::fprintf(stderr, "bench_hub_capture: build the maindict_American target first\n");
            return 2;
        }
        engines.SpellViewerCheckClipboard = [&](TDataManagedSpelling* module, const TSpellViewerOptions& given) {
            started = gClock.nsecsElapsed();
            TOrthexSpell3* engine = SpellingComponentOf(module);
            engine->SetConfigDictionaryDir({environment.str("app")});
            engine->SetSuggestionsLearningDict(environment.str("app/learned.qxl"));
            engine->SetSuggestionsLearning(false);
            engine->UseHourglassCursor = false;
            // The user changes the word at once: "tset" into "tsett" and back.
            QTimer user;
            user.setInterval(0);
            QObject::connect(&user, &QTimer::timeout, [&] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    auto* form = qobject_cast<TfrmSpellViewer*>(w);
                    if (!form || !form->isVisible() || !engine->WaitingAtWord()) continue;
                    form->edReplacement->setText(form->PromptedWord() == "tset" ? "tsett" : "tset");
                    form->btnChange->click();
                }
            });
            user.start();
            TSpellViewerOptions options = given;
            options.Silent = true;
            const bool result = SpellViewerCheckClipboard(module, options);
            // The same text, noting when zenity fetches it.
            answer = new TimedMime;
            answer->setText(QGuiApplication::clipboard()->text());
            QGuiApplication::clipboard()->setMimeData(answer);
            ++done;
            ended = gClock.nsecsElapsed();
            return result;
        };
    } else {
        engines.SpellViewerCheckClipboard = [&](TDataManagedSpelling*, const TSpellViewerOptions&) {
            started = gClock.nsecsElapsed();
            const QString text = QGuiApplication::clipboard()->text();
            answer = new TimedMime;
            answer->setText(text == first ? second : first);
            QGuiApplication::clipboard()->setMimeData(answer);
            ++done;
            ended = gClock.nsecsElapsed();
            return true;
        };
    }
    frm.SetEngines(engines);

    QProcess zenity;
    zenity.start("zenity", {"--entry", "--title=Entry", "--text=Text:", "--entry-text=" + first});
    if (!zenity.waitForStarted(5000) ||
        !waitFor([&] { return QGuiApplication::clipboard()->text(QClipboard::Selection) == first; }, 15000)) {
        std::fprintf(stderr, "bench_hub_capture: zenity did not show its entry\n");
        return 2;
    }
    gClock.start();
    std::vector<double> toAction, toText, inAction, whole;
    QString expected = first;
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
        inAction.push_back((ended - started) / 1e6);
        whole.push_back((answer->fetched - pressed) / 1e6 - 100.0);
        expected = expected == first ? second : first;
    }
    gui::activateWindow(gui::activeWindowId());
    press({XK_Return});
    zenity.waitForFinished(5000);
    const QString last = QString::fromUtf8(zenity.readAllStandardOutput()).trimmed();
    std::printf("rounds %d, entry at the end: \"%s\" (expected \"%s\")\n", rounds, qPrintable(last),
                qPrintable(expected));
    report("hotkey pressed -> action starts", toAction);
    report("action ends -> application fetches the text", toText);
    if (withViewer) {
        report("Spell Viewer: shown, checked, changed, back", inAction);
        report("hotkey pressed -> corrected text fetched", whole);
    }
    return last == expected ? 0 : 1;
}
