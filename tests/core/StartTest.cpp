/*
 * Starts plugin members against a simulated host and checks the conversation between the two. Most
 * tests replace or break single host members, run a wizard by script, and then look at the
 * messages, the document or the recorded host calls. They cover the order of the refusals, hosts
 * that answer with unexpected types, starts within starts, and the color chooser values that are
 * fetched and handed back around a run.
 */
#include "platform/com/Activation.h"
#include "platform/utility/Files.h"
#include "tests/support/MemberRig.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Start = MemberTest;

TEST_F(Start, RefusesInTheOrderOfItsChecks) {
    // Differs from the accepted name in the case of one letter, which is enough to be refused.
    replaceHostMember("Plugin_Name", [] { return QString("hexlume"); });
    // The message reads the version anew, so a host that answers 1 and then 0 is named with 0.
    int versionReads = 0;
    replaceHostMember("Plugin_InterfaceVersion",
                      [&] { return QString::number(versionReads++ == 0 ? 1 : 0); });
    EXPECT_FALSE(run("TableWizard"));
    // The name is checked first, so a wrongly named host is not even asked for its version. In the
    // second start the version is read twice, once for the check and once for the message.
    EXPECT_EQ(versionReads, 0);
    replaceHostMember("Plugin_Name", [] { return QString("Hexlume"); });
    EXPECT_FALSE(run("TableWizard"));
    EXPECT_EQ(versionReads, 2);
    // A version above the required 2 passes, so this start gets as far as the check for an open
    // document.
    replaceHostMember("Plugin_InterfaceVersion", [] { return 3; });
    EXPECT_FALSE(run("TableWizard"));
    EXPECT_THAT(
        user.takeMessages(),
        ElementsAre(
            "This plugin is only to be used by Hexlume.",
            "This plugin uses an interface version (2) newer than that found in your version of Hexlume "
            "(0) and is therefore incompatible.  Please go to the Hexlume web site "
            "(https://hexlume.example.com/) and download the latest version of Hexlume to fix this "
            "problem.",
            "This plugin cannot be run unless a document is open in Hexlume."));
    // The color chooser values are fetched after all checks, so a refused start must not ask for
    // them.
    EXPECT_THAT(hostCalls, Not(Contains("Plugin_GetColorChooserParams")));
}

TEST_F(Start, RunsAWizardForAHostThatAnswersLittleOrWrongly) {
    QString inserted;
    // Several answers have an unexpected type: the version is a fraction, the document count a
    // boolean, the images path an object and the color no color at all. Both wizards must still
    // run to the end.
    const DispatchPtr host = MakeDispatch({
        {"Plugin_Name", [] { return QString("Hexlume"); }},
        {"Plugin_InterfaceVersion", [] { return 2.0; }},
        {"Plugin_DocumentCount", [] { return true; }},
        {"Plugin_ImagesPath", [] { return MakeDispatch({}); }},
        {"Plugin_CustomColor", [](int) { return QString("mauve"); }},
        {"Plugin_GetMRURLs", [] { return QString("a;b"); }},
        {"Plugin_PopItem", [](const QString& list, const QString&) { return list; }},
        {"Plugin_CurrentDocumentSelText", {}, [&](const QString& text) { inserted += text; }},
    });
    user.inNextDialog([](FormDriver& form) {
        form.next();
        form.finish();
    });
    EXPECT_TRUE(*plugin().start("TableWizard", workspace(), host));
    user.inNextDialog([](FormDriver& form) {
        form.enter("cboTemplates", "Top Banner");
        form.next(2);
        form.clickAt("picSample", {9, 9});
        form.finish();
    });
    EXPECT_TRUE(*plugin().start("FrameWizard", workspace(), host));
    EXPECT_THAT(inserted, testing::AllOf(Has("</TABLE>"), Has("</FRAMESET>")));
}

