/*
 * Takes a page's call from JSON text to a reply in JSON text. parse_invoke_message() checks size
 * and shape, invoke() decides whether and where the call runs, and invoke_reply() encodes the
 * outcome. Failures travel as values through the same answer path as results.
 */
#include "bridge/invoke.h"

#include "operations/limits.h"

namespace meridel::desktop {
namespace {

// At most kEchoedNamePrefix bytes of `name`, cut before a UTF-8 sequence, then "…".
std::string name_prefix(std::string_view name) {
    // `name` must be longer than kEchoedNamePrefix, as name[length] is read unchecked. If that
    // byte continues a UTF-8 sequence (10xxxxxx), the cut moves back to the sequence's first byte,
    // dropping the whole character.
    std::size_t length = kEchoedNamePrefix;
    while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    return std::string(name.substr(0, length)) + "\u2026";
}

}  // namespace

Result<InvokeMessage> parse_invoke_message(std::string_view json_text) {
    // Measured before parsing, so an oversized message costs no parse.
    if (json_text.size() > kMaxInvokeMessage) {
        return Failure{"invoke message larger than " + std::to_string(kMaxInvokeMessage) +
                       " bytes"};
    }
    // With exceptions off, bad JSON gives a discarded value, which is_object() rejects. contains()
    // must precede each lookup, because operator[] on a const object requires the key to exist.
    const auto message = nlohmann::json::parse(json_text, nullptr, false);
    if (!message.is_object() || !message.contains("key") || !message["key"].is_string() ||
        !message.contains("command") || !message["command"].is_string()) {
        return Failure{"malformed invoke message"};
    }
    const auto& command = message["command"].get_ref<const std::string&>();
    if (command.size() > kMaxCommandName) {
        return Failure{"command name longer than " + std::to_string(kMaxCommandName) + " bytes: `" +
                       name_prefix(command) + "`"};
    }
    // Missing args become an empty object; args of another type pass through unchanged and are
    // left to the command.
    InvokeMessage parsed{.key = message["key"].get<std::string>(),
                         .command = message["command"].get<std::string>(),
                         .args = message.value("args", nlohmann::json::object())};
    return parsed;
}

// The key and capability checks must stay ahead of both ways of running a command. Each path uses
// `respond` once or hands it on, then returns.
void invoke(const InvokeMessage& message, const InvokeSource& source, std::string_view invoke_key,
            const CommandEnvironment& environment, Respond respond) {
    if (message.key != invoke_key) {
        respond(Failure{"invoke key mismatch: call refused"});
        return;
    }
    if (auto refused = refusal(environment.context.capability, source, message.command)) {
        respond(Failure{std::move(*refused)});
        return;
    }
    // An empty answer means that the name is not one of the program's own commands, so the call
    // moves on to the operations.
    if (auto answer = handle_command(message.command, message.args, environment)) {
        respond(std::move(*answer));
        return;
    }
    if (environment.operations) {
        environment.operations(OperationCall{.name = message.command,
                                             .args = message.args,
                                             .window_label = std::string(source.window_label)},
                               std::move(respond));
        return;
    }
    respond(Failure{"command `" + message.command + "` not found"});
}

// Invalid UTF-8 in an answer is written as U+FFFD; the default handler would throw and leave the
// page without a reply.
std::string invoke_reply(const Result<nlohmann::ordered_json>& answer) {
    nlohmann::ordered_json reply;
    reply["ok"] = answer.ok();
    if (answer.ok()) {
        reply["value"] = answer.value();
    } else {
        reply["error"] = answer.error();
    }
    return reply.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace meridel::desktop
