/*
 * Converts GUIDs to and from text, and keeps the two atomic counts that tell whether the module is
 * still in use.
 */
#include "platform/com/Unknown.h"

#include <QUuid>

#include <atomic>
#include <bit>

namespace {
std::atomic<int> objectCount = 0;
std::atomic<int> serverLocks = 0;
}  // namespace

QString GuidText(const GUID& id) { return std::bit_cast<QUuid>(id).toString().toUpper(); }

std::optional<GUID> ParseGuid(const QString& text) {
    const QUuid id = QUuid::fromString(text);
    return id.isNull() ? std::nullopt : std::optional(std::bit_cast<GUID>(id));
}

void ModuleLocks::add() { ++objectCount; }
void ModuleLocks::remove() { --objectCount; }

void ModuleLocks::lockServer(bool lock) {
    if (lock) {
        ++serverLocks;
        return;
    }
    // A failed exchange reloads `locks`, so the test against 0 is repeated and the count cannot
    // fall below it.
    int locks = serverLocks;
    while (locks > 0 && !serverLocks.compare_exchange_weak(locks, locks - 1)) {
    }
}

bool ModuleLocks::any() { return objectCount > 0 || serverLocks > 0; }
