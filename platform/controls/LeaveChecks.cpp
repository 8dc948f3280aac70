#include "platform/controls/LeaveChecks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

void LeaveChecks::add(QWidget* box, std::function<bool()> check) {
    m_checks[box] = std::move(check);
    qApp->installEventFilter(this);
}

QWidget* LeaveChecks::checkedBoxAround(QWidget* widget) const {
    while (widget && !m_checks.contains(widget))
        widget = widget->parentWidget();
    return widget;
}

bool LeaveChecks::leavesBox(QWidget* target, const QEvent* event) const {
    const bool inBox = checkedBoxAround(target) == m_entered;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return !inBox && target->isEnabled() && (target->focusPolicy() & Qt::ClickFocus);
    case QEvent::Shortcut: return !inBox;
    case QEvent::KeyPress: {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return inBox && (key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Return ||
                         key == Qt::Key_Enter);
    }
    default: return false;
    }
}

bool LeaveChecks::eventFilter(QObject* target, QEvent* event) {
    auto* widget = qobject_cast<QWidget*>(target);
    if (!widget || widget->window() != m_form)
        return false;

    if (event->type() == QEvent::FocusIn) {
        // A click moves the focus before its press arrives; the box that it leaves is still to be checked.
        if (!m_entered || static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason)
            m_entered = checkedBoxAround(widget);
        return false;
    }
    if (!m_entered || !m_entered->isVisible() || !leavesBox(widget, event))
        return false;

    QWidget* box = std::exchange(m_entered, nullptr);
    if (m_checks.at(box)()) {
        m_entered = checkedBoxAround(m_form->focusWidget());
        return false;
    }
    box->setFocus();
    m_entered = box;
    return true;
}
