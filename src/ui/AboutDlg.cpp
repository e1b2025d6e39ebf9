#include "AboutDlg.h"

#include "ui_AboutDlg.h"

#include "DialogUnits.h"
#include "ProgramIcon.h"

#include <QPushButton>

namespace korvid::ui {

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::CAboutDlg>()) {
    m_ui->setupUi(this);
    DialogUnits::placeForm(this);
    // The icon at the size of a window's large icon, sharp on a screen that scales.
    m_ui->iconLabel->setPixmap(ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

CAboutDlg::~CAboutDlg() = default;

int CAboutDlg::DoModal() {
    return exec();
}

} // namespace korvid::ui
