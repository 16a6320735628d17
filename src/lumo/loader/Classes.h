#pragma once

#include "platform/core/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace quarrow::inline platform {
class AssetLibrary;
class Clip;
}

namespace quarrow::inline lumo {

/// Creates things by name: the program's own classes that were registered here, and the symbols, pictures and sounds of
/// the loaded asset libraries.
class Classes {
public:
    /// Makes a new instance at each call; empty for a name that is not known.
    using Definition = std::function<Ref<Object>()>;

    /// The two-letter prefix of the symbols of the current language.
    static const std::string& locale() { return registry()._locale; }
    static void setLocale(std::string code) { registry()._locale = std::move(code); }

    /// A registered class wins; after it, the library that was added first.
    static Definition getDefinition(std::string_view name);

    /// Empty when nothing has that name.
    static Ref<Object> getInstance(std::string_view name);
    /// As getInstance(), of "fr.bank.IcoFreeGift" for "bank.IcoFreeGift" in French.
    static Ref<Object> getLocalizedInstance(std::string_view name);
    /// Empty too when what has the name is not a clip.
    static Ref<Clip> getClip(std::string_view name);

    /// The library that answers for the name, for callers that want a texture or a symbol of it.
    static Ref<AssetLibrary> libraryOf(std::string_view name);

    static void pushLoaderInfo(const Ref<AssetLibrary>& library);
    static void removeLoaderInfo(const Ref<AssetLibrary>& library);
    static bool hasLibraries() { return !registry()._libraries.empty(); }
    /// Whether the address of any loaded library contains the text.
    static bool matches(std::string_view text);
    static void dump();

    /// Throws when the name already stands for another class.
    template <class T>
    static void registerClass(const std::string& name) {
        registerClass(name, typeid(T), [] { return Ref<Object>(make<T>()); });
    }

private:
    friend Definition safeGetDefinitionByName(std::string_view qualifiedName);

    struct Registration {
        const std::type_info& type;
        Definition definition;
    };

    static Classes& registry();
    static void registerClass(const std::string& name, const std::type_info& type, Definition definition);
    static Definition registered(std::string_view name);

    std::string _locale = "en";
    std::vector<Ref<AssetLibrary>> _libraries;
    std::map<std::string, Registration, std::less<>> _classes;
};

/// A registered class of the program, by a name such as "views.screen.MapScreen" or "views.screen::MapScreen".
Classes::Definition safeGetDefinitionByName(std::string_view qualifiedName);

}
