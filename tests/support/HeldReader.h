#pragma once

#include "platform/storage/SqliteStoreBackend.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

namespace quarrow::inline tests {

/// Another program that reads the save in the data folder, in a transaction that holds on to what the file held when
/// it began, for as long as it lives.
class HeldReader {
public:
    explicit HeldReader(const std::filesystem::path& folder) {
        sqlite3_open((folder / SqliteStoreBackend::FILE_NAME).c_str(), &_database);
        EXPECT_EQ(sqlite3_exec(_database, "BEGIN; SELECT count(*) FROM stores", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~HeldReader() { sqlite3_close(_database); }
    HeldReader(const HeldReader&) = delete;
    HeldReader& operator=(const HeldReader&) = delete;

private:
    sqlite3* _database = nullptr;
};

}
