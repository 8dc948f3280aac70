/*
 * Tests the photo album from the folder scan to the finished page. The first tests call the scan,
 * the list, the column count and the page builder directly, with pictures made on the spot. The
 * others drive the whole wizard through its forms: scan() fills in the setup page and moves on to
 * the selection, from which a test goes on to the columns and the finish. Answers and dialog
 * handlers are queued before the step that needs them, and the messages shown are compared
 * afterwards.
 */
#include "platform/utility/Files.h"
#include "platform/utility/Paths.h"
#include "platform/utility/Text.h"
#include "tests/support/BrowserPage.h"
#include "tests/support/MemberRig.h"
#include "wizards/media/PhotoAlbumPage.h"
#include "wizards/media/PhotoList.h"

#include <QAbstractItemModel>
#include <QBuffer>
#include <QScreen>
#include <QTreeWidget>
#include <QWebEnginePage>

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using testing::ElementsAre;

QByteArray Jpeg(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QBuffer buffer;
    // A fatal assertion cannot stand here, since it returns nothing and this function returns a
    // value.
    EXPECT_TRUE(image.save(&buffer, "JPEG"));
    return buffer.data();
}

const QByteArray OnePixelGif =
    QByteArray::fromHex("47494638396101000100800000000000ffffff2c00000000010001000002024401003b");

TEST(PhotoAlbum, ListsPicturesByNameWithTheirSizes) {
    const TempFolder folder;
    folder.write("b.jpg", Jpeg(40, 30));
    folder.write("A.gif", OnePixelGif);
    // A file with a picture's ending but no readable picture is still listed, with the size 0x0.
    folder.write("c.JPEG", "no picture");
    folder.write(".hidden.Jpeg", Jpeg(8, 6));
    const QByteArray exifQuarterTurn = QByteArray::fromHex("ffe10022457869660000"
                                                           "4d4d002a00000008"
                                                           "0001011200030000000100060000"
                                                           "00000000");
    // A JPEG file opens with a two-byte start marker, and the segment goes right behind it. The
    // picture is stored as 40x30 but listed as 30x40, the way it is shown after the turn.
    folder.write("d.jpg", Jpeg(40, 30).insert(2, exifQuarterTurn));
    // The ending decides, not the content: this holds JPEG data and is not listed.
    folder.write("other.png", Jpeg(1, 1));
    // Neither the folder, despite its ending, nor the picture inside it is listed.
    folder.write("album.jpg/inner.jpg", Jpeg(1, 1));
    // Opening a pipe for reading waits for a writer, and there is none. The scan must list it
    // without opening it, or this test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(folder.path("pipe.jpg")), S_IRWXU), 0);

    QStringList listed;
    int visited = 0;
    for (const Photo& photo : ScanImageFolder(folder.path(), [&](const QString&) { return ++visited > 0; }))
        listed << QString("%1 %2x%3").arg(photo.fileName).arg(photo.size.width()).arg(photo.size.height());
    EXPECT_THAT(listed, ElementsAre(".hidden.Jpeg 8x6", "A.gif 1x1", "b.jpg 40x30", "c.JPEG 0x0",
                                    "d.jpg 30x40", "pipe.jpg 0x0"));
    // The callback runs for the six listed entries and also for other.png and the folder
    // album.jpg.
    EXPECT_EQ(visited, 8);

    visited = 0;
    // A false from the callback ends the scan: the second call returns it, and no third one
    // follows.
    ScanImageFolder(folder.path(), [&](const QString&) { return ++visited < 2; });
    EXPECT_EQ(visited, 2);
}

TEST(PhotoAlbum, ListsByTheNameThatTheListShows) {
    const TempFolder folder;
    for (const char* name : {"c.gif ", " b.jpg", "a.jpg", "  C.gif", "b.jpg", "A.JPG", " z.gif", "d  .gif"})
        folder.write(name, OnePixelGif);
    PhotoList list;
    QStringList scanned;
    // The list gets its photos from the callback during the scan, not from the sorted result, so
    // its order and the order of the result are compared as two separate outcomes.
    for (const Photo& photo : ScanImageFolder(
             folder.path(), [](const QString&) { return true; },
             [&](const Photo& found) { list.addPhoto(found); }))
        scanned << photo.fileName;
    const QStringList listed = [&] {
        list.chooseAll();
        QStringList names;
        for (const Photo& photo : list.selectedPhotos())
            names << photo.fileName;
        return names;
    }();
    // Blanks at the ends and upper or lower case do not count at first. Only names that are then
    // equal, such as " b.jpg" and "b.jpg", are ordered by their exact characters.
    EXPECT_THAT(scanned,
                ElementsAre("A.JPG", "a.jpg", " b.jpg", "b.jpg", "  C.gif", "c.gif ", "d  .gif", " z.gif"));
    EXPECT_EQ(listed, scanned);
}

