#include "platform/storage/SettingsStore.h"

#include "platform/engine/Log.h"
#include "platform/storage/SqliteDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <sqlite3.h>

namespace ah {

namespace {

// The whole schema. A file holding anything else is not ours and is moved aside.
constexpr const char* kCreateTable =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, value ANY NOT NULL "
    "CHECK (typeof(value) IN ('integer', 'real'))) STRICT, WITHOUT ROWID";

// These keep a file from being used for now while the file itself may be sound: a full disk,
// a read-only file or folder, another program holding the lock, an I/O error. The file is
// kept. Any other failure to read it (damaged, not a database, a format this SQLite cannot
// read) is the file's own.
bool isDamage(int code) {
    switch (code) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_CANTOPEN:
    case SQLITE_IOERR:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PERM:
    case SQLITE_NOMEM:
    case SQLITE_INTERRUPT:
        return false;
    default:
        return true;
    }
}

// Long enough for another program's commit to finish, short enough not to stall a frame
// for long when one holds the file for ever.
constexpr int kBusyTimeoutMs = 500;

// After a failed write the next attempt waits this many frame ends, twice as long each time.
constexpr int kFirstRetryFrames = 30;
constexpr int kLongestRetryFrames = 1800;

// SQLite's damage report runs over several lines; the log gets one, and not too long a one.
std::string oneLine(std::string_view text) {
    constexpr std::size_t kMaxLength = 160;
    std::string line;
    for (const char c : text.substr(0, kMaxLength)) {
        if (c == '\n') {
            line += "; ";
        } else {
            line += c;
        }
    }
    return text.size() > kMaxLength ? line + "..." : line;
}

std::string inQuotes(const std::filesystem::path& path) {
    return "\"" + path.string() + "\"";
}

} // namespace

// Statements are declared after the database so they are finalized before it closes.
struct SettingsStore::Connection {
    explicit Connection(const std::filesystem::path& file) : db(file) {}

    SqliteDatabase db;
    SqliteStatement begin;
    SqliteStatement upsert;
    SqliteStatement clear;
    SqliteStatement commit;
    SqliteStatement rollback;
};

SettingsStore::SettingsStore(Log& log, const std::filesystem::path& dataDir)
    : log_(log), file_(dataDir.empty() ? std::filesystem::path{} : dataDir / kFileName) {
    const std::string error = connect();
    if (!error.empty()) {
        // The run of failures starts here: the first failed write adds no second line.
        failedAttempts_ = 1;
        retryDelayFrames_ = kFirstRetryFrames;
        log_.error("Settings file " + inQuotes(file_) + " cannot be opened (" + error +
                   (values_.empty() ? "); playing on from defaults"
                                    : "); playing on with the values it holds") +
                   ", which cannot be saved for now; trying again now and then");
    }
}

SettingsStore::~SettingsStore() {
    const std::size_t unsaved = dirty_.size();
    const bool clearUnsaved = clearPending_;
    if (!commit()) {
        log_.error("Settings lost: " + std::to_string(unsaved) +
                   (unsaved == 1 ? " changed value" : " changed values") +
                   (clearUnsaved ? " and a reset of all values" : "") + " could not be saved to " +
                   inQuotes(file_));
    }
}

int SettingsStore::getInt(std::string_view key, int fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    const int* value = std::get_if<int>(&it->second.value);
    return value != nullptr ? *value : fallback;
}

float SettingsStore::getFloat(std::string_view key, float fallback) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return fallback;
    }
    const float* value = std::get_if<float>(&it->second.value);
    return value != nullptr ? *value : fallback;
}

void SettingsStore::setInt(std::string_view key, int value) {
    set(key, value);
}

void SettingsStore::setFloat(std::string_view key, float value) {
    if (std::isnan(value)) {
        log_.error("Setting \"" + std::string(key) + "\" not changed: NaN cannot be stored");
        return;
    }
    set(key, value);
}

bool SettingsStore::hasKey(std::string_view key) const {
    return values_.contains(key);
}

void SettingsStore::deleteAll() {
    values_.clear();
    dirty_.clear();
    clearPending_ = true;
}

void SettingsStore::set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), Entry{value}).first;
    } else if (it->second.value == value) {
        return; // the same value again (a slider written every frame) is not a change
    } else {
        it->second.value = value;
    }
    if (!it->second.dirty) {
        it->second.dirty = true;
        dirty_.push_back(&*it);
    }
}

