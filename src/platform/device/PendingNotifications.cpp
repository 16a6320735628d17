/*
 * Keeps scheduled notifications as JSON records in a local store, one under each code. Scheduling
 * and cancelling change the store at once and put off the flush to a later task of the main loop.
 * Reading goes the other way, from record to Notification, either to list what is still to fire or
 * to act out the player opening one.
 */
#include "platform/device/PendingNotifications.h"

#include "platform/core/Clock.h"
#include "platform/core/MainLoop.h"
#include "platform/core/Runtime.h"
#include "platform/storage/LocalStore.h"

#include <nlohmann/json.hpp>

namespace quarrow::inline platform {
namespace {

Ref<LocalStore> store() {
    return LocalStore::open("notifications");
}

Json toJson(const Notification& notification) {
    Json record{{"category", notification.category},
                {"title", notification.title},
                {"actionLabel", notification.actionLabel},
                {"body", notification.body},
                {"cancelOnSelect", notification.cancelOnSelect},
                {"fireDate", notification.fireDate},
                {"iconType", notification.iconType},
                {"repeatInterval", notification.repeatInterval}};
    if (const auto& data = notification.actionData) {
        // An absent interval is written as null, which keeps it apart from an interval of 0.
        record["actionData"] = {{"fireDate", data->fireDate},
                                {"interval", data->interval ? Json(*data->interval) : Json()}};
    }
    return record;
}

// The reverse of toJson(). Texts and numbers that can't be read fall back to "" and 0, while
// actionData stays unset unless the record holds an object there.
Notification fromJson(const Json& record) {
    const auto text = [&](std::string_view key) { return json::text(json::field(record, key)).value_or(""); };
    const auto number = [](const Json& holder, std::string_view key) { return json::number(json::field(holder, key)); };
    Notification notification{.category = text("category"),
                              .title = text("title"),
                              .actionLabel = text("actionLabel"),
                              .body = text("body"),
                              .cancelOnSelect = json::truthy(json::field(record, "cancelOnSelect")),
                              .fireDate = number(record, "fireDate").value_or(0),
                              .iconType = text("iconType"),
                              .repeatInterval = json::integer(json::field(record, "repeatInterval")).value_or(0)};
    if (const Json& data = json::field(record, "actionData"); data.is_object()) {
        notification.actionData = {number(data, "fireDate").value_or(0), number(data, "interval")};
    }
    return notification;
}

}

NotificationService& NotificationService::instance() {
    // Installs the default at the first request, so another service put in the Runtime before that
    // is left in place.
    if (!Runtime::find<NotificationService>()) {
        Runtime::install<NotificationService>(&PendingNotifications::instance());
    }
    return *Runtime::find<NotificationService>();
}

PendingNotifications& PendingNotifications::instance() {
    return Runtime::get<PendingNotifications>();
}

std::map<std::string, Notification> PendingNotifications::pending() const {
    const auto now = static_cast<double>(Clock::instance().wallMs());
    std::map<std::string, Notification> pending;
    for (const auto& [code, record] : store()->data().items()) {
        // With the clock at 5000, a single notification for 4000 is left out and a repeating one
        // for 4000 stays. The records of fired ones remain in the store, so open() still finds
        // them.
        if (Notification notification = fromJson(record);
            notification.repeatInterval != 0 || notification.fireDate > now) {
            pending.emplace(code, std::move(notification));
        }
    }
    return pending;
}

bool PendingNotifications::open(const std::string& code) {
    if (!store()->has(code)) {
        return false;
    }
    // A copy of its own, since cancel() may remove the record before the event is sent.
    const Notification notification = fromJson(store()->get(code));
    // Cancelling comes before the event: a listener that schedules the same code again would
    // otherwise lose its new notification. A repeating one stays, whatever cancelOnSelect says.
    if (notification.cancelOnSelect && notification.repeatInterval == 0) {
        cancel(code);
    }
    dispatch(NOTIFICATION_ACTION, {code, notification.actionData});
    return true;
}

void PendingNotifications::notifyUser(const std::string& code, const Notification& notification) {
    // Setting the same code again overwrites its record, which is how a pending notification is
    // replaced.
    store()->set(code, toJson(notification));
    saveSoon();
}

void PendingNotifications::cancel(const std::string& code) {
    if (store()->has(code)) {
        store()->remove(code);
        saveSoon();
    }
}

// The game replaces a dozen notifications at a stroke, which should cost one write to the disk.
void PendingNotifications::saveSoon() {
    // The first change posts the flush and later ones find the flag already set: twelve calls in a
    // row post one task, which writes all twelve changes.
    if (!std::exchange(_unsaved, true)) {
        MainLoop::instance().post({this, [this] {
                                       // Cleared as the task starts, so that the next change posts
                                       // a flush of its own.
                                       _unsaved = false;
                                       store()->flush();
                                   }});
    }
}

}
