/*
 * Shows a network icon at the right edge when the connection changes, then slides it out and
 * removes it. The constructor starts the observation, but nothing is shown until refresh() has
 * built the icons. The last notice displayed is remembered, also across refreshes, so a repeated
 * one shows nothing.
 */
#include "features/settings/ConnectivityHint.h"

#include "lumo/context/SettingsContext.h"
#include "lumo/loader/NetworkInfoProxy.h"
#include "platform/display/Image.h"
#include "platform/tween/Tweens.h"
#include "ui/resources/ResX.h"

namespace quarrow::inline features {
namespace {

constexpr double ICON_Y = 10;
constexpr double SHOWN_SECONDS = 3.5;
constexpr double SLIDE_SECONDS = 0.15;

}

ConnectivityHint::ConnectivityHint(const Ref<Sprite>& container) : _container(container) {
    NetworkInfoProxy::networkInfo().registerObserver({this, &ConnectivityHint::onNetChanged});
}

void ConnectivityHint::refresh() {
    removeIcons();
    _on = toGpuImage("icon_wifi_on");
    _off = toGpuImage("icon_wifi_off");
}

void ConnectivityHint::onNetChanged(Registry::Notice notice) {
    // The order of the tests matters: a notice dropped by the first two is not remembered. After
    // NET_ON, RELEASE, NET_ON the second NET_ON is still a repeat and shows nothing.
    if (!_on || notice == Registry::Notice::RELEASE || std::exchange(_lastStateDisplayed, notice) == notice) {
        return;
    }
    removeIcons();
    const auto icon = _container->addChild(notice == Registry::Notice::NET_ON ? _on : _off);
    icon->setPosition(settingsContext().WIDTH - icon->width(), ICON_Y);
    // With a width of 1024 and an icon 40 wide, it waits at 984 and slides to 1064, fully outside.
    tween(icon)
        .to(prop::x, settingsContext().WIDTH + icon->width())
        .delay(SHOWN_SECONDS)
        .over(SLIDE_SECONDS)
        .onComplete({icon, &DisplayObject::removeFromParent});
}

void ConnectivityHint::removeIcons() {
    for (const Ref<DisplayObject>& icon : {_on, _off}) {
        if (icon) {
            // A tween left running would go on to move the icon and take it away while it is being
            // shown again.
            killTweensOf(icon);
            icon->removeFromParent();
        }
    }
}

}
