#pragma once

#include "platform/engine/EngineSystem.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace ah {

class Log;
class SqliteDatabase;

// The persistent settings: ints and floats by key, in <data dir>/settings.db.
//
// Reads and writes touch only memory, so a component may read or write every frame. The
// values changed since the last commit are written in one transaction when a frame in which
// something changed ends, before a scene is unloaded, and when the store goes (quitting).
// At most one transaction is written per frame: changes made after the scene-unloading
// commit wait for the next frame's end.
//
// A key holds one type at a time; reading it as the other type gives the fallback.
//
// A file that cannot be used (not a database, damaged, not ours) is moved aside with one log
// line and the game goes on from defaults. Any other failure (a full disk, a read-only file
// or folder, another program holding the file) keeps the file: the game plays on with the
// values it could read, the failure is logged once, and the write stays pending and is tried
// again now and then (a frame end after 30, 60, ... up to 1800 frames), also at quit.
// Values still unsaved when the store goes are logged as lost, never dropped silently.
class SettingsStore final : public EngineSystem {
public:
    static constexpr std::string_view kFileName = "settings.db";

    // An empty `dataDir` (the platform gave none) keeps every value in memory only.
    SettingsStore(Log& log, const std::filesystem::path& dataDir);
    ~SettingsStore() override;
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int getInt(std::string_view key, int fallback = 0) const;
    void setInt(std::string_view key, int value);
    float getFloat(std::string_view key, float fallback = 0.0f) const;
    // NaN is refused (logged, the old value kept): the file cannot hold it.
    void setFloat(std::string_view key, float value);
    bool hasKey(std::string_view key) const;
    void deleteAll();

    // Writes the pending changes now, in one transaction. False when they could not be
    // written; they stay pending.
    bool commit();

    const std::filesystem::path& file() const { return file_; }
    bool hasPendingChanges() const { return clearPending_ || !dirty_.empty(); }
    // True while the file cannot be written (from the first failure to the next success):
    // the player's changes live only as long as the run.
    bool cannotSave() const { return failedAttempts_ > 0; }
    // Transactions written to the file by this store since it was opened.
    std::uint64_t commitCount() const { return commitCount_; }

    void onSceneUnloading() override;
    void onFrameEnd() override;

private:
    struct Connection;
    using Value = std::variant<int, float>;
    struct Entry {
        Value value;
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view key) const {
            return std::hash<std::string_view>{}(key);
        }
    };
    using Values = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    void set(std::string_view key, Value value);
    // Opens the file, checks it and takes its values (under those set since); a bad file is
    // moved aside first. Returns why the file cannot be used now, empty on success.
    std::string connect();
    // One attempt at opening: `bad` says whether the file itself is at fault. `loaded` gets
    // the file's values, also when it can be read but not written.
    std::string open(std::unique_ptr<Connection>& out, Values& loaded, bool& bad);
    static std::string readValues(SqliteDatabase& db, Values& loaded, bool& bad);
    // The file's values when it cannot be opened for writing; none when they cannot be read.
    void readAsItStands(Values& loaded) const;
    // Logs the one line that says so; on failure adds why to `reason`.
    bool moveAside(std::string& reason);
    std::string writePending();
    // A commit, unless the last one failed and its retry is not due yet.
    void commitWhenDue();
    void noteFailure(const std::string& reason);
    static int countCommit(void* self);

    Log& log_;
    std::filesystem::path file_;
    std::unique_ptr<Connection> connection_;
    Values values_;
    // Entries changed since the last commit; map nodes never move, so pointers stay valid.
    std::vector<Values::value_type*> dirty_;
    bool clearPending_ = false;
    bool committedThisFrame_ = false;
    int failedAttempts_ = 0;
    int retryDelayFrames_ = 0;
    int framesUntilRetry_ = 0;
    std::uint64_t commitCount_ = 0;
};

} // namespace ah