TEST_F(Start, ANestedStartLeavesTheOuterRunItsHost) {
    openDocument();
    EXPECT_TRUE(run("TableWizard", [&](FormDriver& form) {
        // A host without members has no name, so the inner start is refused. The outer wizard must
        // go on with its own host, insert its table and hand the color values back as its last
        // call.
        EXPECT_FALSE(*plugin().start("FrameWizard", workspace(), MakeDispatch({})));
        form.next();
        form.finish();
    }));
    EXPECT_THAT(user.takeMessages(), ElementsAre("This plugin is only to be used by Hexlume."));
    EXPECT_THAT(document(), Has("<TABLE>"));
    EXPECT_EQ(hostCalls.last(), "Plugin_SetColorChooserParams");
}

TEST_F(Start, AMemberFilledDuringARunStaysInForceAfterIt) {
    openDocument();
    const LateBound other(*CreateObject(PluginProgramId));  // it shares the member record of the thread
    EXPECT_TRUE(run("TableWizard", [&](FormDriver& form) {
        // Replaces the shared record while the table wizard is still open. That wizard
        // nevertheless inserts its table, and the record afterwards names the frame wizard, so the
        // end of the run did not restore the old one.
        EXPECT_TRUE(other.call(u"InitializeMember", {"FrameWizard"}));
        form.next();
        form.finish();
    }));
    EXPECT_THAT(document(), Has("<TABLE>"));
    EXPECT_EQ(other.get<QString>(u"Name").valueOr({}), "Frame Wizard");
}

TEST_F(Start, KeepsTheColorChooserValuesWhenTheHostDoesNotAnswer) {
    QList<std::pair<int, int>> handedBack;
    replaceHostMember("Plugin_SetColorChooserParams", [&](int palette, int customSlot) {
        handedBack.append({palette, customSlot});
    });
    replaceHostMember("Plugin_GetColorChooserParams", [](int& palette, QString& title, int& customSlot) {
        palette = 3;
        title = "Color";
        customSlot = 9;
    });
    // A member name that does not exist still succeeds and still fetches and returns the color
    // values, which makes it a short way to watch them.
    EXPECT_TRUE(run("NoSuchMember"));
    breakHostMember("Plugin_GetColorChooserParams");
    EXPECT_TRUE(run("NoSuchMember"));
    // A call that succeeds, but writes what is no number: those values are kept, and a number is taken.
    replaceHostMember("Plugin_GetColorChooserParams", [](DispatchCall& call) {
        call.arguments = {QString("mauve"), QVariant::fromValue(MakeDispatch({})), QString("12")};
        // Lists the positions of the arguments that the call has written to, here all three.
        call.reassigned = {0, 1, 2};
        return S_OK;
    });
    EXPECT_TRUE(run("NoSuchMember"));
    replaceHostMember("Plugin_GetColorChooserParams", [](DispatchCall& call) {
        call.arguments = {QVariant::fromValue(MakeDispatch({})), QString("Color"), QString("1e300")};
        call.reassigned = {0, 1, 2};
        return S_OK;
    });
    EXPECT_TRUE(run("NoSuchMember"));
    // The first run takes 3 and 9, and the failed call keeps them. Then "mauve" is no number, so 3
    // stays, while "12" is taken. Last, an object and 1e300, which does not fit an int, leave 3
    // and 12 in force.
    EXPECT_THAT(handedBack,
                ElementsAre(std::pair(3, 9), std::pair(3, 9), std::pair(3, 12), std::pair(3, 12)));
}

TEST_F(Start, LoadsTheBrowserEngineOnlyForAPreview) {
    // On Linux this file lists the libraries mapped into the process. They stay mapped, so the
    // first check would fail if something earlier in the same process had loaded the engine.
    const auto engineIsLoaded = [] { return ReadFile("/proc/self/maps")->contains("WebEngine"); };
    openDocument();
    run("TableWizard", [&](FormDriver& form) {
        form.next(3);
        EXPECT_FALSE(engineIsLoaded());
        form.next();
        EXPECT_TRUE(engineIsLoaded());
    });
}

}  // namespace
