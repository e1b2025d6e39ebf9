<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="ru_RU">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About Korvid</source>
        <translation>About Korvid</translation>
    </message>
    <message>
        <source>Значок Korvid</source>
        <translation>Korvid icon</translation>
    </message>
    <message>
        <source>© 2012–2026 the Korvid developers</source>
        <translation>© 2012–2026 the Korvid developers</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ChartCommand</name>
    <message>
        <source>korvid: неизвестный формат изображения «%1»: имя должно кончаться на .png или .svg</source>
        <translation>korvid: unknown image format “%1”: the name must end in .png or .svg</translation>
    </message>
    <message>
        <source>korvid: невозможно открыть файл «%1»: %2</source>
        <translation>korvid: cannot open the file “%1”: %2</translation>
    </message>
    <message>
        <source>korvid: невозможно записать «%1»: %2</source>
        <translation>korvid: cannot write “%1”: %2</translation>
    </message>
    <message>
        <source>korvid: история не прочитана, график без неё: %1</source>
        <translation>korvid: the history was not read, the chart is drawn without it: %1</translation>
    </message>
    <message>
        <source>korvid: невозможно прочитать файл настроек «%1»: %2</source>
        <translation>korvid: cannot read the settings file “%1”: %2</translation>
    </message>
</context>
<context>
    <name>ChartImage</name>
    <message>
        <source>изображение %1×%2 не помещается в памяти</source>
        <translation>an image of %1×%2 does not fit in memory</translation>
    </message>
    <message>
        <source>не удалось нарисовать изображение</source>
        <translation>the image could not be drawn</translation>
    </message>
</context>
<context>
    <name>ChartModel</name>
    <message>
        <source>По часам суток</source>
        <translation>By hour of the day</translation>
    </message>
    <message>
        <source>Нет данных для плана</source>
        <translation>No data for the plan</translation>
    </message>
    <message>
        <source>с лимитом</source>
        <translation>counted</translation>
    </message>
    <message>
        <source>без лимита</source>
        <translation>free</translation>
    </message>
    <message>
        <source>израсходовано</source>
        <translation>used</translation>
    </message>
    <message>
        <source>лимит</source>
        <translation>allowance</translation>
    </message>
    <message>
        <source>прогноз</source>
        <translation>forecast</translation>
    </message>
</context>
<context>
    <name>ChartTable</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Час</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
</context>
<context>
    <name>ChartTexts</name>
    <message>
        <source>с лимитом %1, без лимита %2</source>
        <translation>counted %1, free %2</translation>
    </message>
    <message>
        <source> (ещё %1 дн. раньше не показаны: %2)</source>
        <translation> (%1 earlier days not shown: %2)</translation>
    </message>
    <message>
        <source> (без даты: %1)</source>
        <translation> (without a date: %1)</translation>
    </message>
    <message>
        <source>Не показано по часам (записи без времени или со временем вне 00:00–23:59): %1</source>
        <translation>Not shown by hour (entries without a time, or with a time outside 00:00–23:59): %1</translation>
    </message>
    <message>
        <source>Расчётный период: %1 - %2</source>
        <translation>Billing period: %1 - %2</translation>
    </message>
    <message>
        <source>Расчётный период %1 - %2</source>
        <translation>Billing period %1 - %2</translation>
    </message>
    <message>
        <source>%1: нет данных</source>
        <translation>%1: no data</translation>
    </message>
    <message>
        <source>%1: прогноз %2 из %3</source>
        <translation>%1: forecast %2 of %3</translation>
    </message>
    <message>
        <source>%1: израсходовано %2 из %3</source>
        <translation>%1: used %2 of %3</translation>
    </message>
    <message>
        <source>прогноз: %1</source>
        <translation>forecast: %1</translation>
    </message>
    <message>
        <source>По неделям</source>
        <translation>By week</translation>
    </message>
    <message>
        <source>По календарным месяцам</source>
        <translation>By calendar month</translation>
    </message>
    <message>
        <source>По дням</source>
        <translation>By day</translation>
    </message>
    <message>
        <source>%1: в отчёте нет дней</source>
        <translation>%1: the report has no days</translation>
    </message>
    <message>
        <source>%1: %2 - %3</source>
        <extracomment>%1 is what a bar stands for (&quot;По дням&quot;), %2 and %3 the first and the last day.</extracomment>
        <translation>%1: %2 - %3</translation>
    </message>
    <message>
        <source>%1, в отчёте нет дней</source>
        <translation>%1, the report has no days</translation>
    </message>
    <message>
        <source>%1 %2 - %3</source>
        <translation>%1 %2 - %3</translation>
    </message>
</context>
<context>
    <name>ChartWindow</name>
    <message>
        <source>График</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>Лимит, MB:</source>
        <translation>Allowance, MB:</translation>
    </message>
    <message>
        <source>нет лимита</source>
        <translation>no allowance</translation>
    </message>
    <message>
        <source>День начала периода:</source>
        <translation>Billing day:</translation>
    </message>
    <message>
        <source>Сохранить...</source>
        <translation>Save...</translation>
    </message>
    <message>
        <source>Графики</source>
        <translation>Charts</translation>
    </message>
    <message>
        <source>Таблица</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Хранить историю отчётов</source>
        <translation>Keep a history of reports</translation>
    </message>
    <message>
        <source>Очистить историю...</source>
        <translation>Clear the history...</translation>
    </message>
    <message>
        <source>Предупреждать о лимите</source>
        <translation>Warn about the allowance</translation>
    </message>
    <message>
        <source>Уведомление на рабочем столе, когда израсходована заметная доля лимита или лимит исчерпан</source>
        <translation>A desktop notice when a good share of the allowance is used, or all of it</translation>
    </message>
    <message>
        <source>Внимание с, %:</source>
        <translation>Warn from, %:</translation>
    </message>
    <message>
        <source>С какой доли лимита план предупреждает (от 1 до 100 %)</source>
        <translation>The share of the allowance from which the plan warns (1 to 100 %)</translation>
    </message>
    <message>
        <source>История</source>
        <translation>History</translation>
    </message>
    <message>
        <source>Забыть отчёт...</source>
        <translation>Forget the report...</translation>
    </message>
    <message>
        <source>Начать новую историю</source>
        <translation>Start a new history</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>korvid: нет дисплея (не заданы ни DISPLAY, ни WAYLAND_DISPLAY), и окно не откроется; без окна отчёт посчитает korvid-count</source>
        <translation>korvid: there is no display (neither DISPLAY nor WAYLAND_DISPLAY is set), so the window cannot open; korvid-count counts a report without one</translation>
    </message>
