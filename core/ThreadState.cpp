#include "core/ThreadState.h"

namespace {
thread_local MemberRun* currentRun = nullptr;
thread_local ColorChooserParams keptColorChooserParams;
}  // namespace

MemberInfo& InitializedMember() {
    thread_local MemberInfo member;
    return member;
}

MemberRun::MemberRun(const DispatchPtr& hostObject)
    : host(hostObject),
      member(InitializedMember()),
      colorChooserParams(keptColorChooserParams),
      m_outer(std::exchange(currentRun, this)) {}

MemberRun::~MemberRun() {
    currentRun = m_outer;
    InitializedMember() = m_outer ? m_outer->member : member;
}

MemberRun& CurrentRun() { return *currentRun; }
