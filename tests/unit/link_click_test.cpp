// The URL opener's link-click handler, run in a real WebKit web view: which clicks it hands to the
// opener (and keeps from the web view), and which it leaves alone.
#include <gtest/gtest.h>
#include <webkit2/webkit2.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "opener/link_click_script_text.h"

namespace meridel::desktop {
namespace {

using nlohmann::json;

// The bridge as the handler sees it records each call; a listener added after the handler's
// notes whether the click was kept from the web view, then keeps every click from navigating
// the test page away.
constexpr std::string_view kPage = R"html(<!doctype html>
<script>
  window.opened = [];
  window.__MERIDEL_HOST__ = {core: {invoke: (command, args) => {
    window.opened.push([command, args]);
    return Promise.resolve(null);
  }}};
</script>
<script>__LINK_CLICK_SCRIPT__</script>
<script>
  window.addEventListener('click', (event) => {
    window.prevented = event.defaultPrevented;
    event.preventDefault();
  });
</script>
<a id="blank" href="https://ostrel.example/docs" target="_blank">blank</a>
<a id="plain" href="https://ostrel.example/docs">plain</a>
<a id="ftp" href="ftp://files.ostrel.example/x" target="_blank">ftp</a>
<a id="script" href="javascript:void(0)" target="_blank">script</a>
<a id="mail" href="mailto:support@ostrel.example" target="_blank">mail</a>
<a id="tel" href="tel:+4930123" target="_blank">tel</a>
<a id="relative" href="/pricing" target="_blank">relative</a>
<a id="nohref" target="_blank">no href</a>
<a id="nested" href="https://ostrel.example/nested" target="_blank"><span><b id="inner">x</b></span></a>
<a id="guarded" href="https://ostrel.example/guarded" target="_blank">guarded</a>
<div id="host"></div>
<script>
  document.getElementById('guarded').addEventListener('click', (event) => event.preventDefault());
  const root = document.getElementById('host').attachShadow({mode: 'open'});
  root.innerHTML =
    '<a href="https://ostrel.example/shadow" target="_blank"><span id="shadow-inner">s</span></a>' +
    '<a href="https://ostrel.example/shadow-plain"><span id="shadow-plain">p</span></a>';
</script>)html";

// An empty `opened` means that the click must be left alone, so the same field also decides
// whether the default action should be prevented.
struct ClickCase {
    std::string name;
    std::string element;    // script expression of the clicked element
    std::string modifiers;  // MouseEvent init members beyond bubbles, cancelable, composed
    std::string opened;     // the URL handed to the opener, or "" for none
};

void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }

// All cases share one web view and one loaded page, as starting a web process for each would be
// slow. Nothing may therefore leave the page, and each case must reset the state it reads.
class LinkClick : public testing::TestWithParam<ClickCase> {
  protected:
    static void SetUpTestSuite() {
        // GTK must be initialised before a widget is made, and this fails where no display can be
        // reached.
        ASSERT_TRUE(gtk_init_check(nullptr, nullptr));
        // A new widget has a floating reference. Sinking it gives the suite a reference of its
        // own, which the teardown releases.
        view_ = WEBKIT_WEB_VIEW(g_object_ref_sink(webkit_web_view_new()));
        std::string page(kPage);
        // 21 is the length of the placeholder. The script has to be in the text before loading, so
        // that its listener is registered ahead of the page's recording one.
        page.replace(page.find("__LINK_CLICK_SCRIPT__"), 21, std::string(kLinkClickScriptText));
        // Static, because the signal handler is a plain function pointer and cannot capture a
        // local.
        static bool loaded = false;
        g_signal_connect(view_, "load-changed",
                         G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent event, gpointer) {
                             if (event == WEBKIT_LOAD_FINISHED) loaded = true;
                         }),
                         nullptr);
        // The base address stands in for the page's location. A link to `/pricing` resolves
        // against its host and drops the `/shop` path.
        webkit_web_view_load_html(view_, page.c_str(), "https://portal.ostrel.example/shop");
        spin_until([] { return loaded; });
        ASSERT_TRUE(loaded);
    }

    // Destroying the widget does not release the reference taken at setup, so that is dropped
    // separately, and last.
    static void TearDownTestSuite() {
        gtk_widget_destroy(GTK_WIDGET(view_));
        g_object_unref(view_);
    }

    // Web processes answer slowly on a busy machine.
    template <typename Done>
    static void spin_until(Done done) {
        // The limit is 60 seconds, counted in microseconds. Running out of time is not reported
        // here; the caller has to look at its own condition afterwards.
        const gint64 deadline = g_get_monotonic_time() + 60 * G_USEC_PER_SEC;
        while (!done() && g_get_monotonic_time() < deadline) {
            // WebKit delivers its signals and results through this main loop, so merely sleeping
            // would never see them. The call does not block, which lets the deadline be checked,
            // and the short sleep keeps the loop from using a whole core.
            g_main_context_iteration(nullptr, FALSE);
            g_usleep(1000);
        }
    }

    // Turns the asynchronous evaluation into a plain call. The script must produce JSON text,
    // which is parsed here; an exception in the script or a timeout both come back as JSON null.
    static json run(const std::string& script) {
        struct Outcome {
            std::optional<std::string> text;
        } outcome;
        webkit_web_view_evaluate_javascript(
            view_, script.c_str(), -1, nullptr, nullptr, nullptr,
            +[](GObject* view, GAsyncResult* result, gpointer data) {
                // The lambda captures nothing so that it can serve as a C callback, and the
                // outcome reaches it through the data pointer instead.
                auto* done = static_cast<Outcome*>(data);
                JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view),
                                                                             result, nullptr);
                char* text = value != nullptr ? jsc_value_to_string(value) : nullptr;
                // The text is copied first, since the C string and the script value are both
                // released right after.
                done->text = text != nullptr ? text : "null";
                g_free(text);
                if (value != nullptr) g_object_unref(value);
            },
            &outcome);
        spin_until([&] { return outcome.text.has_value(); });
        return json::parse(outcome.text.value_or("null"));
    }

    static inline WebKitWebView* view_ = nullptr;
};

