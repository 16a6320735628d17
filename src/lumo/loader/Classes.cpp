/*
 * Resolves names to factories and instances from one shared registry held by Runtime.
 * getDefinition() asks the registered classes and then the asset libraries; getInstance() runs the
 * factory that it finds, and the localized and clip variants build on getInstance().
 * safeGetDefinitionByName() looks at the registered classes alone.
 */
#include "lumo/loader/Classes.h"

#include "lumo/errors/Error.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/Strings.h"
#include "platform/library/AssetLibrary.h"
#include "platform/library/Clip.h"

#include <fmt/format.h>

#include <algorithm>

namespace quarrow::inline lumo {

Classes::Definition Classes::getDefinition(std::string_view name) {
    if (Definition definition = registered(name)) {
        return definition;
    }
    if (const Ref<AssetLibrary> library = libraryOf(name)) {
        // The factory holds its own reference to the library and a copy of the name, so it does
        // not depend on the caller's string or on the library staying in the registry.
        return [library, name = std::string(name)] { return library->create(name); };
    }
    return nullptr;
}

Ref<AssetLibrary> Classes::libraryOf(std::string_view name) {
    for (const Ref<AssetLibrary>& library : registry()._libraries) {
        if (library->contains(name)) {
            return library;
        }
    }
    return nullptr;
}

Ref<Object> Classes::getInstance(std::string_view name) {
    const Definition definition = name.empty() ? nullptr : getDefinition(name);
    return definition ? definition() : nullptr;
}

Ref<Object> Classes::getLocalizedInstance(std::string_view name) {
    // There is no fallback to the name without its prefix: a symbol missing in the current
    // language gives an empty result and a log line.
    const std::string prefixed = fmt::format("{}.{}", locale(), name);
    Ref<Object> instance = getInstance(prefixed);
    if (!instance) {
        Log::debug(fmt::format("Warning: could not instanciate [ {} ]", prefixed));
    }
    return instance;
}

Ref<Clip> Classes::getClip(std::string_view name) {
    // The instance is made before its type is checked, so asking for something that is not a clip
    // still creates it.
    return getInstance(name).as<Clip>();
}

void Classes::pushLoaderInfo(const Ref<AssetLibrary>& library) {
    if (library) {
        // The same library can be held more than once; removeLoaderInfo() takes out all its
        // entries together.
        registry()._libraries.push_back(library);
    }
}

void Classes::removeLoaderInfo(const Ref<AssetLibrary>& library) {
    std::erase(registry()._libraries, library);
}

bool Classes::matches(std::string_view text) {
    return std::ranges::any_of(registry()._libraries,
                               [&](const Ref<AssetLibrary>& library) { return containsText(library->url(), text); });
}

void Classes::dump() {
    for (const Ref<AssetLibrary>& library : registry()._libraries) {
        Log::debug(library->url() + ":");
    }
}

Classes& Classes::registry() {
    return Runtime::get<Classes>();
}

void Classes::registerClass(const std::string& name, const std::type_info& type, Definition definition) {
    // try_emplace() leaves an existing entry alone, so registering the same type again under its
    // name changes nothing and the first factory stays. Another type under that name shows up in
    // the comparison below and throws.
    const Registration& held =
        registry()._classes.try_emplace(name, Registration{type, std::move(definition)}).first->second;
    if (held.type != type) {
        throw Error(fmt::format("class already registered:{}:{}", name, classNameOf(held.type)));
    }
}

Classes::Definition Classes::registered(std::string_view name) {
    const auto found = registry()._classes.find(name);
    return found == registry()._classes.end() ? nullptr : found->second.definition;
}

Classes::Definition safeGetDefinitionByName(std::string_view qualifiedName) {
    // The registry is searched by dotted names, so "views.screen::MapScreen" is looked up as
    // "views.screen.MapScreen", and a class registered with "::" would not be found here.
    return Classes::registered(replaceAll(qualifiedName, "::", "."));
}

}
