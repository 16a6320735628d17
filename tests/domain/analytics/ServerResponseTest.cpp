/*
 * Feeds JSON answers to ServerResponse::fromRawResponse and checks the errors, the event objects
 * and the exceptions that result. The first test varies the envelope around the events. The later
 * ones use the event() helper, which puts one event into a sound envelope, so that only the event
 * type and its params vary. The fixture fills the event and price registries before each test
 * body, and building the events depends on that.
 */
#include "domain/analytics/server/ServerResponse.h"
#include "domain/analytics/server/GenericRewardFactory.h"
#include "domain/analytics/server/GenericServerEventTypes.h"
#include "domain/analytics/server/ServerEventTypes.h"
#include "domain/analytics/server/ServerEventsFactory.h"
#include "domain/economy/PriceFactory.h"
#include "domain/economy/SimplePrice.h"
#include "lumo/time/Time.h"
#include "support/FrameworkTest.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace quarrow {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class ServerResponseTest : public FrameworkTest {
protected:
    ServerResponseTest() {
        // Needs an empty event registry: a second init() throws, as the last test shows.
        ServerEventTypes::init();
        PriceFactory::instance().registerSimplePrice<PpPrice>("pp");
    }

    // The params are JSON text; when left out they become a JSON null, not a missing key.
    static Ref<ServerEvent> event(std::string_view type, std::string_view params = "null") {
        const Json object{{"event", type}, {"params", Json::parse(params)}};
        const auto response =
            ServerResponse::fromRawResponse({{"status", "ok"}, {"ts", 900}, {"response", Json::array({object})}});
        return response.getServerEvent(type);
    }
};

TEST_F(ServerResponseTest, AFaultyEnvelopeBecomesErrors) {
    // Each row holds the answer, the expected ok flag and the expected error list. Only a status
    // of "error" clears ok; a missing response, status or ts adds errors and leaves it true.
    const std::tuple<const char*, bool, const char*> cases[] = {
        {R"({"status": "ok", "ts": 900, "response": []})", true, ""},
        {R"({"status": "error", "err_msg": "x", "ts": 900, "response": []})", false, "ServerError(what=x)"},
        {R"({"status": "ok", "ts": 900})", true, "ServerError(what=Response is missing)"},
        {R"({"status": "ok", "response": [{"event": "synchro"}]})", true, "ServerError(what=Parse error: unknown)"},
        {"{}", true, "ServerError(what=Server status missing),ServerError(what=Parse error: unknown)"},
        {"null", true, "ServerError(what=Parse error: unknown)"},
    };
    for (const auto& [answer, ok, errors] : cases) {
        const auto response = ServerResponse::fromRawResponse(Json::parse(answer));
        EXPECT_EQ(response.ok, ok) << answer;
        EXPECT_EQ(response.toString(), fmt::format("ServerResponse(serverEvents=,serverErrors={})", errors));
    }
    // A ts of 0 is reported as a problem and leaves the clock alone, so it still shows the 900 of
    // the earlier answers, give or take the time that has passed since.
    ServerResponse::fromRawResponse(Json::parse(R"({"status": "ok", "ts": 0, "response": []})"));
    EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr("bad ts fromJs:false")));
    advanceFrames(1);
    EXPECT_NEAR(Time::universal(), 900, 1);
}

TEST_F(ServerResponseTest, BuildsEachEventAsItsClass) {
    const auto bought = event("virtual_good_bought", R"({"type": 7, "id": 15, "pricing": {"pp": 30}})");
    // The cast after clone() works only if the copy keeps the concrete event class.
    EXPECT_EQ(bought->clone().as<VirtualGoodBought>()->ppSpent(), 30);
    EXPECT_EQ(bought.as<VirtualGoodBought>()->gpSpent(), 0);
    EXPECT_EQ(event("pp_low", R"({"id": 4})").as<PPLow>()->buyableItemId(), 4);
    EXPECT_EQ(event("unlocked", R"({"name": "gate"})").as<Unlocked>()->baseCondition().name, "gate");
    EXPECT_EQ(event("bonus_episodes", "[1]")->clone().as<BonusEpisodesEvent>()->data(), Json::array({1}));
    EXPECT_EQ(event("virtual_good_cancel", R"({"a": 1})")->toString(), "ServerEvent:virtual_good_cancel(a=1)");

    const auto messages = event("message_center", R"({"messages": [1, 2, 3], "virality": {"params": []},
        "rewards": [{"type": 1, "params": {"min": 5, "max": 5}}, {"type": 4}]})");
    // The count is 5 with three entries in messages, so it is not the size of that list alone.
    EXPECT_EQ(messages.as<MessageCenterEvent>()->messageCount(), 5);
    // With min equal to max the range has a single possible value, so the result is certain.
    EXPECT_EQ(messages->rewards()->at(0).as<GpReward>()->value, 5);
    // A reward that can't be built stays in the list as null, which keeps the positions of the
    // others; callers must check each entry.
    EXPECT_FALSE(messages->rewards()->at(1));
    // The empty params list of the answer is turned into an object.
    EXPECT_TRUE(messages->viralityInfo()->args.get().is_object());
    EXPECT_FALSE(messages->viralityInfo()->isPublish());
}

TEST_F(ServerResponseTest, RefusesWhatItCannotBuildOrRegister) {
    const auto fails = [](const char* text) { return ThrowsMessage<std::logic_error>(HasSubstr(text)); };
    EXPECT_THAT([] { event("accepted_reward"); }, fails("unrecognized ServerEvent type: accepted_reward"));
    EXPECT_THAT([] { event("condition"); }, fails("condition cannot be null"));
    // With 5 and 6 the reward has no single value, so building the event throws, unlike the 5 to 5
    // range above.
    EXPECT_THAT([] { event("synchro", R"({"rewards": [{"type": 1, "params": {"min": 5, "max": 6}}]})"); },
                fails("NumericReward value undefined!"));
    EXPECT_THAT([] { ServerEventsFactory::instance().registerClass<LevelUp>("synchro"); },
                fails("synchroalready registered"));
    EXPECT_THAT([] { ServerEventTypes::init(); }, fails("eventName:[virtual_good_cancel]"));
}

}
}
