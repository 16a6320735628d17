#pragma once

#include "platform/inject/Command.h"

#include <functional>
#include <string>
#include <vector>

namespace quarrow::inline platform {

/// What a Context is made from: its beans in order, and its commands.
class BeanList {
public:
    enum class Runs { EveryTime, Once };

    struct Bean {
        /// Empty for a bean that is found by its exact class alone.
        std::string id;
        Ref<Object> object;
    };

    struct CommandMapping {
        EventName event;
        std::function<Ref<Command>()> create;
        Runs runs;
    };

    void add(const Ref<Object>& bean) { add({}, bean); }
    void add(std::string id, const Ref<Object>& bean) { _beans.push_back({std::move(id), bean}); }

    template <class C>
    void addCommand(const EventName& event, Runs runs = Runs::EveryTime) {
        addCommand({event, [] { return make<C>(); }, runs});
    }

    /// Throws when the event has a command already.
    void addCommand(CommandMapping mapping);

    const std::vector<Bean>& beans() const { return _beans; }
    const std::vector<CommandMapping>& commands() const { return _commands; }

private:
    std::vector<Bean> _beans;
    std::vector<CommandMapping> _commands;
};

}