</context>
<context>
    <name>HistoryError</name>
    <message>
        <source>«%1» — не файл истории Korvid (%2); он оставлен как есть</source>
        <translation>%1 is not a Korvid history (%2); it is left as it is</translation>
    </message>
    <message>
        <source>файл истории %1 повреждён (%2); он оставлен как есть</source>
        <translation>the history %1 is damaged (%2); it is left as it is</translation>
    </message>
    <message>
        <source>файл истории %1 записан более новой версией Korvid (%2); он оставлен как есть</source>
        <translation>the history %1 was written by a later Korvid (%2); it is left as it is</translation>
    </message>
    <message>
        <source>не удалось прочитать отчёт %1: %2</source>
        <translation>cannot read the report %1: %2</translation>
    </message>
    <message>
        <source>нет доступа к файлу истории %1: %2</source>
        <translation>cannot use the history %1: %2</translation>
    </message>
    <message>
        <source>файл истории %1 занят другой программой (%2); он оставлен как есть</source>
        <translation>the history %1 is held by another program (%2); it is left as it is</translation>
    </message>
</context>
<context>
    <name>HistoryLine</name>
    <message>
        <source>«%1» — не файл истории Korvid; он оставлен как есть (%2)</source>
        <translation>“%1” is not a Korvid history file; it is left as it is (%2)</translation>
    </message>
    <message>
        <source>файл истории «%1» повреждён; он оставлен как есть (%2)</source>
        <translation>the history file “%1” is damaged; it is left as it is (%2)</translation>
    </message>
    <message>
        <source>файл истории «%1» записан более новой версией Korvid (%2)</source>
        <translation>the history file “%1” was written by a later version of Korvid (%2)</translation>
    </message>
    <message>
        <source>не удалось прочитать отчёт «%1»: %2</source>
        <translation>could not read the report “%1”: %2</translation>
    </message>
    <message>
        <source>нет доступа к файлу истории «%1»: %2</source>
        <translation>cannot use the history file “%1”: %2</translation>
    </message>
    <message>
        <source>История отчётов не хранится.</source>
        <translation>No history of reports is kept.</translation>
    </message>
    <message>
        <source>История: читается...</source>
        <translation>History: reading...</translation>
    </message>
    <message>
        <source>История недоступна: %1.</source>
        <translation>History unavailable: %1.</translation>
    </message>
    <message>
        <source>История пуста.</source>
        <translation>The history is empty.</translation>
    </message>
    <message>
        <source>История: %1, %2 - %3.</source>
        <translation>History: %1, %2 - %3.</translation>
    </message>
    <message>
        <source>История: %1, в них нет дней с датой.</source>
        <translation>History: %1, with no dated days in them.</translation>
    </message>
    <message>
        <source> Последний отчёт не добавлен: %1.</source>
        <translation> The last report was not added: %1.</translation>
    </message>
    <message>
        <source>файл истории «%1» занят другой программой (%2)</source>
        <translation>the history file “%1” is held by another program (%2)</translation>
    </message>
    <message>
        <source> Ждут добавления в историю: %1.</source>
        <translation> Waiting to be added to the history: %1.</translation>
    </message>
    <message>
        <source>История недоступна: «%1» — не файл истории Korvid; он оставлен как есть.</source>
        <translation>History unavailable: “%1” is not a Korvid history file; it is left as it is.</translation>
    </message>
    <message>
        <source>История недоступна: файл истории «%1» повреждён; он оставлен как есть.</source>
        <translation>History unavailable: the history file “%1” is damaged; it is left as it is.</translation>
    </message>
</context>
<context>
    <name>HistoryPlan</name>
    <message>
        <source>Учтены сеансы из %1 отчёта истории</source>
        <translation>Sessions of %1 report in the history are counted</translation>
    </message>
    <message>
        <source>Учтены сеансы из %1 отчётов истории</source>
        <translation>Sessions of %1 reports in the history are counted</translation>
    </message>
    <message>
        <source>%1 отчёт</source>
        <translation>%1 report</translation>
    </message>
    <message>
        <source>%1 отчёта</source>
        <translation>%1 reports</translation>
    </message>
    <message>
        <source>%1 отчётов</source>
        <translation>%1 reports</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Korvid</source>
        <translation>Korvid</translation>
    </message>
    <message>
        <source>(HTML файл можно бросить на ярлык или окно программы)</source>
        <translation>(an HTML file can be dropped on the shortcut or the window)</translation>
    </message>
    <message>
        <source>Файл отчёта</source>
        <translation>Report file</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source> (Для услуг Турбо-кнопка и Турбо-ночи)</source>
        <translation> (for the Turbo Button and Turbo Nights services)</translation>
    </message>
    <message>
        <source>Периоды</source>
        <translation>Periods</translation>
    </message>
    <message>
        <source>В файле нет ни одного сеанса передачи данных: похоже, это не детализация счёта.</source>
        <translation>No data session in this file: it does not look like a call-detail report.</translation>
    </message>
    <message>
        <source>&amp;Переименовать по дате</source>
        <translation>&amp;Rename by date</translation>
    </message>
    <message>
        <source>&amp;Открыть</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>Отделить &amp;трафик за периоды:</source>
        <translation>&amp;Separate the traffic of periods:</translation>
    </message>
    <message>
        <source>&amp;Добавить период</source>
        <translation>&amp;Add a period</translation>
    </message>
    <message>
        <source>&amp;Изменить период</source>
        <translation>&amp;Change the period</translation>
    </message>
    <message>
        <source>&amp;Удалить период</source>
        <translation>&amp;Delete the period</translation>
    </message>
    <message>
        <source>&amp;График...</source>
        <translation>C&amp;hart...</translation>
    </message>
    <message>
        <source>Новый период не учтён: отметьте флажок</source>
        <translation>New period not counted: tick the box</translation>
    </message>
</context>
<context>
    <name>MonthsChart</name>
    <message>
        <source>По месяцам: последние %1 из %2</source>
        <translation>By month: the last %1 of %2</translation>
    </message>
    <message>
        <source>По месяцам: %1 - %2</source>
        <translation>By month: %1 - %2</translation>
    </message>
    <message>
        <source> (дней с данными: %1 из %2)</source>
        <translation> (days with data: %1 of %2)</translation>
    </message>
    <message>
        <source>По месяцам %1 - %2</source>
        <translation>By month %1 - %2</translation>
    </message>
