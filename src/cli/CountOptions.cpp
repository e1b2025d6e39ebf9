// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountOptions.h"

#include "cli/CountMessage.h"
#include "periods/PeriodText.h"
#include "settings/PlanSettingsText.h"

namespace korvid::cli {

//: The option names and their values (ФАЙЛ, MB, N...) as korvid-count takes them: keep the names.
const char* const kCountUsage = QT_TRANSLATE_NOOP(
    "korvid-count", "Использование:\n"
                    "  korvid-count [ПАРАМЕТРЫ] ОТЧЁТ\n"
                    "  korvid-count [--settings ФАЙЛ | --no-settings] [--period ТЕКСТ ...] --periods\n"
                    "  korvid-count [--history-file ФАЙЛ] --remember ОТЧЁТ...\n"
                    "  korvid-count [ПАРАМЕТРЫ] [--history-file ФАЙЛ] --history [--plan | --json | --csv]\n"
                    "  korvid-count [--history-file ФАЙЛ] --reports | --forget ОТЧЁТ | --forget-all\n"
                    "Складывает по дням трафик из детализации счёта (HTML-страницы), с лимитом\n"
                    "и без лимита, и печатает текст результата, как его показывает окно Korvid.\n"
                    "\n"
                    "  --settings ФАЙЛ       читать переключатель, периоды и план из этого INI-файла\n"
                    "                        (по умолчанию — файл настроек, названный ниже)\n"
                    "  --no-settings         не читать файл настроек: периодов нет, переключатель\n"
                    "                        выключен, плана нет\n"
                    "  --period ТЕКСТ        добавить период в том виде, в каком он хранится,\n"
                    "                        например 1;01.03.2012,31.03.2012;03:00,08:00\n"
                    "                        (можно несколько раз)\n"
                    "  --split, --no-split   делить трафик по периодам или нет, вместо настроек\n"
                    "  --plan-limit MB       лимит трафика на один расчётный период, в MB\n"
                    "                        (1 MB = 1024 KB; 0 — плана нет), вместо настроек\n"
                    "  --billing-day N       день месяца, с которого начинается расчётный\n"
                    "                        период, от 1 до 31, вместо настроек\n"
                    "  --span                напечатать только первый и последний день отчёта\n"
                    "  --periods             напечатать только периоды, по строке списка на каждый\n"
                    "  --json                напечатать итоги в JSON (с суммами по часам и планом)\n"
                    "  --plan                напечатать план: израсходовано, осталось, прогноз\n"
                    "                        и день, когда лимит кончится\n"
                    "  --csv                 напечатать по строке CSV на каждый день отчёта,\n"
                    "                        и на дни без трафика тоже\n"
                    "\n"
                    "История отчётов (простой подсчёт её не читает и не пишет):\n"
                    "  --remember ОТЧЁТ...   добавить отчёты в историю, по строке на каждый\n"
                    "  --history             напечатать расчётные периоды истории, от старых\n"
                    "                        к новым; с --csv или --json — таблицей или объектом,\n"
                    "                        с --plan — план по истории\n"
                    "  --reports             перечислить отчёты, записанные в историю\n"
                    "  --forget ОТЧЁТ        убрать из истории отчёты с этим путём\n"
                    "                        или с этим содержимым\n"
                    "  --forget-all          очистить историю\n"
                    "  --history-file ФАЙЛ   взять историю из этого файла, а не из обычного\n"
                    "\n"
                    "  --help                показать эту справку\n"
                    "  --version             показать версию\n");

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
        const char* const kTasksExclude =
            QT_TRANSLATE_NOOP("korvid-count", "--remember, --history, --reports, --forget и --forget-all нельзя "
                                              "давать вместе");
        if (attached && !takesValue)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "параметру %1 не нужно значение"), {argument});

        if (argument == "--settings") {
            std::string path;
            if (!takeValue(path))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --settings нужен файл"));
            if (settingsGiven || options.noSettings)
                return Refuse(
                    QT_TRANSLATE_NOOP("korvid-count", "--settings даётся один раз и не вместе с --no-settings"));
            options.settingsPath = path;
            settingsGiven = true;
        } else if (argument == "--no-settings") {
            if (settingsGiven)
                return Refuse(
                    QT_TRANSLATE_NOOP("korvid-count", "--settings даётся один раз и не вместе с --no-settings"));
            options.noSettings = true;
        } else if (argument == "--period") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --period нужен текст периода"));
            Period period = DefaultPeriod();
            if (!ParseStoredPeriod(text, period))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "не удалось прочитать период «%1» (нужно "
                                                                "вид;дата1,дата2;время1,время2, например "
                                                                "1;01.03.2012,31.03.2012;03:00,08:00)"),
                              {text}, true);
            options.extraPeriods.push_back(period);
        } else if (argument == "--plan-limit") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --plan-limit нужно число MB"));
            options.planLimitMb = PlanLimitMbOfText(text);
            if (!options.planLimitMb)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--plan-limit — целое число MB от 0 до %1, а не «%2»"),
                              {std::to_string(kMaxPlanLimitMb), text});
        } else if (argument == "--billing-day") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --billing-day нужен день месяца"));
            options.billingDay = BillingDayOfText(text);
            if (!options.billingDay)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--billing-day — день месяца от 1 до 31, а не «%1»"),
                              {text});
        } else if (argument == "--split" || argument == "--no-split") {
            options.split = argument == "--split";
        } else if (const auto chosen = ViewOption(argument)) {
            if (!setOutput(*chosen))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                                "--span, --periods, --json, --plan и --csv нельзя давать вместе"));
        } else if (argument == "--history-file") {
            std::string path;
            if (!takeValue(path) || path.empty())
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --history-file нужен файл"));
            if (options.historyPath)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--history-file даётся один раз"));
            options.historyPath = path;
        } else if (argument == "--forget") {
            std::string path;
            if (!takeValue(path) || path.empty())
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --forget нужен отчёт"));
            if (options.task == Task::Forget || !setTask(Task::Forget))
                return Refuse(options.task == Task::Forget
                                  ? QT_TRANSLATE_NOOP("korvid-count", "--forget даётся один раз")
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
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "неизвестный параметр %1"), {argument});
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
                                            "--history-file даётся с --remember, --history, --reports, --forget "
                                            "или --forget-all; подсчёт одного отчёта историю не трогает"));
        if (reports.size() > 1)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "отчётов больше одного: %1"), {reports[1]});
        if (reports.empty() && options.output != Output::Periods)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "не указан отчёт"));
        if (!reports.empty())
            options.reportPath = reports.front();
        break;
    case Task::Remember:
        if (reports.empty())
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --remember нужен хотя бы один отчёт"));
        if (options.output != Output::Result)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                            "--remember печатает свои строки: без --span, --periods, --json, "
                                            "--plan и --csv"));
        options.rememberPaths = std::move(reports);
        break;
    case Task::History:
        if (options.output == Output::Span || options.output == Output::Periods)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                            "--history печатает свои периоды, а с --plan, --json или --csv — эти "
                                            "виды"));
        [[fallthrough]];
    default:
        if (!reports.empty())
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "здесь отчёт не читается: %1"), {reports.front()});
        if (options.task != Task::History && options.output != Output::Result)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--reports, --forget и --forget-all печатают свои строки"));
        break;
    }
    ParsedCountOptions parsed;
    parsed.options = std::move(options);
    return parsed;
}

} // namespace korvid::cli
