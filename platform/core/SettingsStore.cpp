// The settings store over SQLite.
//
// Schema (application_id marks the file as ours, user_version its format):
//   reg_keys(id, parent, name, folded)     one row per key; the two roots are
//                                          rows 1 (current user) and 2 (local
//                                          machine) with parent 0
//   reg_values(key, name, folded, type, data)
// "folded" is the name in ASCII lower case; the unique indexes on
// (parent, folded) and (key, folded) make names case-insensitive while "name"
// keeps the case first written (an upsert never touches it).
//
// Concurrency: WAL journal, a busy time-out of several seconds, and every
// write in its own BEGIN IMMEDIATE transaction, so writers queue instead of
// failing on a lock upgrade. One connection per store, guarded by a mutex.
#include "platform/core/SettingsStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <system_error>
#include <thread>

#include "platform/core/AsciiCase.h"
#include "platform/core/Paths.h"

namespace scrivona {

namespace {

// Written into a new file and required of any file that already has tables; a file with tables and
// another id counts as foreign and is moved aside.
constexpr int kApplicationId = 0x53435256;  // "SCRV"
constexpr int kFormatVersion = 1;
// Bounds both SQLite's own busy handler and execOpening's retry loop, so one opening statement may
// wait this long.
constexpr int kBusyTimeoutMs = 10000;
// Row ids the schema inserts for the two roots; deleteKey refuses a path that resolves to one of
// them.
constexpr sqlite3_int64 kRootIds[] = {1, 2};

sqlite3_int64 rootId(RegRoot root) { return root == RegRoot::CurrentUser ? kRootIds[0] : kRootIds[1]; }

// Splits on backslashes and drops empty pieces: "\A\\B\" and "A\B" both give {"A","B"}, and ""
// gives none, so lookups stop at the root. Tracing "A\B" (size 3): "A" is taken at start 0, "B" at
// start 2 with end set to 3, then start becomes 4 and the loop ends. The "<=" keeps a last piece
// that has no trailing backslash.
std::vector<std::string_view> splitKey(std::string_view key) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= key.size()) {
        std::size_t end = key.find('\\', start);
        if (end == std::string_view::npos) end = key.size();
        if (end > start) parts.push_back(key.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Masks off the extended bits (switched on in openOnce), so an extended code such as
// SQLITE_CORRUPT_INDEX still counts as damage.
bool isDamageCode(int rc) {
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// Only execOpening uses this, to decide whether to retry.
bool isBusyCode(int rc) {
    rc &= 0xff;
    return rc == SQLITE_BUSY || rc == SQLITE_LOCKED;
}

// Identifies a file by device and inode so open() can tell whether another process replaced it;
// two missing files compare equal.
struct FileId {
    dev_t dev = 0;
    ino_t ino = 0;
    bool exists = false;
    bool operator==(const FileId& o) const { return exists == o.exists && dev == o.dev && ino == o.ino; }
};

// A failed stat, such as for a missing file, gives the default id with exists false.
FileId fileId(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {};
    return {st.st_dev, st.st_ino, true};
}

// Local time to the second, used to name a moved-aside file.
std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    ::localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

// A prepared statement from the connection's cache, reset when it goes out
// of scope so the next user finds it clean.
class Query {
public:
    // The cache is keyed by SQL text, so each distinct statement is prepared once per connection
    // and handed out again. Two Query objects with the same text alive at once would share one
    // statement. Without a connection, or when preparing fails, stmt_ stays null, every bind does
    // nothing and step() answers SQLITE_ERROR.
    Query(sqlite3* db, std::map<std::string, sqlite3_stmt*>& cache, const char* sql) {
        auto it = cache.find(sql);
        if (it != cache.end()) {
            stmt_ = it->second;
        } else if (db && sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt_, nullptr) == SQLITE_OK) {
            cache.emplace(sql, stmt_);
        } else {
            stmt_ = nullptr;
        }
    }
    ~Query() {
        if (stmt_) {
            sqlite3_reset(stmt_);
            // Clearing the bindings means a later user that leaves a parameter unbound gets NULL,
            // not the previous caller's value.
            sqlite3_clear_bindings(stmt_);
        }
    }
    Query(const Query&) = delete;
    Query& operator=(const Query&) = delete;

    bool ok() const { return stmt_ != nullptr; }
    Query& bind(int i, sqlite3_int64 v) {
        if (stmt_) sqlite3_bind_int64(stmt_, i, v);
        return *this;
    }
    Query& bind(int i, std::string_view v) {
        // SQLITE_TRANSIENT makes SQLite copy the bytes, so a temporary such as toAsciiLower's
        // result may end right after the call; the explicit length keeps embedded NULs.
        if (stmt_) sqlite3_bind_text(stmt_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        return *this;
    }
    Query& bindBlob(int i, const void* data, std::size_t size) {
        // A zero-length blob must still be a blob, not NULL.
        if (stmt_) sqlite3_bind_blob(stmt_, i, size ? data : "", static_cast<int>(size), SQLITE_TRANSIENT);
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or an error code.
    int step() { return stmt_ ? sqlite3_step(stmt_) : SQLITE_ERROR; }
    // True only when the statement finished; a statement that yields a row counts as not run.
    bool run() { return step() == SQLITE_DONE; }
    // The column readers assume the last step() answered SQLITE_ROW.
    sqlite3_int64 int64(int col) const { return sqlite3_column_int64(stmt_, col); }
    int type(int col) const { return sqlite3_column_type(stmt_, col); }
    // Reads text columns too through the blob accessor, so names and strings keep embedded NULs;
    // NULL or zero length gives "".
    std::string bytes(int col) const {
        const void* p = sqlite3_column_blob(stmt_, col);
        int n = sqlite3_column_bytes(stmt_, col);
        return p && n > 0 ? std::string(static_cast<const char*>(p), static_cast<std::size_t>(n)) : std::string();
    }

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// type None means absent or of an unknown type; bytes carries String and Binary data, number
// carries a DWord.
struct RawValue {
    RegType type = RegType::None;
    std::string bytes;
    sqlite3_int64 number = 0;
};

// Chooses the SQLite storage class of the data column: text for strings, integer for DWords, blob
// for binary.
enum class DataKind { Text, Integer, Blob };

}  // namespace

// db stays null when opening failed; then exec fails and mayWrite refuses, so every operation
// answers failure or nothing. The connection does no locking of its own, so each public call holds
// the mutex.
struct SettingsStore::Impl {
    std::string path;
    std::optional<std::string> damaged;
    sqlite3* db = nullptr;
    bool machineWritable = false;
    std::mutex mutex;
    std::map<std::string, sqlite3_stmt*> cache;

    ~Impl() { close(); }

    // Cached statements are finalized before the connection so sqlite3_close_v2 can release it at
    // once; calling this again when already closed does nothing.
    void close() {
        for (auto& [sql, stmt] : cache) sqlite3_finalize(stmt);
        cache.clear();
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // The Query points into the cache, so it must be gone before close() finalizes the statements.
    Query query(const char* sql) { return Query(db, cache, sql); }

    bool exec(const char* sql) { return db && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

    // Runs a statement during opening, retrying while another process holds
    // the lock (switching to WAL needs the file to itself for a moment).
    int execOpening(const char* sql, std::string* firstColumn = nullptr) {
        // One deadline covers all retries, every 20 ms. The statement is prepared anew on each
        // attempt. Only the first row's first column is kept, and the remaining rows are stepped
        // through so the statement runs to the end.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
        for (;;) {
            sqlite3_stmt* stmt = nullptr;
            int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
            if (rc == SQLITE_OK) {
                rc = sqlite3_step(stmt);
                if (rc == SQLITE_ROW && firstColumn) {
                    const unsigned char* t = sqlite3_column_text(stmt, 0);
                    *firstColumn = t ? reinterpret_cast<const char*>(t) : "";
                }
                while (rc == SQLITE_ROW) rc = sqlite3_step(stmt);
                // Mapping DONE to OK lets callers test SQLITE_OK whether or not rows came back.
                if (rc == SQLITE_DONE) rc = SQLITE_OK;
            }
            sqlite3_finalize(stmt);
            // Errors other than busy, damage codes included, return at once.
            if (!isBusyCode(rc) || std::chrono::steady_clock::now() >= deadline) return rc;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }

    // Damaged means the file is to be moved aside and opening tried again; Failed gives up and
    // leaves the store closed.
    enum class OpenResult { Ok, Damaged, Failed };

    OpenResult openOnce() {
        // SQLite may hand back a handle even when opening fails, so the error code is read from it
        // before close() frees it.
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            int rc = db ? sqlite3_extended_errcode(db) : SQLITE_CANTOPEN;
            close();
            return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        }
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, kBusyTimeoutMs);

        // Checks first, reading only, so that a file found damaged or
        // foreign is kept aside exactly as it was.
        std::string answer;
        // A sound file answers one row "ok"; a list of problems counts as damage, and a file that
        // is not a database fails with a damage code.
        int rc = execOpening("PRAGMA quick_check", &answer);
        if (rc != SQLITE_OK) return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        if (answer != "ok") return OpenResult::Damaged;
        // One statement, so one snapshot: another program may be creating
        // the schema right now.
        const std::string ours = "SELECT count(*) = 0 OR (SELECT application_id FROM pragma_application_id) = " +
                                 std::to_string(kApplicationId) + " FROM sqlite_master";
        rc = execOpening(ours.c_str(), &answer);
        if (rc != SQLITE_OK) return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        if (answer != "1") return OpenResult::Damaged;

        rc = execOpening("PRAGMA journal_mode=WAL", &answer);
        if (rc != SQLITE_OK) return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        // In WAL mode NORMAL never corrupts the file; a power cut may undo
        // the last few commits, which is fine for settings.
        execOpening("PRAGMA synchronous=NORMAL");

        return setUpSchema();
    }

    OpenResult setUpSchema() {
        // Taking the write lock before counting tables means two programs creating the file at
        // once cannot both see "0" and both create the schema; the second waits, then finds the
        // tables.
        int rc = execOpening("BEGIN IMMEDIATE");
        if (rc != SQLITE_OK) return isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        std::string appId, tables, version;
        execOpening("PRAGMA application_id", &appId);
        execOpening("PRAGMA user_version", &version);
        execOpening("SELECT count(*) FROM sqlite_master", &tables);
        OpenResult result = OpenResult::Ok;
        if (tables == "0") {
            const char* schema =
                "CREATE TABLE reg_keys(id INTEGER PRIMARY KEY, parent INTEGER NOT NULL, name TEXT NOT NULL,"
                " folded TEXT NOT NULL);"
                "CREATE UNIQUE INDEX reg_keys_by_name ON reg_keys(parent, folded);"
                "CREATE TABLE reg_values(key INTEGER NOT NULL, name TEXT NOT NULL, folded TEXT NOT NULL,"
                " type INTEGER NOT NULL, data BLOB NOT NULL);"
                "CREATE UNIQUE INDEX reg_values_by_name ON reg_values(key, folded);"
                "INSERT INTO reg_keys(id, parent, name, folded) VALUES(1, 0, 'HKEY_CURRENT_USER', 'hkey_current_user'),"
                " (2, 0, 'HKEY_LOCAL_MACHINE', 'hkey_local_machine');";
            const std::string pragmas = "PRAGMA application_id=" + std::to_string(kApplicationId) +
                                        "; PRAGMA user_version=" + std::to_string(kFormatVersion) + ";";
            if (sqlite3_exec(db, schema, nullptr, nullptr, nullptr) != SQLITE_OK ||
                sqlite3_exec(db, pragmas.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
                result = OpenResult::Failed;
        } else if (appId != std::to_string(kApplicationId)) {
            // Some other SQLite database sits where ours belongs: keep it
            // aside like a damaged one rather than write into it.
            result = OpenResult::Damaged;
        }
        // Anything but Ok rolls back, leaving a foreign file exactly as found.
        if (result == OpenResult::Ok) {
            rc = execOpening("COMMIT");
            if (rc != SQLITE_OK) result = isDamageCode(rc) ? OpenResult::Damaged : OpenResult::Failed;
        } else {
            exec("ROLLBACK");
        }
        return result;
    }

    // Moves the damaged file (and its write-ahead log) to a new name.
    bool moveAside() {
        // Two moves in the same second would collide, so the name gets "-2", "-3" and so on; the
        // time is read again on each try.
        std::string target = path + ".damaged-" + timestamp();
        for (int n = 2; fileExists(target); ++n) target = path + ".damaged-" + timestamp() + "-" + std::to_string(n);
        // If the database itself cannot be moved, nothing else is touched and open() gives up.
        if (std::rename(path.c_str(), target.c_str()) != 0) return false;
        // The log moves with the file because it may hold committed pages belonging to it; the
        // shared-memory index is rebuilt from the log, so it is removed.
        std::rename((path + "-wal").c_str(), (target + "-wal").c_str());
        std::remove((path + "-shm").c_str());
        damaged = target;
        return true;
    }

    void open() {
        std::error_code ec;
        // A folder that cannot be created is not reported here; opening then fails on its own.
        const auto folder = std::filesystem::path(path).parent_path();
        if (!folder.empty()) std::filesystem::create_directories(folder, ec);
        // At most three attempts: after a move aside the next one creates a fresh file, and after
        // a replacement by another program it opens that file. If all three fail, the store stays
        // closed.
        for (int attempt = 0; attempt < 3; ++attempt) {
            // Taken before the attempt, so a replacement made while this process was checking the
            // file is noticed.
            const FileId before = fileId(path);
            OpenResult r = openOnce();
            if (r == OpenResult::Ok) return;
            close();
            if (r == OpenResult::Failed) return;
            // Another program may have found the same damage and replaced
            // the file already: then open again what is there now.
            if (!(fileId(path) == before)) continue;
            if (!moveAside()) return;
        }
    }

    // Inside a transaction: the id of `key` under `root`, or nothing.
    std::optional<sqlite3_int64> findKey(RegRoot root, std::string_view key) {
        sqlite3_int64 id = rootId(root);
        for (std::string_view part : splitKey(key)) {
            // The statement is taken from the cache on each pass; the Query's destructor resets it
            // at the end of the pass, before the next pass reuses it.
            Query q = query("SELECT id FROM reg_keys WHERE parent=?1 AND folded=?2");
            q.bind(1, id).bind(2, toAsciiLower(part));
            if (q.step() != SQLITE_ROW) return std::nullopt;
            id = q.int64(0);
        }
        return id;
    }

    // Inside a write transaction: the id of `key`, created with its parents.
    std::optional<sqlite3_int64> ensureKey(RegRoot root, std::string_view key) {
        sqlite3_int64 id = rootId(root);
        for (std::string_view part : splitKey(key)) {
            const std::string folded = toAsciiLower(part);
            {
                Query q = query("SELECT id FROM reg_keys WHERE parent=?1 AND folded=?2");
                q.bind(1, id).bind(2, folded);
                int rc = q.step();
                if (rc == SQLITE_ROW) {
                    id = q.int64(0);
                    continue;
                }
                // Any error other than "no such row" stops here; the caller's transaction then
                // rolls back the keys already made.
                if (rc != SQLITE_DONE) return std::nullopt;
            }
            Query ins = query("INSERT INTO reg_keys(parent, name, folded) VALUES(?1, ?2, ?3)");
            ins.bind(1, id).bind(2, part).bind(3, folded);
            if (!ins.run()) return std::nullopt;
            // The new row's id becomes the parent of the next piece.
            id = sqlite3_last_insert_rowid(db);
        }
        return id;
    }

    // Reads machineWritable, so the caller must hold the mutex.
    bool mayWrite(RegRoot root) const { return db && (root == RegRoot::CurrentUser || machineWritable); }

    // A transaction that rolls back unless committed.
    class Transaction {
    public:
        // Reads use a deferred BEGIN, so a lookup over several statements sees one snapshot.
        // Writes take the write lock at once and wait through the busy time-out.
        Transaction(Impl& d, bool write) : d_(d) { active_ = d_.exec(write ? "BEGIN IMMEDIATE" : "BEGIN"); }
        ~Transaction() {
            if (active_) d_.exec("ROLLBACK");
        }
        bool active() const { return active_; }
        // Marked inactive first so the destructor never rolls back after a commit; a failed COMMIT
        // is followed by ROLLBACK so the connection is not left inside a transaction.
        bool commit() {
            if (!active_) return false;
            active_ = false;
            if (d_.exec("COMMIT")) return true;
            d_.exec("ROLLBACK");
            return false;
        }

    private:
        Impl& d_;
        bool active_ = false;
    };

    // The caller holds the mutex; the read runs in its own transaction. The stored type number is
    // compared with the RegType values.
    RawValue readRaw(RegRoot root, std::string_view key, std::string_view name) {
        RawValue v;
        Transaction t(*this, false);
        if (!t.active()) return v;
        auto id = findKey(root, key);
        if (!id) return v;
        Query q = query("SELECT type, data FROM reg_values WHERE key=?1 AND folded=?2");
        q.bind(1, *id).bind(2, toAsciiLower(name));
        if (q.step() != SQLITE_ROW) return v;
        switch (q.int64(0)) {
            case static_cast<int>(RegType::String):
                v.type = RegType::String;
                v.bytes = q.bytes(1);
                break;
            case static_cast<int>(RegType::DWord):
                v.type = RegType::DWord;
                v.number = q.int64(1);
                break;
            case static_cast<int>(RegType::Binary):
                v.type = RegType::Binary;
                v.bytes = q.bytes(1);
                break;
            default:  // a type this version does not know: treated as absent
                break;
        }
        return v;
    }

    bool writeRaw(RegRoot root, std::string_view key, std::string_view name, RegType type, const void* data,
                  std::size_t size, sqlite3_int64 number, DataKind kind) {
        // Unlike readRaw, this takes the mutex itself, so the write wrappers call it without
        // locking.
        std::lock_guard lock(mutex);
        if (!mayWrite(root)) return false;
        Transaction t(*this, true);
        if (!t.active()) return false;
        auto id = ensureKey(root, key);
        if (!id) return false;
        {
            // On a name already present only type and data change and the row keeps its rowid, so
            // a String overwritten by a DWord keeps its place in valueNames' order.
            Query q = query(
                "INSERT INTO reg_values(key, name, folded, type, data) VALUES(?1, ?2, ?3, ?4, ?5)"
                " ON CONFLICT(key, folded) DO UPDATE SET type=excluded.type, data=excluded.data");
            q.bind(1, *id).bind(2, name).bind(3, toAsciiLower(name)).bind(4, static_cast<sqlite3_int64>(type));
            if (kind == DataKind::Integer)
                q.bind(5, number);
            else if (kind == DataKind::Text)
                q.bind(5, std::string_view(static_cast<const char*>(data), size));
            else
                q.bindBlob(5, data, size);
            if (!q.run()) return false;
        }
        return t.commit();
    }
};

// Opening problems are not thrown; isOpen() and damagedCopy() report them.
SettingsStore::SettingsStore(const std::string& path) : d(std::make_unique<Impl>()) {
    d->path = path;
    d->open();
}

SettingsStore::~SettingsStore() = default;

std::string SettingsStore::defaultPath() {
    // A set but empty variable counts as unset.
    if (const char* env = std::getenv("SCRIVONA_REGISTRY"); env && *env) return env;
    return joinPath(joinPath(userConfigFolder(), "scrivona"), "registry.db");
}

SettingsStore& SettingsStore::user() {
    // Built once on first call, with thread-safe initialisation, and destroyed at exit.
    static SettingsStore store(defaultPath());
    return store;
}

bool SettingsStore::isOpen() const { return d->db != nullptr; }
const std::string& SettingsStore::path() const { return d->path; }
const std::optional<std::string>& SettingsStore::damagedCopy() const { return d->damaged; }

void SettingsStore::setLocalMachineWritable(bool writable) {
    std::lock_guard lock(d->mutex);
    d->machineWritable = writable;
}

bool SettingsStore::localMachineWritable() const {
    std::lock_guard lock(d->mutex);
    return d->machineWritable;
}

bool SettingsStore::keyExists(RegRoot root, std::string_view key) const {
    std::lock_guard lock(d->mutex);
    Impl::Transaction t(*d, false);
    return t.active() && d->findKey(root, key).has_value();
}

bool SettingsStore::createKey(RegRoot root, std::string_view key) {
    std::lock_guard lock(d->mutex);
    if (!d->mayWrite(root)) return false;
    Impl::Transaction t(*d, true);
    // Committed only when ensureKey succeeded; otherwise the Transaction destructor rolls back the
    // keys made so far.
    return t.active() && d->ensureKey(root, key) && t.commit();
}

bool SettingsStore::deleteKey(RegRoot root, std::string_view key) {
    std::lock_guard lock(d->mutex);
    if (!d->mayWrite(root)) return false;
    Impl::Transaction t(*d, true);
    if (!t.active()) return false;
    auto id = d->findKey(root, key);
    // An empty path resolves to the root id, so the root itself is refused.
    if (!id || *id == rootId(root)) return false;
    {
        // The recursive query collects the key and all keys below it. Values go first, then keys,
        // in one transaction, so a failure in the second delete rolls back the first. Deleting A
        // with child A\B removes the values of both and both rows.
        Query q = d->query(
            "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM reg_keys k JOIN tree ON k.parent=tree.id)"
            " DELETE FROM reg_values WHERE key IN tree");
        if (!q.bind(1, *id).run()) return false;
    }
    {
        Query q = d->query(
            "WITH RECURSIVE tree(id) AS (SELECT ?1 UNION ALL SELECT k.id FROM reg_keys k JOIN tree ON k.parent=tree.id)"
            " DELETE FROM reg_keys WHERE id IN tree");
        if (!q.bind(1, *id).run()) return false;
    }
    return t.commit();
}

std::vector<std::string> SettingsStore::subKeys(RegRoot root, std::string_view key) const {
    std::lock_guard lock(d->mutex);
    std::vector<std::string> out;
    Impl::Transaction t(*d, false);
    if (!t.active()) return out;
    auto id = d->findKey(root, key);
    if (!id) return out;
    // Sorted by the lower-case name, so "beta" comes before "Gamma".
    Query q = d->query("SELECT name FROM reg_keys WHERE parent=?1 ORDER BY folded, id");
    q.bind(1, *id);
    while (q.step() == SQLITE_ROW) out.push_back(q.bytes(0));
    return out;
}

std::vector<std::string> SettingsStore::valueNames(RegRoot root, std::string_view key) const {
    std::lock_guard lock(d->mutex);
    std::vector<std::string> out;
    Impl::Transaction t(*d, false);
    if (!t.active()) return out;
    auto id = d->findKey(root, key);
    if (!id) return out;
    // rowid follows first insertion because updates keep it; a value deleted and written again
    // moves to the end.
    Query q = d->query("SELECT name FROM reg_values WHERE key=?1 ORDER BY rowid");
    q.bind(1, *id);
    while (q.step() == SQLITE_ROW) out.push_back(q.bytes(0));
    return out;
}

RegType SettingsStore::valueType(RegRoot root, std::string_view key, std::string_view name) const {
    std::lock_guard lock(d->mutex);
    return d->readRaw(root, key, name).type;
}

std::optional<std::string> SettingsStore::readString(RegRoot root, std::string_view key, std::string_view name) const {
    std::lock_guard lock(d->mutex);
    RawValue v = d->readRaw(root, key, name);
    if (v.type != RegType::String) return std::nullopt;
    return std::move(v.bytes);
}

std::optional<std::uint32_t> SettingsStore::readDWord(RegRoot root, std::string_view key, std::string_view name) const {
    std::lock_guard lock(d->mutex);
    RawValue v = d->readRaw(root, key, name);
    if (v.type != RegType::DWord) return std::nullopt;
    // writeDWord stored a 32-bit unsigned number as a 64-bit integer, so this cast gives it back
    // unchanged.
    return static_cast<std::uint32_t>(v.number);
}

std::optional<bool> SettingsStore::readBool(RegRoot root, std::string_view key, std::string_view name) const {
    auto v = readDWord(root, key, name);
    if (!v) return std::nullopt;
    return *v != 0;
}

std::optional<std::vector<std::uint8_t>> SettingsStore::readBinary(RegRoot root, std::string_view key,
                                                                   std::string_view name) const {
    std::lock_guard lock(d->mutex);
    RawValue v = d->readRaw(root, key, name);
    if (v.type != RegType::Binary) return std::nullopt;
    return std::vector<std::uint8_t>(v.bytes.begin(), v.bytes.end());
}

bool SettingsStore::writeString(RegRoot root, std::string_view key, std::string_view name, std::string_view value) {
    return d->writeRaw(root, key, name, RegType::String, value.data(), value.size(), 0, DataKind::Text);
}

bool SettingsStore::writeDWord(RegRoot root, std::string_view key, std::string_view name, std::uint32_t value) {
    return d->writeRaw(root, key, name, RegType::DWord, nullptr, 0, value, DataKind::Integer);
}

bool SettingsStore::writeBool(RegRoot root, std::string_view key, std::string_view name, bool value) {
    return writeDWord(root, key, name, value ? 1 : 0);
}

bool SettingsStore::writeBinary(RegRoot root, std::string_view key, std::string_view name,
                                const std::vector<std::uint8_t>& value) {
    return d->writeRaw(root, key, name, RegType::Binary, value.data(), value.size(), 0, DataKind::Blob);
}

bool SettingsStore::deleteValue(RegRoot root, std::string_view key, std::string_view name) {
    std::lock_guard lock(d->mutex);
    if (!d->mayWrite(root)) return false;
    Impl::Transaction t(*d, true);
    if (!t.active()) return false;
    auto id = d->findKey(root, key);
    if (!id) return false;
    {
        Query q = d->query("DELETE FROM reg_values WHERE key=?1 AND folded=?2");
        q.bind(1, *id).bind(2, toAsciiLower(name));
        // No row deleted means the value was absent: the answer is false and the transaction rolls
        // back.
        if (!q.run() || sqlite3_changes(d->db) == 0) return false;
    }
    return t.commit();
}

// ---------------------------------------------------------------------------
// RegIniFile

namespace {

// A whole decimal number with an optional sign, spaces around allowed.
std::optional<long long> parseInteger(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    bool negative = false;
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return std::nullopt;
    unsigned long long magnitude = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        const unsigned digit = static_cast<unsigned>(c - '0');
        // Checked before multiplying: magnitude*10+digit stays at most 2^63, which lets the lowest
        // long long parse. "9223372036854775808" passes here and is refused below unless negative.
        if (magnitude > (9223372036854775808ULL - digit) / 10) return std::nullopt;
        magnitude = magnitude * 10 + digit;
    }
    if (!negative && magnitude > 9223372036854775807ULL) return std::nullopt;
    if (negative)
        return magnitude == 9223372036854775808ULL ? std::numeric_limits<long long>::min()
                                                   : -static_cast<long long>(magnitude);
    return static_cast<long long>(magnitude);
}

}  // namespace

RegIniFile::RegIniFile(SettingsStore& store, std::string key, RegRoot root)
    : store_(store), key_(std::move(key)), root_(root) {}

// The empty section is the key itself; otherwise "Pos" gives key + "\Pos". splitKey drops stray
// backslashes on either side.
std::string RegIniFile::sectionKey(std::string_view section) const {
    std::string k = key_;
    if (!section.empty()) {
        k += '\\';
        k += section;
    }
    return k;
}

std::string RegIniFile::readString(std::string_view section, std::string_view ident, std::string_view def) const {
    auto v = store_.readString(root_, sectionKey(section), ident);
    return v ? *v : std::string(def);
}

long long RegIniFile::readInteger(std::string_view section, std::string_view ident, long long def) const {
    const std::string k = sectionKey(section);
    // A string that does not parse answers the default and is not looked up again as a DWord.
    if (auto s = store_.readString(root_, k, ident)) return parseInteger(*s).value_or(def);
    // A number written directly (the other storage style) reads too, as the
    // signed 32-bit value it was.
    if (auto n = store_.readDWord(root_, k, ident)) return static_cast<std::int32_t>(*n);
    return def;
}

bool RegIniFile::readBool(std::string_view section, std::string_view ident, bool def) const {
    return readInteger(section, ident, def ? 1 : 0) != 0;
}

bool RegIniFile::writeString(std::string_view section, std::string_view ident, std::string_view value) {
    return store_.writeString(root_, sectionKey(section), ident, value);
}

bool RegIniFile::writeInteger(std::string_view section, std::string_view ident, long long value) {
    // Stored as a decimal string, not a DWord.
    return writeString(section, ident, std::to_string(value));
}

bool RegIniFile::writeBool(std::string_view section, std::string_view ident, bool value) {
    return writeString(section, ident, value ? "1" : "0");
}

bool RegIniFile::sectionExists(std::string_view section) const { return store_.keyExists(root_, sectionKey(section)); }

bool RegIniFile::valueExists(std::string_view section, std::string_view ident) const {
    return store_.valueExists(root_, sectionKey(section), ident);
}

std::vector<std::string> RegIniFile::readSections() const { return store_.subKeys(root_, key_); }

std::vector<std::string> RegIniFile::readSection(std::string_view section) const {
    return store_.valueNames(root_, sectionKey(section));
}

bool RegIniFile::eraseSection(std::string_view section) {
    if (section.empty()) return false;  // never the whole key
    return store_.deleteKey(root_, sectionKey(section));
}

bool RegIniFile::deleteKey(std::string_view section, std::string_view ident) {
    return store_.deleteValue(root_, sectionKey(section), ident);
}

std::optional<WindowPlace> RegIniFile::readWindowPlace(std::string_view section) const {
    WindowPlace place;
    struct Field {
        const char* name;
        int* target;
    };
    const Field bounds[] = {
        {"Top", &place.top}, {"Left", &place.left}, {"Width", &place.width}, {"Height", &place.height}};
    // The lowest long long serves as "missing"; a stored value that equals it would fail the int
    // range check anyway.
    constexpr long long kMissing = std::numeric_limits<long long>::min();
    for (const Field& f : bounds) {
        const long long v = readInteger(section, f.name, kMissing);
        if (v == kMissing || v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return std::nullopt;
        *f.target = static_cast<int>(v);
    }
    const long long state = readInteger(section, "State", 0);
    // Stored states outside 0-2 fall back to 0.
    place.state = state >= 0 && state <= 2 ? static_cast<int>(state) : 0;
    return place;
}

bool RegIniFile::writeWindowPlace(std::string_view section, const WindowPlace& place) {
    // Stops at the first failed write; earlier fields are already written, each in its own
    // transaction.
    return writeInteger(section, "Top", place.top) && writeInteger(section, "Left", place.left) &&
           writeInteger(section, "Width", place.width) && writeInteger(section, "Height", place.height) &&
           writeInteger(section, "State", place.state);
}

}  // namespace scrivona
