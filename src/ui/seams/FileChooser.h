// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QWidget;

namespace korvid::ui {

// The only place that asks the user for a file to open or to write.
//
// Tests switch it into answering mode: requests are then recorded instead of shown and answered
// from a queue of preset answers (Cancel when the queue is empty).
class FileChooser {
public:
    struct Request {
        QString title;
        QString initialFolder; // a folder, or the path of a file whose folder to show
        QStringList filters;   // "Name (patterns)", the first one selected at the start
    };

    // A file to write, and the filter (its index in the request) selected when it was chosen.
    struct SaveChoice {
        QString path;
        int filter = 0;
    };

    // The full paths of the files chosen, one or more, in the order the dialog gives them; none
    // when the user cancelled.
    static QStringList getOpenFileNames(QWidget* parent, const Request& request);
    // The full path of the file to write, or none when the user cancelled. A name typed without an
    // extension gets the one of the selected filter's first pattern ("*.svg"), and the dialog asks
    // before an existing file of that name is replaced.
    static std::optional<SaveChoice> getSaveFileName(QWidget* parent, const Request& request);

    // The form of one filter of a request that the file dialog takes: it shows `filter` as it is
    // and lists the files its patterns name, where "*.*" names every file.
    static QString dialogFilter(const QString& filter);
    // The extension the first pattern of a filter names: "svg" of "SVG (*.svg)"; empty for "*.*".
    static QString filterSuffix(const QString& filter);

    // Test seam. Enabling starts afresh: nothing asked, no answer left.
    static void enableAnsweringForTests();
    // None answers Cancel; `filter` is the filter selected with a file to write.
    static void setNextAnswer(std::optional<QString> chosenFile, int filter = 0);
    // Several files chosen at once, for a chooser that takes several; none answers Cancel.
    static void setNextAnswers(const QStringList& chosenFiles);
    static QList<Request> takeAsked();
};

} // namespace korvid::ui
