/*
 * Drives the publishing form from its settings page through the file list to the publishing run,
 * then checks what was left on disk, on the FTP server and in the project file. Each test first
 * writes files and opens a project, and then passes run() a callback that works the open form.
 * Checks placed inside the callback see the live form, while those after run() see what outlasted
 * it. Messages shown to the user queue up in the fixture and are taken in order.
 */
#include "host/HostSettings.h"
#include "platform/utility/Registry.h"
#include "tests/site/SiteRig.h"

#include <QDateTime>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::IsEmpty;

// SetUp makes the output folder before each test, so a test that publishes nothing can still
// expect an existing, empty tree there.
class PublishWizard : public SiteTest {
protected:
    void SetUp() override { QDir().mkpath(out()); }

    QString out() const { return folder.path("out/"); }
    // PublishTo 1 selects the local folder; headers built without it keep the remote server as
    // destination.
    ProjectHeader local(int format = 0, int onlyModified = 0) const {
        return {
            .PublishFolder = out(), .OnlyModified = onlyModified, .PublishTo = 1, .PublishFormat = format};
    }

    // Append mode gives the open file that setFileTime needs without truncating its contents. The
    // dates carry no offset, so they are read as local time. A failed ASSERT leaves only this
    // helper, and the calling test goes on.
    void setDate(const QString& name, const QString& date) const {
        QFile file(site(name));
        ASSERT_TRUE(file.open(QIODevice::Append));
        ASSERT_TRUE(file.setFileTime(QDateTime::fromString(date, Qt::ISODate), QFile::FileModificationTime));
    }
};

// Keeps the part of each row before the first bar, in the order shown, so one string checks both
// which files are listed and how they are sorted.
QString Names(const FormDriver& form) {
    QStringList rows = form.items("lvwFiles");
    for (QString& row : rows)
        row = row.section(u'|', 0, 0);
    return rows.join(u' ');
}

// The click goes to the header's viewport, which is what receives mouse events. Landing 20 pixels
// into the section keeps it off the resize handle at the edge, so the column must be wider than
// that.
void ClickHeader(const FormDriver& form, int column) {
    const QHeaderView* header = form.find<QTreeView>("lvwFiles")->header();
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                      {header->sectionViewportPosition(column) + 20, 5});
}

TEST_F(PublishWizard, PublishesToAServerAtOneClickAndSavesItsSettings) {
    const FtpServer server;
    RemoteServerRecord entry = entryFor(server);
    entry.PasswordMode = RemoteServerRecord::AskForPassword;
    entry.Password.clear();
    addServer(entry);
    // The project says "MAIN", but the saved header further down holds "Main": the server is found
    // regardless of case and stored under its listed name.
    openSite({{"index.html", "a\r\nb\n"}, {"images/a.gif", "\r\n"}},
             {.Name = "Kept", .RemoteServer = "MAIN"});

    EXPECT_TRUE(run("PublishWizard", [&](FormDriver& form) {
        EXPECT_TRUE(form.text("Label1(20)").endsWith("for the project 'Site'..."));
        EXPECT_EQ(form.text("txtRemoteFolder"), "/www");
        EXPECT_FALSE(form.isEnabled("txtFolder"));
        form.click("chkOnlyModified");
        form.enter("cboPublishFormat", "Macintosh (No LF)");
        // Must be set up before finish(), because the password prompt opens while that call is
        // still running.
        user.inNextDialog([](FormDriver& prompt) {
            EXPECT_EQ(prompt.window()->windowTitle(), "Main Password");
            prompt.enter("txtInput", FtpServer::Password);
            EXPECT_EQ(prompt.find<QLineEdit>("txtInput")->displayText(), "***********");
        });
        form.finish();
        EXPECT_FALSE(form.isOpen());
    }));
    // Both the CR LF pair and the lone LF in the page become a single CR, whereas the GIF keeps
    // its bytes even though they look like a line ending.
    EXPECT_EQ(TreeOf(server.root()), (Tree{{"www/index.html", "a\rb\r"}, {"www/images/a.gif", "\r\n"}}));
    // 353 + 300 + 6 bytes make up the 659 compared. The last six are the little-endian 16-bit
    // numbers 1, 0 and 3, which include the newly ticked box and the chosen format.
    EXPECT_EQ(projectBytes().left(659),
              Filled("   Kept", 353) + Filled("Main", 300) + QByteArray::fromHex("0100 0000 0300"));
}

