/*
 * Makes Control+Tab type a tab character in a plain text box, through an event filter that has the
 * box as its parent and is deleted with it.
 */
#include "wizards/structure/ControlTab.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {

class TabTyping final : public QObject {
public:
    explicit TabTyping(QPlainTextEdit* box) : QObject(box) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Qt sends ShortcutOverride ahead of the KeyPress. Both are claimed, but only the second
        // inserts, so one press gives one tab.
        const bool shortcut = event->type() == QEvent::ShortcutOverride;
        if (!shortcut && event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() != Qt::Key_Tab || key->modifiers() != Qt::ControlModifier)
            return false;
        // Claiming the shortcut keeps anything else from taking the key before the box gets it.
        event->accept();
        auto* box = static_cast<QPlainTextEdit*>(watched);
        // A read-only box stays unchanged, though the key is still consumed.
        if (!shortcut && !box->isReadOnly())
            box->insertPlainText("\t");
        return true;
    }
};

}  // namespace

void TypeTabOnControlTab(QPlainTextEdit* box) { box->installEventFilter(new TabTyping(box)); }
