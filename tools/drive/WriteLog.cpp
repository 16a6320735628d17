#include "drive/WriteLog.h"

#include "platform/core/Json.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <map>

namespace quarrow::inline drive {
namespace {

constexpr std::uint64_t FNV_OFFSET = 0xcbf29ce484222325;
constexpr std::uint64_t FNV_PRIME = 0x100000001b3;

/// For the proofs' own test, the variable names a fault that the logged writes put into the saves, as a broken game
/// would write them: "unmarked-purchases" writes no gems bought, the mark that retires the starter pack;
/// "gift-apart-from-its-mark" writes a booster that a lesson hands out one write before the mark that it is no longer
/// owed, as a game that saved the two apart would; "pack-without-its-boosters" writes none of the boosters that a save
/// hands out more than one at a time, as a pack does, as a game that drops what a pack holds would.
constexpr const char* FAULT_SWITCH = "QUARROW_DRIVE_FAULT";
constexpr std::string_view GIFT_APART = "gift-apart-from-its-mark";
constexpr std::string_view PACK_WITHOUT_BOOSTERS = "pack-without-its-boosters";

std::string_view fault() {
    const char* named = std::getenv(FAULT_SWITCH);
    return named ? named : "";
}

double countIn(const Json& save, std::string_view record, const std::string& id) {
    const auto found = save.find(record);
    if (found == save.end() || !found->is_object() || !found->contains(id)) {
        return 0;
    }
    return json::number((*found)[id]).value_or(0);
}

/// Whether the save hands out a booster that a lesson owed, against the save on disk: its count rises as the mark
/// that it is still owed falls.
bool handsOutAGift(const Json& save, const Json& onDisk) {
    const auto marks = save.find("boosts_rewarded");
    if (marks == save.end() || !marks->is_object()) {
        return false;
    }
    return std::ranges::any_of(marks->items(), [&](const auto& mark) {
        return countIn(save, "boosts_rewarded", mark.key()) < countIn(onDisk, "boosts_rewarded", mark.key()) &&
               countIn(save, "boosts", mark.key()) > countIn(onDisk, "boosts", mark.key());
    });
}

long long countOf(const Json& value) {
    return static_cast<long long>(json::number(value).value_or(0));
}

/// The boosters handed out at once that the save holds beyond those on disk.
std::map<std::string, long long> boostersBeyond(const Json& save, const Json& onDisk) {
    std::map<std::string, long long> more;
    const auto boosts = save.find("boosts");
    if (boosts == save.end() || !boosts->is_object()) {
        return more;
    }
    for (const auto& [id, count] : boosts->items()) {
        if (const long long beyond = countOf(count) - static_cast<long long>(countIn(onDisk, "boosts", id));
            beyond > 0) {
            more[id] = beyond;
        }
    }
    return more;
}

/// Takes away what the pack handed out from every save after it, while the game still holds it.
void withholdPacks(Json& save, const Json& onDisk, std::map<std::string, long long>& withheld) {
    if (!save.contains("boosts") || !save["boosts"].is_object()) {
        return;
    }
    Json& boosts = save["boosts"];
    for (const auto& [id, count] : withheld) {
        boosts[id] = countOf(boosts.value(id, Json(0))) - count;
    }
    const std::map<std::string, long long> handedOut = boostersBeyond(save, onDisk);
    long long total = 0;
    for (const auto& [id, count] : handedOut) {
        total += count;
    }
    if (total > 1) {
        for (const auto& [id, count] : handedOut) {
            boosts[id] = countOf(boosts[id]) - count;
            withheld[id] += count;
        }
    }
}

/// The save as the fault writes it, beside the one on disk. A gift written apart keeps the marks as on disk: the
/// next write, which hands out nothing more, writes them.
Json withTheFault(Json save, const std::optional<Json>& onDisk, std::map<std::string, long long>& withheld) {
    if (fault() == "unmarked-purchases" && save.contains("cache") && save["cache"].contains("max")) {
        save["cache"]["max"]["ipadppb"] = 0;
    }
    if (fault() == GIFT_APART && onDisk && onDisk->is_object() && handsOutAGift(save, *onDisk)) {
        save["boosts_rewarded"] = onDisk->value("boosts_rewarded", Json::object());
    }
    if (fault() == PACK_WITHOUT_BOOSTERS && onDisk && onDisk->is_object()) {
        withholdPacks(save, *onDisk, withheld);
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
            const bool readsTheDisk = fault() == GIFT_APART || fault() == PACK_WITHOUT_BOOSTERS;
            const std::optional<std::string> onDisk = readsTheDisk ? _inner->read(key) : std::nullopt;
            text = json::write(
                withTheFault(std::move(*save), onDisk ? json::parse(*onDisk) : std::nullopt, _withheldBoosters));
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
