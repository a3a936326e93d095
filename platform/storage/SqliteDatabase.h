#pragma once

#include "platform/storage/SqliteStatement.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;

namespace ah {

// One open SQLite connection, closed when this goes. Statements made from it must go first.
class SqliteDatabase {
public:
    enum class Access {
        ReadWrite, // created if missing
        // Read only, taking the file as it stands on the disk: no lock, no log, no index file,
        // so it also works where none of those can be made (a full or read-only disk).
        ReadAsItStands,
    };

    // isOpen() says whether it worked; if not, errorCode() and errorMessage() say why.
    explicit SqliteDatabase(const std::filesystem::path& file, Access access = Access::ReadWrite);

    bool isOpen() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_.get(); }
    // SQLite's primary result code and message of the last failure.
    int errorCode() const;
    std::string errorMessage() const;
    bool readOnly() const;
    // How long a statement waits for another connection's lock before it fails as busy.
    void setBusyTimeout(int milliseconds);
    bool inTransaction() const;

    // Runs SQL without parameters or results (schema, pragmas); false on failure.
    bool exec(const char* sql);
    // An invalid statement on failure (see errorMessage()).
    SqliteStatement prepare(std::string_view sql);

private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    std::unique_ptr<sqlite3, Closer> db_;
    int openErrorCode_ = 0;
    std::string openError_;
};

} // namespace ah
