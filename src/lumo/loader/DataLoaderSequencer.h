#pragma once

#include "lumo/loader/CallbackSequencer.h"

#include <optional>
#include <vector>

namespace quarrow::inline platform {
class Image;
}

namespace quarrow::inline lumo {

/// Loads the named files of one folder, all of them critical, and hands them out by name.
class DataLoaderSequencer final : public CallbackSequencer {
public:
    enum Type { TYPE_BIN, TYPE_BMP };

    DataLoaderSequencer(std::string baseUrl, std::vector<std::string> fileNames, Type type,
                        const Callback<>& onComplete);

    /// With no files, it calls back at once.
    void launch();

    /// A TYPE_BMP file, always as the same Image; empty until it has arrived.
    Ref<Image> getRes(const std::string& fileName) const;
    /// A TYPE_BIN file; none before launch().
    std::optional<ByteView> getBytes(const std::string& fileName) const;

    /// Pictures that were handed out stay with whoever has them.
    void disposeAndDestroyLoadedData();

private:
    Ref<ILoader> loaderOf(const std::string& fileName) const;

    std::string _baseUrl;
    std::vector<std::string> _fileNames;
    Type _type;
    std::map<std::string, Ref<ILoader>> _loaders;
};

}
