#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3_stmt;

namespace ah {

// A prepared statement. Values are always bound as parameters, never spliced into the SQL.
class SqliteStatement {
public:
    enum class Step { Row, Done, Error };
    enum class Type { Integer, Float, Text, Blob, Null };

    SqliteStatement() = default;
    explicit SqliteStatement(sqlite3_stmt* statement) : statement_(statement) {}

    bool isValid() const { return statement_ != nullptr; }

    // Parameter indexes start at 1, as ?1 in the SQL. The text must outlive the step.
    bool bind(int index, std::string_view text);
    bool bind(int index, std::int64_t value);
    bool bind(int index, double value);

    Step step();
    // Steps a statement that returns no rows and makes it ready to run again.
    bool run();
    // Ready to run again, with its parameters cleared.
    void reset();

    Type columnType(int column) const;
    std::int64_t columnInt(int column) const;
    double columnFloat(int column) const;
    std::string_view columnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

} // namespace ah
