// Events between page script and the host: listen in a window, emit to every listener or to one
// window's. Listeners receive a "meridel-host-event" on window (event_hub.h).
#include "operations/arguments.h"
#include "operations/event_delivery.h"
#include "operations/service_operations.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// A missing, non-string or overlong name fails in string_argument() first; the character check
// then refuses names such as "a b". All operations here that take an event name go through this,
// so the hub sees only names that passed.
Result<std::string> event_name(const OperationCall& call) {
    auto name = string_argument(call.args, "event", call.name);
    if (!name.ok()) return name;
    if (!is_valid_event_name(name.value())) {
        return Failure{"invalid args `event` for command `" + call.name +
                       "`: event names hold only letters, digits, `-`, `/`, `:` and `_`"};
    }
    return name;
}

// value() throws on JSON that is not an object, hence the test. A payload left out and one given
// as null both reach listeners as null.
nlohmann::json payload_of(const OperationCall& call) {
    return call.args.is_object() ? call.args.value("payload", nlohmann::json(nullptr))
                                 : nlohmann::json(nullptr);
}

// Each handler in this table answers exactly once on every path; the return after a failure is
// what prevents a second answer.
void emit(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto event = event_name(call);
    if (!event.ok()) {
        respond(Failure{event.error()});
        return;
    }
    emit_event(scope.services.events, scope.host, event.value(), payload_of(call));
    // Null says that the event was handed on, not that a listener existed or that its script has
    // finished.
    respond(Json(nullptr));
}

void emit_to(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto target = string_argument(call.args, "target", call.name);
    const auto event = event_name(call);
    if (!target.ok() || !event.ok()) {
        // Both arguments are read before either is judged, and if both are wrong the page gets the
        // message about `target`.
        respond(Failure{!target.ok() ? target.error() : event.error()});
        return;
    }
    emit_event(scope.services.events, scope.host, event.value(), payload_of(call), target.value());
    respond(Json(nullptr));
}

void listen(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto event = event_name(call);
    if (!event.ok()) {
        respond(Failure{event.error()});
        return;
    }
    // The window label comes from the call and not from `args`, so no argument can choose which
    // window listens.
    respond(Json(scope.services.events.listen(call.window_label, event.value())));
}

void unlisten(const OperationCall& call, OperationScope& scope, Respond respond) {
    // The range makes the cast below lossless: 4294967296 would otherwise wrap to 0 and name a
    // different listener.
    const auto id = integer_argument(call.args, "id", call.name, 0, UINT32_MAX);
    if (!id.ok()) {
        respond(Failure{id.error()});
        return;
    }
    scope.services.events.unlisten(static_cast<std::uint32_t>(id.value()));
    respond(Json(nullptr));
}

constexpr OperationEntry kOperations[] = {
    {"emit", emit},
    {"emit_to", emit_to},
    {"listen", listen},
    {"unlisten", unlisten},
};

}  // namespace

OperationEntries event_operations() { return kOperations; }

}  // namespace meridel::desktop
