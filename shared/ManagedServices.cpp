/*
 * Keeps each engine's data module alive only while it is in use. TObjectManager creates the module
 * on the first AcquireObject, and Release starts a single-shot timer whose timeout calls
 * ReleaseNow, which destroys the module and emits Freed. The three managers differ only in what
 * CreateObject builds and what it is handed. TSuiteServices builds the language object first and
 * reads the idle interval once. It then creates only the services its bit mask asks for and
 * publishes each through a file-level pointer that the accessor functions return.
 */
#include "ManagedServices.h"

#include "platform/core/SettingsStore.h"
#include "shared/AppLanguage.h"
#include "shared/Suite.h"

#include <climits>

namespace scrivona {

namespace {

// Set and cleared only by TSuiteServices; each stays null while no such object exists or while its
// service was not requested.
TAppLanguage* gLanguage = nullptr;
TManagedSpelling* gSpelling = nullptr;
TManagedThesaurus* gThesaurus = nullptr;
TManagedDefinitions* gDefinitions = nullptr;

}  // namespace

// Example: a stored 3 gives 180000 ms, while 0 or -4 gives 0, which the manager treats as never
// freeing.
std::chrono::milliseconds StayResidentInterval(SettingsStore& store) {
    RegIniFile ini(store, kVerbloomKey);
    constexpr long long kDefault = 15;
    // Writing the default on the first read makes the setting exist in the store afterwards.
    if (!ini.valueExists("Options", "Stay Resident")) ini.writeInteger("Options", "Stay Resident", kDefault);
    const long long minutes = ini.readInteger("Options", "Stay Resident", kDefault);
    if (minutes <= 0) return std::chrono::milliseconds(0);
    // Where int is 32 bits this is 35791 minutes, the most whole minutes whose millisecond count
    // fits in an int; longer stored values are cut to it.
    constexpr long long kLongest = INT_MAX / 60000;  // what a timer can hold
    return std::chrono::minutes(std::min(minutes, kLongest));
}

// ---------------------------------------------------------------------------

TObjectManager::TObjectManager(std::chrono::milliseconds idle, QObject* parent)
    : QObject(parent), idle_(idle.count() > 0 ? std::min(idle, std::chrono::milliseconds(INT_MAX)) : idle) {
    // Single-shot, so one idle period after the last Release frees the module once instead of
    // repeatedly.
    timer_.setSingleShot(true);
    // With a zero or negative idle time no interval is set and Release never starts the timer, so
    // the module lives until ReleaseNow or destruction.
    if (idle_.count() > 0) timer_.setInterval(idle_);
    connect(&timer_, &QTimer::timeout, this, &TObjectManager::ReleaseNow);
}

TObjectManager::~TObjectManager() {
    timer_.stop();
    // The module is destroyed here directly, without emitting Freed.
    module_.reset();
}

QObject* TObjectManager::AcquireObject() {
    // Acquires are not counted: an acquire during the countdown cancels it and returns the same
    // module with its state, and one later Release starts a new countdown.
    if (created_) {
        timer_.stop();
    } else {
        // CreateObject is the subclass's factory; the module is owned here until ReleaseNow or the
        // destructor.
        module_ = CreateObject();
        created_ = true;
    }
    return module_.get();
}

void TObjectManager::Release() {
    // Nothing happens when no module exists, freeing is disabled, or a countdown already runs; a
    // running countdown keeps its first deadline.
    if (!created_ || idle_.count() <= 0 || timer_.isActive()) return;
    timer_.start();
}

void TObjectManager::ReleaseNow() {
    // Stopping covers direct calls: otherwise a pending timeout could later free a module created
    // by a following acquire, which does not stop the timer when nothing exists.
    timer_.stop();
    if (!created_) return;
    module_.reset();  // the module's destruction handler runs here
    created_ = false;
    // Emitted after created_ is false, so a listener already sees the manager empty.
    emit Freed();
}

TManagedSpelling::TManagedSpelling(std::chrono::milliseconds idle, QObject* parent) : TObjectManager(idle, parent) {}

std::unique_ptr<QObject> TManagedSpelling::CreateObject() { return std::make_unique<TDataManagedSpelling>(); }

TManagedThesaurus::TManagedThesaurus(TAppLanguage* language, std::chrono::milliseconds idle, QObject* parent)
    : TObjectManager(idle, parent), language_(language) {}

std::unique_ptr<QObject> TManagedThesaurus::CreateObject() {
    return std::make_unique<TDataManagedThesaurus>(language_);
}

TManagedDefinitions::TManagedDefinitions(SettingsStore& store, std::chrono::milliseconds idle, QObject* parent)
    : TObjectManager(idle, parent), store_(store) {}

std::unique_ptr<QObject> TManagedDefinitions::CreateObject() {
    return std::make_unique<TDataManagedDefinitions>(store_);
}

// ---------------------------------------------------------------------------

TSuiteServices::TSuiteServices(SettingsStore& store, int services) {
    // Built first because the thesaurus manager is handed its pointer.
    language_ = std::make_unique<TAppLanguage>(store);
    gLanguage = language_.get();
    // One interval, read once, serves every service created here.
    const auto idle = StayResidentInterval(store);
    // Example: Thesaurus | Definitions (6) creates those two managers and leaves the spelling
    // pointer null.
    if (services & Thesaurus) gThesaurus = (thesaurus_ = std::make_unique<TManagedThesaurus>(gLanguage, idle)).get();
    if (services & Definitions)
        gDefinitions = (definitions_ = std::make_unique<TManagedDefinitions>(store, idle)).get();
    if (services & Spelling) gSpelling = (spelling_ = std::make_unique<TManagedSpelling>(idle)).get();
}

TSuiteServices::~TSuiteServices() {
    // The pointers are cleared before the objects go, so the accessors never hand out a manager
    // being destroyed; the managers go before the language object the thesaurus manager was given.
    gSpelling = nullptr;
    gDefinitions = nullptr;
    gThesaurus = nullptr;
    spelling_.reset();
    definitions_.reset();
    thesaurus_.reset();
    gLanguage = nullptr;
    language_.reset();
}

TAppLanguage* AppLanguage() { return gLanguage; }
TManagedSpelling* ManagedSpelling() { return gSpelling; }
TManagedThesaurus* ManagedThesaurus() { return gThesaurus; }
TManagedDefinitions* ManagedDefinitions() { return gDefinitions; }

}  // namespace scrivona
