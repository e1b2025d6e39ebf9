// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/seams/MessageBox.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>
#include <QMessageBox>

#include <deque>

namespace korvid::ui {

namespace {

// Shows a modal message box, or records it and answers at once when a test has switched answering
// on. Both modes start in show, which looks first at the one state that Answering returns; the
// test methods fill, read and reset that same state. Preset answers have to be queued after
// enabling, because enabling replaces the whole state.
struct AnsweringState {
    bool enabled = false;
    std::deque<MessageBox::Answer> nextAnswers;
    QList<MessageBox::Shown> shown;
    QString lastText;
};

AnsweringState& Answering() {
    static AnsweringState state;
    return state;
}

QMessageBox::Icon QtIcon(MessageBox::Icon icon) {
    switch (icon) {
    case MessageBox::Icon::Information:
        return QMessageBox::Information;
    case MessageBox::Icon::Critical:
        return QMessageBox::Critical;
    case MessageBox::Icon::Question:
        return QMessageBox::Question;
    case MessageBox::Icon::Exclamation:
        break;
    }
    // Exclamation leaves the switch to end here, so a value outside the enumeration gets this icon
    // too.
    return QMessageBox::Warning;
}

} // namespace

QString MessageBox::applicationTitle() {
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

MessageBox::Answer MessageBox::show(QWidget* parent, const QString& text, Buttons buttons, Icon icon) {
    AnsweringState& answering = Answering();
    if (answering.enabled) {
        answering.shown.append({applicationTitle(), text, buttons, icon});
        answering.lastText = text;
        // Answers go out first in, first out, and are not matched to the buttons: a queued Yes is
        // returned even for an OK box.
        if (!answering.nextAnswers.empty()) {
            const Answer answer = answering.nextAnswers.front();
            answering.nextAnswers.pop_front();
            return answer;
        }
        return buttons == Buttons::YesNo ? Answer::No : Answer::Ok;
    }

    QMessageBox box(QtIcon(icon), applicationTitle(), text,
                    buttons == Buttons::YesNo ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, parent);
    // Otherwise Qt would guess the format, and a text holding something like "<b>" could be shown
    // as markup.
    box.setTextFormat(Qt::PlainText);
    const int result = box.exec();
    if (buttons == Buttons::Ok)
        return Answer::Ok;
    // Whatever is not Yes counts as No, so closing the box without a choice does not confirm.
    return result == QMessageBox::Yes ? Answer::Yes : Answer::No;
}

void MessageBox::enableAnsweringForTests() {
    AnsweringState& answering = Answering();
    answering = AnsweringState();
    answering.enabled = true;
}

void MessageBox::setNextAnswer(Answer answer) {
    Answering().nextAnswers.push_back(answer);
}

QList<MessageBox::Shown> MessageBox::takeShown() {
    QList<Shown> shown;
    // The swap empties the record, so a second call returns only later boxes; lastText is kept.
    shown.swap(Answering().shown);
    return shown;
}

QString MessageBox::lastText() {
    return Answering().lastText;
}

} // namespace korvid::ui