</context>
<context>
    <name>PeriodDialog</name>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Дата 1</source>
        <translation>Date 1</translation>
    </message>
    <message>
        <source>Дата 2</source>
        <translation>Date 2</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Тип периода</source>
        <translation>Kind of period</translation>
    </message>
    <message>
        <source>Турбо-кнопка (от T1 до T2)</source>
        <translation>Turbo Button (from T1 to T2)</translation>
    </message>
    <message>
        <source>Турбо-ночи (для скольких-то дней одинаковые
интервалы от Ч1 до Ч2)</source>
        <translation>Turbo Nights (the same hours H1 to H2
on each of a number of days)</translation>
    </message>
    <message>
        <source>Дата 1:</source>
        <translation>Date 1:</translation>
    </message>
    <message>
        <source>Дата 2:</source>
        <translation>Date 2:</translation>
    </message>
    <message>
        <source>Время 1:</source>
        <translation>Time 1:</translation>
    </message>
    <message>
        <source>Время 2:</source>
        <translation>Time 2:</translation>
    </message>
    <message>
        <source>Часы 1</source>
        <translation>Hours 1</translation>
    </message>
    <message>
        <source>Минуты 1</source>
        <translation>Minutes 1</translation>
    </message>
    <message>
        <source>Часы 2</source>
        <translation>Hours 2</translation>
    </message>
    <message>
        <source>Минуты 2</source>
        <translation>Minutes 2</translation>
    </message>
    <message>
        <source>Дата 2 = дата 1</source>
        <translation>Date 2 = date 1</translation>
    </message>
    <message>
        <source>Copy -&gt;</source>
        <translation>Copy -&gt;</translation>
    </message>
    <message>
        <source>Время 2 = время 1</source>
        <translation>Time 2 = time 1</translation>
    </message>
    <message>
        <source>Время 2 = время 1 + 2 ч</source>
        <translation>Time 2 = time 1 + 2 h</translation>
    </message>
    <message>
        <source>Copy+2:0</source>
        <translation>Copy+2:0</translation>
    </message>
    <message>
        <source>Время 2 = время 1 + 6 ч</source>
        <translation>Time 2 = time 1 + 6 h</translation>
    </message>
    <message>
        <source>Copy+6:0</source>
        <translation>Copy+6:0</translation>
    </message>
    <message>
        <source>Ночь 03:00 - 08:00</source>
        <translation>Night 03:00 - 08:00</translation>
    </message>
    <message>
        <source>3:0 - 8:0</source>
        <translation>3:0 - 8:0</translation>
    </message>
    <message>
        <source>Время 2 = время 1 + 20 мин</source>
        <translation>Time 2 = time 1 + 20 min</translation>
    </message>
    <message>
        <source>Copy+0:20</source>
        <translation>Copy+0:20</translation>
    </message>
    <message>
        <source>Дата 2 = дата 1 + 1 день</source>
        <translation>Date 2 = date 1 + 1 day</translation>
    </message>
    <message>
        <source>Copy+1д</source>
        <translation>Copy+1d</translation>
    </message>
</context>
<context>
    <name>PeriodEditorRules</name>
    <message>
        <source>Неправильно: Часы1 &gt; 23</source>
        <translation>Wrong: Hours1 &gt; 23</translation>
    </message>
    <message>
        <source>Неправильно: Минуты1 &gt; 59</source>
        <translation>Wrong: Minutes1 &gt; 59</translation>
    </message>
    <message>
        <source>Неправильно: Часы2 &gt; 23</source>
        <translation>Wrong: Hours2 &gt; 23</translation>
    </message>
    <message>
        <source>Неправильно: Минуты2 &gt; 59</source>
        <translation>Wrong: Minutes2 &gt; 59</translation>
    </message>
    <message>
        <source>Неправильно: Дата1 &gt; Дата2</source>
        <translation>Wrong: Date1 &gt; Date2</translation>
    </message>
    <message>
        <source>Неправильно: Время1 &gt; Время2.
Возможно, к Дата2 надо добавить 1 день?</source>
        <translation>Wrong: Time1 &gt; Time2.
Should Date2 perhaps be one day later?</translation>
    </message>
    <message>
        <source>Неправильно: Время1 &gt; Время2</source>
        <translation>Wrong: Time1 &gt; Time2</translation>
    </message>
</context>
<context>
    <name>PeriodText</name>
    <message>
        <source>Турбо-кнопка %1 %2 - %3 %4</source>
        <translation>Turbo Button %1 %2 - %3 %4</translation>
    </message>
    <message>
        <source>Турбо-ночи %1 - %2 | %3 - %4</source>
        <translation>Turbo Nights %1 - %2 | %3 - %4</translation>
    </message>
</context>
<context>
    <name>PlanSettingsText</name>
    <message>
        <source>Предупреждать — с доли от 1 до 100 % лимита</source>
        <translation>Warn from a share of 1 to 100 % of the allowance</translation>
    </message>
    <message>
        <source>Лимит — не больше %1 мегабайт</source>
        <translation>The allowance is at most %1 megabytes</translation>
    </message>
    <message>
        <source>Лимит — целое число мегабайт, 0 — без лимита</source>
        <translation>The allowance is a whole number of megabytes, 0 for none</translation>
    </message>
    <message>
        <source>День начала периода — целое число от 1 до 31</source>
        <translation>The billing day is a whole number from 1 to 31</translation>
    </message>
</context>
<context>
    <name>PlanState</name>
    <message>
        <source>Лимит исчерпан</source>
        <translation>Allowance used up</translation>
    </message>
    <message>
        <source>Внимание: израсходовано %1 % лимита, прогноз выше лимита</source>
        <translation>Warning: %1 % of the allowance used, forecast above the allowance</translation>
    </message>
    <message>
        <source>Внимание: израсходовано %1 % лимита</source>
        <translation>Warning: %1 % of the allowance used</translation>
    </message>
    <message>
        <source>В норме</source>
        <translation>On track</translation>
    </message>
    <message>
        <source>Состояние: %1</source>
        <translation>State: %1</translation>
    </message>
    <message>
        <source>Можно тратить: %1 до конца периода (последний день)</source>
        <translation>Left to use: %1 until the end of the period (its last day)</translation>
    </message>
    <message>
        <source>Можно тратить: %1 в день до конца периода (%2 день)</source>
        <translation>Left to use: %1 a day until the end of the period (%2 day)</translation>
    </message>
    <message>
        <source>Можно тратить: %1 в день до конца периода (%2 дня)</source>
        <translation>Left to use: %1 a day until the end of the period (%2 days)</translation>
    </message>
    <message>
        <source>Можно тратить: %1 в день до конца периода (%2 дней)</source>
        <translation>Left to use: %1 a day until the end of the period (%2 days)</translation>
    </message>
