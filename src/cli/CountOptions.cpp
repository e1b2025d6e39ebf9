// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountOptions.h"

#include "cli/CountMessage.h"
#include "periods/PeriodText.h"
#include "settings/PlanSettingsText.h"

namespace korvid::cli {

const char* const kCountUsage = QT_TRANSLATE_NOOP(
    "korvid-count", "Usage: korvid-count [OPTIONS] REPORT\n"
                    "       korvid-count [--settings FILE | --no-settings] [--period TEXT ...] --periods\n"
                    "       korvid-count [--history-file FILE] --remember REPORT...\n"
                    "       korvid-count [OPTIONS] [--history-file FILE] --history [--plan | --json | --csv]\n"
                    "       korvid-count [--history-file FILE] --reports | --forget REPORT | --forget-all\n"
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
                    "\n"
                    "The report history (plain counting reads and writes none):\n"
                    "  --remember REPORT...  add the reports to the history, one line each\n"
                    "  --history             print the history's billing periods, oldest first; with\n"
                    "                        --csv or --json as a table or an object, with --plan the\n"
                    "                        plan over the history\n"
                    "  --reports             list the reports the history recorded\n"
                    "  --forget REPORT       remove the recorded reports with that path or content\n"
                    "  --forget-all          empty the history\n"
                    "  --history-file FILE   use this history file instead of the usual one\n"
                    "\n"
                    "  --help                print this help\n"
                    "  --version             print the version\n");

namespace {

ParsedCountOptions Refuse(const char* source, std::initializer_list<std::string_view> arguments = {},
                          bool badPeriod = false) {
    ParsedCountOptions parsed;
    parsed.error = CountMessage(source, arguments);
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
    using Task = CountOptions::Task;
    using Output = CountOptions::Output;
    CountOptions options;
    std::optional<Output> output;
    bool settingsGiven = false;
    bool optionsEnded = false;
    std::vector<std::string> reports;

    auto setOutput = [&](Output chosen) {
        if (output && *output != chosen)
            return false;
        output = chosen;
        return true;
    };
    auto setTask = [&](Task chosen) {
        if (options.task != Task::Count && options.task != chosen)
            return false;
        options.task = chosen;
        return true;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            reports.push_back(argument);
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
                                argument == "--billing-day" || argument == "--history-file" || argument == "--forget";
        const char* const kTasksExclude = QT_TRANSLATE_NOOP(
            "korvid-count", "--remember, --history, --reports, --forget and --forget-all exclude each other");
        if (attached && !takesValue)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option %1 takes no value"), {argument});

        if (argument == "--settings") {
            std::string path;
            if (!takeValue(path))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option --settings needs a file"));
            if (settingsGiven || options.noSettings)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "give --settings once, and not with --no-settings"));
            options.settingsPath = path;
            settingsGiven = true;
        } else if (argument == "--no-settings") {
            if (settingsGiven)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "give --settings once, and not with --no-settings"));
            options.noSettings = true;
        } else if (argument == "--period") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option --period needs a period text"));
            Period period = DefaultPeriod();
            if (!ParseStoredPeriod(text, period))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                                "cannot read the period \"%1\" (expected kind;date1,date2;time1,time2 "
                                                "such as 1;01.03.2012,31.03.2012;03:00,08:00)"),
                              {text}, true);
            options.extraPeriods.push_back(period);
        } else if (argument == "--plan-limit") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option --plan-limit needs a number of MB"));
            options.planLimitMb = PlanLimitMbOfText(text);
            if (!options.planLimitMb)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                                "--plan-limit takes a whole number of MB from 0 to %1, not \"%2\""),
                              {std::to_string(kMaxPlanLimitMb), text});
        } else if (argument == "--billing-day") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option --billing-day needs a day of the month"));
            options.billingDay = BillingDayOfText(text);
            if (!options.billingDay)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                                "--billing-day takes a day of the month from 1 to 31, not \"%1\""),
                              {text});
        } else if (argument == "--split" || argument == "--no-split") {
            options.split = argument == "--split";
        } else if (const auto chosen = ViewOption(argument)) {
            if (!setOutput(*chosen))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                                "--span, --periods, --json, --plan and --csv exclude each other"));
        } else if (argument == "--history-file") {
            std::string path;
            if (!takeValue(path) || path.empty())
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option --history-file needs a file"));
            if (options.historyPath)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "give --history-file once"));
            options.historyPath = path;
        } else if (argument == "--forget") {
            std::string path;
            if (!takeValue(path) || path.empty())
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "option --forget needs a report"));
            if (options.task == Task::Forget || !setTask(Task::Forget))
                return Refuse(options.task == Task::Forget ? QT_TRANSLATE_NOOP("korvid-count", "give --forget once")
                                                           : kTasksExclude);
            options.forgetPath = path;
        } else if (argument == "--remember" || argument == "--history" || argument == "--reports" ||
                   argument == "--forget-all") {
            const Task chosen = argument == "--remember"  ? Task::Remember
                                : argument == "--history" ? Task::History
                                : argument == "--reports" ? Task::Reports
                                                          : Task::ForgetAll;
            if (!setTask(chosen))
                return Refuse(kTasksExclude);
        } else if (argument == "--help") {
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "unknown option %1"), {argument});
        }
    }

    options.output = output.value_or(Output::Result);
    if (options.help || options.version) {
        ParsedCountOptions parsed;
        parsed.options = std::move(options);
        return parsed;
    }
    switch (options.task) {
    case Task::Count:
        if (options.historyPath)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                            "--history-file goes with --remember, --history, --reports, --forget or "
                                            "--forget-all; counting one report uses no history"));
        if (reports.size() > 1)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "more than one report given: %1"), {reports[1]});
        if (reports.empty() && options.output != Output::Periods)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "no report given"));
        if (!reports.empty())
            options.reportPath = reports.front();
        break;
    case Task::Remember:
        if (reports.empty())
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--remember needs at least one report"));
        if (options.output != Output::Result)
            return Refuse(QT_TRANSLATE_NOOP(
                "korvid-count", "--remember prints its own lines: no --span, --periods, --json, --plan or --csv"));
        options.rememberPaths = std::move(reports);
        break;
    case Task::History:
        if (options.output == Output::Span || options.output == Output::Periods)
            return Refuse(QT_TRANSLATE_NOOP(
                "korvid-count", "--history prints its periods, or with --plan, --json or --csv those views"));
        [[fallthrough]];
    default:
        if (!reports.empty())
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "no report is read here: %1"), {reports.front()});
        if (options.task != Task::History && options.output != Output::Result)
            return Refuse(
                QT_TRANSLATE_NOOP("korvid-count", "--reports, --forget and --forget-all print their own lines"));
        break;
    }
    ParsedCountOptions parsed;
    parsed.options = std::move(options);
    return parsed;
}

} // namespace korvid::cli
