/*
 * Wraps one prepared statement: bind its parameters, step through its rows, read their columns,
 * then reset it for the next use. run() does the step and the reset in one call for statements
 * without rows. Failures come back as false or Step::Error, and the reason is read from the
 * connection.
 */
#include "platform/storage/SqliteStatement.h"

#include <sqlite3.h>

namespace ah {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

bool SqliteStatement::bind(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text.
    return sqlite3_bind_text(statement_.get(), index, text.data(), static_cast<int>(text.size()),
                             SQLITE_STATIC) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, std::int64_t value) {
    return sqlite3_bind_int64(statement_.get(), index, value) == SQLITE_OK;
}

bool SqliteStatement::bind(int index, double value) {
    return sqlite3_bind_double(statement_.get(), index, value) == SQLITE_OK;
}

SqliteStatement::Step SqliteStatement::step() {
    switch (sqlite3_step(statement_.get())) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Error;
    }
}

bool SqliteStatement::run() {
    const bool done = step() == Step::Done;
    // Done after a failure too: a statement that has been stepped refuses new bindings until it is
    // reset. A statement that yields a row makes run() return false.
    reset();
    return done;
}

void SqliteStatement::reset() {
    sqlite3_reset(statement_.get());
    // sqlite3_reset() keeps the bindings, so without this a parameter skipped next time would
    // reuse its old value instead of being NULL.
    sqlite3_clear_bindings(statement_.get());
}

SqliteStatement::Type SqliteStatement::columnType(int column) const {
    switch (sqlite3_column_type(statement_.get(), column)) {
    case SQLITE_INTEGER:
        return Type::Integer;
    case SQLITE_FLOAT:
        return Type::Float;
    case SQLITE_TEXT:
        return Type::Text;
    case SQLITE_BLOB:
        return Type::Blob;
    default:
        return Type::Null;
    }
}

std::int64_t SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

double SqliteStatement::columnFloat(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = sqlite3_column_text(statement_.get(), column);
    // Asked after the text, since that call may convert the value: the integer 42 becomes "42",
    // size 2. The view points into the statement's memory and ends with the next step or reset.
    // NULL gives an empty view, as empty text does; columnType() tells them apart.
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text == nullptr ? std::string_view{}
                           : std::string_view(reinterpret_cast<const char*>(text),
                                              static_cast<std::size_t>(size));
}

} // namespace ah
