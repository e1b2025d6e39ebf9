#include "FileChooser.h"

#include <QFileDialog>

#include <deque>

namespace korvid::ui {

namespace {

struct AnsweringState {
    bool enabled = false;
    std::deque<QString> nextAnswers; // a null text answers Cancel
    QList<FileChooser::Request> asked;
};

AnsweringState& Answering() {
    static AnsweringState state;
    return state;
}

std::optional<QString> TakeAnswer(AnsweringState& answering, const FileChooser::Request& request) {
    answering.asked.append(request);
    if (answering.nextAnswers.empty())
        return std::nullopt;
    const QString answer = answering.nextAnswers.front();
    answering.nextAnswers.pop_front();
    if (answer.isNull())
        return std::nullopt;
    return answer;
}

} // namespace

std::optional<QString> FileChooser::GetOpenFileName(QWidget* parent, const Request& request) {
    AnsweringState& answering = Answering();
    if (answering.enabled)
        return TakeAnswer(answering, request);

    QString selectedFilter = request.filters.value(0);
    const QString chosen = QFileDialog::getOpenFileName(parent, request.title, request.initialFolder,
                                                        request.filters.join(QStringLiteral(";;")), &selectedFilter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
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
    Answering().nextAnswers.push_back(chosenFile.value_or(QString()));
}

QList<FileChooser::Request> FileChooser::TakeAsked() {
    QList<Request> asked;
    asked.swap(Answering().asked);
    return asked;
}

} // namespace korvid::ui
