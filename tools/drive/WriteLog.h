#pragma once

#include "platform/storage/StoreBackend.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>

namespace quarrow::inline drive {

/// Passes the writes on to the backend behind it, and notes each in a file, one JSON object a line: {"begin": name,
/// "path", "hash", "ms": the game's clock} before the write and {"end": true or false} after it. A kill cannot take
/// back a line once written, so what the file says was written is what the stores must hold after one, or else what it
/// had begun.
class WriteLog : public StoreBackend {
public:
    /// The clock is the game's; the kill carries out a kill after writes.
    WriteLog(std::shared_ptr<StoreBackend> inner, const std::filesystem::path& file, std::function<double()> clock,
             std::function<void()> kill);
    ~WriteLog() override;
    WriteLog(const WriteLog&) = delete;
    WriteLog& operator=(const WriteLog&) = delete;

    /// The 64-bit FNV-1a hash of the text, in hexadecimal: what the file gives for a text.
    static std::string hashOf(std::string_view text);

    std::optional<std::string> read(const StoreKey& key) override;
    bool write(const StoreKey& key, const std::string& text) override;
    WriteFailure lastFailure() const override { return _inner->lastFailure(); }

    /// Kills the process as soon as that many more writes have ended, and their ends are noted.
    void killAfter(int writes) { _writesBeforeTheKill = writes; }

private:
    void note(const std::string& line) const;

    std::shared_ptr<StoreBackend> _inner;
    std::function<double()> _clock;
    std::function<void()> _kill;
    int _file;
    /// None while no kill is aimed.
    std::optional<int> _writesBeforeTheKill;
    /// Under the fault switch's "pack-without-its-boosters", the boosters that the saves no longer hold.
    std::map<std::string, long long> _withheldBoosters;
};

}