</context>
<context>
    <name>PlanSummary</name>
    <message>
        <source>Расчётный период: %1 - %2 (день %3 из %4)</source>
        <translation>Billing period: %1 - %2 (day %3 of %4)</translation>
    </message>
    <message>
        <source>Данных за %1 нет: израсходовано не меньше, прогноз по среднему за %2</source>
        <translation>No data for %1: at least this much is used; the forecast takes the average of %2</translation>
    </message>
    <message>
        <source>Израсходовано: %1 из %2 (%3%)</source>
        <translation>Used: %1 of %2 (%3%)</translation>
    </message>
    <message>
        <source>Осталось: %1</source>
        <translation>Left: %1</translation>
    </message>
    <message>
        <source>Прогноз на конец периода: %1</source>
        <translation>Forecast for the end of the period: %1</translation>
    </message>
    <message>
        <source>Лимит исчерпан: %1</source>
        <translation>Allowance used up: %1</translation>
    </message>
    <message>
        <source>Лимит закончится: %1 (при нынешнем расходе)</source>
        <translation>Allowance runs out: %1 (at the current rate)</translation>
    </message>
    <message>
        <source>Лимита хватит до конца периода (%1)</source>
        <translation>The allowance lasts to the end of the period (%1)</translation>
    </message>
    <message>
        <source>Не учтено (записи без даты): %1</source>
        <translation>Not counted (entries without a date): %1</translation>
    </message>
    <message>
        <source>Лимит, вероятно, уже исчерпан (при таком среднем расходе — около %1; расход за дни без данных неизвестен)</source>
        <translation>The allowance is probably used up already (at this average rate, around %1; the use on the days without data is not known)</translation>
    </message>
    <message>
        <source>Дни без данных (%1) посчитаны по среднему расходу %2 в день: около %3 сверх израсходованного</source>
        <translation>Days without data (%1) are counted at the average of %2 a day: about %3 beyond what was used</translation>
    </message>
</context>
<context>
    <name>RecordedReportText</name>
    <message>
        <source>нет</source>
        <translation>none</translation>
    </message>
</context>
<context>
    <name>ReportsTable</name>
    <message>
        <source>Отчёты в истории</source>
        <translation>Reports in the history</translation>
    </message>
    <message>
        <source>Отчёт</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Дни</source>
        <translation>Days</translation>
    </message>
    <message>
        <source>Сеансов</source>
        <translation>Sessions</translation>
    </message>
    <message>
        <source>Добавлен</source>
        <translation>Added</translation>
    </message>
</context>
<context>
    <name>SettingsReadMessage</name>
    <message>
        <source>Невозможно прочитать файл настроек
(%1).
(%2)
Показаны настройки по умолчанию; их изменения не будут сохранены.</source>
        <translation>Cannot read the settings file
(%1).
(%2)
The default settings are shown; changes to them will not be saved.</translation>
    </message>
</context>
<context>
    <name>SettingsWriteMessage</name>
    <message>
        <source>Не удалось сохранить настройки в файл
(%1).
(%2)</source>
        <translation>Could not save the settings to the file
(%1).
(%2)</translation>
    </message>
</context>
<context>
    <name>StartRequest</name>
    <message>
        <source>korvid: неверный размер изображения «%1»: нужно ШИРИНАxВЫСОТА, каждая от %2 до %3 точек, например 1200x800</source>
        <translation>korvid: wrong image size “%1”: give WIDTHxHEIGHT, each %2 to %3 pixels, such as 1200x800</translation>
    </message>
    <message>
        <source>korvid: --chart указан дважды</source>
        <translation>korvid: --chart is given twice</translation>
    </message>
    <message>
        <source>korvid: после --chart-size нужен размер, например 1200x800</source>
        <translation>korvid: --chart-size needs a size, such as 1200x800</translation>
    </message>
    <message>
        <source>korvid: --chart-size указан дважды</source>
        <translation>korvid: --chart-size is given twice</translation>
    </message>
    <message>
        <source>korvid: неизвестный параметр «%1» рядом с --chart</source>
        <translation>korvid: unknown option “%1” with --chart</translation>
    </message>
    <message>
        <source>korvid: --chart-size имеет смысл только вместе с --chart</source>
        <translation>korvid: --chart-size goes only with --chart</translation>
    </message>
    <message>
        <source>korvid: после --chart нужны два пути: файл изображения и отчёт</source>
        <translation>korvid: --chart needs two paths: the image file and the report</translation>
    </message>
    <message>
        <source>(папка программы неизвестна)</source>
        <translation>(the program&apos;s folder is unknown)</translation>
    </message>
    <message>
        <source>Использование:
  korvid [ОТЧЁТ]
      открыть окно Korvid; ОТЧЁТ — HTML-файл детализации, который сразу будет посчитан
  korvid --chart ФАЙЛ ОТЧЁТ [--chart-size ШИРИНАxВЫСОТА]
      нарисовать графики трафика ОТЧЁТА по дням и по часам в ФАЙЛ (.png или .svg) без окна;
      размер по умолчанию 1200x800
  korvid -h, --help   показать эту справку
  korvid --version    показать версию

Периоды, переключатель и тарифный план (и окно, и --chart) читаются из файла
настроек Korvid.ini; файл рядом с программой, если он там есть, главнее других.
Сейчас это: %1

Код выхода --chart: 0 — готово, 1 — отчёт не открывается, 2 — неверные параметры
или файл изображения не записать.
</source>
        <extracomment>%1 is the settings file&apos;s path. The option names are typed as they are: keep them.</extracomment>
        <translation>Usage:
  korvid [REPORT]
      open the Korvid window; REPORT is an HTML call-detail report, counted at once
  korvid --chart FILE REPORT [--chart-size WIDTHxHEIGHT]
      draw the charts of REPORT&apos;s traffic by day and by hour into FILE (.png or .svg),
      without a window; the size is 1200x800 unless given
  korvid -h, --help   show this help
  korvid --version    show the version

The periods, the switch and the plan (for the window and --chart alike) are read from the
settings file Korvid.ini; a file beside the program, when there is one, comes first.
Here that is: %1

Exit status of --chart: 0 done, 1 the report cannot be opened, 2 wrong arguments
or the image file cannot be written.
</translation>
    </message>
</context>
<context>
    <name>TrafficTotals</name>
    <message>
        <source>Трафик с лимитом</source>
        <translation>Counted traffic</translation>
    </message>
    <message>
        <source>Трафик без лимита</source>
        <translation>Free traffic</translation>
    </message>
    <message>
        <source>Сумма</source>
        <translation>Total</translation>
    </message>