TEST(PhotoAlbum, RecommendsColumnsForTheWidestPicture) {
    // The results fit 620 divided by the widest picture, with halves rounded to the even number
    // and at least one column: 620/248 is 2.5 and gives 2, 620/24 is 25.8 and gives 26, 620/1240
    // is 0.5 and is raised to 1. A width of 0 counts as 1, which avoids a division by zero.
    const std::pair<int, int> cases[] = {{100, 6}, {248, 2}, {206, 3}, {1240, 1}, {24, 26}, {0, 620}};
    for (const auto& [width, columns] : cases)
        EXPECT_EQ(RecommendedColumns(std::vector<Photo>{{.size = {width, 1}}, {.size = {0, 0}}}), columns)
            << width;
}

TEST(PhotoAlbum, ABrowserFindsEveryPictureWhateverItsName) {
    const TempFolder folder;
    // Characters that mean something in a URL or in HTML: # and ? would cut the address short, %20
    // would be decoded to a blank, and the tag and the entity would vanish from the caption.
    const QStringList names{" #1?.gif", "100%20 <b>&amp;.gif", "c:\"é\\'.gif"};
    for (const QString& name : names)
        folder.write("my pictures/" + name, OnePixelGif);
    // The detour through site/.. must not spoil the relative links that lead from the page to the
    // pictures.
    const AlbumChoices choices{.pagePath = folder.path("site/../pages/album.html"),
                               .imagesFolder = folder.path("my pictures/")};
    const auto photos = ScanImageFolder(choices.imagesFolder, [](const QString&) { return true; });

    QWebEnginePage browser;
    bool loaded = false;
    QObject::connect(&browser, &QWebEnginePage::loadFinished, [&] { loaded = true; });
    ASSERT_TRUE(WritePage(folder.write("pages/album.html", ""), BuildPhotoAlbumPage(photos, choices)));
    browser.load(QUrl::fromLocalFile(folder.path("pages/album.html")));
    ASSERT_TRUE(WaitUntil([&] { return loaded; }));
    // An image that fails to load has a natural width of 0, so three ones prove that each link
    // leads to its file.
    EXPECT_EQ(Evaluate(&browser, "[...document.images].map(image => image.naturalWidth)"), "1,1,1");
    // The first name begins with a blank, which its caption does not show; hence the Trim.
    EXPECT_EQ(Evaluate(&browser, "[...document.images].map(image => image.parentNode.textContent)"),
              Trim(names.join(u',')));
    EXPECT_EQ(Evaluate(&browser, "document.title"), "Photo Album");
}

class PhotoAlbumWizard : public MemberTest {
protected:
    PhotoAlbumWizard() {
        folder.write("art/a.jpg", Jpeg(200, 100));
        folder.write("art/b.jpg", Jpeg(400, 300));
        folder.write("art/c&d.jpg", Jpeg(248, 10));
        folder.write("art/e.gif", OnePixelGif);
    }

    // Fills in the setup page and presses Next. When the wizard refuses the input, it stays on
    // that page, so a test can call this again with another file.
    void scan(FormDriver& form, const QString& page = "album.html") {
        form.enter("txtFile", folder.path(page));
        form.enter("txtFolder", folder.path("art"));
        form.next();
    }
};

