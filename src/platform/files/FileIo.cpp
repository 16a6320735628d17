/*
 * Reads and writes whole files, turning failures into IoError. Reading opens the file, checks what
 * was opened, and then fills a buffer of the size found. OpenFile closes the descriptor on every
 * way out, exceptions included.
 */
#include "platform/files/FileIo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

namespace quarrow::inline platform {
namespace {

/// Closes a file descriptor as it goes.
class OpenFile {
public:
    explicit OpenFile(int descriptor) : _descriptor(descriptor) {}
    ~OpenFile() { ::close(_descriptor); }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

private:
    int _descriptor;
};

}

// Opened without waiting, so that a FIFO or a device in the file's place is refused at once, never waited on.
Bytes readFile(const std::filesystem::path& file) {
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        throw IoError("cannot read " + file.string() + ": " + std::strerror(errno));
    }
    const OpenFile opened(descriptor);
    struct stat facts {};
    // Asks about the descriptor, not the path, so the file checked is the one read even if the
    // path is replaced meanwhile.
    if (::fstat(descriptor, &facts) != 0 || !S_ISREG(facts.st_mode)) {
        throw IoError("cannot read " + file.string() + ": it is not a file");
    }
    Bytes bytes(static_cast<std::size_t>(facts.st_size));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t got = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        // A signal interrupted the read before it got anything, so it is simply tried again.
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero means that the file shrank after its size was taken; errno says nothing then, so
        // the message leaves it out.
        if (got <= 0) {
            throw IoError("cannot read " + file.string() + (got < 0 ? std::string(": ") + std::strerror(errno) : ""));
        }
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

void writeFile(const std::filesystem::path& file, ByteView bytes) {
    std::ofstream stream(file, std::ios::binary);
    // Flushed here so that a late write error is seen; the stream's destructor would swallow it.
    if (!stream.write(asText(bytes).data(), std::ssize(bytes)).flush()) {
        throw IoError("cannot write " + file.string());
    }
}

}
