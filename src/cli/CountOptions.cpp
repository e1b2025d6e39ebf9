// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/CountOptions.h"

#include "cli/CountMessage.h"
#include "crt/CrtScan.h"
#include "periods/PeriodText.h"
#include "settings/PlanSettingsText.h"
#include "whatif/CandidatePeriod.h"
#include "whatif/NightWindows.h"

#include <variant>

namespace korvid::cli {

//: The option names and their values (ФАЙЛ, MB, N...) as korvid-count takes them: keep the names.
const char* const kCountUsage = QT_TRANSLATE_NOOP(
    "korvid-count", "Использование:\n"
                    "  korvid-count [ПАРАМЕТРЫ] ОТЧЁТ\n"
                    "  korvid-count [--settings ФАЙЛ | --no-settings] [--period ТЕКСТ ...] --periods\n"
                    "  korvid-count [--history-file ФАЙЛ] --remember ОТЧЁТ...\n"
                    "  korvid-count [ПАРАМЕТРЫ] [--history-file ФАЙЛ] --history\n"
                    "               [--plan | --json | --csv | --alert]\n"
                    "  korvid-count [ПАРАМЕТРЫ] [--json] (--what-if ТЕКСТ | --best-night ЧАСЫ)\n"
                    "               (ОТЧЁТ | --history)\n"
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
                    "  --plan-warn ПРОЦЕНТ   с какой доли лимита, от 1 до 100 %, план предупреждает\n"
                    "                        (по умолчанию 80), вместо настроек\n"
                    "  --span                напечатать только первый и последний день отчёта\n"
                    "  --periods             напечатать только периоды, по строке списка на каждый\n"
                    "  --json                напечатать итоги в JSON (с суммами по часам и планом)\n"
                    "  --plan                напечатать план: израсходовано, осталось, прогноз\n"
                    "                        и день, когда лимит кончится\n"
                    "  --csv                 напечатать по строке CSV на каждый день отчёта,\n"
                    "                        и на дни без трафика тоже\n"
                    "  --alert               напечатать состояние плана одной строкой и выйти\n"
                    "                        с кодом 0 (в норме), 10 (внимание) или 11 (лимит\n"
                    "                        исчерпан)\n"
                    "  --what-if ТЕКСТ       сколько трафика с лимитом в каждом расчётном периоде\n"
                    "                        стало бы трафиком без лимита, будь объявлен ещё и этот\n"
                    "                        период, например 1;01.10.2026,30.11.2026;01:00,07:00\n"
                    "  --best-night ЧАСЫ     три лучших окна Турбо-ночей длиной ЧАСЫ (от 1 до 23)\n"
                    "                        целых часов: сколько каждое перенесло бы всего\n"
                    "                        и в среднем за расчётный период\n"
                    "\n"
                    "История отчётов (простой подсчёт её не читает и не пишет):\n"
                    "  --remember ОТЧЁТ...   добавить отчёты в историю, по строке на каждый\n"
                    "  --history             напечатать расчётные периоды истории, от старых\n"
                    "                        к новым; с --csv или --json — таблицей или объектом,\n"
                    "                        с --plan, --alert, --what-if или --best-night —\n"
                    "                        то же по истории\n"
                    "  --reports             перечислить отчёты, записанные в историю\n"
                    "  --forget ОТЧЁТ        убрать из истории отчёты с этим путём\n"
                    "                        или с этим содержимым\n"
                    "  --forget-all          очистить историю\n"
                    "  --history-file ФАЙЛ   взять историю из этого файла, а не из обычного\n"
                    "\n"
                    "  --help                показать эту справку\n"
                    "  --version             показать версию\n"
                    "\n"
                    "Код выхода: 0 — готово, 1 — отчёт не прочитан, 2 — ошибка в параметрах\n"
                    "(и --plan или --alert без плана), 3 — историей нельзя воспользоваться;\n"
                    "с --alert — 10 или 11 по состоянию плана.\n");

namespace {

// The text is translated and filled in here, so callers pass the marked source wording.
// `badPeriod` sets apart the refusals caused by the text of a period from those about the options
// themselves.
ParsedCountOptions Refuse(const char* source, std::initializer_list<std::string_view> arguments = {},
                          bool badPeriod = false) {
    ParsedCountOptions parsed;
    parsed.error = CountMessage(source, arguments);
    parsed.badPeriod = badPeriod;
    return parsed;
}

// Shared by --period and --what-if, which refuse unreadable text in the same words. It is only
// marked for translation here; Refuse translates it.
const char* const kUnreadablePeriod = QT_TRANSLATE_NOOP("korvid-count", "не удалось прочитать период «%1» (нужно "
                                                                        "вид;дата1,дата2;время1,время2, например "
                                                                        "1;01.03.2012,31.03.2012;03:00,08:00)");

// The candidate of --what-if, or the refusal that says why the text is none.
std::variant<Period, ParsedCountOptions> CandidateOf(const std::string& text) {
    // The reading ends in one of three ways: a period, a refusal as a candidate, or a refusal by
    // the general rules for periods. The branches below take them in that order.
    const auto read = ReadCandidatePeriod(text);
    if (const Period* period = std::get_if<Period>(&read))
        return *period;
    if (const auto* refusal = std::get_if<CandidateRefusal>(&read); refusal && *refusal == CandidateRefusal::Unreadable)
        return Refuse(kUnreadablePeriod, {text}, true);
    // Unreadable text has been dealt with above, so the refusal left here is about the kind of the
    // period.
    if (std::holds_alternative<CandidateRefusal>(read))
        return Refuse(QT_TRANSLATE_NOOP("korvid-count", "период «%1» — не Турбо-кнопка (0) и не Турбо-ночи (1)"),
                      {text}, true);
    // std::get throws if the variant holds anything but a PeriodRefusal, so a new outcome of
    // ReadCandidatePeriod needs its own branch above this line.
    return Refuse(QT_TRANSLATE_NOOP("korvid-count", "период «%1» не подходит: %2"),
                  {text, RefusalMessage(std::get<PeriodRefusal>(read))}, true);
}

// An empty result means "not a view" and is no error: the caller goes on to compare the argument
// with its other options.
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
    if (argument == "--alert")
        return Output::Alert;
    return std::nullopt;
}

// A night's length in whole hours, kShortestNight to kLongestNight.
std::optional<int> NightHoursOfText(const std::string& text) {
    const std::string_view digits = crt::TrimSpace(text);
    // These checks must come before std::stoi, which throws on text without digits and would
    // accept "+7" or "7h". Two digits at most also rule out overflow: "07" reads as 7, while "007"
    // is refused.
    if (digits.empty() || digits.size() > 2 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::nullopt;
    const int hours = std::stoi(std::string(digits));
    if (hours < kShortestNight || hours > kLongestNight)
        return std::nullopt;
    return hours;
}

} // namespace

// Works in two stages. The loop takes the arguments in any order and refuses bad values and
// options that exclude each other; the checks after it judge the command as a whole, since a task
// may stand behind the options and reports it governs. The first problem found ends the parsing,
// and its refusal is returned alone.
ParsedCountOptions ParseCountOptions(const std::vector<std::string>& arguments) {
    using Task = CountOptions::Task;
    using Output = CountOptions::Output;
    CountOptions options;
    // Kept apart from options.output so that "no view given yet" differs from a chosen one; the
    // default is filled in after the loop.
    std::optional<Output> output;
    // A flag of its own, because "--settings=" with an empty path still counts as given.
    bool settingsGiven = false;
    bool optionsEnded = false;
    // What these names mean depends on the task, which may come later on the line, so they are
    // only collected here and assigned after the loop.
    std::vector<std::string> reports;

    // Repeating a view is harmless: "--json --json" passes, "--json --csv" does not.
    auto setOutput = [&](Output chosen) {
        if (output && *output != chosen)
            return false;
        output = chosen;
        return true;
    };
    auto setTask = [&](Task chosen) {
        // Task::Count stands for "no task given yet", so it has to be the initial value of
        // options.task. The same task may be set twice; --forget, which carries a value, checks
        // for that itself.
        if (options.task != Task::Count && options.task != chosen)
            return false;
        options.task = chosen;
        return true;
    };

    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // An empty argument and a lone "-" are too short to be options and count as reports, as
        // does everything after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            reports.push_back(argument);
            continue;
        }
        if (argument == "--") {
            // The "--" itself is dropped. It allows a report whose name begins with a dash: "--
            // -march.html" reads as the report "-march.html".
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> attached;
        // Splits at the first "=" only, so "--settings=a=b.ini" keeps "a=b.ini" as its value. From
        // here on `argument` is the bare name, which the comparisons and messages below use.
        if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            attached = argument.substr(equals + 1);
            argument.erase(equals);
        }
        // An attached value comes first, even an empty one; otherwise the next argument is taken
        // and `i` moves on, so the loop does not read it a second time. The next argument is taken
        // whatever it looks like: in "--settings --json" the file is "--json". False means that
        // the line ended before a value.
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
        // Must list every option whose branch calls takeValue: one left out would still work as
        // "--name value", but "--name=value" would be refused below.
        const bool takesValue = argument == "--settings" || argument == "--period" || argument == "--plan-limit" ||
                                argument == "--billing-day" || argument == "--history-file" || argument == "--forget" ||
                                argument == "--plan-warn" || argument == "--what-if" || argument == "--best-night";
        const char* const kQuestionsExclude =
            QT_TRANSLATE_NOOP("korvid-count", "--what-if и --best-night даются по одному разу и не вместе");
        const char* const kTasksExclude =
            QT_TRANSLATE_NOOP("korvid-count", "--remember, --history, --reports, --forget и --forget-all нельзя "
                                              "давать вместе");
        // Comes ahead of the branches, so those without a value need not look at `attached`. An
        // unknown option with "=" is refused here too, before it is found to be unknown.
        if (attached && !takesValue)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "параметру %1 не нужно значение"), {argument});

        if (argument == "--settings") {
            std::string path;
            if (!takeValue(path))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --settings нужен файл"));
            // Both orders of the pair are covered, here and in the --no-settings branch, so the
            // refusal does not depend on which came first.
            if (settingsGiven || options.noSettings)
                return Refuse(
                    QT_TRANSLATE_NOOP("korvid-count", "--settings даётся один раз и не вместе с --no-settings"));
            options.settingsPath = path;
            settingsGiven = true;
        } else if (argument == "--no-settings") {
            // A repeated --no-settings passes; only its meeting with --settings is refused.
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
                return Refuse(kUnreadablePeriod, {text}, true);
            // This option may be repeated: each use adds one period, in the order of the line.
            options.extraPeriods.push_back(period);
        } else if (argument == "--plan-limit") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --plan-limit нужно число MB"));
            options.planLimitMb = PlanLimitMbOfText(text);
            // Tests whether there is a value, not what it is: 0 is a valid limit that means no
            // plan. When the option is repeated, the last one counts.
            if (!options.planLimitMb)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--plan-limit — целое число MB от 0 до %1, а не «%2»"),
                              {std::to_string(kMaxPlanLimitMb), text});
        } else if (argument == "--billing-day") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --billing-day нужен день месяца"));
            options.billingDay = BillingDayOfText(text);
            // As with the limit, the result is stored first and then tested; an empty one leaves
            // with the refusal and never reaches the caller as "not given".
            if (!options.billingDay)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--billing-day — день месяца от 1 до 31, а не «%1»"),
                              {text});
        } else if (argument == "--plan-warn") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --plan-warn нужно число процентов"));
            options.planWarnPercent = WarnPercentOfText(text);
            if (!options.planWarnPercent)
                return Refuse(
                    QT_TRANSLATE_NOOP("korvid-count", "--plan-warn — целое число процентов от 1 до 100, а не «%1»"),
                    {text});
        } else if (argument == "--what-if") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --what-if нужен текст периода"));
            // Either question excludes both, itself included, so one run answers one question.
            // This is checked before the text is read: a second --what-if is refused as a second
            // one even if its period is unreadable.
            if (options.whatIf || options.bestNightHours)
                return Refuse(kQuestionsExclude);
            auto candidate = CandidateOf(text);
            // The refusal is already complete, with its text and the bad period mark, so it is
            // passed on as it is.
            if (auto* refused = std::get_if<ParsedCountOptions>(&candidate))
                return std::move(*refused);
            options.whatIf = std::get<Period>(candidate);
        } else if (argument == "--best-night") {
            std::string text;
            if (!takeValue(text))
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --best-night нужно число часов"));
            // The same test as for --what-if, so the pair is refused in either order.
            if (options.whatIf || options.bestNightHours)
                return Refuse(kQuestionsExclude);
            options.bestNightHours = NightHoursOfText(text);
            if (!options.bestNightHours)
                return Refuse(
                    QT_TRANSLATE_NOOP("korvid-count", "--best-night — целое число часов от 1 до 23, а не «%1»"),
                    {text});
        } else if (argument == "--split" || argument == "--no-split") {
            // The last of the two given wins; they do not exclude each other.
            options.split = argument == "--split";
        } else if (const auto chosen = ViewOption(argument)) {
            if (!setOutput(*chosen))
                return Refuse(QT_TRANSLATE_NOOP(
                    "korvid-count", "--span, --periods, --json, --plan, --csv и --alert нельзя давать вместе"));
        } else if (argument == "--history-file") {
            std::string path;
            // Unlike --settings, this option takes an empty value as missing, so "--history-file="
            // is refused.
            if (!takeValue(path) || path.empty())
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --history-file нужен файл"));
            if (options.historyPath)
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--history-file даётся один раз"));
            options.historyPath = path;
        } else if (argument == "--forget") {
            std::string path;
            if (!takeValue(path) || path.empty())
                return Refuse(QT_TRANSLATE_NOOP("korvid-count", "после --forget нужен отчёт"));
            // The repeat is tested first because setTask accepts the same task again, and a second
            // path would then replace the first. When setTask refuses, it leaves options.task
            // alone, so the test inside Refuse still tells a repeat from a clash with another
            // task.
            if (options.task == Task::Forget || !setTask(Task::Forget))
                return Refuse(options.task == Task::Forget
                                  ? QT_TRANSLATE_NOOP("korvid-count", "--forget даётся один раз")
                                  : kTasksExclude);
            options.forgetPath = path;
        } else if (argument == "--remember" || argument == "--history" || argument == "--reports" ||
                   argument == "--forget-all") {
            // These four take no value, so giving one of them twice changes nothing and setTask
            // lets it pass.
            const Task chosen = argument == "--remember"  ? Task::Remember
                                : argument == "--history" ? Task::History
                                : argument == "--reports" ? Task::Reports
                                                          : Task::ForgetAll;
            if (!setTask(chosen))
                return Refuse(kTasksExclude);
        } else if (argument == "--help") {
            // Does not end the parsing: an unknown option or bad value further along the line is
            // still refused.
            options.help = true;
        } else if (argument == "--version") {
            options.version = true;
        } else {
            // Reached by whatever begins with a dash and matched no branch, single-dash forms such
            // as "-h" included.
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "неизвестный параметр %1"), {argument});
        }
    }

    options.output = output.value_or(Output::Result);
    // Leaves ahead of the checks below, so that "--help" alone is not refused for naming no
    // report.
    if (options.help || options.version) {
        ParsedCountOptions parsed;
        parsed.options = std::move(options);
        return parsed;
    }
    // Checked once the loop is over, as the task and the view may come after the question. Both
    // questions keep to the same rules: a report or the history as the source, plain lines or JSON
    // as the output.
    if (options.whatIf || options.bestNightHours) {
        if (options.task != Task::Count && options.task != Task::History)
            return Refuse(
                QT_TRANSLATE_NOOP("korvid-count", "--what-if и --best-night даются с отчётом или с --history"));
        if (options.output != Output::Result && options.output != Output::Json)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                            "--what-if и --best-night печатают свои строки, а с --json "
                                            "— объект: без --span, --periods, --plan, --csv и --alert"));
    }
    // Each task says here what the collected names are and which views it has.
    switch (options.task) {
    case Task::Count:
        if (options.historyPath)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                            "--history-file даётся с --remember, --history, --reports, --forget "
                                            "или --forget-all; подсчёт одного отчёта историю не трогает"));
        // Names the first one too many: for "a.html b.html" the message shows "b.html".
        if (reports.size() > 1)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "отчётов больше одного: %1"), {reports[1]});
        // Listing the periods is the one view that needs no report, as it prints from the settings
        // and options; a report given with it is still stored.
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
                                            "--plan, --csv и --alert"));
        // `reports` is empty or unspecified after the move, which is fine as this case ends
        // without using it again.
        options.rememberPaths = std::move(reports);
        break;
    case Task::History:
        // Tested before the shared branch below, which lets History through with whatever view it
        // has.
        if (options.output == Output::Span || options.output == Output::Periods)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count",
                                            "--history печатает свои периоды, а с --plan, --json, --csv или --alert "
                                            "— эти виды"));
        // History takes no report either, so it shares the check below with --reports, --forget
        // and --forget-all.
        [[fallthrough]];
    default:
        // The path for --forget was taken as that option's value, so a name in `reports` is a
        // surplus one: "--forget a.html b.html" is refused over "b.html".
        if (!reports.empty())
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "здесь отчёт не читается: %1"), {reports.front()});
        // The exception for History is needed because of the fallthrough: its --plan, --json,
        // --csv and --alert were accepted above.
        if (options.task != Task::History && options.output != Output::Result)
            return Refuse(QT_TRANSLATE_NOOP("korvid-count", "--reports, --forget и --forget-all печатают свои строки"));
        break;
    }
    ParsedCountOptions parsed;
    parsed.options = std::move(options);
    return parsed;
}

} // namespace korvid::cli
