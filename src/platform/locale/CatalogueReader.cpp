#include "platform/locale/CatalogueReader.h"

#include "platform/core/Log.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <fmt/format.h>

namespace quarrow::inline platform {

CatalogueReader& CatalogueReader::instance() {
    return Runtime::get<CatalogueReader>();
}

void CatalogueReader::construct() {
    _loader = make<UrlLoader>();
    _loader->on(LoadEvent::COMPLETE, this, [this] { read(_loader->takeBytes()); });
    _loader->on(LoadEvent::IO_ERROR, this, &CatalogueReader::fail);
    _loader->on(LoadEvent::SECURITY_ERROR, this, &CatalogueReader::fail);
}

void CatalogueReader::install(std::string_view domain, std::string_view directoryUrl, std::string_view locale) {
    const std::string_view separator = directoryUrl.ends_with('/') ? "" : "/";
    _locale = locale;
    _loader->load({fmt::format("{}{}{}/LC_MESSAGES/{}.mo", directoryUrl, separator, locale, domain)});
}

void CatalogueReader::installBytes(Bytes file) {
    _loader->close();
    _locale.clear();
    MainLoop::instance().post({this, [this, file = std::move(file)] { read(file); }});
}

namespace {

/// A text without a letter, such as a blank or a number, reads the same in every language.
bool hasLetters(std::string_view text) {
    return std::ranges::any_of(text, [](char c) {
        return static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    });
}

}

std::string CatalogueReader::translate(std::string_view text) {
    if (hasLetters(text) && !_catalogue.empty() && !_catalogue.holds(text) && _toldUntranslated.emplace(text).second) {
        Log::warning(fmt::format("A text that the catalogues do not hold is shown untranslated: \"{}\"", text));
    }
    return _catalogue.translate(text);
}

void CatalogueReader::read(ByteView file) {
    try {
        _catalogue = Catalogue::parse(file);
    } catch (const FormatError& error) {
        fail(error.what());
        return;
    }
    dispatch(COMPLETE);
}

void CatalogueReader::fail(const std::string& reason) {
    // A catalogue that the package lacks or that is damaged leaves the texts in the language that they had: the
    // player sees it, and so is whoever starts the game told of it.
    Log::warning(fmt::format("The translations {} cannot be read, and the texts stay as they were: {}",
                             _locale.empty() ? std::string("given") : "into " + _locale, reason));
    dispatch(FAILED);
}

}
