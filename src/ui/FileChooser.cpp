/*
 * Runs the open and save dialogs, or answers from preset values when answering mode is on. Both
 * request methods look at one process-wide state first and reach QFileDialog only while the mode
 * is off. Test code turns the mode on, queues answers, lets the program ask, then collects the
 * recorded requests. Filters are rewritten for the open dialog alone; the save dialog gets them as
 * given.
 */
#include "FileChooser.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <deque>

namespace korvid::ui {

namespace {

struct AnsweringState {
    bool enabled = false;
    std::deque<QString> nextAnswers; // a null text answers Cancel
    QList<FileChooser::Request> asked;
};

// Built on first use and shared by open and save requests, so answers are consumed in the order
// the requests come. Nothing here sets enabled back to false.
AnsweringState& Answering() {
    static AnsweringState state;
    return state;
}

// Records the request before looking at the queue, so cancelled requests are recorded too.
std::optional<QString> TakeAnswer(AnsweringState& answering, const FileChooser::Request& request) {
    answering.asked.append(request);
    if (answering.nextAnswers.empty())
        return std::nullopt;
    // Copied, because pop_front destroys the element that front refers to.
    const QString answer = answering.nextAnswers.front();
    answering.nextAnswers.pop_front();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

} // namespace

// "All (*.*)" gives the pattern "*.*", which becomes "*", and the result is "All (*.*) (*)". A
// filter that does not end in a parenthesised part comes back unchanged.
QString FileChooser::DialogFilter(const QString& filter) {
    // "Name (patterns)", the patterns apart by spaces or semicolons.
    static const QRegularExpression form(QStringLiteral("^(.*)\\(([^()]*)\\)$"));
    const QRegularExpressionMatch match = form.match(filter);
    if (!match.hasMatch())
        return filter;
    static const QRegularExpression separators(QStringLiteral("[ ;]+"));
    QStringList patterns = match.captured(2).split(separators, Qt::SkipEmptyParts);
    // "*.*" names every file, also one without a dot, as it does on Windows; Qt reads it literally.
    patterns.replaceInStrings(QRegularExpression(QStringLiteral("^\\*\\.\\*$")), QStringLiteral("*"));
    // The dialog hides the last parenthesised part and filters by it, so the name keeps its own.
    return filter + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
}

std::optional<QString> FileChooser::GetOpenFileName(QWidget* parent, const Request& request) {
    AnsweringState& answering = Answering();
    if (answering.enabled)
        return TakeAnswer(answering, request);

    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // DialogFilter relies on this option: without it the appended pattern list would show as well.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const QString& filter : request.filters)
        filters.append(DialogFilter(filter));
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

std::optional<QString> FileChooser::GetSaveFileName(QWidget* parent, const Request& request) {
    AnsweringState& answering = Answering();
    if (answering.enabled)
        return TakeAnswer(answering, request);

    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    dialog.setDefaultSuffix(request.defaultSuffix);
    if (!request.initialFolder.isEmpty())
        dialog.selectFile(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void FileChooser::EnableAnsweringForTests() {
    Answering().enabled = true;
}

void FileChooser::SetNextAnswer(std::optional<QString> chosenFile) {
    // No value is stored as a null text, which TakeAnswer turns back into Cancel; an empty but
    // non-null text counts as a chosen file.
    Answering().nextAnswers.push_back(chosenFile.value_or(QString()));
}

QList<FileChooser::Request> FileChooser::TakeAsked() {
    QList<Request> asked;
    // The swap also empties the record, so the next call returns only later requests.
    asked.swap(Answering().asked);
    return asked;
}

} // namespace korvid::ui
