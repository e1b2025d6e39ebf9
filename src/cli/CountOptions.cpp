#include "CountOptions.h"

#include "PeriodText.h"
#include "PlanSettingsText.h"

namespace korvid::cli {

const char* const kCountUsage = "Usage: korvid-count [OPTIONS] REPORT\n"
                                "       korvid-count [--settings FILE | --no-settings] [--period TEXT ...] --periods\n"
                                "Adds up the data traffic of a call-detail report (an HTML page) per day, with and\n"
                                "without limit, and prints the result text as the Korvid window shows it.\n"
                                "\n"
                                "  --settings FILE       read the switch, the periods and the plan from this INI file\n"
                                "                        (default: the settings file named below)\n"
                                "  --no-settings         read no settings file: no periods, switch off, no plan\n"
                                "  --period TEXT         append one period in its stored form, e.g.\n"
                                "                        1;01.03.2012,31.03.2012;03:00,08:00 (repeatable)\n"
                                "  --split, --no-split   split the traffic by the periods or not, over the settings\n"
                                "  --plan-limit MB       the allowance for traffic with limit in one billing period,\n"
                                "                        in MB (1 MB = 1024 KB; 0: no plan), over the settings\n"
                                "  --billing-day N       the day of the month a billing period starts, 1 to 31,\n"
                                "                        over the settings\n"
                                "  --span                print only the first and the last day of the report\n"
                                "  --periods             print only the periods, one list line each\n"
                                "  --json                print the totals as JSON (with sums by hour and the plan)\n"
                                "  --plan                print the plan: used, left, forecast, the day it runs out\n"
                                "  --csv                 print one CSV row per day of the span, empty days too\n"
                                "  --help                print this help\n"
                                "  --version             print the version\n";

namespace {

ParsedCountOptions Refuse(std::string error, bool badPeriod = false) {
    ParsedCountOptions parsed;
    parsed.error = std::move(error);
    parsed.badPeriod = badPeriod;
    return parsed;
}

std::optional<CountOptions::Output> ViewOption(const std::string& argument) {
    using Output = CountOptions::Output;
    if (argument == "--span")
        return Output::Span;
    if (argument == "--periods")
        return Output::Periods;
    if (argument == "--json")
        return Output::Json;
    if (argument == "--plan")
        return Output::Plan;
    if (argument == "--csv")
        return Output::Csv;
    return std::nullopt;
}

} // namespace

ParsedCountOptions ParseCountOptions(const std::vector<std::string>& arguments) {
    CountOptions options;
    std::optional<CountOptions::Output> output;
    bool settingsGiven = false;
    bool reportGiven = false;
    bool optionsEnded = false;

    auto setOutput = [&](CountOptions::Output chosen) {
        if (output && *output != chosen)
            return false;
        output = chosen;
        return true;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            if (reportGiven)
                return Refuse("more than one report given: " + argument);
            options.reportPath = argument;
            reportGiven = true;
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> attached;
        if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = argument.substr(equals + 1);
            argument.erase(equals);
        }
        auto takeValue = [&](std::string& value) {
            if (attached) {
                value = *attached;
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            value = arguments[++i];
            return true;
        };
        const bool takesValue = argument == "--settings" || argument == "--period" || argument == "--plan-limit" ||
                                argument == "--billing-day";
        if (attached && !takesValue)
            return Refuse("option " + argument + " takes no value");

        if (argument == "--settings") {
            std::string path;
            if (!takeValue(path))
                return Refuse("option --settings needs a file");
            if (settingsGiven || options.noSettings)
                return Refuse("give --settings once, and not with --no-settings");
            options.settingsPath = path;
            settingsGiven = true;
        } else if (argument == "--no-settings") {
            if (settingsGiven)
                return Refuse("give --settings once, and not with --no-settings");
            options.noSettings = true;
        } else if (argument == "--period") {
            std::string text;
            if (!takeValue(text))
                return Refuse("option --period needs a period text");
            Period period = DefaultPeriod();
            if (!ParseStoredPeriod(text, period))
                return Refuse("cannot read the period \"" + text +
                                  "\" (expected kind;date1,date2;time1,time2 such as "
                                  "1;01.03.2012,31.03.2012;03:00,08:00)",
                              true);
            options.extraPeriods.push_back(period);
        } else if (argument == "--plan-limit") {
            std::string text;
            if (!takeValue(text))
                return Refuse("option --plan-limit needs a number of MB");
            options.planLimitMb = PlanLimitMbOfText(text);
            if (!options.planLimitMb)
                return Refuse("--plan-limit takes a whole number of MB from 0 to " + std::to_string(kMaxPlanLimitMb) +
                              ", not \"" + text + "\"");
        } else if (argument == "--billing-day") {
            std::string text;
            if (!takeValue(text))
                return Refuse("option --billing-day needs a day of the month");
            options.billingDay = BillingDayOfText(text);
            if (!options.billingDay)
                return Refuse("--billing-day takes a day of the month from 1 to 31, not \"" + text + "\"");
        } else if (argument == "--split" || argument == "--no-split") {
            options.split = argument == "--split";
        } else if (const auto chosen = ViewOption(argument)) {
            if (!setOutput(*chosen))
                return Refuse("--span, --periods, --json, --plan and --csv exclude each other");
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            return Refuse("unknown option " + argument);
        }
    }

    options.output = output.value_or(CountOptions::Output::Result);
    const bool needsReport = !options.help && !options.version && options.output != CountOptions::Output::Periods;
    if (needsReport && !reportGiven)
        return Refuse("no report given");
    ParsedCountOptions parsed;
    parsed.options = std::move(options);
    return parsed;
}

} // namespace korvid::cli
