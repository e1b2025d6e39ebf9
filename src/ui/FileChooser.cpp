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

} // namespace

std::optional<QString> FileChooser::GetOpenFileName(QWidget* parent, const Request& request) {
    AnsweringState& answering = Answering();
    if (answering.enabled) {
        answering.asked.append(request);
        if (answering.nextAnswers.empty())
            return std::nullopt;
        const QString answer = answering.nextAnswers.front();
        answering.nextAnswers.pop_front();
        if (answer.isNull())
            return std::nullopt;
        return answer;
    }

    QString selectedFilter = request.filters.value(0);
    const QString chosen = QFileDialog::getOpenFileName(parent, request.title, request.initialFolder,
                                                        request.filters.join(QStringLiteral(";;")), &selectedFilter);
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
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
