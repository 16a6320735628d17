#include "platform/core/ProcessGuards.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace quarrow::inline platform {

// A write past the size limit of the process's files fails, as one on a full disk does, and so does a write to a pipe
// that nobody reads (the error stream, say), where either would end the program by default: the saves and the files
// that the game writes tell of it, and play goes on. A standard stream that was closed at the start is opened on
// nothing, so that no file that the game opens takes its number and receives what is meant for the stream.
void guardTheProcess() {
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) < 0 && errno == EBADF) {
            const int nothing = ::open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
            if (nothing >= 0 && nothing != stream) {
                ::close(nothing);
            }
        }
    }
}

}
