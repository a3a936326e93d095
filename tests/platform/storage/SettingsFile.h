#pragma once

#include "platform/storage/SqliteDatabase.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace ah::test {

// What the settings file holds, read through a connection of its own (not the store's
// cache): "none", "int 3" or "float 0.3".
inline std::string fileValue(const std::filesystem::path& file, std::string_view key) {
    SqliteDatabase db(file);
    SqliteStatement read = db.prepare("SELECT value FROM settings WHERE key = ?1");
    if (!read.isValid() || !read.bind(1, key)) {
        ADD_FAILURE() << "cannot read " << file << ": " << db.errorMessage();
        return "unreadable";
    }
    if (read.step() != SqliteStatement::Step::Row) {
        return "none";
    }
    if (read.columnType(0) == SqliteStatement::Type::Integer) {
        return "int " + std::to_string(read.columnInt(0));
    }
    // Shortest text that reads back as the same float.
    char text[32];
    std::snprintf(text, sizeof text, "float %g", static_cast<float>(read.columnFloat(0)));
    return text;
}

inline int fileRowCount(const std::filesystem::path& file) {
    SqliteDatabase db(file);
    SqliteStatement count = db.prepare("SELECT count(*) FROM settings");
    if (!count.isValid() || count.step() != SqliteStatement::Step::Row) {
        ADD_FAILURE() << "cannot count the rows of " << file << ": " << db.errorMessage();
        return -1;
    }
    return static_cast<int>(count.columnInt(0));
}

} // namespace ah::test