bool SettingsStore::commit() {
    if (!hasPendingChanges()) {
        return true;
    }
    const std::string error = writePending();
    if (!error.empty()) {
        noteFailure(error);
        return false;
    }
    for (Values::value_type* item : dirty_) {
        item->second.dirty = false;
    }
    dirty_.clear();
    clearPending_ = false;
    committedThisFrame_ = true;
    if (failedAttempts_ > 0) {
        log_.info("Settings saved to " + inQuotes(file_) + " after " +
                  std::to_string(failedAttempts_) +
                  (failedAttempts_ == 1 ? " failed attempt" : " failed attempts"));
        failedAttempts_ = 0;
        retryDelayFrames_ = 0;
        framesUntilRetry_ = 0;
    }
    return true;
}

void SettingsStore::onSceneUnloading() {
    commitWhenDue();
}

void SettingsStore::onFrameEnd() {
    if (framesUntilRetry_ > 0) {
        --framesUntilRetry_;
    }
    if (!committedThisFrame_) {
        commitWhenDue();
    }
    committedThisFrame_ = false;
}

void SettingsStore::commitWhenDue() {
    // While writes fail, a frame end is no reason to try again: a full disk stays full.
    if (framesUntilRetry_ == 0) {
        commit();
    }
}

void SettingsStore::noteFailure(const std::string& reason) {
    // One line per run of failures; the line on success says how long it lasted.
    if (failedAttempts_++ == 0) {
        log_.error("Settings not saved to " + inQuotes(file_) + " (" + reason +
                   "); trying again now and then");
    }
    retryDelayFrames_ = std::clamp(retryDelayFrames_ * 2, kFirstRetryFrames, kLongestRetryFrames);
    framesUntilRetry_ = retryDelayFrames_;
}

std::string SettingsStore::writePending() {
    if (!connection_) {
        std::string error = connect();
        if (!error.empty()) {
            return error;
        }
    }
    Connection& c = *connection_;
    auto fail = [&c] {
        std::string why = c.db.errorMessage();
        if (c.db.inTransaction()) {
            c.rollback.run();
        }
        return why;
    };
    if (!c.begin.run() || (clearPending_ && !c.clear.run())) {
        return fail();
    }
    for (const Values::value_type* item : dirty_) {
        const bool bound = c.upsert.bind(1, std::string_view(item->first)) &&
                           std::visit(
                               [&c](auto v) {
                                   if constexpr (std::is_same_v<decltype(v), int>) {
                                       return c.upsert.bind(2, static_cast<std::int64_t>(v));
                                   } else {
                                       return c.upsert.bind(2, static_cast<double>(v));
                                   }
                               },
                               item->second.value);
        if (!bound || !c.upsert.run()) {
            return fail();
        }
    }
    if (!c.commit.run()) {
        return fail();
    }
    return {};
}

std::string SettingsStore::connect() {
    if (file_.empty()) {
        return "there is no folder for it";
    }
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    if (ec) {
        return "its folder cannot be made: " + ec.message();
    }
    std::unique_ptr<Connection> connection;
    Values loaded;
    bool bad = false;
    std::string error = open(connection, loaded, bad);
    if (bad) {
        if (!moveAside(error)) {
            return error;
        }
        error = open(connection, loaded, bad);
    } else if (!error.empty() && loaded.empty()) {
        readAsItStands(loaded);
    }
    // Values set while the file could not be opened are newer than the file's; a reset
    // asked for meanwhile drops the file's values. A file that can be read but not written
    // still gives the game its values.
    if (!clearPending_) {
        values_.merge(loaded);
    }
    if (!error.empty()) {
        return error;
    }
    connection_ = std::move(connection);
    return {};
}

