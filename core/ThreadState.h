#pragma once

// What the library keeps, once for each thread that uses it.

#include "core/HostObject.h"
#include "core/MemberTable.h"
#include "platform/controls/ColorDialog.h"

/// The record that InitializeMember fills and the properties of IPlugin read.
MemberInfo& InitializedMember();
/// InitializeMember's fill of that record.
void FillInitializedMember(const QString& memberId);

/// One call of StartMember. It has its own host reference and its own copy of the member record,
/// so that a start nested in it cannot take them away. When it ends, the record takes what the run made of
/// it, unless InitializeMember filled it meanwhile: that fill stays in force.
class MemberRun {
public:
    explicit MemberRun(const DispatchPtr& hostObject);
    ~MemberRun();
    Q_DISABLE_COPY_MOVE(MemberRun)

    HostObject host;
    MemberInfo member;
    /// The thread's values, which last from one run to the next.
    ColorChooserParams& colorChooserParams;

private:
    MemberRun* m_outer;
    int m_fillsBefore;
};

/// The innermost run. Only for code that runs inside StartMember, as all filters and forms do.
MemberRun& CurrentRun();
inline const HostObject& Host() { return CurrentRun().host; }
