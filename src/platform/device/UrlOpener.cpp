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
#include <cstring>
#include <thread>

namespace quarrow::inline platform {

UrlOpener& UrlOpener::instance() {
    return Runtime::get<UrlOpener>();
}

bool UrlOpener::open(const std::string& url) {
    const bool hasBlanks = std::ranges::any_of(url, [](unsigned char byte) { return byte <= ' '; });
    if (!isWebAddress(url) || hasBlanks || !launch(url)) {
        return false;
    }
    _opened.push_back(url);
    return true;
}

bool DesktopUrlOpener::launch(const std::string& url) {
    std::string address = url;
    const std::array<char*, 3> arguments{_program.data(), address.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, _program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
        Log::warning(fmt::format("Cannot open {}: {}: {}", url, _program, std::strerror(error)));
        return false;
    }
    // The opener may live as long as the browser does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}
