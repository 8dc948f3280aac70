#include "library/MemberArms.h"

#include "wizards/structure/frmFrameWiz.h"
#include "wizards/structure/frmTableWiz.h"

Arms MemberArms() {
    static const Arm arms[] = {
        // Document filters

        // Page structure
        WizardArm<frmFrameWiz>("FrameWizard"), WizardArm<frmTableWiz>("TableWizard"),

        // Forms and page setup

        // Text and graphics

        // Scripts, media and advertising

        // Site projects

        // Data
    };
    return arms;
}
