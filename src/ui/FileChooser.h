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
        QString initialFolder;      // a folder, or the path of a file whose folder to show
        QStringList filters;        // "Name (patterns)", the first one selected at the start
        QString defaultSuffix = {}; // added to a name typed without any, when saving
    };

    // The full path of the chosen file, or none when the user cancelled.
    static std::optional<QString> GetOpenFileName(QWidget* parent, const Request& request);
    // The full path of the file to write, or none when the user cancelled. The dialog asks before
    // an existing file is replaced.
    static std::optional<QString> GetSaveFileName(QWidget* parent, const Request& request);

    // The form of one filter of a request that the file dialog takes: it shows `filter` as it is
    // and lists the files its patterns name, where "*.*" names every file.
    static QString DialogFilter(const QString& filter);

    // Test seam.
    static void EnableAnsweringForTests();
    static void SetNextAnswer(std::optional<QString> chosenFile); // none answers Cancel
    static QList<Request> TakeAsked();
};

} // namespace korvid::ui
