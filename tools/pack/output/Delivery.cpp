/*
 * Compares the recipe hashes of the wanted files with those recorded by the last delivery, cooks
 * and writes the files that differ or are absent from the disk, then deletes recorded files that
 * are no longer wanted. Files below the built-in folder are not written singly but gathered into
 * one archive, which is tracked like the rest. The manifest is saved both before and after the
 * writing.
 */
#include "pack/output/Delivery.h"

#include "pack/base/Parallel.h"

namespace quarrow::pack {
namespace {

namespace fs = std::filesystem;

constexpr const char* MANIFEST = ".manifest";

/// The hash of each file's recipe, by the file's path from the package folder.
using Manifest = std::map<std::string, Hash>;

Manifest readManifest(const fs::path& path) {
    Manifest manifest;
    for (const std::string& line : split(fs::exists(path) ? readFile(path) : "", "\n")) {
        // Splits at the first space, so a path may contain spaces but a hash may not.
        manifest[line.substr(line.find(' ') + 1)] = line.substr(0, line.find(' '));
    }
    return manifest;
}

void writeManifest(const fs::path& path, const Manifest& manifest) {
    std::string text;
    for (const auto& [file, hash] : manifest) {
        text.append(hash).append(" ").append(file).append("\n");
    }
    writeFile(path, text);
}

std::map<std::string, RecipePtr> wantedFiles(const Package& package, const std::string& archivePath) {
    std::map<std::string, RecipePtr> wanted;
    std::vector<RecipePtr> archive;
    for (const auto& [path, recipe] : package.files()) {
        if (path.starts_with(Package::BUILTIN)) {
            // The name goes in without its folder, followed by the content; the sorted map keeps
            // this sequence the same from run to run.
            archive.insert(archive.end(), {literal(path.substr(Package::BUILTIN.size())), recipe});
        } else {
            wanted[path] = recipe;
        }
    }
    wanted[archivePath] = cheapRecipe("archive 1", archive, bundle);
    return wanted;
}

}

std::size_t deliver(const Package& package, const Cache& cache, const fs::path& folder, const fs::path& builtinArchive,
                    const Progress& onProgress) {
    fs::create_directories(folder);
    const auto wanted = wantedFiles(package, fs::relative(fs::absolute(builtinArchive), folder));
    Manifest manifest = readManifest(folder / MANIFEST);

    std::vector<std::string> paths;
    std::vector<RecipePtr> recipes;
    for (const auto& [path, recipe] : wanted) {
        if (manifest[path] == recipe->hash && fs::exists(folder / path)) {
            continue;
        }
        // Equals no recipe's hash, so the file is written again if this run stops before the real
        // hash is stored.
        manifest[path] = "unfinished";
        paths.push_back(path);
        recipes.push_back(recipe);
    }
    cookAhead(recipes, cache, onProgress);

    // Saved first as well, so that a build that is cut short cannot leave new bytes under an old hash.
    writeManifest(folder / MANIFEST, manifest);
    inParallel(paths.size(), [&](std::size_t i) { writeFile(folder / paths[i], cook(*recipes[i], cache)); });
    for (std::size_t i = 0; i < paths.size(); ++i) {
        manifest[paths[i]] = recipes[i]->hash;
    }
    // Only paths recorded in the manifest are considered, so other files in the folder stay
    // untouched.
    std::erase_if(manifest, [&](const auto& entry) {
        if (!wanted.contains(entry.first)) {
            fs::remove(folder / entry.first);
        }
        return !wanted.contains(entry.first);
    });
    writeManifest(folder / MANIFEST, manifest);
    return paths.size();
}

}
