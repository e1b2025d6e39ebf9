// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/PlanSettingsText.h"

#include "crt/CrtScan.h"
#include "text/TextArguments.h"
#include "text/Translation.h"

namespace korvid {

namespace {

// A plain decimal number, an optional '+' before it; empty when there is anything else, when it is
// negative or when it passes `max`.
std::optional<std::int64_t> WholeNumber(std::string_view text, std::int64_t max) {
    text = crt::TrimSpace(text);
    // Only one sign is taken off, so "++5" and "+ 5" fail in the digit loop.
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    // Without this test, a lone "+" would read as 0.
    if (text.empty())
        return std::nullopt;
    std::int64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        // Testing before the multiplication keeps value from overflowing. With max 31 and value 3,
        // a next digit 1 gives (31 - 1) / 10 = 3 and passes as 31; a 2 gives 29 / 10 = 2 and is
        // refused.
        if (value > (max - (c - '0')) / 10)
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

} // namespace

std::optional<std::int64_t> PlanLimitMbOfText(std::string_view text) {
    return WholeNumber(text, kMaxPlanLimitMb);
}

std::optional<int> BillingDayOfText(std::string_view text) {
    const auto day = WholeNumber(text, 31);
    // WholeNumber bounds only the top, so 0 has to be turned away here.
    if (!day || *day < 1)
        return std::nullopt;
    return static_cast<int>(*day);
}

std::optional<int> WarnPercentOfText(std::string_view text) {
    const auto percent = WholeNumber(text, 100);
    if (!percent || *percent < 1)
        return std::nullopt;
    return static_cast<int>(*percent);
}

std::int64_t StoredPlanLimitMb(std::optional<std::string_view> text) {
    if (!text)
        return 0;
    return PlanLimitMbOfText(*text).value_or(0);
}

int StoredBillingDay(std::optional<std::string_view> text) {
    if (!text)
        return 1;
    return BillingDayOfText(*text).value_or(1);
}

int StoredWarnPercent(std::optional<std::string_view> text) {
    if (!text)
        return kDefaultWarnPercent;
    return WarnPercentOfText(*text).value_or(kDefaultWarnPercent);
}

std::variant<std::int64_t, std::string> PlanLimitMbOfField(std::string_view typed) {
    // This comes first because PlanLimitMbOfText gives nothing for blank text, which would then be
    // refused instead of meaning no plan.
    if (crt::TrimSpace(typed).empty())
        return std::int64_t{0};
    if (const auto limitMb = PlanLimitMbOfText(typed))
        return *limitMb;
    // Digits alone that are too many for the allowance's kilobytes: the bound says more than the form.
    const std::string_view digits = crt::TrimSpace(typed);
    // Digits alone can have failed only by passing the bound, since blank text has already
    // returned. A number that is too large but has a "+" before it gets the general message.
    const bool onlyDigits = digits.find_first_not_of("0123456789") == std::string_view::npos;
    if (onlyDigits)
        return text::WithArguments(text::Translate("PlanSettingsText", "Лимит — не больше %1 мегабайт"),
                                   {std::to_string(kMaxPlanLimitMb)});
    return text::Translate("PlanSettingsText", "Лимит — целое число мегабайт, 0 — без лимита");
}

std::variant<int, std::string> BillingDayOfField(std::string_view typed) {
    // Unlike the allowance, blank text has no case of its own: it fails here and gets the same
    // line as a word or 32.
    if (const auto day = BillingDayOfText(typed))
        return *day;
    return text::Translate("PlanSettingsText", "День начала периода — целое число от 1 до 31");
}

std::variant<int, std::string> WarnPercentOfField(std::string_view typed) {
    if (const auto percent = WarnPercentOfText(typed))
        return *percent;
    return text::Translate("PlanSettingsText", "Предупреждать — с доли от 1 до 100 % лимита");
}

} // namespace korvid