TEST_F(PhotoAlbumWizard, WritesTheChosenPicturesInTheirOrderAndOpensThePage) {
    // Longer than the new page, so a write that did not first empty the file would leave a tail of
    // x. The existing file also brings up the question answered below.
    folder.write("album.html", QByteArray(5000, 'x'));
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        form.enter("txtHeading", " Café ");
        user.willAnswer(QMessageBox::Yes);
        scan(form);
        EXPECT_EQ(form.text("Label1(5)"), "*** Select files to add to the page and press Next ***");
        EXPECT_EQ(form.items("lvwFiles").first(), "a.jpg|200x100|a.jpg");

        form.click("cmdUp");
        user.inNextDialog([](FormDriver& editor) {
            // A typed description goes into the page as markup, while a caption taken from a file
            // name is escaped: c&d.jpg becomes c&amp;d.jpg.
            editor.enter("txtDesc", "<I>Tea</I>");
            editor.press(Qt::Key_Return);
        });
        form.click("cmdEdit");
        form.clickRow("lvwFiles", 1, Qt::ControlModifier);
        form.clickRow("lvwFiles", 0, Qt::ControlModifier);
        // Three moves take a.jpg from the first of four rows to the last; the fourth click finds
        // it at the bottom and must do no harm.
        for (int click = 0; click < 4; ++click)
            form.click("cmdDown");

        form.next();
        // The widest chosen picture is 248 pixels: 620/248 is 2.5, which gives 2. Three pictures
        // then leave the second table row with one cell.
        EXPECT_EQ(form.text("txtColumns"), "2");
        form.finish();
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("Would you like to overwrite it?")));
    EXPECT_EQ(document(), ToCrLf(uR"(<HTML>
<HEAD>
	<TITLE>Caf&#233;</TITLE>
</HEAD>
<BODY>

<CENTER>

<H1>Caf&#233;</H1>

<TABLE BORDER=0 CELLPADDING=10>
<TR>
<TD ALIGN="Center"><IMG SRC="art/c%26d.jpg"><BR>c&amp;d.jpg</TD>
<TD ALIGN="Center"><IMG SRC="art/e.gif"><BR>e.gif</TD>
</TR>
<TR>
<TD ALIGN="Center"><IMG SRC="art/a.jpg"><BR><I>Tea</I></TD>
</TR>
</TABLE>

</CENTER>

</BODY>
</HTML>
)"));
    EXPECT_EQ(folder.read("album.html"), document().toLatin1());
    // The bar stands between folder and name, so this one comparison shows that PhotoPath keeps
    // its closing slash and PhotoFile is the bare name.
    EXPECT_EQ(setting("PhotoPath") + '|' + setting("PhotoFile"), folder.path("|album.html"));
}

TEST_F(PhotoAlbumWizard, AddsARowForEachPictureAsTheScanFindsIt) {
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        const auto* list = form.find<QTreeWidget>("lvwFiles");
        QStringList seen;  // each row that comes, with what the progress line says meanwhile
        QObject::connect(
            list->model(), &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int first, int last) {
                // Runs inside the scan, while the progress line still names the current file. Rows
                // added together at the end would all be paired with the same name.
                for (int row = first; row <= last; ++row)
                    seen << list->topLevelItem(row)->text(0) + " " + GetFileName(form.text("Label1(5)"));
            });
        scan(form);
        // The rows may come in any order here, but the finished list below must be sorted.
        EXPECT_THAT(seen, testing::UnorderedElementsAre("a.jpg a.jpg", "b.jpg b.jpg", "c&d.jpg c&d.jpg",
                                                        "e.gif e.gif"));
        EXPECT_THAT(form.items("lvwFiles"), ElementsAre("a.jpg|200x100|a.jpg", "b.jpg|400x300|b.jpg",
                                                        "c&d.jpg|248x10|c&d.jpg", "e.gif|1x1|e.gif"));
        EXPECT_EQ(list->selectedItems().size(), 4);
    });
}

TEST_F(PhotoAlbumWizard, SaysWhichPicturesItLeavesOutForNamesThatAreNoUtf8) {
    const QByteArray art = QFile::encodeName(folder.path("art/"));
    // Bytes of Windows-1252 and of a cut character, which no path of the program can name.
    for (const char* name : {"caf\xE9.gif", "Z\xC3.JPEG", "r\xE9sum\xE9.txt"}) {
        std::FILE* file = std::fopen(art + name, "wb");
        ASSERT_NE(file, nullptr);
        std::fwrite(OnePixelGif.constData(), 1, OnePixelGif.size(), file);
        std::fclose(file);
    }
    // A folder with a picture's ending and an invalid name must not be reported, and neither must
    // the text file above.
    ASSERT_EQ(mkdir(art + "album\xE9.jpg", S_IRWXU), 0);
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        scan(form);
        EXPECT_THAT(
            user.takeMessages(),
            ElementsAre("These picture files were left out, since their names are not valid UTF-8 and "
                        "so neither this wizard nor the editor can open them:\n\ncaf\uFFFD.gif\n"
                        "Z\uFFFD.JPEG\n\nRename them to include them in the photo album."));
        EXPECT_EQ(form.items("lvwFiles").size(), 4);
        EXPECT_EQ(form.title(), "Image Files Selection");
    });
    // Nor can the temporary folder remove them.
    for (const char* name : {"caf\xE9.gif", "Z\xC3.JPEG", "r\xE9sum\xE9.txt"})
        EXPECT_EQ(std::remove(art + name), 0) << name;
    EXPECT_EQ(rmdir(art + "album\xE9.jpg"), 0);
}

