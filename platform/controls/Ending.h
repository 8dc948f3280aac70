#pragma once

#include <QCoreApplication>
#include <QVariant>

// The program is asked to end, as by a signal: long work then stops at its next step, as it does when the
// user cancels. The host and the library each hold their own copy of the code, so the request is kept by
// the application object that they share.

inline constexpr const char* EndingSignalProperty = "hexlumeEndingSignal";

/// From the event loop, not from a signal handler.
inline void AskToEnd(int signal) {
    if (QCoreApplication* application = QCoreApplication::instance())
        application->setProperty(EndingSignalProperty, signal);
}

/// The signal that asked, 0 when none did.
inline int EndingSignal() {
    const QCoreApplication* application = QCoreApplication::instance();
    return application ? application->property(EndingSignalProperty).toInt() : 0;
}

inline bool IsAskedToEnd() { return EndingSignal() != 0; }
