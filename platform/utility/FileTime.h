#pragma once

#include <QtGlobal>

/// A file's time as the host takes it: the two halves of a count of 100 ns steps since 1601, in UTC.
struct FileTime {
    int low = 0;
    int high = 0;

    static FileTime fromUnixSeconds(qint64 seconds) {
        const quint64 steps = (static_cast<quint64>(seconds) + SecondsBefore1970) * StepsPerSecond;
        return {static_cast<int>(steps), static_cast<int>(steps >> HalfBits)};
    }

    qint64 unixSeconds() const {
        const quint64 steps = quint64{static_cast<quint32>(high)} << HalfBits | static_cast<quint32>(low);
        return static_cast<qint64>(steps / StepsPerSecond) - SecondsBefore1970;
    }

private:
    static constexpr int HalfBits = 32;
    static constexpr qint64 StepsPerSecond = 10'000'000;
    static constexpr qint64 SecondsBefore1970 = 11'644'473'600;
};