</context>
<context>
    <name>WhatIfPage</name>
    <message>
        <source>Что если</source>
        <translation>What if</translation>
    </message>
    <message>
        <source>Длина ночи, ч:</source>
        <translation>Length of the night, h:</translation>
    </message>
    <message>
        <source>Лучшие окна Турбо-ночей:</source>
        <translation>Best Turbo Nights windows:</translation>
    </message>
    <message>
        <source>Проверить период...</source>
        <translation>Try a period...</translation>
    </message>
    <message>
        <source>Открыть редактор периода и посчитать, что перенёс бы такой период</source>
        <translation>Open the period editor and count what such a period would have moved</translation>
    </message>
    <message>
        <source>Добавить как период</source>
        <translation>Add as a period</translation>
    </message>
    <message>
        <source>Добавить выбранное окно в список периодов как Турбо-ночи за дни данных</source>
        <translation>Add the chosen window to the period list as Turbo Nights over the data&apos;s days</translation>
    </message>
    <message>
        <source>Длина ночи в часах</source>
        <translation>Length of the night in hours</translation>
    </message>
    <message>
        <source>Лучшие окна Турбо-ночей</source>
        <translation>Best Turbo Nights windows</translation>
    </message>
</context>
<context>
    <name>WhatIfTables</name>
    <message>
        <source>%1: %2, в среднем %3 за расчётный период</source>
        <translation>%1: %2, on average %3 per billing period</translation>
    </message>
    <message>
        <source>Что перенесли бы лучшие окна по %1 ч, по расчётным периодам</source>
        <translation>What the best %1 h windows would have moved, by billing period</translation>
    </message>
    <message>
        <source>Период</source>
        <translation>Period</translation>
    </message>
    <message>
        <source>Всего</source>
        <translation>In all</translation>
    </message>
    <message>
        <source>Что перенёс бы период %1</source>
        <translation>What the period %1 would have moved</translation>
    </message>
    <message>
        <source>с лимитом сейчас, MB</source>
        <translation>counted now, MB</translation>
    </message>
    <message>
        <source>с лимитом с периодом, MB</source>
        <translation>counted with the period, MB</translation>
    </message>
    <message>
        <source>стало бы без лимита, MB</source>
        <translation>would have been free, MB</translation>
    </message>
</context>
<context>
    <name>WindowClaim</name>
    <message>
        <source>окно запущено без защиты от второго окна на тех же настройках (%1)</source>
        <translation>the window runs without the guard against a second window on the same settings (%1)</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но передать ему отчёт «%1» нельзя: папки, из которой он запущен, больше нет. Откройте отчёт в окне Korvid.</source>
        <translation>Korvid is already open with the same settings, but the report “%1” cannot be handed to it: the folder it was started from is gone. Open the report in the Korvid window.</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но передать ему отчёт «%1» нельзя: путь к файлу длиннее %2 байт.</source>
        <translation>Korvid is already open with the same settings, but the report “%1” cannot be handed to it: the file&apos;s path is longer than %2 bytes.</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но принимать отчёты от других запусков не может, и отчёт «%1» ему не передан. Откройте отчёт в окне Korvid.</source>
        <translation>Korvid is already open with the same settings, but it cannot take reports from other starts, so the report “%1” was not handed to it. Open the report in the Korvid window.</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками.</source>
        <translation>Korvid is already open with the same settings.</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но связаться с ним нельзя (%1). Отчёт «%2» ему не передан.</source>
        <translation>Korvid is already open with the same settings, but it cannot be reached (%1). The report “%2” was not handed to it.</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но связаться с ним нельзя (%1).</source>
        <translation>Korvid is already open with the same settings, but it cannot be reached (%1).</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но его окно не ответило вовремя. Возможно, оно занято большим отчётом: если отчёт «%1» не откроется в нём, когда оно освободится, откройте его ещё раз.</source>
        <translation>Korvid is already open with the same settings, but its window did not answer in time. It may be busy with a large report: if the report “%1” does not open in it once it is free, open the report again.</translation>
    </message>
    <message>
        <source>Korvid уже открыт с теми же настройками, но его окно не ответило вовремя. Возможно, оно занято большим отчётом: попробуйте ещё раз чуть позже.</source>
        <translation>Korvid is already open with the same settings, but its window did not answer in time. It may be busy with a large report: try again a little later.</translation>
    </message>
    <message>
        <source>другие запуски не смогут передать этому окну отчёт (%1)</source>
        <translation>other starts cannot hand a report to this window (%1)</translation>
    </message>
</context>
<context>
    <name>WindowTexts</name>
    <message>
        <source>Korvid считает трафик 3G-модемов оператора по детализации счёта, сохранённой как HTML файл. Её можно бесплатно заказать в интернет-помощнике на сайте оператора. Пароль для входа в него задают в программе подключения модема: на вкладке звонков наберите сервисный номер оператора (нужны колонки).</source>
        <translation>Korvid counts the traffic of the operator&apos;s 3G modems from the call-detail report saved as an HTML file. The report can be ordered free of charge in the self-service area of the operator&apos;s website. Its password is set in the modem&apos;s connection program: dial the operator&apos;s service number on the calls tab (speakers needed).</translation>
    </message>
    <message>
        <source>Разработчики Korvid делают и другие небольшие программы для абонентов мобильной связи. Описание и загрузка — на странице:</source>
        <translation>Korvid&apos;s developers also make other small programs for mobile subscribers. Descriptions and downloads are on the page:</translation>
    </message>
</context>
<context>
    <name>korvid</name>
    <message>
        <source>korvid --help: как запускать программу</source>
        <translation>korvid --help: how to start the program</translation>
    </message>
