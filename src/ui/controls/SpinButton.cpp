// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/SpinButton.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace korvid::ui {

namespace {

QToolButton* MakeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setArrowType(arrow);
    button->setAutoRepeat(true);
    // The arrow never takes the focus itself: a click hands it to the edit (see stepFromArrow).
    button->setFocusPolicy(Qt::NoFocus);
    button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    return button;
}

} // namespace

SpinButton::SpinButton(QWidget* parent)
    : QWidget(parent), m_upButton(MakeArrow(this, Qt::UpArrow, "up")),
      m_downButton(MakeArrow(this, Qt::DownArrow, "down")) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_upButton);
    layout->addWidget(m_downButton);
    setFocusPolicy(Qt::NoFocus);
    connect(m_upButton, &QToolButton::pressed, this, &SpinButton::focusBuddy);
    connect(m_downButton, &QToolButton::pressed, this, &SpinButton::focusBuddy);
    connect(m_upButton, &QToolButton::clicked, this, [this] { stepFromArrow(+1); });
    connect(m_downButton, &QToolButton::clicked, this, [this] { stepFromArrow(-1); });
}

void SpinButton::setBuddy(QLineEdit* buddy) {
    if (m_buddy)
        m_buddy->removeEventFilter(this);
    m_buddy = buddy;
    if (!buddy)
        return;
    buddy->installEventFilter(this);
    nameArrowsAfter(buddy->accessibleName());
    if (buddy->parentWidget() != parentWidget())
        setParent(buddy->parentWidget());
    const QRect edit = buddy->geometry();
    const int arrowsWidth = std::min(width(), edit.width() / 2);
    buddy->setGeometry(edit.x(), edit.y(), edit.width() - arrowsWidth, edit.height());
    setGeometry(edit.x() + edit.width() - arrowsWidth, edit.y(), arrowsWidth, edit.height());
    show();
}

QLineEdit* SpinButton::buddy() const {
    return m_buddy;
}

void SpinButton::setMaximum(int maximum) {
    m_maximum = std::max(0, maximum);
    m_position = std::clamp(m_position, 0, m_maximum);
}

int SpinButton::maximum() const {
    return m_maximum;
}

void SpinButton::setPosition(int position) {
    m_position = std::clamp(position, 0, m_maximum);
    if (m_buddy)
        m_buddy->setText(QString::fromStdString(TimeFieldText(m_position)));
}

int SpinButton::position() const {
    return m_position;
}

TimeFieldRead SpinButton::read() {
    if (!m_buddy)
        return {true, m_position};
    const std::optional<int> value = ReadTimeField(m_buddy->text().toStdString(), m_maximum);
    if (!value)
        return {false, m_position};
    m_position = *value;
    return {true, m_position};
}

void SpinButton::stepBy(int delta) {
    read();
    setPosition(StepTimeField(m_position, delta, m_maximum));
}

void SpinButton::nameArrowsAfter(const QString& field) {
    // The arrows take no focus, but a screen reader's review of the window reaches them: each says
    // which field it steps and which way ("Часы 1: вверх").
    const QString prefix = field.isEmpty() ? QString() : field + QStringLiteral(": ");
    //: A time field's arrow, read after the field's name.
    m_upButton->setAccessibleName(prefix + tr("вверх"));
    m_downButton->setAccessibleName(prefix + tr("вниз"));
}

void SpinButton::focusBuddy() {
    // Focus follows the click into the edit, so that Up and Down step the field just clicked.
    if (m_buddy)
        m_buddy->setFocus(Qt::MouseFocusReason);
}

void SpinButton::stepFromArrow(int delta) {
    stepBy(delta);
    if (m_buddy)
        m_buddy->selectAll();
}

bool SpinButton::eventFilter(QObject* watched, QEvent* event) {
    // The type first: a buddy being destroyed still sends events, and is no QLineEdit by then.
    if (event->type() == QEvent::KeyPress && watched == m_buddy) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers == Qt::NoModifier && (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down)) {
            stepBy(key->key() == Qt::Key_Up ? +1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace korvid::ui
