/*
 * Gives ILoader a plain UrlLoader as its source and reads the result straight from it, keeping no
 * state of its own.
 */
#pragma once

#include "lumo/loader/ILoader.h"

namespace quarrow::inline lumo {

/// Loads data, to be read as bytes or as text.
class ExtendedURLLoader : public ILoader {
public:
    explicit ExtendedURLLoader(UrlRequest request) : ILoader(std::move(request), make<UrlLoader>()) {}
    explicit ExtendedURLLoader(std::string url) : ExtendedURLLoader(UrlRequest{std::move(url)}) {}

    // This is a reference, so a caller that outlives the loader needs its own copy.
    const Bytes& data() const { return _source->bytes(); }
    Bytes takeData() { return _source->takeBytes(); }
    std::string text() const { return _source->text(); }

protected:
    void construct() override;
};

}