</context>
<context>
    <name>korvid-count</name>
    <message>
        <source>--remember, --history, --reports, --forget и --forget-all нельзя давать вместе</source>
        <translation>--remember, --history, --reports, --forget and --forget-all exclude each other</translation>
    </message>
    <message>
        <source>параметру %1 не нужно значение</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>после --settings нужен файл</source>
        <translation>option --settings needs a file</translation>
    </message>
    <message>
        <source>--settings даётся один раз и не вместе с --no-settings</source>
        <translation>give --settings once, and not with --no-settings</translation>
    </message>
    <message>
        <source>после --period нужен текст периода</source>
        <translation>option --period needs a period text</translation>
    </message>
    <message>
        <source>не удалось прочитать период «%1» (нужно вид;дата1,дата2;время1,время2, например 1;01.03.2012,31.03.2012;03:00,08:00)</source>
        <translation>cannot read the period &quot;%1&quot; (expected kind;date1,date2;time1,time2 such as 1;01.03.2012,31.03.2012;03:00,08:00)</translation>
    </message>
    <message>
        <source>после --plan-limit нужно число MB</source>
        <translation>option --plan-limit needs a number of MB</translation>
    </message>
    <message>
        <source>--plan-limit — целое число MB от 0 до %1, а не «%2»</source>
        <translation>--plan-limit takes a whole number of MB from 0 to %1, not &quot;%2&quot;</translation>
    </message>
    <message>
        <source>после --billing-day нужен день месяца</source>
        <translation>option --billing-day needs a day of the month</translation>
    </message>
    <message>
        <source>--billing-day — день месяца от 1 до 31, а не «%1»</source>
        <translation>--billing-day takes a day of the month from 1 to 31, not &quot;%1&quot;</translation>
    </message>
    <message>
        <source>после --history-file нужен файл</source>
        <translation>option --history-file needs a file</translation>
    </message>
    <message>
        <source>--history-file даётся один раз</source>
        <translation>give --history-file once</translation>
    </message>
    <message>
        <source>после --forget нужен отчёт</source>
        <translation>option --forget needs a report</translation>
    </message>
    <message>
        <source>--forget даётся один раз</source>
        <translation>give --forget once</translation>
    </message>
    <message>
        <source>неизвестный параметр %1</source>
        <translation>unknown option %1</translation>
    </message>
    <message>
        <source>--history-file даётся с --remember, --history, --reports, --forget или --forget-all; подсчёт одного отчёта историю не трогает</source>
        <translation>--history-file goes with --remember, --history, --reports, --forget or --forget-all; counting one report uses no history</translation>
    </message>
    <message>
        <source>отчётов больше одного: %1</source>
        <translation>more than one report given: %1</translation>
    </message>
    <message>
        <source>не указан отчёт</source>
        <translation>no report given</translation>
    </message>
    <message>
        <source>после --remember нужен хотя бы один отчёт</source>
        <translation>--remember needs at least one report</translation>
    </message>
    <message>
        <source>здесь отчёт не читается: %1</source>
        <translation>no report is read here: %1</translation>
    </message>
    <message>
        <source>--reports, --forget и --forget-all печатают свои строки</source>
        <translation>--reports, --forget and --forget-all print their own lines</translation>
    </message>
    <message>
        <source>Без --settings файл настроек — Korvid.ini рядом с программой, если он там есть, иначе
$XDG_CONFIG_HOME/korvid/Korvid.ini (~/.config/korvid/Korvid.ini, если XDG_CONFIG_HOME
не задан): тот же файл, что у окна Korvid. Здесь это:
  %1
Без --history-file история — Korvid.history.sqlite рядом с этим Korvid.ini, иначе
$XDG_DATA_HOME/korvid/history.sqlite (~/.local/share/korvid/history.sqlite, если
XDG_DATA_HOME не задан). Здесь это:
  %2
</source>
        <extracomment>%1 is the settings file&apos;s path, %2 the history&apos;s.</extracomment>
        <translation>Without --settings the settings file is Korvid.ini beside the program when there is one, else
$XDG_CONFIG_HOME/korvid/Korvid.ini (~/.config/korvid/Korvid.ini when XDG_CONFIG_HOME is unset),
the file the Korvid window uses. Here that is:
  %1
Without --history-file the history is Korvid.history.sqlite beside that Korvid.ini, else
$XDG_DATA_HOME/korvid/history.sqlite (~/.local/share/korvid/history.sqlite when XDG_DATA_HOME is
unset). Here that is:
  %2
</translation>
    </message>
    <message>
        <source>плана нет: дайте --plan-limit MB или задайте PlanLimitMB в разделе [Settings] файла настроек</source>
        <translation>no plan to show: give --plan-limit MB, or set PlanLimitMB in [Settings] of the settings file</translation>
    </message>
    <message>
        <source>не удалось открыть отчёт %1: %2</source>
        <translation>cannot open the report %1: %2</translation>
    </message>
    <message>
        <source>записи без календарной даты не вошли ни в одну строку: %1 KB с лимитом, %2 KB без лимита</source>
        <translation>entries without a calendar date are in no row: %1 KB with limit, %2 KB without limit</translation>
    </message>
    <message>
        <source>не удалось прочитать файл настроек %1: %2</source>
        <translation>cannot read the settings file %1: %2</translation>
    </message>
    <message>
        <source>период «%1» — не Турбо-кнопка (0) и не Турбо-ночи (1)</source>
        <translation>the period “%1” is neither a Turbo Button (0) nor Turbo Nights (1)</translation>
    </message>
    <message>
        <source>период «%1» не подходит: %2</source>
        <translation>the period “%1” will not do: %2</translation>
    </message>
    <message>
        <source>--what-if и --best-night даются по одному разу и не вместе</source>
        <translation>give --what-if or --best-night once, and not both</translation>
    </message>
    <message>
        <source>после --plan-warn нужно число процентов</source>
        <translation>option --plan-warn needs a percentage</translation>
    </message>
    <message>
        <source>--plan-warn — целое число процентов от 1 до 100, а не «%1»</source>
        <translation>--plan-warn takes a whole percentage from 1 to 100, not “%1”</translation>
    </message>
    <message>
        <source>после --what-if нужен текст периода</source>
        <translation>option --what-if needs a period text</translation>
    </message>
    <message>
        <source>после --best-night нужно число часов</source>
        <translation>option --best-night needs a number of hours</translation>
    </message>
    <message>
        <source>--best-night — целое число часов от 1 до 23, а не «%1»</source>
        <translation>--best-night takes a whole number of hours from 1 to 23, not “%1”</translation>
    </message>
    <message>
        <source>--span, --periods, --json, --plan, --csv и --alert нельзя давать вместе</source>
        <translation>--span, --periods, --json, --plan, --csv and --alert exclude each other</translation>
    </message>
    <message>
        <source>--what-if и --best-night даются с отчётом или с --history</source>
        <translation>--what-if and --best-night go with a report or with --history</translation>
    </message>
    <message>
        <source>--what-if и --best-night печатают свои строки, а с --json — объект: без --span, --periods, --plan, --csv и --alert</source>
        <translation>--what-if and --best-night print their own lines, or with --json an object: no --span, --periods, --plan, --csv or --alert</translation>
    </message>
    <message>
        <source>--remember печатает свои строки: без --span, --periods, --json, --plan, --csv и --alert</source>
        <translation>--remember prints its own lines: no --span, --periods, --json, --plan, --csv or --alert</translation>
    </message>
    <message>
        <source>--history печатает свои периоды, а с --plan, --json, --csv или --alert — эти виды</source>
        <translation>--history prints its periods, or with --plan, --json, --csv or --alert those views</translation>
    </message>
    <message>
        <source>Использование:
  korvid-count [ПАРАМЕТРЫ] ОТЧЁТ
  korvid-count [--settings ФАЙЛ | --no-settings] [--period ТЕКСТ ...] --periods
  korvid-count [--history-file ФАЙЛ] --remember ОТЧЁТ...
  korvid-count [ПАРАМЕТРЫ] [--history-file ФАЙЛ] --history
               [--plan | --json | --csv | --alert]
  korvid-count [ПАРАМЕТРЫ] [--json] (--what-if ТЕКСТ | --best-night ЧАСЫ)
               (ОТЧЁТ | --history)
  korvid-count [--history-file ФАЙЛ] --reports | --forget ОТЧЁТ | --forget-all
