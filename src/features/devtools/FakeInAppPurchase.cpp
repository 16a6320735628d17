/*
 * Settles store requests by letting the developer choose the answer. makePurchase() and
 * getProductsInfo() both go through createConfirmPanel(), which lays a layer with two buttons over
 * the stage; the button pressed hides the panel and leads to the StoreEvent that answers the
 * request. A purchase is answered at once with a JSON text, while product details go out from
 * timers, one product per event. The layer and the last requested ids are kept between requests,
 * so a new request takes the place of a panel still shown.
 */
#include "features/devtools/FakeInAppPurchase.h"

#include "lumo/time/OneShotTimer.h"
#include "lumo/time/Time.h"
#include "lumo/widgets/BuiltInGraphics.h"
#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/input/MouseEvents.h"
#include "platform/input/SimpleButton.h"
#include "platform/text/TextField.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace quarrow::inline features {
namespace {

using namespace BuiltInGraphics;

constexpr std::array<double, 5> FIRST_PRICES{0.99, 4.75, 8.9, 42, 79};
constexpr double DETAILS_INTERVAL_MS = 100;
constexpr double LAYER_ALPHA = 0.5;
constexpr double VEIL_ALPHA = 0.8;
constexpr Rgb VEIL_COLOR = 0xFFFFFF;
constexpr Rgb BOX_COLOR = 0xBBBBFF;
constexpr double BOX_MARGIN = 20;
constexpr double PANEL_SCALE = 2;

}

// Past the table the price is the position plus one, so position 4 costs 79 and position 5 costs
// 6.
double FakeInAppPurchase::fakePrice(std::size_t position) {
    return position < FIRST_PRICES.size() ? FIRST_PRICES[position] : static_cast<double>(position + 1);
}

// A number without a decimal point gets one: 42 reads "42.0€", while 4.75 reads "4.75€".
std::string FakeInAppPurchase::priceText(double price) {
    const std::string number = numberToText(price);
    return number + (number.find('.') == std::string::npos ? ".0€" : "€");
}

// Each answer names the sale that it answers, by its product and its tag, and each order has a receipt of its own, in
// this run and any later one, so that every sale approved is credited once.
void FakeInAppPurchase::makePurchase(const std::string& productId, bool /*consumable*/,
                                     const PurchaseContext& /*context*/, const std::string& tag) {
    _productId = productId;
    const std::string sale = ", \"tag\":" + Json(tag).dump();
    // Left without its closing brace, so that the approval can add a receipt before it closes the
    // object and the refusal can close it directly. An empty tag is left out altogether.
    const std::string named = "{\"productId\":" + Json(productId).dump() + (tag.empty() ? "" : sale);
    createConfirmPanel(
        "buy pId : " + productId,
        {this,
         [this, named] {
             // Hidden before the event goes out, so that a listener which starts another request
             // at once does not lose its new panel.
             hidePanel();
             // The time tells runs apart, and the count tells orders within one run apart, even
             // two approved at the same time.
             const std::string receipt = fmt::format("fake-{}-{}", toInt64(Time::universal()), ++_orders);
             dispatch(StoreEvent::PURCHASE_SUCCESSFUL, named + ", \"receipt\":" + Json(receipt).dump() + "}");
         }},
        {this, [this, named] {
             hidePanel();
             dispatch(StoreEvent::PURCHASE_ERROR, named + "}");
         }});
}

void FakeInAppPurchase::getProductsInfo(const ProductIds& productIds) {
    // sendDetails() takes no arguments, so the ids wait here until the button is pressed.
    _productIds = productIds;
    createConfirmPanel("get products info", {this, &FakeInAppPurchase::sendDetails},
                       {this, [this] {
                            hidePanel();
                            dispatch(StoreEvent::PRODUCT_INFO_ERROR, std::nullopt);
                        }});
}

void FakeInAppPurchase::sendDetails() {
    hidePanel();
    const ProductIds ids = _productIds.value_or(ProductIds{});
    for (std::size_t position = 0; position < ids.size(); ++position) {
        const double price = fakePrice(position);
        const Json details{{"price", priceText(price)},
                           {"value", price},
                           {"price_currency_code", "EUR"},
                           {"title", "XX Gems"},
                           {"description", "Quarrow currency"}};
        // One event holds one product, keyed by its id: for "a" in first place,
        // {"details":{"a":{"price":"0.99€", ...}}}.
        const std::string text = Json{{"details", {{ids[position], details}}}}.dump();
        // Positions 0, 1 and 2 are sent after 0, 100 and 200 ms, which keeps the order of the
        // request.
        OneShotTimer::after(static_cast<double>(position) * DETAILS_INTERVAL_MS,
                            {this, [this, text] { dispatch(StoreEvent::PRODUCT_INFO_RECEIVED, text); }});
    }
}

void FakeInAppPurchase::getPurchases(const ProductIds& /*productIds*/, const ProductIds& /*furtherIds*/) {
    Log::debug("FakeInAppPurchase::getPurchases() is not implemented");
}

void FakeInAppPurchase::restorePurchases() {
    Log::debug("FakeInAppPurchase::restorePurchases() is not implemented");
}

void FakeInAppPurchase::removePurchaseFromQueue(const std::string& productId, const std::string& receipt) {
    Log::debug("FakeInAppPurchase::removePurchaseFromQueue() " + productId + " " + receipt);
}

void FakeInAppPurchase::triggerTimeout() {
    dispatch(StoreEvent::PRODUCT_INFO_ERROR, std::nullopt);
    hidePanel();
}

void FakeInAppPurchase::createConfirmPanel(const std::string& title, const Callback<>& success,
                                           const Callback<>& failure) {
    // The stage is held weakly: once it is gone, no panel opens and neither callback runs.
    const Ref<Stage> stage = _stage;
    if (!stage) {
        return;
    }
    if (!_layer) {
        _layer = make<Sprite>();
    }
    _layer->removeChildren();
    _layer->setAlpha(LAYER_ALPHA);
    // The window's size: the bounds of what the layer holds may be smaller or larger.
    const Size size{stage->stageWidth(), stage->stageHeight()};
    _layer->addChild(drawBg(VEIL_COLOR, size.width, size.height, VEIL_ALPHA));

    const Ref<SimpleButton> yes = drawButton("success");
    const Ref<SimpleButton> no = drawButton("failure");
    yes->on(MouseEvent::MOUSE_DOWN, this, [success] { success(); });
    no->on(MouseEvent::MOUSE_DOWN, this, [failure] { failure(); });
    const Ref<Sprite> content =
        drawGroup({drawText(title, {.size = {300, 40}, .fontSize = 16}), yes, no}, Order::Vertical);
    const Ref<Sprite> box = drawBg(BOX_COLOR, content->width() + BOX_MARGIN, content->height() + BOX_MARGIN);
    _layer->addChild(box);
    _layer->addChild(content);
    stage->addChild(_layer);
    // Scaled before being placed, so that the doubled size is what gets centred. On a stage 1024
    // wide, content of 300 has a box of 320, which doubles to 640 and starts at 192; the content
    // starts at 212.
    for (const Ref<Sprite>& part : {box, content}) {
        part->setScale(PANEL_SCALE);
        part->setPosition((size.width - part->width()) / 2, (size.height - part->height()) / 2);
    }
}

void FakeInAppPurchase::hidePanel() {
    if (_layer && _layer->parent()) {
        _layer->parent()->removeChild(_layer);
        _layer->removeChildren();
    }
}

}
