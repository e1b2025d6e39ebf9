// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/about/AboutDialog.h"

#include "ui_AboutDialog.h"

#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/common/DialogUnits.h"
#include "ui/common/ProgramIcon.h"
#include "version/KorvidVersion.h"

#include <QPushButton>

namespace korvid::ui {

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent), m_ui(std::make_unique<::Ui::AboutDialog>()) {
    InstallAccessibleInterfaces();
    m_ui->setupUi(this);
    m_ui->versionLabel->setText(QStringLiteral("Korvid Version ") + QLatin1String(kShortVersion));
    //: %1 is the version of Qt the program runs on, such as 6.4.2.
    m_ui->licenceLabel->setText(tr("Лицензия GPL-3.0-or-later · Qt %1").arg(QLatin1String(qVersion())));
    DialogUnits::placeForm(this);
    // The icon at the size of a window's large icon, sharp on a screen that scales.
    m_ui->iconLabel->setPixmap(ProgramIcon().pixmap(QSize(32, 32), devicePixelRatioF()));

    connect(m_ui->okButton, &QPushButton::clicked, this, &QDialog::accept);
}

AboutDialog::~AboutDialog() = default;

} // namespace korvid::ui
