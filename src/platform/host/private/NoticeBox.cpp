#include "platform/host/private/NoticeBox.h"

#include "platform/core/Utf8.h"

#include <SDL.h>

#include <dirent.h>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace quarrow::inline platform {
namespace {

constexpr int COULD_NOT_SHOW = 3;
/// The system's box sets each line of its text on one line, however long: longer ones are broken between words.
constexpr std::size_t LONGEST_LINE = 72;
constexpr std::array BOX_ENDING_SIGNALS{SIGTERM, SIGINT, SIGHUP};

/// The box's process and any that the windowing library starts for it form one group, which ends as a whole.
void endTheBox(int /*signal*/) {
    kill(0, SIGKILL);
}

/// What the game marked as its own: the saved game, its lock, its log. Standard streams stay, and so does `kept`.
void closeTheGamesFiles(int kept) {
    std::vector<int> descriptors;
    if (DIR* const open = opendir("/proc/self/fd")) {
        while (const dirent* const entry = readdir(open)) {
            const int descriptor = std::atoi(entry->d_name);
            if (descriptor > STDERR_FILENO && descriptor != kept && descriptor != dirfd(open)) {
                descriptors.push_back(descriptor);
            }
        }
        closedir(open);
    }
    for (const int descriptor : descriptors) {
        const int flags = fcntl(descriptor, F_GETFD);
        if (flags != -1 && (flags & FD_CLOEXEC) != 0) {
            close(descriptor);
        }
    }
}

std::string brokenLine(std::string_view line) {
    std::string broken;
    std::size_t length = 0;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        const std::string_view word = line.substr(0, space);
        const std::size_t wordLength = utf8::length(word);
        if (length > 0 && length + 1 + wordLength > LONGEST_LINE) {
            broken += '\n';
            length = 0;
        } else if (length > 0) {
            broken += ' ';
            ++length;
        }
        broken += word;
        length += wordLength;
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
    return broken;
}

[[noreturn]] void runTheBox(pid_t game, int reasons, const std::string& title, const std::string& text) {
    setpgid(0, 0);
    struct sigaction ending {};
    ending.sa_handler = endTheBox;
    sigemptyset(&ending.sa_mask);
    for (const int signal : BOX_ENDING_SIGNALS) {
        sigaction(signal, &ending, nullptr);
    }
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (getppid() != game) {
        endTheBox(0);
    }
    closeTheGamesFiles(reasons);
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), noticeLines(text).c_str(), nullptr) == 0) {
        _exit(EXIT_SUCCESS);
    }
    const char* const reason = SDL_GetError();
    [[maybe_unused]] const ssize_t written = write(reasons, reason, std::strlen(reason));
    _exit(COULD_NOT_SHOW);
}

/// While it lives, the ends of child processes are told, as by default, and handled as they were before once it is
/// gone.
class ChildEnds {
public:
    ChildEnds() {
        struct sigaction told {};
        told.sa_handler = SIG_DFL;
        sigemptyset(&told.sa_mask);
        sigaction(SIGCHLD, &told, &_usual);
    }
    ~ChildEnds() { sigaction(SIGCHLD, &_usual, nullptr); }
    ChildEnds(const ChildEnds&) = delete;
    ChildEnds& operator=(const ChildEnds&) = delete;

private:
    struct sigaction _usual {};
};

std::string readAll(int descriptor) {
    std::string text;
    std::array<char, 256> chunk{};
    for (;;) {
        const ssize_t got = read(descriptor, chunk.data(), chunk.size());
        if (got > 0) {
            text.append(chunk.data(), static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return text;
        }
    }
}

}

std::string noticeLines(std::string_view text) {
    std::string broken;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        broken += (start > 0 ? "\n" : "") + brokenLine(text.substr(start, end - start));
        start = end + 1;
    }
    return broken;
}

std::optional<std::string> showNoticeBox(const std::string& title, const std::string& text) {
    // Whoever started the game may have had it ignore its children's ends, which would leave the box's end untold:
    // the game, and the box for what the windowing library starts, hear of them while the notice shows.
    const ChildEnds told;
    std::array<int, 2> reasons{};
    if (pipe2(reasons.data(), O_CLOEXEC) != 0) {
        return std::string("no pipe to the notice: ") + std::strerror(errno);
    }
    const pid_t game = getpid();
    const pid_t box = fork();
    if (box == 0) {
        close(reasons[0]);
        runTheBox(game, reasons[1], title, text);
    }
    close(reasons[1]);
    if (box < 0) {
        close(reasons[0]);
        return std::string("no process for the notice: ") + std::strerror(errno);
    }
    const std::string reason = readAll(reasons[0]);
    close(reasons[0]);
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(box, &status, 0)) < 0 && errno == EINTR) {
    }
    if (ended != box) {
        return std::string("the notice's process cannot be followed: ") + std::strerror(errno);
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS) {
        return std::nullopt;
    }
    return reason.empty() ? std::string("the notice's process ended early") : reason;
}

}