Складывает по дням трафик из детализации счёта (HTML-страницы), с лимитом
и без лимита, и печатает текст результата, как его показывает окно Korvid.

  --settings ФАЙЛ       читать переключатель, периоды и план из этого INI-файла
                        (по умолчанию — файл настроек, названный ниже)
  --no-settings         не читать файл настроек: периодов нет, переключатель
                        выключен, плана нет
  --period ТЕКСТ        добавить период в том виде, в каком он хранится,
                        например 1;01.03.2012,31.03.2012;03:00,08:00
                        (можно несколько раз)
  --split, --no-split   делить трафик по периодам или нет, вместо настроек
  --plan-limit MB       лимит трафика на один расчётный период, в MB
                        (1 MB = 1024 KB; 0 — плана нет), вместо настроек
  --billing-day N       день месяца, с которого начинается расчётный
                        период, от 1 до 31, вместо настроек
  --plan-warn ПРОЦЕНТ   с какой доли лимита, от 1 до 100 %, план предупреждает
                        (по умолчанию 80), вместо настроек
  --span                напечатать только первый и последний день отчёта
  --periods             напечатать только периоды, по строке списка на каждый
  --json                напечатать итоги в JSON (с суммами по часам и планом)
  --plan                напечатать план: израсходовано, осталось, прогноз
                        и день, когда лимит кончится
  --csv                 напечатать по строке CSV на каждый день отчёта,
                        и на дни без трафика тоже
  --alert               напечатать состояние плана одной строкой и выйти
                        с кодом 0 (в норме), 10 (внимание) или 11 (лимит
                        исчерпан)
  --what-if ТЕКСТ       сколько трафика с лимитом в каждом расчётном периоде
                        стало бы трафиком без лимита, будь объявлен ещё и этот
                        период, например 1;01.10.2026,30.11.2026;01:00,07:00
  --best-night ЧАСЫ     три лучших окна Турбо-ночей длиной ЧАСЫ (от 1 до 23)
                        целых часов: сколько каждое перенесло бы всего
                        и в среднем за расчётный период

История отчётов (простой подсчёт её не читает и не пишет):
  --remember ОТЧЁТ...   добавить отчёты в историю, по строке на каждый
  --history             напечатать расчётные периоды истории, от старых
                        к новым; с --csv или --json — таблицей или объектом,
                        с --plan, --alert, --what-if или --best-night —
                        то же по истории
  --reports             перечислить отчёты, записанные в историю
  --forget ОТЧЁТ        убрать из истории отчёты с этим путём
                        или с этим содержимым
  --forget-all          очистить историю
  --history-file ФАЙЛ   взять историю из этого файла, а не из обычного

  --help                показать эту справку
  --version             показать версию

Код выхода: 0 — готово, 1 — отчёт не прочитан, 2 — ошибка в параметрах
(и --plan или --alert без плана), 3 — историей нельзя воспользоваться;
с --alert — 10 или 11 по состоянию плана.
</source>
        <extracomment>The option names and their values (ФАЙЛ, MB, N...) as korvid-count takes them: keep the names.</extracomment>
        <translation>Usage: korvid-count [OPTIONS] REPORT
       korvid-count [--settings FILE | --no-settings] [--period TEXT ...] --periods
       korvid-count [--history-file FILE] --remember REPORT...
       korvid-count [OPTIONS] [--history-file FILE] --history
                    [--plan | --json | --csv | --alert]
       korvid-count [OPTIONS] [--json] (--what-if TEXT | --best-night HOURS)
                    (REPORT | --history)
       korvid-count [--history-file FILE] --reports | --forget REPORT | --forget-all
Adds up the data traffic of a call-detail report (an HTML page) per day, with and
without limit, and prints the result text as the Korvid window shows it.

  --settings FILE       read the switch, the periods and the plan from this INI file
                        (default: the settings file named below)
  --no-settings         read no settings file: no periods, switch off, no plan
  --period TEXT         append one period in its stored form, e.g.
                        1;01.03.2012,31.03.2012;03:00,08:00 (repeatable)
  --split, --no-split   split the traffic by the periods or not, over the settings
  --plan-limit MB       the allowance for traffic with limit in one billing period,
                        in MB (1 MB = 1024 KB; 0: no plan), over the settings
  --billing-day N       the day of the month a billing period starts, 1 to 31,
                        over the settings
  --plan-warn PERCENT   the share of the allowance, 1 to 100 %, from which the plan
                        warns (80 unless set), over the settings
  --span                print only the first and the last day of the report
  --periods             print only the periods, one list line each
  --json                print the totals as JSON (with sums by hour and the plan)
  --plan                print the plan: used, left, forecast, the day it runs out
  --csv                 print one CSV row per day of the span, empty days too
  --alert               print the plan&apos;s state in one line and exit with 0 (on
                        track), 10 (warning) or 11 (allowance used up)
  --what-if TEXT        how much traffic with limit in each billing period would
                        have been free with this period declared as well, e.g.
                        1;01.10.2026,30.11.2026;01:00,07:00
  --best-night HOURS    the three best Turbo Nights windows of HOURS (1 to 23)
                        whole hours: what each would have moved in all and on
                        average per billing period

The report history (plain counting reads and writes none):
  --remember REPORT...  add the reports to the history, one line each
  --history             print the history&apos;s billing periods, oldest first; with
                        --csv or --json as a table or an object, with --plan,
                        --alert, --what-if or --best-night the same over the history
  --reports             list the reports the history recorded
  --forget REPORT       remove the recorded reports with that path or content
  --forget-all          empty the history
  --history-file FILE   use this history file instead of the usual one

  --help                print this help
  --version             print the version

