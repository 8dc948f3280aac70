/*
 * Keeps the state of each thread and links nested runs through m_outer, with currentRun as the
 * innermost. A run works on its own copy of the member record and writes it back when it ends,
 * unless memberFills shows that the record was filled meanwhile.
 */
#include "core/ThreadState.h"

namespace {
thread_local MemberRun* currentRun = nullptr;
thread_local int memberFills = 0;
thread_local ColorChooserParams keptColorChooserParams;
}  // namespace

MemberInfo& InitializedMember() {
    thread_local MemberInfo member;
    return member;
}

void FillInitializedMember(const QString& memberId) {
    FillMemberInfo(InitializedMember(), memberId);
    ++memberFills;
}

MemberRun::MemberRun(const DispatchPtr& hostObject)
    : host(hostObject),
      member(InitializedMember()),
      colorChooserParams(keptColorChooserParams),
      m_outer(std::exchange(currentRun, this)),
      m_fillsBefore(memberFills) {}

MemberRun::~MemberRun() {
    // Relies on runs ending in the reverse order of their start, as nested calls do.
    currentRun = m_outer;
    if (memberFills == m_fillsBefore)
        InitializedMember() = member;
}

MemberRun& CurrentRun() { return *currentRun; }
