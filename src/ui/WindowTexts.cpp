/*
 * Supplies window texts and link addresses: the explanation goes through Qt's translation lookup,
 * the others are build constants decoded as UTF-8.
 */
#include "WindowTexts.h"

#include "BuildSettings.h"

#include <QCoreApplication>

namespace korvid::ui {

QString ExplanatoryText() {
    // With no matching translation installed, translate returns this source text.
    return QCoreApplication::translate(
        "WindowTexts",
        "Korvid считает трафик 3G-модемов оператора по детализации счёта, сохранённой как HTML файл. Её можно "
        "бесплатно заказать в интернет-помощнике на сайте оператора. Пароль для входа в него задают в программе "
        "подключения модема: на вкладке звонков наберите сервисный номер оператора (нужны колонки).");
}

QString AdText() {
    return QString::fromUtf8(build::kAdText);
}

QString AdUrl() {
    return QString::fromUtf8(build::kAdUrl);
}

QString OperatorUrl() {
    return QString::fromUtf8(build::kOperatorUrl);
}

} // namespace korvid::ui
