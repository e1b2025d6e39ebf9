// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/FileChooser.h"

#include <QFileDialog>
#include <QRegularExpression>

#include <algorithm>
#include <deque>

namespace korvid::ui {

namespace {

// A preset answer: the file chosen (a null path answers Cancel), with the filter selected and,
// where several files may be opened, the others chosen with it.
struct Answer {
    FileChooser::SaveChoice choice;
    QStringList alsoChosen;
};

struct AnsweringState {
    bool enabled = false;
    std::deque<Answer> nextAnswers;
    QList<FileChooser::Request> asked;
};

AnsweringState& Answering() {
    static AnsweringState state;
    return state;
}

std::optional<Answer> TakeAnswer(AnsweringState& answering, const FileChooser::Request& request) {
    answering.asked.append(request);
    if (answering.nextAnswers.empty())
        return std::nullopt;
    const Answer answer = answering.nextAnswers.front();
    answering.nextAnswers.pop_front();
    if (answer.choice.path.isNull())
        return std::nullopt;
    return answer;
}

} // namespace

QString FileChooser::dialogFilter(const QString& filter) {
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

QString FileChooser::filterSuffix(const QString& filter) {
    static const QRegularExpression firstPattern(QStringLiteral("\\(\\*\\.([^ ;()*]+)"));
    return firstPattern.match(filter).captured(1);
}

QStringList FileChooser::getOpenFileNames(QWidget* parent, const Request& request) {
    AnsweringState& answering = Answering();
    if (answering.enabled) {
        const std::optional<Answer> answer = TakeAnswer(answering, request);
        return answer ? QStringList{answer->choice.path} + answer->alsoChosen : QStringList();
    }

    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    QStringList filters;
    for (const QString& filter : request.filters)
        filters.append(dialogFilter(filter));
    dialog.setNameFilters(filters);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles();
}

std::optional<FileChooser::SaveChoice> FileChooser::getSaveFileName(QWidget* parent, const Request& request) {
    AnsweringState& answering = Answering();
    if (answering.enabled) {
        const std::optional<Answer> answer = TakeAnswer(answering, request);
        return answer ? std::optional<SaveChoice>(answer->choice) : std::nullopt;
    }

    QFileDialog dialog(parent, request.title, request.initialFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters(request.filters);
    // The dialog adds the suffix before it checks for a file to replace, so the suffix follows the
    // selected type: the name asked about is the name written.
    if (!request.filters.isEmpty())
        dialog.setDefaultSuffix(filterSuffix(request.filters.constFirst()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
    if (!request.initialFolder.isEmpty())
        dialog.selectFile(request.initialFolder);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return SaveChoice{dialog.selectedFiles().constFirst(),
                      static_cast<int>(std::max<qsizetype>(0, request.filters.indexOf(dialog.selectedNameFilter())))};
}

void FileChooser::enableAnsweringForTests() {
    AnsweringState& answering = Answering();
    answering = AnsweringState();
    answering.enabled = true;
}

void FileChooser::setNextAnswer(std::optional<QString> chosenFile, int filter) {
    Answering().nextAnswers.push_back({{chosenFile.value_or(QString()), filter}, {}});
}

void FileChooser::setNextAnswers(const QStringList& chosenFiles) {
    if (chosenFiles.isEmpty()) {
        setNextAnswer(std::nullopt);
        return;
    }
    Answering().nextAnswers.push_back({{chosenFiles.constFirst(), 0}, chosenFiles.mid(1)});
}

QList<FileChooser::Request> FileChooser::takeAsked() {
    QList<Request> asked;
    asked.swap(Answering().asked);
    return asked;
}

} // namespace korvid::ui
