/*
 * Drives the script insertion wizard through its form and checks what reaches the document, the
 * message boxes and the URL history. A test opens a page, hands run() a callback that works the
 * form by control name, and looks at the results once the form is done with. Choose and Add carry
 * the steps that the tests share: picking a script from the list, and filling boxes before a
 * button is clicked.
 */
#include "host/HostSettings.h"
#include "platform/utility/Files.h"
#include "platform/utility/Text.h"
#include "tests/support/MemberRig.h"

#include <QRegularExpression>
#include <QTreeWidget>

namespace {

using testing::ElementsAre;
using ScriptWizard = MemberTest;

constexpr char EmptyPage[] = "<HTML><HEAD>\r\n</HEAD><BODY></BODY></HTML>\r\n";

// The name must match a list entry in full, since indexOf looks for the whole string and gives -1
// otherwise. The form must be on the page with the list, and is on the script's own page
// afterwards.
void Choose(FormDriver& form, const QString& script) {
    form.clickRow("lvwScripts", static_cast<int>(form.items("lvwScripts").indexOf(script)));
    form.next();
}

// The map hands out its entries sorted by box name, so cboURL(1) is filled before txtURLDesc
// however the call lists them. A box that is left out keeps its text.
void Add(FormDriver& form, const QString& button, const std::map<QString, QString>& entries) {
    for (const auto& [box, text] : entries)
        form.enter(box, text);
    form.click(button);
}

TEST_F(ScriptWizard, InsertsEachScriptToTheLetter) {
    const struct {
        QString file, name, focus;
        Script configure = [](FormDriver&) {};
    } scripts[] = {
        {"bgcolorfade", "Background Color Fade", "cmdBGFadeStart",
         [&](FormDriver& form) {
             user.willChooseColor("#0A0005");
             form.click("cmdBGFadeStart");
         }},
        {"msgbox", "Message Box on Page Load", "txtMsgBox"},
        {"sbscroll", "Scrolling Status Bar Message", "txtSBScroll"},
        {"tbscroll", "Scrolling Textbox Message", "txtTBScroll"},
        {"textclock", "Textbox Clock", "cmdFinish"},
        {"changingimage", "Changing Image with MouseOver", "txtFile(0)",
         [&](FormDriver& form) {
             user.willChooseFile(folder.write("art/out one.gif", ""));
             form.click("cmdBrowse(0)");
             form.enter("txtFile(1)", " http://www.example.com/over.gif ");
             form.enter("cboURL(0)", " next.html ");
         }},
        {"dropdownmenu", "Drop-Down Menu Site Navigation", "txtURLDesc",
         [](FormDriver& form) {
             Add(form, "cmdAddURL", {{"txtURLDesc", " Tea"}, {"cboURL(1)", " tea.html"}});
             Add(form, "cmdAddURL", {{"txtURLDesc", "<B>Cake</B>"}, {"cboURL(1)", "cake.html"}});
         }},
        {"rotatingimages", "Rotating Image Banner", "txtFile(2)",
         [&](FormDriver& form) {
             Add(form, "cmdAddImage", {{"txtFile(2)", folder.path("art/a.gif ")}});
             Add(form, "cmdAddImage", {{"txtFile(2)", "b.gif"}});
         }},
        {"slideshow", "Text Slide Show and Jump to Page", "txtTextMessage",
         [](FormDriver& form) {
             Add(form, "cmdAddMessage", {{"txtTextMessage", " A "}});
             form.enter("txtTextMessage", "B");
             form.press(Qt::Key_Return);
             form.enter("cboURL(2)", "next.html ");
         }},
    };
    for (const auto& script : scripts) {
        ASSERT_TRUE(workspace().openDocument(folder.write(script.file + ".html", EmptyPage)));
        EXPECT_TRUE(run("ScriptWizard", [&](FormDriver& form) {
            Choose(form, script.name);
            // Looked at before configure, which moves the focus.
            EXPECT_EQ(form.focus(), script.focus);
            script.configure(form);
            form.finish();
        }));
        const auto expected =
            ReadTextFile(SourceFile("tests/wizards/media/expected/" + script.file + ".html"));
        // Brings numbers from 1 to 9999 behind these three names to 77, so that the expected files
        // can hold a fixed text: image4821 becomes image77, while image0 and image12345 stay. Qt
        // reads \177 as group 1 followed by 77, because the pattern has no group 17.
        const QRegularExpression imageNumber(R"(\b(image|out|over)[1-9]\d{0,3}\b)");
        EXPECT_EQ(document().replace(imageNumber, "\\177"), ToCrLf(expected.valueOr({}))) << script.name;
    }
    // Both next.html entries, typed with blanks around or behind them, end up as one. The
    // addresses that went into the menu's list, tea.html and cake.html, are not remembered.
    EXPECT_EQ(HostSettings::urlHistory(), "next.html");
}

TEST_F(ScriptWizard, EditsItsListsAndKeepsThemWhileAnotherScriptIsChosen) {
    openDocument(EmptyPage);
    run("ScriptWizard", [&](FormDriver& form) {
        const auto* catalogue = form.find<QTreeWidget>("lvwScripts");
        for (int row = 0; row < catalogue->topLevelItemCount(); ++row)
            EXPECT_FALSE(catalogue->topLevelItem(row)->icon(0).isNull()) << row;

        // The double click both chooses the script and moves on, so no next() follows.
        form.doubleClickRow("lvwScripts", 2);
        // A description of blanks counts as none, and it is asked for before the URL, which is
        // missing here too.
        Add(form, "cmdAddURL", {{"txtURLDesc", "  "}});
        Add(form, "cmdAddURL", {{"txtURLDesc", "One"}});
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("Please enter a description first.", "Please enter a URL first."));
        form.enter("cboURL(1)", "1.html");
        form.press(Qt::Key_Return);
        EXPECT_EQ(form.text("txtURLDesc") + form.text("cboURL(1)"), "");
        Add(form, "cmdAddURL", {{"txtURLDesc", "Two"}, {"cboURL(1)", "2.html"}});
        // No row has been clicked yet, and the removal leaves both entries.
        form.click("cmdRemoveURL");
        EXPECT_THAT(form.items("lvwURLs"), ElementsAre("One|1.html", "Two|2.html"));
        form.clickRow("lvwURLs", 0);
        form.click("cmdRemoveURL");
        // Typed but not added. The cancel below must keep it out of the history, and the two
        // addresses that were added as well.
        form.enter("cboURL(1)", "never-remembered.html");

        form.previous();
        Choose(form, "Textbox Clock");
        EXPECT_EQ(form.text("lblFinish"), "Creates a clock in a textbox on the page.");
        EXPECT_FALSE(form.find("lvwURLs")->isVisible());
        form.previous();
        Choose(form, "Drop-Down Menu Site Navigation");
        EXPECT_THAT(form.items("lvwURLs"), ElementsAre("Two|2.html"));
        form.click("cmdCancel");
    });
    EXPECT_EQ(document(), EmptyPage);
    EXPECT_EQ(HostSettings::urlHistory(), "");
}

