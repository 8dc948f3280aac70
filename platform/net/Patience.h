#pragma once

#include <chrono>
#include <functional>

/// How a transfer waits for the server.
struct Patience {
    /// Asked at every step of a transfer, and at least 30 times a second: the place to let events run.
    /// False ends the transfer.
    std::function<bool()> keepGoing;
    /// A server that neither sends nor takes anything for this long is given up.
    std::chrono::milliseconds silence = std::chrono::seconds(30);
};
