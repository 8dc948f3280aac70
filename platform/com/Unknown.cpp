#include "platform/com/Unknown.h"

#include <QUuid>

#include <atomic>
#include <bit>

namespace {
std::atomic<int> lockCount = 0;
}

QString GuidText(const GUID& id) { return std::bit_cast<QUuid>(id).toString().toUpper(); }

std::optional<GUID> ParseGuid(const QString& text) {
    const QUuid id = QUuid::fromString(text);
    return id.isNull() ? std::nullopt : std::optional(std::bit_cast<GUID>(id));
}

void ModuleLocks::add() { ++lockCount; }
void ModuleLocks::remove() { --lockCount; }
bool ModuleLocks::any() { return lockCount > 0; }
