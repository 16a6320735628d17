/*
 * Describes quests and two views of them: all by id, and the playable ones in order. Both views
 * share the same objects and are filled by `initialize`, so lookups are of use only after it.
 */
#pragma once

#include "domain/gamedata/IStaticDataModule.h"
#include "domain/gamedata/RecordTable.h"
#include "platform/core/Object.h"

namespace quarrow::inline domain {

/// A quest.
class BoSaga : public Object {
public:
    static constexpr std::string_view TYPE_NORMAL = "NORMAL";
    static constexpr std::string_view TYPE_HARDCORE = "HARDCORE";
    static constexpr std::string_view TYPE_MOBILE = "MOBILE";
    // These ids must match the game data: the main quest is recognised by its id alone.
    static constexpr int MAIN_SAGA_ID = 11;
    static constexpr int HARD_SAGA_ID = 3;

    explicit BoSaga(const Json& record);

    [[nodiscard]] int id() const { return _id; }
    [[nodiscard]] int order() const { return _order; }
    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] const std::string& label() const { return _label; }
    // Goes by the type text while `isMain` goes by the id, so the two tests are independent of
    // each other.
    [[nodiscard]] bool isHardcore() const { return _type == TYPE_HARDCORE; }
    [[nodiscard]] bool isMain() const { return _id == MAIN_SAGA_ID; }
    /// "Legendary" or "Main", translated.
    [[nodiscard]] std::string displayName() const;

private:
    int _id;
    int _order;
    std::string _type;
    std::string _label;
};

class BoSagas : public IStaticDataModule {
public:
    [[nodiscard]] std::string_view field() const override { return "sagas"; }
    void initialize(const Json& value) override;

    [[nodiscard]] Ref<BoSaga> getSagaFromId(int id) const { return _sagas.find(id); }
    /// The playable quests, in order: the main one and the hardcore ones.
    [[nodiscard]] const std::vector<Ref<BoSaga>>& getSagas() const { return _playable; }
    // The index is a position in `getSagas()`, neither an id nor an order value; outside the list
    // the result is null.
    [[nodiscard]] Ref<BoSaga> getSagaFromIndex(int index) const;
    [[nodiscard]] Ref<BoSaga> getMainSaga() const { return getSagaFromId(BoSaga::MAIN_SAGA_ID); }
    // Finds one fixed id and doesn't check its type, whereas `getSagas()` holds every hardcore
    // quest.
    [[nodiscard]] Ref<BoSaga> getLegendarySaga() const { return getSagaFromId(BoSaga::HARD_SAGA_ID); }

private:
    RecordTable<BoSaga> _sagas;
    std::vector<Ref<BoSaga>> _playable;
};

}
