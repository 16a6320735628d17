/*
 * Accepts only web addresses without blanks, hands them to launch() and notes down those that it
 * accepted. The desktop's launch() starts a program for each address and leaves the waiting to a
 * detached thread, so the game does not block.
 */
#include "platform/device/UrlOpener.h"

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/files/UrlLoader.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstring>
#include <thread>

namespace quarrow::inline platform {

UrlOpener& UrlOpener::instance() {
    return Runtime::get<UrlOpener>();
}

bool UrlOpener::open(const std::string& url) {
    // Covers control characters as well as spaces. The byte is unsigned so that UTF-8 bytes from
    // 0x80 up do not count as negative and so as blanks.
    const bool hasBlanks = std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; });
    if (!isWebAddress(url) || hasBlanks || !launch(url)) {
        return false;
    }
    _opened.push_back(url);
    return true;
}

bool DesktopUrlOpener::launch(const std::string& url) {
    // The argument array needs writable characters, which the const url cannot give.
    std::string address = url;
    const std::array<char*, 3> arguments{_program.data(), address.data(), nullptr};
    // The signals that the game ignores for itself are the opener's own again.
    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    sigset_t usual{};
    sigemptyset(&usual);
    sigaddset(&usual, SIGPIPE);
    sigaddset(&usual, SIGXFSZ);
    posix_spawnattr_setsigdefault(&attributes, &usual);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    pid_t child = 0;
    const int error = posix_spawnp(&child, _program.c_str(), nullptr, &attributes, arguments.data(), environ);
    posix_spawnattr_destroy(&attributes);
    // posix_spawnp() returns its error number directly. Zero means that the program was started,
    // not that a page was shown.
    if (error != 0) {
        Log::warning(fmt::format("Cannot open {}: {}: {}", url, _program, std::strerror(error)));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}