Exit status: 0 done, 1 a report could not be read, 2 bad arguments (and --plan
or --alert without a plan), 3 a history that cannot be used; with --alert 10 or
11 by the plan&apos;s state.
</translation>
    </message>
</context>
<context>
    <name>korvid::ui::AboutDialog</name>
    <message>
        <source>Лицензия GPL-3.0-or-later · Qt %1</source>
        <extracomment>%1 is the version of Qt the program runs on, such as 6.4.2.</extracomment>
        <translation>License GPL-3.0-or-later · Qt %1</translation>
    </message>
</context>
<context>
    <name>korvid::ui::ChartWindow</name>
    <message>
        <source>График — %1</source>
        <translation>Chart — %1</translation>
    </message>
    <message>
        <source>Сохранить график</source>
        <translation>Save the chart</translation>
    </message>
    <message>
        <source>Неизвестный формат изображения
(%1).
Имя файла должно кончаться на .png или .svg.</source>
        <translation>Unknown image format
(%1).
The file name must end in .png or .svg.</translation>
    </message>
    <message>
        <source>Невозможно сохранить график в файл
(%1):
%2.</source>
        <translation>Cannot save the chart to the file
(%1):
%2.</translation>
    </message>
    <message>
        <source>Невозможно очистить историю:
%1.</source>
        <translation>Cannot clear the history:
%1.</translation>
    </message>
    <message>
        <source>Удалить из истории все отчёты и их сеансы?
(%1)
Сами файлы отчётов останутся на месте.</source>
        <translation>Remove every report and its sessions from the history?
(%1)
The report files themselves stay where they are.</translation>
    </message>
    <message>
        <source>Сохранить таблицы</source>
        <translation>Save the tables</translation>
    </message>
    <message>
        <source>Таблицы CSV (*.csv)</source>
        <translation>CSV tables (*.csv)</translation>
    </message>
    <message>
        <source>Невозможно сохранить таблицы в файл
(%1):
%2.</source>
        <translation>Cannot save the tables to the file
(%1):
%2.</translation>
    </message>
    <message>
        <source>Сохраняет таблицы в файл CSV</source>
        <translation>Saves the tables to a CSV file</translation>
    </message>
    <message>
        <source>Сохраняет графики в файл PNG или SVG</source>
        <translation>Saves the charts to a PNG or SVG file</translation>
    </message>
    <message>
        <source>Что если</source>
        <translation>What if</translation>
    </message>
    <message>
        <source>График — история отчётов</source>
        <translation>Chart — report history</translation>
    </message>
    <message>
        <source>Невозможно забыть отчёт:
%1.</source>
        <translation>Cannot forget the report:
%1.</translation>
    </message>
    <message>
        <source>Невозможно начать новую историю:
%1.</source>
        <translation>Cannot start a new history:
%1.</translation>
    </message>
    <message>
        <source>Повреждённый файл истории сохранён как
(%1);
новая история начнётся в
(%2).</source>
        <translation>The damaged history file is kept as
(%1);
the new history begins in
(%2).</translation>
    </message>
    <message>
        <source>Забыть отчёт и сеансы, которые есть только в нём?
(%1)
Отчёты с тем же путём или тем же содержимым будут забыты тоже; сам файл отчёта останется на месте.</source>
        <translation>Forget the report and the sessions only it holds?
(%1)
Reports of the same path or the same content are forgotten too; the report&apos;s file itself stays where it is.</translation>
    </message>
</context>
<context>
    <name>korvid::ui::HyperLink</name>
    <message>
        <source>Не удалось открыть ссылку в браузере
(%1).
Проверьте, какой браузер выбран в системе по умолчанию.</source>
        <translation>Could not open the link in a browser
(%1).
Check which browser the system uses by default.</translation>
    </message>
</context>
<context>
    <name>korvid::ui::MainWindow</name>
    <message>
        <source>&amp;About Korvid...</source>
        <translation>&amp;About Korvid...</translation>
    </message>
    <message>
        <source>График...</source>
        <translation>Chart...</translation>
    </message>
    <message>
        <source>Невозможно открыть файл
(%1).
(%2)</source>
        <translation>Cannot open the file
(%1).
(%2)</translation>
    </message>
    <message>
        <source>Открыть</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>HTML Files (*.htm*)</source>
        <translation>HTML Files (*.htm*)</translation>
    </message>
    <message>
        <source>All (*.*)</source>
        <translation>All (*.*)</translation>
    </message>
    <message>
        <source>Файл уже называется «%1».</source>
        <translation>The file is already named “%1”.</translation>
    </message>
    <message>
        <source>Невозможно переименовать файл.
Либо файл с таким именем уже существует
(%1),
либо диск защищен от записи.
(%2)</source>
        <translation>Cannot rename the file.
Either a file of that name already exists
(%1),
or the disk is write-protected.
(%2)</translation>
    </message>
    <message>
        <source>файл изменился, пока его читали</source>
        <translation>the file changed while it was read</translation>
    </message>
    <message>
        <source>Файл отчёта больше недоступен: %1
(%2)</source>
        <translation>The report file is no longer available: %1
(%2)</translation>
    </message>
</context>
<context>
    <name>korvid::ui::PeriodListCommands</name>
    <message>
        <source>Период не выбран.</source>
        <translation>No period is selected.</translation>
    </message>
    <message>
        <source>Вы действительно хотите удалить период
 &quot;%1&quot; ?</source>
        <translation>Do you really want to delete the period
 &quot;%1&quot;?</translation>
    </message>
</context>
<context>
    <name>korvid::ui::SpinButton</name>
    <message>
        <source>вверх</source>
        <extracomment>A time field&apos;s arrow, read after the field&apos;s name.</extracomment>
        <translation>up</translation>
    </message>
    <message>
        <source>вниз</source>
        <translation>down</translation>
    </message>
</context>
<context>
    <name>korvid::ui::WhatIfPage</name>
    <message>
        <source>Считается...</source>
        <translation>Counting...</translation>
    </message>
    <message>
        <source>Не удалось прочитать сеансы: %1</source>
        <translation>The sessions could not be read: %1</translation>
    </message>
    <message>
        <source>Нет ни одного дня с датой: сравнивать не из чего.</source>
        <translation>No dated day: nothing to compare.</translation>
    </message>
    <message>
        <source>По сеансам истории за %1, расчётных периодов: %2</source>
        <translation>From the history&apos;s sessions of %1, billing periods: %2</translation>
    </message>
    <message>
        <source>По сеансам отчёта за %1, расчётных периодов: %2</source>
        <translation>From the report&apos;s sessions of %1, billing periods: %2</translation>
    </message>
</context>
</TS>
