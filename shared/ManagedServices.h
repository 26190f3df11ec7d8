// Managed services: each engine (spelling, thesaurus, definitions) lives in a
// data module that its service creates on first use and frees a set time
// after the last use ("Stay Resident" minutes, default 15; 0 keeps it until
// the program ends). A caller acquires the service for one action and
// releases it afterwards; acquiring again before the time runs out cancels
// the freeing and reuses the same module with its state.
#pragma once

#include "shared/DataManagedDefinitions.h"
#include "shared/DataManagedSpelling.h"
#include "shared/DataManagedThesaurus.h"

#include <QObject>
#include <QTimer>

#include <chrono>
#include <memory>

namespace scrivona {

class SettingsStore;
class TAppLanguage;

// The idle time-out from "Stay Resident" (section "Options" of
// "SOFTWARE\Morvane\Verbloom"), written with its default of 15 when missing.
// A value that is not a number counts as the default; 0 or a negative value
// means never. Longer times than a timer can hold are cut to the longest.
std::chrono::milliseconds StayResidentInterval(SettingsStore& store);

class TObjectManager : public QObject {
    Q_OBJECT
public:
    // `idle` 0 (or less) disables the freeing.
    explicit TObjectManager(std::chrono::milliseconds idle, QObject* parent = nullptr);
    ~TObjectManager() override;

    // Cancels a pending release, or creates the data module; returns it.
    QObject* AcquireObject();
    // Starts the countdown to freeing (a running countdown is not restarted).
    void Release();
    // Frees the data module now (the timer's tick).
    void ReleaseNow();

    bool Created() const { return created_; }
    // The data module if it exists, without acquiring it.
    QObject* DataModule() const { return module_.get(); }
    bool CountingDown() const { return timer_.isActive(); }
    std::chrono::milliseconds IdleInterval() const { return idle_; }

signals:
    // After the data module was freed.
    void Freed();

protected:
    virtual std::unique_ptr<QObject> CreateObject() = 0;

private:
    std::chrono::milliseconds idle_;
    QTimer timer_;
    bool created_ = false;
    std::unique_ptr<QObject> module_;
};

class TManagedSpelling : public TObjectManager {
    Q_OBJECT
public:
    explicit TManagedSpelling(std::chrono::milliseconds idle, QObject* parent = nullptr);
    TDataManagedSpelling* Acquire() { return static_cast<TDataManagedSpelling*>(AcquireObject()); }

protected:
    std::unique_ptr<QObject> CreateObject() override;
};

class TManagedThesaurus : public TObjectManager {
    Q_OBJECT
public:
    TManagedThesaurus(TAppLanguage* language, std::chrono::milliseconds idle, QObject* parent = nullptr);
    TDataManagedThesaurus* Acquire() { return static_cast<TDataManagedThesaurus*>(AcquireObject()); }

protected:
    std::unique_ptr<QObject> CreateObject() override;

private:
    TAppLanguage* language_;
};

class TManagedDefinitions : public TObjectManager {
    Q_OBJECT
public:
    TManagedDefinitions(SettingsStore& store, std::chrono::milliseconds idle, QObject* parent = nullptr);
    TDataManagedDefinitions* Acquire() { return static_cast<TDataManagedDefinitions*>(AcquireObject()); }

protected:
    std::unique_ptr<QObject> CreateObject() override;

private:
    SettingsStore& store_;
};

// The process-wide language object and managed services of a program. The
// program creates one TSuiteServices right after its QApplication (before
// any window) and keeps it to the end; the accessors below answer nullptr
// when it does not exist or the program does without that service.
class TSuiteServices {
public:
    enum Service { Spelling = 1, Thesaurus = 2, Definitions = 4, All = 7 };
    explicit TSuiteServices(SettingsStore& store, int services = All);
    ~TSuiteServices();
    TSuiteServices(const TSuiteServices&) = delete;
    TSuiteServices& operator=(const TSuiteServices&) = delete;

private:
    std::unique_ptr<TAppLanguage> language_;
    std::unique_ptr<TManagedThesaurus> thesaurus_;
    std::unique_ptr<TManagedDefinitions> definitions_;
    std::unique_ptr<TManagedSpelling> spelling_;
};

TAppLanguage* AppLanguage();
TManagedSpelling* ManagedSpelling();
TManagedThesaurus* ManagedThesaurus();
TManagedDefinitions* ManagedDefinitions();

}  // namespace scrivona
