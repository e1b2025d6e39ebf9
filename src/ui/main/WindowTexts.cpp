// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main/WindowTexts.h"

#include "ui/main/BuildSettings.h"

#include <QCoreApplication>

namespace korvid::ui {

QString ExplanatoryText() {
    return QCoreApplication::translate(
        "WindowTexts",
        "Korvid считает трафик 3G-модемов оператора по детализации счёта, сохранённой как HTML файл. Её можно "
        "бесплатно заказать в интернет-помощнике на сайте оператора. Пароль для входа в него задают в программе "
        "подключения модема: на вкладке звонков наберите сервисный номер оператора (нужны колонки).");
}

// The advertisement a build gets unless it sets its own, here so that a translation carries it; the
// same text as KORVID_AD_TEXT's default in CMakeLists.txt. One the build sets is shown as written.
[[maybe_unused]] constexpr const char* kDefaultAdText = QT_TRANSLATE_NOOP(
    "WindowTexts", "Разработчики Korvid делают и другие небольшие программы для абонентов мобильной связи. Описание "
                   "и загрузка — на странице:");

QString AdText() {
    return QCoreApplication::translate("WindowTexts", build::kAdText);
}

QString AdUrl() {
    return QString::fromUtf8(build::kAdUrl);
}

QString OperatorUrl() {
    return QString::fromUtf8(build::kOperatorUrl);
}

} // namespace korvid::ui
