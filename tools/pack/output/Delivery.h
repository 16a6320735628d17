#pragma once

#include "pack/output/Package.h"

namespace quarrow::pack {

using Progress = std::function<void(std::size_t done, std::size_t total)>;

/// Brings the package folder and the archive of built-in files up to date, touching only what changed and removing
/// what the sources no longer declare. Gives the number of files written.
///
/// The archive is a bundle of names and contents by turns.
std::size_t deliver(const Package& package, const Cache& cache, const std::filesystem::path& folder,
                    const std::filesystem::path& builtinArchive, const Progress& onProgress = {});

}
