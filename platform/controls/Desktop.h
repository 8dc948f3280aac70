#pragma once

#include <QElapsedTimer>
#include <Qt>

class QWidget;

/// Whether this process can show windows.
bool HasDisplay();

/// What a program must do before it creates its QApplication, for the browser engine to work in it.
void PrepareForBrowser();

/// The program's standing answer to every Yes/No question, in whichever module it is asked.
bool AnswersYes();
void SetAnswersYes(bool yes);

/// Lets pending window messages run.
void DoEvents();

/// Lets them run some 30 times a second, however often it is called.
class EventPacer {
public:
    EventPacer() { m_sinceLast.start(); }

    /// Whether it is time to update the display and call DoEvents.
    bool isDue();

private:
    QElapsedTimer m_sinceLast;
};

/// Shows that mouse pointer everywhere, for as long as it lives.
class OverridePointer {
public:
    explicit OverridePointer(Qt::CursorShape shape);
    ~OverridePointer();
    Q_DISABLE_COPY_MOVE(OverridePointer)
};

struct Hourglass : OverridePointer {
    Hourglass() : OverridePointer(Qt::WaitCursor) {}
};

/// The clipboard's plain text or, when it has none, its raw rich text. Lines end with CR LF.
QString ClipboardText();
