#pragma once

#include <QObject>

#include <functional>
#include <map>

class QWidget;

/// Runs a box's check when the user is about to leave it, before the click or key that does so.
/// When the check fails, that click or key is dropped and the focus stays. Escape and the close box
/// leave unchecked.
class LeaveChecks : public QObject {
public:
    explicit LeaveChecks(QWidget* form) : m_form(form) {}

    void add(QWidget* box, std::function<bool()> check);

protected:
    bool eventFilter(QObject* target, QEvent* event) override;

private:
    QWidget* checkedBoxAround(QWidget* widget) const;
    bool leavesBox(QWidget* target, const QEvent* event) const;

    QWidget* m_form;
    std::map<QWidget*, std::function<bool()>> m_checks;
    QWidget* m_entered = nullptr;
};
