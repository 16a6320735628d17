#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

namespace quarrow::inline tests {

/// A FIFO where a file is looked for. Whatever waits on it to open is let go on after a few seconds, from its other
/// end, so that a test of something that would wait for ever fails, by the time it took, rather than hangs.
class Fifo {
public:
    static constexpr auto PATIENCE = std::chrono::seconds(3);

    explicit Fifo(std::filesystem::path path) : _path(std::move(path)) {
        ::mkfifo(_path.c_str(), S_IRUSR | S_IWUSR);
        _freeing = std::thread([this] {
            for (auto waited = std::chrono::milliseconds(0); !_gone; waited += STEP) {
                if (waited >= PATIENCE) {
                    free();
                }
                std::this_thread::sleep_for(STEP);
            }
        });
    }
    ~Fifo() {
        _gone = true;
        _freeing.join();
    }
    Fifo(const Fifo&) = delete;
    Fifo& operator=(const Fifo&) = delete;

private:
    static constexpr auto STEP = std::chrono::milliseconds(10);

    /// Opens and closes both ends once: a reader that waits for a writer, or a writer for a reader, goes on.
    void free() const {
        for (const int end : {O_WRONLY, O_RDONLY}) {
            const int opened = ::open(_path.c_str(), end | O_NONBLOCK | O_CLOEXEC);
            if (opened >= 0) {
                ::close(opened);
            }
        }
    }

    std::filesystem::path _path;
    std::atomic<bool> _gone = false;
    std::thread _freeing;
};

/// How long the work took by the real clock.
template <class Work>
std::chrono::steady_clock::duration timeOf(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::steady_clock::now() - start;
}

}
