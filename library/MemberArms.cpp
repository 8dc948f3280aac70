#include "library/MemberArms.h"

#include "data/frmConnectionWiz.h"
#include "data/frmSQLQueryBuilder.h"
#include "data/frmSQLWiz.h"
#include "filters/AutoBackup.h"
#include "filters/modBeautify.h"
#include "filters/modRTF2HTML.h"
#include "site/frmProjectWiz.h"
#include "site/frmPublishWiz.h"
#include "site/frmSourceSafeWiz.h"
#include "site/frmSynchronizationWiz.h"
#include "wizards/media/frmChannelWiz.h"
#include "wizards/media/frmPhotoAlbumWiz.h"
#include "wizards/media/frmScriptWiz.h"
#include "wizards/media/frmViduzOdidaWiz.h"
#include "wizards/page/frmFormWiz.h"
#include "wizards/page/frmInternetRatingsWiz.h"
#include "wizards/page/frmMetaTagWiz.h"
#include "wizards/page/frmQuickStartWiz.h"
#include "wizards/structure/frmFrameWiz.h"
#include "wizards/structure/frmTableWiz.h"
#include "wizards/text/frmButtonWiz.h"
#include "wizards/text/frmCalendarWiz.h"
#include "wizards/text/frmGlossaryOfTermsWiz.h"
#include "wizards/text/frmGradientTextColorWiz.h"
#include "wizards/text/frmListWiz.h"

Arms MemberArms() {
    static const Arm arms[] = {
        // Document filters
        FilterArm("AutoBackup", "AutoBackup starting...", AutoBackupDocuments),
        FilterArm("Beautify", "Beautifying document...", BeautifyDocument),
        FilterArm("Compress", "Compressing document...", CompressDocument),
        FilterArm("RTF2HTML", "Converting RTF file to HTML format...", ConvertRtfToHtml),

        // Page structure
        WizardArm<frmFrameWiz>("FrameWizard"),
        WizardArm<frmTableWiz>("TableWizard"),

        // Forms and page setup
        WizardArm<frmFormWiz>("FormWizard"),
        WizardArm<frmInternetRatingsWiz>("InternetRatingsWizard"),
        WizardArm<frmMetaTagWiz>("MetaTagWizard"),
        WizardArm<frmQuickStartWiz>("QuickStartWizard"),

        // Text and graphics
        WizardArm<frmButtonWiz>("ButtonWizard"),
        WizardArm<frmCalendarWiz>("CalendarWizard"),
        WizardArm<frmGlossaryOfTermsWiz>("GlossaryOfTermsWizard"),
        WizardArm<frmGradientTextColorWiz>("GradientTextColorWizard"),
        WizardArm<frmListWiz>("ListWizard"),

        // Scripts, media and advertising
        WizardArm<frmChannelWiz>("ChannelWizard"),
        WizardArm<frmPhotoAlbumWiz>("PhotoAlbumWizard"),
        WizardArm<frmScriptWiz>("ScriptWizard"),
        WizardArm<frmViduzOdidaWiz>("ViduzOdidaWizard"),

        // Site projects
        WizardArm<frmProjectWiz>("ProjectWizard"),
        WizardArm<frmPublishWiz>("PublishWizard", Needs::Project),
        WizardArm<frmSourceSafeWiz>("SourceSafeWizard"),
        WizardArm<frmSynchronizationWiz>("SynchronizationWizard", Needs::Project),

        // Data
        WizardArm<frmConnectionWiz>("ConnectionWizard"),
        Arm{"SQLQueryBuilder", RunSQLQueryBuilder, Needs::DataConnection},
        WizardArm<frmSQLWiz>("SQLWizard", Needs::DataConnection),
    };
    return arms;
}