TEST_F(ScriptWizard, RefusesInOrderAndChangesNothing) {
    const struct {
        QString page, script, message;
        QString delayBox, delay;
    } cases[] = {
        {"", "Drop-Down Menu Site Navigation",
         "The Script Wizard could not find the document <HEAD> block and cannot complete script insertion."},
        {"<HEAD></HEAD>", "Rotating Image Banner", "could not find the document <BODY> block"},
        {EmptyPage, "Drop-Down Menu Site Navigation", "Please add at least one URL."},
        {EmptyPage, "Rotating Image Banner", "Please add at least one image."},
        {EmptyPage, "Rotating Image Banner", "\"Delay time between image rotations\"", "txtDelay", ""},
        {EmptyPage, "Text Slide Show and Jump to Page", "\"Delay time between text messages\"",
         "txtTextDelay", "3; x()"},
        {EmptyPage, "Text Slide Show and Jump to Page", "\"Delay time between text messages\"",
         "txtTextDelay", "-1"},
    };
    for (const auto& c : cases) {
        openDocument(c.page);
        run("ScriptWizard", [&](FormDriver& form) {
            Choose(form, c.script);
            // Without an image the page is refused for that, as the fourth case shows, so one is
            // added to leave the delay as the only reason.
            if (c.delayBox == "txtDelay")
                Add(form, "cmdAddImage", {{"txtFile(2)", "a.gif"}});
            if (!c.delayBox.isEmpty())
                form.enter(c.delayBox, c.delay);
            form.finish();
            EXPECT_TRUE(form.isOpen());
        });
        EXPECT_THAT(user.takeMessages(), ElementsAre(Has(c.message)));
        EXPECT_EQ(document(), c.page);
    }
    EXPECT_FALSE(hostCalls.contains("Plugin_UpdateMRURLs"));
}

TEST_F(ScriptWizard, TabsInReadingOrderAndFinishesOnEnter) {
    openDocument(EmptyPage);
    run("ScriptWizard", [](FormDriver& form) {
        Choose(form, "Rotating Image Banner");
        QStringList stops;
        // The walk starts from txtFile(2), where this page puts the focus, and that box is
        // therefore not among the five stops.
        for (int stop = 0; stop < 5; ++stop) {
            form.press(Qt::Key_Tab);
            stops << form.focus();
        }
        EXPECT_THAT(stops,
                    ElementsAre("cmdBrowse(2)", "cmdAddImage", "cmdRemoveImage", "txtDelay", "cmdCancel"));
        form.previous();
        Choose(form, "Message Box on Page Load");
        form.press(Qt::Key_Return);
    });
    EXPECT_THAT(document(), Has("window.alert("));
}

TEST_F(ScriptWizard, NeverInsertsThePageIntoItself) {
    openDocument(EmptyPage);
    // With this host member failing, the wizard cannot learn the length of the selection. It has
    // to stop with a message and keep the form open rather than write to the page.
    breakHostMember("Plugin_CurrentDocumentSelLength");
    run("ScriptWizard", [&](FormDriver& form) {
        form.next();
        form.finish();
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("could not be changed")));
    EXPECT_EQ(document(), EmptyPage);
}

}  // namespace
