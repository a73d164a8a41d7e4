// The host's own tray icon, for page script: found by its id, retitled, hidden and shown again.
// Its menu stays the host's; new icons, images and menus are not offered.
#include "operations/arguments.h"
#include "operations/service_operations.h"
#include "tray/tray_icon.h"

namespace meridel::desktop {
namespace {

using Json = nlohmann::ordered_json;

// Runs `work(icon)` on the tray icon the "id" argument names.
template <typename Work>
void with_tray(const OperationCall& call, OperationScope& scope, const Respond& respond,
               Work work) {
    // Answers on every route, so callers must not answer again after handing `respond` over.
    // `work` runs before this returns and may therefore capture locals by reference.
    const auto id = string_argument(call.args, "id", call.name);
    if (!id.ok()) {
        respond(Failure{id.error()});
        return;
    }
    TrayIcon* icon = scope.host.tray(id.value());
    if (icon == nullptr) {
        respond(Failure{"no tray icon with the id `" + id.value() + "`"});
        return;
    }
    // The null answer follows `work`, which has no way to report a failure of its own.
    work(*icon);
    respond(Json(nullptr));
}

// An unknown id is a normal result here and answers null, while with_tray treats it as a failure.
// A known id is answered with the same id, which the page can use in later calls.
void get_by_id(const OperationCall& call, OperationScope& scope, Respond respond) {
    const auto id = string_argument(call.args, "id", call.name);
    if (!id.ok()) {
        respond(Failure{id.error()});
        return;
    }
    respond(scope.host.tray(id.value()) != nullptr ? Json(id.value()) : Json(nullptr));
}

// `key` is the argument to read, so an error names the one the page used. The text is checked
// before the icon is looked up: with both a bad text and an unknown id, the text error is
// answered.
void set_text(const OperationCall& call, OperationScope& scope, Respond respond,
              std::string_view key) {
    const auto text = string_argument(call.args, key, call.name);
    if (!text.ok()) {
        respond(Failure{text.error()});
        return;
    }
    with_tray(call, scope, respond, [&](TrayIcon& icon) { icon.set_title(text.value()); });
}

void set_title(const OperationCall& call, OperationScope& scope, Respond respond) {
    set_text(call, scope, std::move(respond), "title");
}

void set_tooltip(const OperationCall& call, OperationScope& scope, Respond respond) {
    set_text(call, scope, std::move(respond), "tooltip");
}

void set_visible(const OperationCall& call, OperationScope& scope, Respond respond) {
    // Arguments that are not an object yield end() and so share the refusal for a missing key. The
    // test for end() must come before found->is_boolean(), which would otherwise dereference it.
    // Nothing is converted: 1 and "true" are refused.
    const auto found = call.args.is_object() ? call.args.find("visible") : call.args.end();
    if (found == call.args.end() || !found->is_boolean()) {
        respond(
            Failure{"invalid args `visible` for command `" + call.name + "`: expected a boolean"});
        return;
    }
    const bool visible = found->get<bool>();
    with_tray(call, scope, respond, [visible](TrayIcon& icon) { icon.set_visible(visible); });
}

constexpr OperationEntry kOperations[] = {
    {"get_by_id", get_by_id},
    {"set_title", set_title},
    {"set_tooltip", set_tooltip},
    {"set_visible", set_visible},
};

}  // namespace

// Gives run_operation a view of the static table without copying it.
OperationEntries tray_operations() { return kOperations; }

}  // namespace meridel::desktop
