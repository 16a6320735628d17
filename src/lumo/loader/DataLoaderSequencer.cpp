/*
 * Makes a loader for each file name, follows it with the inherited sequencer and keeps it for
 * reading by name. launch() hands the loaders to the LoaderManager. Completion clears the
 * sequencer but not _loaders, so getRes() and getBytes() still find the files afterwards.
 */
#include "lumo/loader/DataLoaderSequencer.h"

#include "lumo/loader/ExtendedLoader.h"
#include "lumo/loader/ExtendedURLLoader.h"
#include "lumo/loader/LoaderManager.h"

namespace quarrow::inline lumo {
namespace {

// Gives each file the same weight in the progress until its real size is reported.
constexpr double ESTIMATED_FILE_BYTES = 100'000;

}

DataLoaderSequencer::DataLoaderSequencer(std::string baseUrl, std::vector<std::string> fileNames, Type type,
                                         const Callback<>& onComplete)
    : _baseUrl(std::move(baseUrl)), _fileNames(std::move(fileNames)), _type(type) {
    globalOnComplete = onComplete;
}

void DataLoaderSequencer::launch() {
    if (isActive()) {
        return;
    }
    if (_fileNames.empty()) {
        // This path runs globalOnComplete alone, without preOnComplete or the COMPLETE event.
        globalOnComplete();
        clear();
        return;
    }
    for (const std::string& name : _fileNames) {
        const std::string url = _baseUrl + name;
        const auto loader =
            _type == TYPE_BIN ? Ref<ILoader>(make<ExtendedURLLoader>(url)) : Ref<ILoader>(make<ExtendedLoader>(url));
        // A name listed twice is refused the second time, and its extra loader does not reach the
        // manager. The listeners are attached before the manager gets the loader, so no early
        // event is missed.
        if (addResource(name, loader, ESTIMATED_FILE_BYTES)) {
            _loaders[name] = loader;
            LoaderManager::instance().addLoaderWithPreset(loader, LoaderPreset::getCriticalDefault());
        }
    }
}

Ref<Image> DataLoaderSequencer::getRes(const std::string& fileName) const {
    // The cast is empty for a loader of the other type, so a TYPE_BIN file gives no picture.
    const auto loader = loaderOf(fileName).as<ExtendedLoader>();
    return loader ? loader->content() : nullptr;
}

std::optional<ByteView> DataLoaderSequencer::getBytes(const std::string& fileName) const {
    const auto loader = loaderOf(fileName).as<ExtendedURLLoader>();
    // This tests that a loader of the right type exists, not that its load has finished.
    return loader ? std::optional<ByteView>(loader->data()) : std::nullopt;
}

void DataLoaderSequencer::disposeAndDestroyLoadedData() {
    dispose();
    _loaders.clear();
}

Ref<ILoader> DataLoaderSequencer::loaderOf(const std::string& fileName) const {
    return _loaders.contains(fileName) ? _loaders.at(fileName) : nullptr;
}

}
