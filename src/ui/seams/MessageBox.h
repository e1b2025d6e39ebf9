// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace korvid::ui {

// The only place that shows a modal message box. Every box is titled with the application title,
// the executable's file name without its extension, and an OK or Yes/No box that names no icon of
// its own gets the exclamation icon.
//
// Tests switch it into answering mode: boxes are then recorded instead of shown and answered from
// a queue of preset answers (No for a Yes/No box and OK otherwise when the queue is empty).
class MessageBox {
public:
    enum class Buttons { Ok, YesNo };
    enum class Icon { Exclamation, Information, Critical, Question };
    enum class Answer { Ok, Yes, No };

    struct Shown {
        QString title;
        QString text;
        Buttons buttons;
        Icon icon;
    };

    static Answer show(QWidget* parent, const QString& text, Buttons buttons = Buttons::Ok,
                       Icon icon = Icon::Exclamation);

    static QString applicationTitle();

    // Test seam. Enabling starts afresh: no box shown, no answer left.
    static void enableAnsweringForTests();
    static void setNextAnswer(Answer answer);
    static QList<Shown> takeShown();
    static QString lastText();
};

} // namespace korvid::ui
