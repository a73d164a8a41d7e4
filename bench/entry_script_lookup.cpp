// Times the app scheme's work for the portal's entry script: perfect-hash lookup plus brotli
// decompression, as every request does it. Prints the median and the sizes.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "assets/asset_lookup.h"

int main() {
    using namespace meridel::desktop;
    // The script's path is taken from the portal's own page, so the bench follows whatever name
    // the build gave it.
    const auto index = load_asset("/index.html");
    if (!index.ok()) return 1;
    const std::string html(index.value().bytes.begin(), index.value().bytes.end());
    const auto start = html.find("/assets/index-");
    // When the prefix is missing, start is npos and this search from npos finds nothing either, so
    // one check after both is enough.
    const auto end = html.find(".js", start);
    if (start == std::string::npos || end == std::string::npos) return 1;
    // The + 3 keeps the ".js" itself in the path.
    const std::string entry = html.substr(start, end + 3 - start);

    constexpr int kRuns = 200;
    std::vector<double> micros;
    std::size_t raw = 0;
    for (int i = 0; i < kRuns; ++i) {
        const auto begin = std::chrono::steady_clock::now();
        const auto asset = load_asset(entry);
        // The clock stops before the result is checked, so the check and the bookkeeping are not
        // timed.
        const auto elapsed = std::chrono::steady_clock::now() - begin;
        if (!asset.ok()) return 1;
        raw = asset.value().bytes.size();
        micros.push_back(std::chrono::duration<double, std::micro>(elapsed).count());
    }
    // The summary needs sorted times: index 200 / 2 = 100 is the upper of the two middle values,
    // and the front is the minimum.
    std::ranges::sort(micros);
    const auto* stored = resolve_asset(entry);
    std::printf("entry script %s: %zu bytes stored, %zu bytes raw\n", entry.c_str(),
                stored->stored_size, raw);
    std::printf("lookup + decompress: median %.1f us, min %.1f us over %d runs\n",
                micros[kRuns / 2], micros.front(), kRuns);
    return 0;
}
