#include "bridge/script_channel.h"

#include <memory>

#include "bridge/invoke.h"
#include "gobject/ptr.h"

namespace meridel::desktop {
namespace {

constexpr const char* kHandlerName = "meridel";
constexpr const char* kAppDocuments[] = {"meridel://localhost/*", nullptr};

struct ChannelState {
    ScriptChannel channel;
    WebKitWebView* view;  // owns the user content manager that owns this state
};

// The invoke message as text: the channel script posts JSON text, nothing else.
Result<std::string> message_text(JSCValue* value) {
    if (!jsc_value_is_string(value)) return Failure{"malformed invoke message"};
    const GCharPtr text(jsc_value_to_string(value));
    if (!text) return Failure{"malformed invoke message"};
    return std::string(text.get());
}

// Answers one message, once, possibly after on_message has returned.
struct PendingReply {
    WebKitScriptMessageReply* reply;
    GObjectPtr<JSCContext> context;

    PendingReply(WebKitScriptMessageReply* message_reply, JSCContext* script_context)
        : reply(webkit_script_message_reply_ref(message_reply)),
          context(JSC_CONTEXT(g_object_ref(script_context))) {}
    ~PendingReply() { webkit_script_message_reply_unref(reply); }
    PendingReply(const PendingReply&) = delete;
    PendingReply& operator=(const PendingReply&) = delete;

    void answer(const Answer& answer) const {
        const std::string reply_text = invoke_reply(answer);
        const GObjectPtr<JSCValue> reply_value(
            jsc_value_new_string(context.get(), reply_text.c_str()));
        webkit_script_message_reply_return_value(reply, reply_value.get());
    }
};

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer data) {
    const auto* state = static_cast<const ChannelState*>(data);
    // WebKitGTK does not tell which frame posted; the handler is exposed only in the channel's
    // own world, which exists in the top frame alone, so the sender is the window's page.
    const char* page = webkit_web_view_get_uri(state->view);
    const InvokeSource source{.window_label = state->channel.window_label,
                              .page_uri = page != nullptr ? page : ""};
    auto pending = std::make_shared<PendingReply>(reply, jsc_value_get_context(value));
    const Respond respond = [pending](Answer answer) { pending->answer(answer); };

    const auto text = message_text(value);
    auto message = text.ok() ? parse_invoke_message(text.value())
                             : Result<InvokeMessage>(Failure{text.error()});
    if (!message.ok()) {
        respond(Failure{message.error()});
        return TRUE;
    }
    invoke(message.value(), source, state->channel.invoke_key, state->channel.environment, respond);
    return TRUE;
}

void add_script(WebKitUserContentManager* manager, const std::string& source, const char* world) {
    const WebKitUserScriptPtr script(
        world == nullptr
            ? webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                     WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kAppDocuments,
                                     nullptr)
            : webkit_user_script_new_for_world(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, world,
                                               kAppDocuments, nullptr));
    webkit_user_content_manager_add_script(manager, script.get());
}

}  // namespace

void attach_script_channel(WebKitWebView* view, ScriptChannel channel) {
    WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
    // The channel first: the page's bridge hands its first call over at once. The link handler
    // last, as it calls through the bridge.
    add_script(manager, channel.scripts.channel, kChannelWorld);
    add_script(manager, channel.scripts.page, nullptr);
    add_script(manager, channel.scripts.links, nullptr);

    auto* state = new ChannelState{std::move(channel), view};
    g_signal_connect_data(
        manager, "script-message-with-reply-received::meridel", G_CALLBACK(on_message), state,
        [](gpointer data, GClosure*) { delete static_cast<ChannelState*>(data); }, GConnectFlags{});
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                           kChannelWorld);
}

}  // namespace meridel::desktop