std::string SettingsStore::open(std::unique_ptr<Connection>& out, Values& loaded, bool& bad) {
    using Step = SqliteStatement::Step;
    loaded.clear();
    bad = false;
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(file_, ec);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        // A folder or a device where the file should be: it holds no settings of ours.
        bad = true;
        return "it is not a file";
    }
    auto c = std::make_unique<Connection>(file_);
    SqliteDatabase& db = c->db;
    auto failure = [&](std::string_view doing) {
        bad = isDamage(db.errorCode());
        return std::string(doing) + ": " + db.errorMessage();
    };
    if (!db.isOpen()) {
        return failure("cannot open it");
    }
    db.setBusyTimeout(kBusyTimeoutMs);
    {
        SqliteStatement check = db.prepare("PRAGMA quick_check");
        if (!check.isValid() || check.step() != Step::Row) {
            return failure("cannot read it");
        }
        if (check.columnText(0) != "ok") {
            bad = true;
            return "it is damaged: " + oneLine(check.columnText(0));
        }
    }
    int objects = 0;
    bool ours = false;
    {
        SqliteStatement schema = db.prepare("SELECT type, name, sql FROM sqlite_schema");
        Step step = schema.isValid() ? schema.step() : Step::Error;
        for (; step == Step::Row; step = schema.step()) {
            ++objects;
            ours = schema.columnText(0) == "table" && schema.columnText(1) == "settings" &&
                   schema.columnText(2) == kCreateTable;
        }
        if (step == Step::Error) {
            return failure("cannot read its tables");
        }
    }
    if (objects > 1 || (objects == 1 && !ours)) {
        bad = true;
        return "it is not a settings file";
    }
    if (objects == 1) {
        std::string error = readValues(db, loaded, bad);
        if (!error.empty()) {
            return error;
        }
    }
    if (db.readOnly()) {
        return "it is read-only";
    }
    {
        SqliteStatement wal = db.prepare("PRAGMA journal_mode=WAL");
        if (!wal.isValid() || wal.step() != Step::Row) {
            return failure("cannot switch it to write-ahead logging");
        }
        if (wal.columnText(0) != "wal") {
            return "it stays in " + std::string(wal.columnText(0)) + " journal mode";
        }
    }
    // With write-ahead logging, NORMAL survives a crash of the game and spares a disk sync
    // per commit; only a power cut may cost the last commit.
    if (!db.exec("PRAGMA synchronous=NORMAL") || (objects == 0 && !db.exec(kCreateTable))) {
        return failure("cannot prepare it");
    }
    c->begin = db.prepare("BEGIN IMMEDIATE");
    c->upsert = db.prepare("INSERT INTO settings (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT (key) DO UPDATE SET value = excluded.value");
    c->clear = db.prepare("DELETE FROM settings");
    c->commit = db.prepare("COMMIT");
    c->rollback = db.prepare("ROLLBACK");
    if (!c->begin.isValid() || !c->upsert.isValid() || !c->clear.isValid() ||
        !c->commit.isValid() || !c->rollback.isValid()) {
        return failure("cannot prepare its statements");
    }
    sqlite3_commit_hook(db.handle(), &SettingsStore::countCommit, this);
    out = std::move(c);
    return {};
}

std::string SettingsStore::readValues(SqliteDatabase& db, Values& loaded, bool& bad) {
    using Step = SqliteStatement::Step;
    SqliteStatement rows = db.prepare("SELECT key, value FROM settings");
    Step step = rows.isValid() ? rows.step() : Step::Error;
    for (; step == Step::Row; step = rows.step()) {
        std::string key(rows.columnText(0));
        if (rows.columnType(1) == SqliteStatement::Type::Float) {
            loaded[key] = Entry{static_cast<float>(rows.columnFloat(1))};
            continue;
        }
        const std::int64_t v = rows.columnInt(1);
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            bad = true;
            return "the value of \"" + key + "\" is out of range";
        }
        loaded[key] = Entry{static_cast<int>(v)};
    }
    if (step == Step::Error) {
        bad = isDamage(db.errorCode());
        return "cannot read its values: " + db.errorMessage();
    }
    return {};
}

void SettingsStore::readAsItStands(Values& loaded) const {
    // The file as the game runs it needs its log and index files beside it, which a full or
    // read-only disk cannot take; as it stands on the disk it can still be read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file_, ec)) {
        return;
    }
    SqliteDatabase db(file_, SqliteDatabase::Access::ReadAsItStands);
    bool bad = false;
    if (!db.isOpen() || !readValues(db, loaded, bad).empty()) {
        loaded.clear();
    }
}

bool SettingsStore::moveAside(std::string& reason) {
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    std::error_code ec;
    for (int n = 1; std::filesystem::exists(aside, ec); ++n) {
        aside = file_;
        aside += ".corrupt." + std::to_string(n);
    }
    std::filesystem::rename(file_, aside, ec);
    if (ec) {
        reason += "; moving it aside failed: " + ec.message();
        return false;
    }
    // The log and index files belong to the old file; left here, a new file would take them.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        std::filesystem::path from = file_;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        if (std::filesystem::exists(from, ec)) {
            std::filesystem::rename(from, to, ec);
            if (ec) {
                std::filesystem::remove(from, ec);
            }
        }
    }
    log_.error("Settings file " + inQuotes(file_) + " could not be used (" + reason +
               "); moved it to " + inQuotes(aside) + " and started from defaults");
    return true;
}

int SettingsStore::countCommit(void* self) {
    ++static_cast<SettingsStore*>(self)->commitCount_;
    return 0; // 0 lets the commit go ahead
}

} // namespace ah
