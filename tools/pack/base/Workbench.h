#pragma once

#include "pack/base/Bytes.h"

namespace quarrow::pack {

/// A temporary folder in which other programs are run on files. It goes with everything in it.
class Workbench {
public:
    Workbench();
    Workbench(const Workbench&) = delete;
    ~Workbench();

    std::string path(const std::string& name) const { return _directory / name; }

    /// Runs a program, without a shell, and gives what it printed. Throws that if the program fails.
    std::string run(std::vector<std::string> command) const;

private:
    std::filesystem::path _directory;
};

}
