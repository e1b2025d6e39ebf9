// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/HyperLink.h"

#include "ui/accessibility/AccessibleInterfaces.h"
#include "ui/seams/MessageBox.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QUrl>

namespace korvid::ui {

namespace {

// Draws a web address as a label and opens it on a click. The mouse handlers test the pointer
// against the rectangle of the drawn text, setHovered() turns the result into a cursor and a
// repaint, and paintEvent() takes its colour from the resulting state. A left press over the text
// arms the link, and a release over it runs open(), which hands the address to one opener shared
// by all links. That opener is returned by reference, so replaceOpener() can swap it in place.
HyperLink::Opener& CurrentOpener() {
    static HyperLink::Opener opener = [](const QUrl& url) { return QDesktopServices::openUrl(url); };
    return opener;
}

} // namespace

HyperLink::HyperLink(QWidget* parent) : QLabel(parent) {
    InstallAccessibleInterfaces();
    // As plain text, an address is shown character for character; QLabel would otherwise guess
    // whether it is markup.
    setTextFormat(Qt::PlainText);
    // Only the font's underline is set here: its family and size still follow the window's.
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    // Hovering is followed without a button held down.
    setMouseTracking(true);
}

void HyperLink::setUrl(const QString& url) {
    m_url = url;
    setText(url);
    setToolTip(url);
    update();
}

void HyperLink::setColors(const QColor& link, const QColor& visited, const QColor& hover) {
    m_linkColor = link;
    m_visitedColor = visited;
    m_hoverColor = hover;
    update();
}

HyperLink::State HyperLink::state() const {
    if (m_hovered)
        return State::Hover;
    return m_visited ? State::Visited : State::Normal;
}

QColor HyperLink::textColor() const {
    switch (state()) {
    case State::Hover:
        return m_hoverColor;
    case State::Visited:
        return m_visitedColor;
    case State::Normal:
        break;
    }
    return m_linkColor;
}

HyperLink::Opener HyperLink::replaceOpener(Opener opener) {
    // The opener is shared by every link, so the swap reaches existing links too. An empty
    // `opener` would make the next open() throw std::bad_function_call.
    Opener previous = std::move(CurrentOpener());
    CurrentOpener() = std::move(opener);
    return previous;
}

QString HyperLink::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QRect HyperLink::textRect() const {
    // Measures the shortened text, not the whole label: with left-aligned text 120 pixels wide in
    // a label of 300, a pointer at x = 200 is not over the link.
    return style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()) | Qt::TextSingleLine, isEnabled(),
                                 shownText());
}

void HyperLink::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(textColor());
    painter.drawText(textRect(), int(alignment()) | Qt::TextSingleLine, shownText());
}

void HyperLink::setHovered(bool hovered) {
    // Every mouse move ends up here, so an unchanged state must cost no repaint.
    if (hovered == m_hovered)
        return;
    m_hovered = hovered;
    if (hovered)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    update();
}

void HyperLink::enterEvent(QEnterEvent* event) {
    setHovered(textRect().contains(event->position().toPoint()));
    QLabel::enterEvent(event);
}

void HyperLink::leaveEvent(QEvent* event) {
    setHovered(false);
    m_pressed = false;
    QLabel::leaveEvent(event);
}

void HyperLink::mouseMoveEvent(QMouseEvent* event) {
    setHovered(textRect().contains(event->position().toPoint()));
    QLabel::mouseMoveEvent(event);
}

void HyperLink::mousePressEvent(QMouseEvent* event) {
    // Brought up to date first, because the test below relies on the hover state at the point of
    // the press.
    setHovered(textRect().contains(event->position().toPoint()));
    if (event->button() != Qt::LeftButton || !m_hovered) {
        QLabel::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    event->accept();
}

// A click opens the link when the button goes up over the text it went down on, as a button does.
void HyperLink::mouseReleaseEvent(QMouseEvent* event) {
    // Any release ends the press, whichever button it is: a right release between a left press and
    // its release cancels the click.
    const bool wasPressed = m_pressed;
    m_pressed = false;
    setHovered(textRect().contains(event->position().toPoint()));
    if (event->button() != Qt::LeftButton || !wasPressed) {
        QLabel::mouseReleaseEvent(event);
        return;
    }
    event->accept();
    if (m_hovered)
        open();
}

void HyperLink::open() {
    if (CurrentOpener()(QUrl(m_url))) {
        m_visited = true;
        update();
        return;
    }
    QApplication::beep();
    MessageBox::show(window(), tr("Не удалось открыть ссылку в браузере\n(%1).\n"
                                  "Проверьте, какой браузер выбран в системе по умолчанию.")
                                   .arg(m_url));
}

} // namespace korvid::ui