TEST_F(PublishWizard, ListsSortsAndPublishesTheSelectedFiles) {
    writeFiles({{"B.html", QByteArray(10'000, 'b')}, {"a.txt", QByteArray(2000, 'a')}, {"Images/c.gif", ""}});
    setDate("a.txt", "2003-01-02T03:04:05");
    setDate("B.html", "2001-12-31T23:59:59");
    setDate("Images/c.gif", "2002-06-01T12:00:00");
    // Five records yield three rows: the repeated B.html is listed once, gone.html has no file,
    // and images/C.GIF takes the spelling found on disk.
    openProject({"B.html", "gone.html", "images/C.GIF", "a.txt", "B.html"}, local());
    setSetting("FilesColWidth1", "200 px");

    run("PublishWizard", [&](FormDriver& form) {
        EXPECT_FALSE(form.isEnabled("cboRemoteServer"));
        form.next();
        EXPECT_THAT(form.items("lvwFiles"),
                    ElementsAre(AllOf(Has("a.txt|2 KB|"), Has("|2003-01-02 03:04:05")),
                                AllOf(Has("B.html|10 KB|"), Has("HTML")),
                                AllOf(Has("Images/c.gif|0 KB|"), Has("GIF"))));
        EXPECT_EQ(form.text("Label1(2)"), "Complete");
        // Rows start out selected, so a Ctrl-click on the first one drops a.txt. The selection has
        // to stay with the files through the sorting below, which is why exactly the other two get
        // published.
        form.clickRow("lvwFiles", 0, Qt::ControlModifier);
        ClickHeader(form, 3);
        EXPECT_EQ(Names(form), "B.html Images/c.gif a.txt");
        // Sizes sort as numbers, 0, 2 and 10 KB; as text, 10 would come before 2. A second click
        // on the same header reverses the order.
        ClickHeader(form, 1);
        EXPECT_EQ(Names(form), "Images/c.gif a.txt B.html");
        ClickHeader(form, 1);
        EXPECT_EQ(Names(form), "B.html a.txt Images/c.gif");

        form.next();
        EXPECT_EQ(form.title(), "Publishing Complete");
        EXPECT_EQ(form.text("Label1(6)"), "Complete (2/2)");
        EXPECT_THAT(form.text("txtStatus"), Has("Document publish succeeded\r\nImages/c.gif (0 KB)...\r\n"));
        EXPECT_FALSE(form.isEnabled("cmdNext"));

        form.previous();
        form.previous();
        form.click("chkOnlyModified");
        // One second past the 2001-12-31 23:59:59 recorded at publishing, so B.html counts as
        // modified. Images/c.gif is unchanged and drops out, while a.txt stays because it was
        // never published.
        setDate("B.html", "2002-01-01T00:00:00");
        form.next();
        EXPECT_EQ(Names(form), "a.txt B.html");
        form.click("cmdCancel");
    });
    EXPECT_THAT(TreeOf(out()).keys(), ElementsAre("B.html", "Images/c.gif"));
    // The record keeps the file's own modification time, not the moment of publishing; later
    // comparisons depend on that.
    EXPECT_EQ(project().entries()[0].lastPublished, "2001-12-31 23:59:59");
    EXPECT_EQ(project().header().OnlyModified, 0);
    // Column widths are stored even though the form was cancelled. "200 px" was read as 200, and
    // the columns without a setting got their defaults.
    EXPECT_EQ(QStringList({setting("FilesColWidth1"), setting("FilesColWidth2"), setting("FilesColWidth3"),
                           setting("FilesColWidth4")})
                  .join(u' '),
              "200 60 125 125");
}

TEST_F(PublishWizard, TakesTheHostsOwnListAndItsDefaultFormat) {
    writeFiles({{"sub/extra.htm", "a\r\n"}, {"c.htm ", "c"}});
    // Format 7 is not one the form offers, so it shows the default and saves 0. The stored
    // OnlyModified of 1 must survive, since its box is disabled for a list handed over by the
    // host.
    openSite({{"a.htm", ""}, {"b.htm", ""}}, local(7, 1));
    ASSERT_TRUE(HostSettings::write("General", "SaveFormat", "1"));
    // The host's list is separated by null characters, which a C++ literal can't hold
    // conveniently, hence the bars. It mixes a repeat, a backslash path, a missing file, an
    // absolute path outside the site and a name with a trailing space.
    workspace().parameter =
        QString("x|a.htm|sub\\extra.htm|gone.htm|a.htm|/etc/hosts|c.htm |").replace(u'|', QChar::Null);

    run("PublishWizard", [&](FormDriver& form) {
        EXPECT_FALSE(form.isEnabled("chkOnlyModified"));
        EXPECT_EQ(form.text("cboPublishFormat"), "(Use Default)");
        form.finish();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("Publishing errors have occurred.  Please see the publishing "
                                "log for more information."));
        EXPECT_EQ(Names(form), "/etc/hosts a.htm c.htm sub/extra.htm");
        EXPECT_EQ(project().header().PublishFormat, 0);
        hostCalls.clear();
        // After a run with errors the form stays open, and a second Finish merely closes it: the
        // cleared call log must show no further copying.
        form.finish();
        EXPECT_FALSE(form.isOpen() || hostCalls.contains("Plugin_CopyFile"));
    });
    EXPECT_EQ(TreeOf(out()), (Tree{{"a.htm", ""}, {"c.htm", "c"}, {"sub/extra.htm", "a\n"}}));
    // The other two files were copied as well, but only a.htm has a project record in which to
    // note it.
    EXPECT_THAT(publishedPaths(), ElementsAre("a.htm"));
    EXPECT_EQ(project().header().OnlyModified, 1);
}

TEST_F(PublishWizard, MovesTheListsBarOnlyForTheRecordsThatThereAre) {
    // The bar counts records gone through, not files found: with gone.htm missing, one row out of
    // two records still ends at 100. With no records it stays at 0, yet the label reads
    // "Complete".
    const struct {
        QStringList records;
        int bar;
    } cases[] = {{{}, 0}, {{"a.htm"}, 100}, {{"gone.htm", "a.htm"}, 100}};
    writeFiles({{"a.htm", ""}});
    for (const auto& c : cases) {
        openProject(c.records, local());
        run("PublishWizard", [&](FormDriver& form) {
            form.next();
            EXPECT_EQ(form.find<QProgressBar>("pbProgress1")->value(), c.bar) << c.records.join(u' ');
            EXPECT_EQ(form.text("Label1(2)"), "Complete");
            form.click("cmdCancel");
        });
    }
}

TEST_F(PublishWizard, ShowsTheWholeNameOrDateWhereTheListHasRoomBesideIt) {
    const QString name = "a-long-folder-name/with-a-long-file-name.gif";
    writeFiles({{name, "x"}});
    openProject({name}, local());
    run("PublishWizard", [&](FormDriver& form) {
        form.next();
        auto* list = form.find<QTreeView>("lvwFiles");
        // Clears the current cell while leaving the selection alone, so that no focus mark differs
        // between the images compared.
        list->selectionModel()->setCurrentIndex({}, QItemSelectionModel::NoUpdate);
        // The cell's text as far as it reaches, with the columns so wide.
        const auto shown = [&](const std::array<int, 4>& widths, int column) {
            for (int at = 0; at < 4; ++at)
                list->setColumnWidth(at, widths[at]);
            const QModelIndex cell = list->model()->index(0, column);
            // The strip is as wide as the text plus 4 pixels, whatever the column's width, so it
            // takes in text drawn past the cell and gives both images the same size.
            const int reach = list->fontMetrics().horizontalAdvance(cell.data().toString()) + 4;
            QRect strip = list->visualRect(cell);
            strip.setWidth(reach);
            return list->viewport()->grab(strip).toImage();
        };
        // Narrow, with room in the right-aligned size beside it, or beyond the last column; and wide.
        EXPECT_EQ(shown({40, 400, 0, 0}, 0), shown({440, 0, 0, 0}, 0));
        EXPECT_EQ(shown({40, 40, 40, 30}, 3), shown({40, 40, 40, 400}, 3));
        // The strip does show the text, beyond the column.
        const QImage spilt = shown({40, 40, 40, 30}, 3);
        bool inked = false;
        for (int x = 40; x < spilt.width(); ++x)
            for (int y = 0; y < spilt.height(); ++y)
                inked = inked || spilt.pixel(x, y) != spilt.pixel(spilt.width() - 1, 0);
        EXPECT_TRUE(inked);
        form.click("cmdCancel");
    });
}

TEST_F(PublishWizard, PublishesNothingWithoutADestinationOrAProjectFile) {
    EXPECT_FALSE(run("PublishWizard"));
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("Please select a project")));

    // Each step below clears one obstacle so that the next check is reached: unknown server, empty
    // folder, missing folder, and finally a project file that can't be read.
    openSite({{"a.htm", ""}}, {.RemoteServer = "Gone"});
    run("PublishWizard", [&](FormDriver& form) {
        form.finish();
        form.click("opgPublishTo(1)");
        form.next();
        form.enter("txtFolder", out() + "missing");
        form.next();
        form.enter("txtFolder", out());
        block(site("Site.hxp"));
        form.finish();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre(Has("Please select a remote server"), Has("Please enter a valid local"),
                                Has("does not exist"), Has("could not be read")));
        EXPECT_EQ(form.title(), "Publish Wizard Configuration");
    });
    EXPECT_THAT(TreeOf(out()), IsEmpty());
}