TEST_P(LinkClick, HandsOnlyNewWindowLinksOfTheFourSchemesToTheOpener) {
    const auto& c = GetParam();
    // The function wrapper keeps `element` local, so the next case can declare it again in the
    // same page. Both records are cleared before the click, which keeps an earlier case's result
    // from being read as this one's. The dispatch runs all listeners before it returns, so the
    // result can be collected at once.
    const json outcome =
        run("(() => { window.opened = []; window.prevented = null;"
            "const element = " +
            c.element +
            ";"
            "element.dispatchEvent(new MouseEvent('click', {bubbles: true, cancelable: true, "
            "composed: true" +
            (c.modifiers.empty() ? "" : ", " + c.modifiers) +
            "}));"
            "return JSON.stringify({opened: window.opened, prevented: window.prevented}); })()");
    if (c.opened.empty()) {
        EXPECT_EQ(outcome["opened"], json::array());
    } else {
        // Exactly one call is expected, with the command and its arguments as a pair. The arrays
        // are explicit because a braced pair that starts with a string could be taken for an
        // object member.
        EXPECT_EQ(outcome["opened"],
                  json::array({json::array({"opener:open_url", {{"url", c.opened}}})}));
    }
    // A handed-over click never also navigates; one left alone keeps its default action (unless
    // the page itself took it).
    const bool page_prevented = c.name == "AlreadyPreventedByThePage";
    // BlankTarget expects true because its link is opened, SameWindowLink false because nothing
    // claimed it, and the guarded link true although nothing is opened.
    EXPECT_EQ(outcome["prevented"], !c.opened.empty() || page_prevented);
}

// Start of the element expressions: adding `('blank')` gives the script that looks up the link
// with that id.
const std::string kById = "document.getElementById";

// Ctrl or Shift makes a same-window link count as a new-window one, while Alt or Meta stops the
// hand-over even for a `_blank` link, and so does any button but the first. The shadow-tree cases
// go through shadowRoot because a lookup on the document does not see inside. There a listener on
// the window sees the host as the event's target, so the handler has to find the anchor through
// the event's path. A Ctrl click on the body shows that a modifier without an anchor does nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LinkClick,
    testing::Values(
        ClickCase{"BlankTarget", kById + "('blank')", "", "https://ostrel.example/docs"},
        ClickCase{"SameWindowLink", kById + "('plain')", "", ""},
        ClickCase{"CtrlClick", kById + "('plain')", "ctrlKey: true", "https://ostrel.example/docs"},
        ClickCase{"ShiftClick", kById + "('plain')", "shiftKey: true",
                  "https://ostrel.example/docs"},
        ClickCase{"CtrlWithAlt", kById + "('plain')", "ctrlKey: true, altKey: true", ""},
        ClickCase{"BlankWithAlt", kById + "('blank')", "altKey: true", ""},
        ClickCase{"BlankWithMeta", kById + "('blank')", "metaKey: true", ""},
        ClickCase{"MiddleButton", kById + "('blank')", "button: 1", ""},
        ClickCase{"SecondaryButton", kById + "('blank')", "button: 2", ""},
        ClickCase{"FtpScheme", kById + "('ftp')", "", ""},
        ClickCase{"JavascriptScheme", kById + "('script')", "", ""},
        ClickCase{"MailtoScheme", kById + "('mail')", "", "mailto:support@ostrel.example"},
        ClickCase{"TelScheme", kById + "('tel')", "", "tel:+4930123"},
        ClickCase{"RelativeHrefResolvedAgainstTheDocument", kById + "('relative')", "",
                  "https://portal.ostrel.example/pricing"},
        ClickCase{"AnchorWithoutHref", kById + "('nohref')", "", ""},
        ClickCase{"ElementInsideTheAnchor", kById + "('inner')", "",
                  "https://ostrel.example/nested"},
        ClickCase{"AlreadyPreventedByThePage", kById + "('guarded')", "", ""},
        ClickCase{"InsideAShadowTree", kById + "('host').shadowRoot.getElementById('shadow-inner')",
                  "", "https://ostrel.example/shadow"},
        ClickCase{"SameWindowLinkInAShadowTreeWithCtrl",
                  kById + "('host').shadowRoot.getElementById('shadow-plain')", "ctrlKey: true",
                  "https://ostrel.example/shadow-plain"},
        ClickCase{"NoAnchorAtAll", "document.body", "ctrlKey: true", ""}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace meridel::desktop
