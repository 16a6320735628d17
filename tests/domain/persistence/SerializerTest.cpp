/*
 * Checks how cached models reach the save through two serializers: the platform one, which writes
 * when a model saves, and the global one, which gathers its models into a batch and writes about a
 * second later. Each test makes models on a serializer, changes or saves them, moves the clock
 * with advance(), then reads the "current" store or the pending batch. A model loads its stored
 * value when it is made, so the store has to be filled before that.
 */
#include "domain/persistence/BuiltInTypeCache.h"
#include "domain/persistence/Mobile.h"
#include "domain/persistence/MobileWsSerializer.h"
#include "lumo/context/events/AppEvents.h"
#include "platform/device/Lifecycle.h"
#include "platform/storage/LocalStore.h"
#include "platform/storage/Storage.h"
#include "support/FrameworkTest.h"

#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Counter = BuiltInTypeCache<int>;

class StrictCounter : public Counter {
public:
    using Counter::Counter;
    // get<int>() throws on an array, so a stored [1,2] makes this load fail and leaves the initial
    // value in place.
    void fromObject(const Json& stored) override { value = stored.get<int>(); }
};

/// A model whose value is a record of one field.
class OneField : public MobileCachable {
public:
    OneField(const Ref<CacheSerizalizer>& serializer, std::string key, std::string field)
        : MobileCachable(serializer), _key(std::move(key)), _field(std::move(field)) {}

    void init() override {}
    std::string key() const override { return _key; }
    void fromObject(const Json&) override {}
    Json toObject() const override { return {{_field, 1}}; }

private:
    std::string _key;
    std::string _field;
};

class SerializerTest : public FrameworkTest {
protected:
    static Ref<LocalStore> current() { return LocalStore::open("current", "/"); }

    // On the global serializer save() writes nothing to the store by itself; that takes a batch,
    // opened with saveAllCaches().
    Ref<Counter> savedCounter(int value) {
        auto counter = make<Counter>(global, "count", -1);
        counter->value = value;
        counter->save();
        return counter;
    }

    Ref<MobileWsSerializer> global = make<MobileWsSerializer>();
};

TEST_F(SerializerTest, ThePlatformSerializerWritesAtOnce) {
    useDataFolder();
    restart();
    const auto gems = make<Counter>(make<Mobile>(), "gems", 0);
    gems->value = 12;
    gems->save();

    restart();
    EXPECT_EQ(make<Counter>(make<Mobile>(), "gems", 0)->value, 12);
}

TEST_F(SerializerTest, ABatchWritesTheLatestStateOfEveryModelASecondAfterItOpened) {
    const auto saved = savedCounter(1);
    const auto neverSaved = make<Counter>(global, "other", 5);
    advance(2000);
    EXPECT_FALSE(current()->has("count"));

    global->saveAllCaches(SyncParams{{"end_grid"}});
    advance(300);
    global->saveAllCaches(SyncParams{{"map_loading", "end_grid"}});
    // Changed without save(): the write picks up the model's state at that moment, so 2 goes out
    // and not the saved 1.
    saved->value = 2;
    advance(650);
    // At 950 ms the batch is still open, and "end_grid", named by both calls, is listed once. The
    // write is there at 1050 ms, only 750 ms after the second call, so joining does not restart
    // the delay.
    EXPECT_EQ(global->pendingCachesSerialization()["state"], Json({"end_grid", "map_loading"}));
    EXPECT_FALSE(current()->has("count"));

    advance(100);
    EXPECT_EQ(current()->data(), Json({{"count", 2}, {"other", 5}}));
    EXPECT_TRUE(global->pendingCachesSerialization().is_null());
}

TEST_F(SerializerTest, AReadOnlySyncPointLeavesWhatTheBatchHoldsAlone) {
    const auto count = savedCounter(1);
    const auto underAKey = make<OneField>(global, "under_a_key", "count");
    const auto underTheState = make<OneField>(global, "under_the_state", "state");
    const auto apart = make<OneField>(global, "apart", "other");
    for (const auto& model : {underAKey, underTheState, apart}) {
        model->save();
    }
    const SyncParams readOnly{.state = {"end_grid"}, .readOnly = true};

    global->saveAllCaches(readOnly);
    const Json& batch = global->pendingCachesSerialization();
    // A record is left out when one of its fields is named like a key already in the batch:
    // "count" bars underAKey and "state" bars underTheState, while "other" is free. As batch is a
    // reference, the checks below see later changes.
    EXPECT_EQ(batch, Json({{"state", {"end_grid"}}, {"count", 1}, {"apart", {{"other", 1}}}}));

    // Joining the open batch, only a key that it holds is kept from the model.
    count->value = 2;
    count->save();
    underAKey->save();
    global->saveAllCaches(readOnly);
    EXPECT_EQ(batch["count"], 1);
    EXPECT_EQ(batch["under_a_key"], Json({{"count", 1}}));
}

TEST_F(SerializerTest, QuittingWritesTheOpenBatch) {
    const auto counter = savedCounter(3);
    global->saveAllCaches();
    Lifecycle::instance().dispatch(Lifecycle::EXITING);
    EXPECT_EQ(current()->get("count"), 3);
}

TEST_F(SerializerTest, AReloadKeepsWhatWasNotWrittenYet) {
    current()->set("count", 1);
    const auto counter = savedCounter(4);
    // Has to be listening before addSyncRequest(), which raises the event; finishing the
    // registration here completes the reload.
    global->on(GameEvent::SYNC_PROGRESS, owner(),
               [&] { global->finishCachesRegistration(SyncParams{{"data_loading"}}); });

    global->addSyncRequest();

    EXPECT_EQ(counter->value, 4);
    EXPECT_TRUE(global->pendingCachesSerialization().is_null());
}

TEST_F(SerializerTest, AFalsyOrUnreadableValueCostsOnlyThatValue) {
    current()->data() = {{"zero", 0}, {"broken", {1, 2}}, {"fine", 8}};
    // A stored 0 is treated like a missing value, so the counter stays at -1.
    EXPECT_EQ(make<Counter>(global, "zero", -1)->value, -1);
    EXPECT_EQ(make<StrictCounter>(global, "broken", -1)->value, -1);
    EXPECT_EQ(make<Counter>(global, "fine", -1)->value, 8);
    settle();
    // Kept as a damaged record is, since the next save writes the model's value over it.
    EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr("it has been kept as \"current.broken.damaged-1\"")));
    EXPECT_EQ(Storage::instance().backend().read({"current.broken.damaged-1", "/"}), "[1,2]");
}

}
}
