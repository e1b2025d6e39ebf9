// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLabel>
#include <QString>

#include <functional>

class QUrl;

namespace korvid::ui {

// A web link on a form: it shows its address as text, underlined, in the link colour, in the hover
// colour while the mouse is over the text and in the visited colour once it has been opened; a
// click on the text opens the address in the default browser. The visited state lasts as long as
// the control.
//
// Qt's rich text knows neither hovered nor visited links, so the control keeps its state itself
// and draws its text in the colour of that state. An address too long for the control is shown cut
// short with an ellipsis; the tooltip always holds it whole.
class HyperLink : public QLabel {
    Q_OBJECT

public:
    enum class State { Normal, Hover, Visited };

    // Hands an address to the browser; true when it could.
    using Opener = std::function<bool(const QUrl&)>;

    explicit HyperLink(QWidget* parent = nullptr);

    // The address to open, which the link also shows as its text and its tooltip.
    void setUrl(const QString& url);
    QString url() const { return m_url; }

    // The three colours, in the order link, visited, hover.
    void setColors(const QColor& link, const QColor& visited, const QColor& hover);

    // Under the mouse the link shows its hover colour, visited or not.
    State state() const;
    QColor textColor() const;
    bool isVisited() const { return m_visited; }

    // Opens the address as a click on the text does: the link turns visited, or when the browser
    // cannot be started, the user hears a beep and reads why.
    void open();

    // Replaces the opener through which every link opens its address (by default the desktop's
    // browser) and returns the one it replaced, so that a test can put it back.
    static Opener replaceOpener(Opener opener);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setHovered(bool hovered);
    // The text as drawn, and where: only this part of the control reacts to the mouse.
    QString shownText() const;
    QRect textRect() const;

    QString m_url;
    QColor m_linkColor{0, 0, 255};
    QColor m_visitedColor{128, 0, 128};
    QColor m_hoverColor{255, 0, 0};
    bool m_hovered = false;
    bool m_visited = false;
    bool m_pressed = false;
};

} // namespace korvid::ui
