/*
 * Runs other programs in a temporary folder that lives as long as the object. Output and errors of
 * a run go to one file there, which is read back as the result or as the text of the exception.
 */
#include "pack/base/Workbench.h"

#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace quarrow::pack {

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "quarrow-pack-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern then holds the real name.
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder: " + std::string(std::strerror(errno)));
    }
    _directory = pattern;
}

Workbench::~Workbench() {
    std::error_code ignored;
    std::filesystem::remove_all(_directory, ignored);
}

std::string Workbench::run(std::vector<std::string> command) const {
    // These pointers lead into command, which must stay unchanged until the program is started. It
    // must hold at least the program's name.
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    arguments.push_back(nullptr);

    // Each run overwrites this file, so runs in one workbench must not overlap.
    const std::string log = path("output.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions are carried out in this order; standard error is duplicated last so that it
    // follows standard output into the log.
    posix_spawn_file_actions_addchdir_np(&actions, _directory.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int refusal = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (refusal) {
        throw std::runtime_error("cannot run " + command[0] + ": " + std::strerror(refusal));
    }

    int status = 0;
    if (waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(command[0] + " failed:\n" + readFile(log));
    }
    return readFile(log);
}

}