TEST_F(PhotoAlbumWizard, TheEditorGrowsWithThePictureAndOnlyOKKeepsTheText) {
    folder.write("art/huge.jpg", Jpeg(3000, 2000));
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        scan(form);
        QList<QRect> topRow;  // of the last editor
        // Opens the editor for a row, types a text and returns the window's size. The handler
        // never presses OK, so the text must not reach the list.
        const auto editorSize = [&](int row) {
            QSize size;
            user.inNextDialog([&](FormDriver& editor) {
                EXPECT_EQ(editor.focus(), "txtDesc");
                editor.enter("txtDesc", "dropped");
                size = editor.window()->size();
                topRow = {editor.find("Label1")->geometry(), editor.find("txtDesc")->geometry(),
                          editor.find("cmdOK")->geometry()};
            });
            form.doubleClickRow("lvwFiles", row);
            return size;
        };
        const QSize forHugePicture = editorSize(4);
        const QList<QRect> topRowForHugePicture = topRow;
        // A picture of 3000x2000 must not push the editor beyond the screen.
        EXPECT_TRUE(form.window()->screen()->geometry().contains(QRect({}, forHugePicture)));
        const QSize least = editorSize(0);
        EXPECT_EQ(topRow, topRowForHugePicture);
        // The pictures differ by 200x200, but the editor grows by less, because the smaller
        // picture does not fill the editor's least size.
        EXPECT_EQ(editorSize(1) - least, QSize(131, 156));
        EXPECT_EQ(topRow, topRowForHugePicture);
        EXPECT_THAT(form.items("lvwFiles").join(u' '), testing::Not(Has("dropped")));
    });
}

TEST_F(PhotoAlbumWizard, ChecksItsSetup) {
    ASSERT_TRUE(workspace().openDocument(folder.write("open.html", "")));
    // The browse dialog below starts from this folder; accepting it unchanged gives photos.html
    // there.
    setSetting("PhotoPath", folder.path("art/"));
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        form.next();
        form.enter("txtFile", "x.html");
        form.next();
        EXPECT_EQ(form.focus(), "txtFolder");
        form.enter("txtFolder", folder.path("missing"));
        form.next();
        scan(form, "open.html");
        user.willAnswer(QMessageBox::No);
        scan(form, "art/a.jpg");
        EXPECT_EQ(form.title(), "Photo Album Setup");

        // Only an empty folder field shows that browsing for the page also fills in the images
        // folder.
        form.enter("txtFolder", "");
        user.inNextDialog([](FormDriver& dialog) { qobject_cast<QDialog*>(dialog.window())->accept(); });
        form.click("cmdBrowse(0)");
        EXPECT_EQ(form.text("txtFile"), folder.path("art/photos.html"));
        EXPECT_EQ(form.text("txtFolder"), folder.path("art/"));
    });
    EXPECT_THAT(user.takeMessages(),
                ElementsAre(Has("file path and name"), Has("an images folder"), Has("does not exist"),
                            Has("already open"), Has("already exists")));
}

TEST_F(PhotoAlbumWizard, ChecksTheSelectionAndTheColumns) {
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        scan(form);
        form.click("cmdSelectNone");
        form.next();
        form.clickRow("lvwFiles", 0);
        user.willAnswer(QMessageBox::No);
        form.next();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre(Has("no images files are selected"), Has("One image file")));
        form.click("cmdSelectAll");
        form.next();

        const char* outOfRange = "Please enter a value greater than 0 and less than or equal to 25.";
        // abc is refused like 0, as out of range. 0.4 and 2abc get the message that names the
        // field, although one is greater than 0 and the other begins with a valid number.
        const std::pair<QString, QString> refused[] = {{"0", outOfRange},
                                                       {"26", outOfRange},
                                                       {"abc", outOfRange},
                                                       {"0.4", "\"Image Columns\""},
                                                       {"2abc", "\"Image Columns\""}};
        for (const auto& [text, message] : refused) {
            form.enter("txtColumns", text);
            form.finish();
            EXPECT_THAT(user.takeMessages(), ElementsAre(Has(message))) << text;
        }
        // 3.5 is rounded to 4, so the four pictures fit in the single table row counted below;
        // with 3 columns there would be two.
        form.enter("txtColumns", "3.5");
        form.click("chkUseDesc");
        form.finish();
    });
    EXPECT_EQ(document().count("<TR>"), 1);
    EXPECT_THAT(document(), Has("<IMG SRC=\"art/a.jpg\"></TD>"));
}

TEST_F(PhotoAlbumWizard, StaysOpenWhenThePageCannotBeWritten) {
    run("PhotoAlbumWizard", [&](FormDriver& form) {
        scan(form, "missing/album.html");
        form.next();
        form.finish();
        EXPECT_TRUE(form.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), ElementsAre(Has("could not be written")));
    // A failed write must have no further effects: the host is not asked to open the page, and the
    // file name is not remembered for the next run.
    EXPECT_FALSE(hostCalls.contains("Plugin_OpenDocument"));
    EXPECT_EQ(setting("PhotoFile"), "");
}

}  // namespace
