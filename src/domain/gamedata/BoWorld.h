#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

/// A theme shared by maps and by a pool of pictures.
class BoWorld : public Object {
public:
    explicit BoWorld(const Json& record);

    /// The world's name in a pack name: the text before its first "_".
    [[nodiscard]] static std::string packToWorld(std::string_view pack) {
        return std::string(pack.substr(0, pack.find('_')));
    }

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] const std::string& label() const { return _label; }

private:
    int _id;
    std::string _name;
    std::string _label;
};

class BoWorlds : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "worlds"; }
    void initialize(const Json& value) override;

    [[nodiscard]] const std::vector<Ref<BoWorld>>& worlds() const { return _worlds.all(); }
    [[nodiscard]] Ref<BoWorld> fromName(const std::string& name) const { return _worlds.find(name); }

private:
    RecordTable<BoWorld, std::string> _worlds;
};

}
