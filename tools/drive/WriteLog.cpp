#include "drive/WriteLog.h"

#include "platform/core/Json.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quarrow::inline drive {
namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

/// For the proofs' own test, the variable names a fault that the logged writes put into the saves, as a broken game
/// would write them: "unmarked-purchases" writes no gems bought, the mark that retires the starter pack.
constexpr const char* FAULT_SWITCH = "QUARROW_DRIVE_FAULT";

std::string_view fault() {
    const char* named = std::getenv(FAULT_SWITCH);
    return named ? named : "";
}

/// The save as the fault writes it.
Json withTheFault(Json save) {
    if (fault() == "unmarked-purchases" && save.contains("cache") && save["cache"].contains("max")) {
        save["cache"]["max"]["ipadppb"] = 0;
    }
    return save;
}

}

WriteLog::WriteLog(std::shared_ptr<StoreBackend> inner, const std::filesystem::path& file,
                   std::function<double()> clock, std::function<void()> kill)
    : _inner(std::move(inner)),
      _clock(std::move(clock)),
      _kill(std::move(kill)),
      _file(::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)) {
    if (_file < 0) {
        throw StorageError(fmt::format("cannot open {}: {}", file.string(), std::strerror(errno)));
    }
}

WriteLog::~WriteLog() {
    ::close(_file);
}

std::string WriteLog::hashOf(std::string_view text) {
    std::uint64_t hash = FNV_OFFSET;
    for (const char byte : text) {
        hash = (hash ^ static_cast<unsigned char>(byte)) * FNV_PRIME;
    }
    return fmt::format("{:016x}", hash);
}

std::optional<std::string> WriteLog::read(const StoreKey& key) {
    return _inner->read(key);
}

bool WriteLog::write(const StoreKey& key, const std::string& given) {
    std::string text = given;
    if (!fault().empty() && key.name.ends_with("current")) {
        if (std::optional<Json> save = json::parse(given); save && save->is_object()) {
            text = json::write(withTheFault(std::move(*save)));
        }
    }
    note(json::write({{"begin", key.name}, {"path", key.path}, {"hash", hashOf(text)}, {"ms", _clock()}}));
    const bool written = _inner->write(key, text);
    note(json::write({{"end", written}}));
    if (_writesBeforeTheKill && --*_writesBeforeTheKill <= 0) {
        _writesBeforeTheKill.reset();
        _kill();
    }
    return written;
}

// One write(2) a line, unbuffered, so that the line is the kernel's as soon as it returns.
void WriteLog::note(const std::string& line) const {
    const std::string whole = line + '\n';
    for (std::size_t done = 0; done < whole.size();) {
        const ssize_t wrote = ::write(_file, whole.data() + done, whole.size() - done);
        if (wrote < 0 && errno != EINTR) {
            return;
        }
        done += wrote > 0 ? static_cast<std::size_t>(wrote) : 0;
    }
}

}
