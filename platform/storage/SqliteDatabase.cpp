#include "platform/storage/SqliteDatabase.h"

#include <sqlite3.h>

namespace ah {

void SqliteDatabase::Closer::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file) {
    sqlite3* raw = nullptr;
    const int code =
        sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<sqlite3, Closer> db(raw);
    if (code != SQLITE_OK) {
        openErrorCode_ = code & 0xff;
        openError_ = raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(code);
        return;
    }
    db_ = std::move(db);
}

int SqliteDatabase::errorCode() const {
    return db_ ? sqlite3_errcode(db_.get()) & 0xff : openErrorCode_;
}

std::string SqliteDatabase::errorMessage() const {
    return db_ ? std::string(sqlite3_errmsg(db_.get())) : openError_;
}

bool SqliteDatabase::readOnly() const {
    return sqlite3_db_readonly(db_.get(), "main") == 1;
}

bool SqliteDatabase::inTransaction() const {
    return sqlite3_get_autocommit(db_.get()) == 0;
}

bool SqliteDatabase::exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v3(db_.get(), sql.data(), static_cast<int>(sql.size()),
                           SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK) {
        sqlite3_finalize(statement);
        return SqliteStatement{};
    }
    return SqliteStatement{statement};
}

} // namespace ah
