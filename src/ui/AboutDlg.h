#pragma once

#include <QDialog>

#include <memory>

namespace Ui {
class CAboutDlg;
}

namespace korvid::ui {

// The about box: the program's icon, name and version and the makers' notice; OK closes it.
class CAboutDlg : public QDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);
    ~CAboutDlg() override;

    int DoModal();

private:
    std::unique_ptr<::Ui::CAboutDlg> m_ui;
};

} // namespace korvid::ui
