#include "bridge/script_channel.h"

#include "bridge/bridge_script.h"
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

gboolean on_message(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                    gpointer data) {
    const auto* state = static_cast<const ChannelState*>(data);
    const GCharPtr text(jsc_value_to_json(value, 0));
    const char* page = webkit_web_view_get_uri(state->view);
    const InvokeSource source{.window_label = state->channel.window_label,
                              .page_uri = page != nullptr ? page : ""};

    auto message = parse_invoke_message(text ? text.get() : "");
    const auto answer = message.ok() ? invoke(message.value(), source, state->channel.invoke_key,
                                              state->channel.environment)
                                     : Result<nlohmann::ordered_json>(Failure{message.error()});
    const std::string reply_text = invoke_reply(answer);
    const GObjectPtr<JSCValue> reply_value(
        jsc_value_new_string(jsc_value_get_context(value), reply_text.c_str()));
    webkit_script_message_reply_return_value(reply, reply_value.get());
    return TRUE;
}

}  // namespace

void attach_script_channel(WebKitWebView* view, ScriptChannel channel) {
    WebKitUserContentManager* manager = webkit_web_view_get_user_content_manager(view);
    const std::string source = bridge_script(channel.invoke_key);
    WebKitUserScript* script =
        webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kAppDocuments, nullptr);
    webkit_user_content_manager_add_script(manager, script);
    webkit_user_script_unref(script);

    auto* state = new ChannelState{std::move(channel), view};
    g_signal_connect_data(
        manager, "script-message-with-reply-received::meridel", G_CALLBACK(on_message), state,
        [](gpointer data, GClosure*) { delete static_cast<ChannelState*>(data); }, GConnectFlags{});
    webkit_user_content_manager_register_script_message_handler_with_reply(manager, kHandlerName,
                                                                           nullptr);
}

}  // namespace meridel::desktop
