/*
 * Opens an SQLite connection, runs SQL over it and reports failures. The constructor either moves
 * the open connection into db_ or leaves db_ null and keeps the code and text of the failure,
 * because the handle they came from is closed on the way out. errorCode() and errorMessage() ask
 * the live connection when there is one and fall back to the kept values otherwise.
 */
#include "platform/storage/SqliteDatabase.h"

#include <cctype>
#include <cstring>
#include <sqlite3.h>
#include <string>

namespace ah {

void SqliteDatabase::Closer::operator()(sqlite3* db) const {
    // With a statement still unfinalized this call fails as busy and the connection stays open,
    // hence the order the class asks for.
    sqlite3_close(db);
}

namespace {

// A file name as a "file:" address: every byte but the plainest is %-escaped, so '?' or '#'
// in a folder's name stays part of the name.
std::string fileUri(const std::filesystem::path& file) {
    constexpr const char* kDigits = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const char c : std::filesystem::absolute(file).string()) {
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) != 0 || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
            uri += c;
        } else {
            uri += '%';
            // The high half of the byte comes first: '#' is 0x23 and becomes "%23". Without the
            // unsigned cast, a byte above 0x7f could index before the table.
            uri += kDigits[byte >> 4];
            uri += kDigits[byte & 0xf];
        }
    }
    return uri;
}

} // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, Access access) {
    sqlite3* raw = nullptr;
    const int code = access == Access::ReadWrite
                         ? sqlite3_open_v2(file.c_str(), &raw,
                                           SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr)
                         : sqlite3_open_v2((fileUri(file) + "?immutable=1").c_str(), &raw,
                                           SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // SQLite usually returns a handle even when opening fails, and it must still be closed, so it
    // gets an owner before the code is checked.
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (code != SQLITE_OK) {
        // The low byte of an extended code is the primary one: 526 (0x20E) becomes 14,
        // SQLITE_CANTOPEN.
        openErrorCode_ = code & 0xff;
        // There is no handle when SQLite could not allocate one; the general text for the code
        // then has to do.
        openError_ = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        if (const int system = raw != nullptr ? sqlite3_system_errno(raw) : 0; system != 0) {
            openError_ += " (" + std::string(std::strerror(system)) + ")";
        }
        return;
    }
    db_ = std::move(db);
}

int SqliteDatabase::errorCode() const {
    return db_ ? sqlite3_errcode(db_.get()) & 0xff : openErrorCode_;
}

std::string SqliteDatabase::errorMessage() const {
    if (!db_) {
        return openError_;
    }
    std::string message = sqlite3_errmsg(db_.get());
    // "unable to open database file" says nothing of why: the system's reason does.
    if (const int code = sqlite3_system_errno(db_.get());
        code != 0 && errorCode() == SQLITE_CANTOPEN) {
        message += " (" + std::string(std::strerror(code)) + ")";
    }
    return message;
}

bool SqliteDatabase::readOnly() const {
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    sqlite3_busy_timeout(db_.get(), milliseconds);
}

bool SqliteDatabase::inTransaction() const {
    // Autocommit is off from BEGIN until COMMIT or ROLLBACK.
    return sqlite3_get_autocommit(db_.get()) == 0;
}

bool SqliteDatabase::exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    // The length is passed, so the view needs no terminating zero. Only the first statement in the
    // text is compiled.
    if (sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return SqliteStatement{};
    }
    return SqliteStatement{statement};
}

} // namespace ah