// Publishing goes to the local folder, so the unreadable server list costs one message but doesn't
// stop the form. The stored name must not be lost just because there is no entry to select.
TEST_F(PublishWizard, KeepsTheProjectsServerWhenTheListCannotBeRead) {
    ProjectHeader header = local();
    header.RemoteServer = "Main";
    openProject({}, header);
    block(ConfigFolder() + "servers.dat");
    run("PublishWizard", [](FormDriver& form) { form.finish(); });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("servers.dat")));
    EXPECT_EQ(project().header().RemoteServer, "Main");
}

TEST_F(PublishWizard, EndsTheRunAndSavesNoSettingsOnCancel) {
    const FtpServer server;
    addServer(entryFor(server));
    openSite({{"a.gif", ""}, {"silent.gif", ""}, {"z.gif", ""}}, {.RemoteServer = "Main"});
    run("PublishWizard", [&](FormDriver& form) {
        QTimer watcher;
        // Fires while finish() is still working, which is the only chance to press Cancel mid-run.
        // The isOpen() test comes first because ticks may still arrive after the form has closed.
        QObject::connect(&watcher, &QTimer::timeout, [&] {
            if (form.isOpen() && form.text("txtStatus").contains("silent.gif")) {
                EXPECT_FALSE(form.isEnabled("cmdFinish"));
                form.click("cmdCancel");
            }
        });
        watcher.start(1);
        form.click("chkOnlyModified");
        form.finish();
    });
    // The file completed before the cancel keeps its published mark, whereas the ticked box is not
    // saved.
    EXPECT_THAT(publishedPaths(), ElementsAre("a.gif"));
    EXPECT_EQ(project().header().OnlyModified, 0);
}

}  // namespace
