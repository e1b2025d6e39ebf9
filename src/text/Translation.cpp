// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/Translation.h"

#include <atomic>

namespace korvid::text {

namespace {

// Read on any thread that makes a text; written at start-up.
std::atomic<TranslateFunction> g_messages{nullptr};
std::atomic<TranslateFunction> g_results{nullptr};

std::string Looked(const std::atomic<TranslateFunction>& hook, const char* context, const char* source) {
    // Loaded once into a local, so the null test and the call use the same pointer even if another
    // thread installs a new one in between. The acquire pairs with the release in
    // InstallTranslation.
    const TranslateFunction function = hook.load(std::memory_order_acquire);
    std::string translated = function ? function(context, source) : std::string();
    // An empty string covers both cases, no function installed and no translation found.
    return translated.empty() ? std::string(source) : translated;
}

} // namespace

void InstallTranslation(TextRole role, TranslateFunction function) {
    (role == TextRole::Message ? g_messages : g_results).store(function, std::memory_order_release);
}

std::string Translate(const char* context, const char* source) {
    return Looked(g_messages, context, source);
}

std::string TranslateResult(const char* context, const char* source) {
    return Looked(g_results, context, source);
}

} // namespace korvid::text
