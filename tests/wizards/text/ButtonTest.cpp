/*
 * Checks the button wizard from the placing of a caption line up to the saved JPEG and the IMG tag
 * in the document. The plain tests call the arithmetic and the tag builder directly, while the
 * fixture's tests drive the form. They mostly compare pictures: the preview on the form, the file
 * on disk and the template it came from. Template folders of a test's own have to exist before run
 * opens the wizard. JPEG loses detail, so colours and edges from such files are compared with a
 * tolerance.
 */
#include "host/HostFolders.h"
#include "tests/support/MemberRig.h"
#include "wizards/text/ButtonPicture.h"
#include "wizards/text/ButtonTag.h"

#include <QBuffer>
#include <QClipboard>
#include <QLabel>

namespace {

using testing::ElementsAre;

constexpr char JpegError[] = "There was an error creating the button JPEG file.";

QImage Preview(FormDriver& form) { return form.find<QLabel>("picButton")->pixmap().toImage(); }

/// The smallest rectangle around the strongly red pixels.
QRect RedArea(const QImage& picture) {
    // A null rectangle adds nothing to a union, so the first red pixel alone starts the area.
    // Without red pixels the result stays null. The wide colour limits allow for JPEG blurring.
    QRect area;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (const QColor color = picture.pixelColor(x, y); color.red() > 200 && color.green() < 100)
                area |= QRect(x, y, 1, 1);
    return area;
}

class ButtonWizard : public MemberTest {
protected:
    /// A plain template, white unless told otherwise, in an images folder of the test's own.
    void addTemplate(const QString& name, QSize size = {120, 30}, QColor color = Qt::white) {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(color);
        picture.setDotsPerMeterY(12'000);  // which must not change the size of the caption
        // Writing an empty file first creates the folders on the way and gives the full path,
        // which save then overwrites. The format is named, so the suffix in the name does not
        // decide it.
        EXPECT_TRUE(picture.save(folder.write("images/Template/" + name, {}), "JPEG"));
        useOwnImages();
    }

    void useOwnImages() {
        // The path is worked out at the time of the host call. The lambda holds this, so it must
        // not be called after the fixture is gone.
        replaceHostMember("Plugin_ImagesPath", [this] { return folder.path("images/"); });
    }

    void finishAs(FormDriver& form, const QString& name) {
        // The file dialog opens during finish, so its answer has to be waiting by then.
        user.willChooseFile(folder.path(name));
        form.finish();
    }
};

TEST(ButtonPicture, PlacesEachLineByTheArithmetic) {
    using enum CaptionAlignment;
    const struct {
        int textWidth, index, count;
        CaptionAlignment alignment;
        QPoint position;
    } cases[] = {
        {40, 0, 1, Center, {40, 8}}, {40, 0, 1, Left, {15, 8}},     {40, 0, 1, Right, {65, 8}},
        {41, 0, 2, Center, {39, 2}}, {41, 1, 2, Right, {64, 15}},   {125, 0, 3, Center, {-3, -5}},
        {125, 1, 3, Left, {15, 8}},  {125, 2, 3, Right, {-20, 21}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CaptionLinePosition({120, 30}, {c.textWidth, 13}, c.index, c.count, c.alignment),
                  c.position);
}

// Lines are trimmed and joined by one space, so the empty third line leaves a space at the end.
// Quotes are escaped because they would close the attribute; angle brackets stay.
TEST(ButtonTag, JoinsTheTrimmedLinesIntoTheAltText) {
    EXPECT_EQ(BuildButtonTag("a.jpg", {120, 30}, {" Say \"hi\"", " <now> ", ""}),
              R"(<IMG SRC="a.jpg" BORDER=0 WIDTH=120 HEIGHT=30 ALT="Say &quot;hi&quot; <now> ">)");
}

TEST_F(ButtonWizard, SavesAJpegWithTheCaptionInItsPlaceAndInsertsItsTag) {
    addTemplate("Button/Plain/White.JPG", {200, 90});
    // Written just to make the folder that the button is saved in later.
    folder.write("site/my art/other.txt", {});
    ASSERT_TRUE(workspace().openDocument(folder.write("site/pages/index.html", "")));
    const QString block = "\u2588";  // it fills its whole cell
    run("ButtonWizard", [&](FormDriver& form) {
        form.next(2);
        EXPECT_FALSE(form.isEnabled("txtLine2"));
        form.click("opgLines(2)");
        // Text typed into a line that is switched off again must reach neither the picture nor the
        // ALT text.
        form.enter("txtLine3", block + block);
        form.click("opgLines(1)");
        EXPECT_FALSE(form.isEnabled("txtLine3"));
        // The empty first line still takes its place: it leaves a space at the start of the ALT
        // text and pushes the second line down to the middle of the picture.
        form.enter("txtLine1", "");
        form.enter("txtLine2", block);
        form.click("opgAlign(2)");
        form.next();
        form.enter("cboFontName", "DejaVu Sans Mono");
        form.enter("cboSize", "18");
        EXPECT_EQ(form.text("cmdColor"), "0");
        user.willChooseColor("#FF0000");
        form.click("cmdColor");
        EXPECT_EQ(form.text("cmdColor"), " 255");
        form.next();
        finishAs(form, "site/my art/go.jpg");
    });
    EXPECT_EQ(document(),
              "<IMG SRC=\"../my%20art/go.jpg\" BORDER=0 WIDTH=200 HEIGHT=90 ALT=\" " + block + "\">");

    // Bold was not touched on the form, so the expected font shows that the wizard starts with it
    // on. The size follows from 96 pixels to 72 points: 18 * 96 / 72 = 24.
    QFont font("DejaVu Sans Mono", -1, QFont::Bold);
    font.setPixelSize(24);  // 18 points on the web
    const QFontMetrics metrics(font);
    const QRect red = RedArea(QImage::fromData(folder.read("site/my art/go.jpg"), "JPEG"));
    // Aligned right, the block ends 15 pixels before the edge of a picture 200 wide. Two centred
    // lines meet at 90 / 2 = 45, which is the top of the second.
    EXPECT_NEAR(red.left(), 200 - 15 - metrics.horizontalAdvance(block), 1);
    EXPECT_NEAR(red.width(), metrics.horizontalAdvance(block), 2);
    EXPECT_NEAR(red.top(), 45, 1);
    EXPECT_NEAR(red.height(), metrics.height(), 2);
}

TEST_F(ButtonWizard, RedrawsAtEveryChangeButAnUnusableSize) {
    run("ButtonWizard", [&](FormDriver& form) {
        EXPECT_FALSE(form.find("picPreview")->isVisible());
        QImage last = Preview(form);
        // Compares the preview with the one seen at the last call and keeps the new one for the
        // next. Every change on the form therefore needs its own call, or two changes would be
        // judged as one.
        const auto changed = [&] { return std::exchange(last, Preview(form)) != Preview(form); };

        form.next();
        EXPECT_GE(form.items("lstGroups").size(), 3);
        form.clickRow("lstGroups", 2);
        EXPECT_TRUE(changed());
        form.clickRow("lstTemplates", 1);
        EXPECT_TRUE(changed());
        form.next();
        form.enter("txtLine1", "Home");
        EXPECT_TRUE(changed());
        for (const char* option : {"opgLines(1)", "opgAlign(0)"}) {
            form.click(option);
            EXPECT_TRUE(changed()) << option;
        }

        form.next();
        EXPECT_EQ(form.text("cboFontName"), form.window()->fontInfo().family());
        form.enter("cboFontName", "Liberation Serif");
        EXPECT_TRUE(changed());
        // Some of these do parse as numbers, such as nan and 1e9, so a successful conversion is
        // not enough. An unusable size leaves the last drawing in place.
        for (const char* size : {"", "big", "0", "-8", "nan", "1e9"}) {
            form.enter("cboSize", size);
            EXPECT_FALSE(changed()) << size;
        }
        for (const char* size : {"500", "10.5"}) {
            form.enter("cboSize", size);
            EXPECT_TRUE(changed()) << size;
        }
        for (const char* box : {"chkBold", "chkItalic"}) {
            form.click(box);
            EXPECT_TRUE(changed()) << box;
        }
    });
}

TEST_F(ButtonWizard, DrawsThePictureAgainOnceTheColourDialogClosesWhetherAColourWasChosenOrNot) {
    addTemplate("Button/Plain/Face.jpg");
    run("ButtonWizard", [&](FormDriver& form) {
        form.next(3);
        // The template changes on disk while the dialog is open; only a drawing after it shows that.
        const struct {
            QColor face;
            bool choose;
        } cases[] = {{Qt::blue, false}, {Qt::green, true}, {Qt::yellow, false}};
        for (const auto& c : cases) {
            user.inNextDialog([&](FormDriver& dialog) {
                addTemplate("Button/Plain/Face.jpg", {120, 30}, c.face);
                if (c.choose) {
                    dialog.enter("txtHtml", "#FF0000");
                    dialog.click("cmdOK");
                }
            });
            form.click("cmdColor");
            // The corner lies outside the caption and shows the bare face. Hues of 240, 120 and 60
            // are far apart, and white has -1, so a drawing left over from before would miss the
            // limit of 10.
            const QColor corner = Preview(form).pixelColor(0, 0);
            EXPECT_LT(std::abs(corner.hue() - c.face.hue()), 10) << c.face.name().toStdString();
        }
        EXPECT_EQ(form.text("cmdColor"), " 255");
    });
}

TEST_F(ButtonWizard, ABulletSkipsTheCaptionPagesAndHasNoCaption) {
    addTemplate("Bullet/dots/a.jpg", {21, 100});
    addTemplate("Bullet/dots/a b.jpg");
    addTemplate("Bullet/dots/B.jpg");
    addTemplate("Bullet/Stars/c.jpg");
    ASSERT_TRUE(workspace().openDocument(folder.write("index.html", "")));
    run("ButtonWizard", [&](FormDriver& form) {
        form.click("opgType(1)");
        form.next(2);
        EXPECT_EQ(form.title(), "Wizard Complete");
        form.previous();
        EXPECT_EQ(form.title(), "Template Selection");
        EXPECT_THAT(form.items("lstGroups"), ElementsAre("dots", "Stars"));
        // The order ignores case and goes by the name without its suffix. With the suffix, "a
        // b.jpg" would come before "a.jpg", since a space sorts before a dot.
        EXPECT_THAT(form.items("lstTemplates"), ElementsAre("a", "a b", "B"));
        // A picture taller than its place keeps its full size and begins above the top edge.
        EXPECT_EQ(form.find("picButton")->geometry(), QRect(208, -6, 21, 100));
        EXPECT_EQ(Preview(form), QImage(folder.path("images/Template/Bullet/dots/a.jpg")));
        form.next();
        finishAs(form, "dot");
    });
    EXPECT_EQ(document(), R"(<IMG SRC="dot" BORDER=0 WIDTH=21 HEIGHT=100>)");
}

TEST_F(ButtonWizard, WithNoDocumentOffersToSaveOrCopy) {
    QImage shown;
    QGuiApplication::clipboard()->setText("old");
    run("ButtonWizard", [&](FormDriver& form) {
        form.next(4);
        EXPECT_FALSE(form.isEnabled("opgFinish(0)"));
        EXPECT_TRUE(form.isChecked("opgFinish(1)"));
        shown = Preview(form);
        form.click("opgFinish(2)");
        form.finish();
        EXPECT_FALSE(form.isOpen());
    });
    // Two null images compare equal, so without this check an empty preview would pass the next
    // one.
    EXPECT_FALSE(shown.isNull());
    EXPECT_EQ(QGuiApplication::clipboard()->image(), shown);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST_F(ButtonWizard, ReplacesAFileOnlyAfterAskingAndOnlyByACompleteOne) {
    openDocument("text");
    folder.write("old.jpg", "old");
    QString programFolder = folder.path("absent/");
    // The folder is captured by reference, so assigning programFolder later changes what the host
    // answers while the wizard is open.
    replaceHostMember("Plugin_ProgramPath", [&] { return programFolder; });
    run("ButtonWizard", [&](FormDriver& form) {
        const auto overwrite = [&](QMessageBox::StandardButton answer) {
            user.willAnswer(answer);
            finishAs(form, "old.jpg");
            return user.takeMessages().mid(1);  // after the dialog's own question
        };
        form.next(4);
        form.click("opgFinish(1)");
        EXPECT_THAT(overwrite(QMessageBox::No), ElementsAre());
        // The target could be written, yet saving fails while the program folder is absent. The
        // old file must come through that untouched.
        EXPECT_THAT(overwrite(QMessageBox::Yes), ElementsAre(JpegError));
        EXPECT_EQ(folder.read("old.jpg"), "old");

        programFolder = ProgramFolder();
        finishAs(form, "  ");
        user.willChooseFile("/proc/button.jpg");  // not even the superuser can write there
        form.finish();
        EXPECT_THAT(user.takeMessages(), ElementsAre("Please enter a valid filename.", JpegError));

        EXPECT_THAT(overwrite(QMessageBox::Yes), ElementsAre());
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_FALSE(QImage::fromData(folder.read("old.jpg"), "JPEG").isNull());
    EXPECT_EQ(document(), "text");
}

TEST_F(ButtonWizard, SavesNothingWithoutATemplatePicture) {
    const auto expectRefusal = [&](FormDriver& form) {
        // Goes on to the last page whatever the number of pages for this kind of button. The
        // single message expected below also proves that no page on the way complained.
        while (form.isEnabled("cmdNext"))
            form.next();
        form.finish();
        EXPECT_THAT(user.takeMessages(),
                    ElementsAre("No template picture is loaded.  Please go back and select a template."));
        EXPECT_TRUE(form.isOpen());
    };
    useOwnImages();
    run("ButtonWizard", expectRefusal);  // there are no folders yet

    addTemplate("Button/Plain/Good.jpg");
    folder.write("images/Template/Button/Plain/Spoilt.jpg", "no picture");
    QImage pattern(200, 90, QImage::Format_RGB32);
    // A busy pattern compresses badly, so the cut further down falls within the picture data and
    // not in the header.
    for (int y = 0; y < pattern.height(); ++y)
        for (int x = 0; x < pattern.width(); ++x)
            pattern.setPixel(x, y, qRgb(x * 5 % 256, y * 11 % 256, x * y % 256));
    QBuffer encoded;
    ASSERT_TRUE(pattern.save(&encoded, "JPEG"));
    const QString truncated = folder.write("images/Template/Button/Plain/Truncated.jpg",
                                           encoded.data().first(encoded.data().size() * 2 / 3));
    ASSERT_FALSE(QImage(truncated).isNull());  // a decoder fills out the rest in grey
    QBuffer bitmap;
    ASSERT_TRUE(pattern.save(&bitmap, "BMP"));
    const QString shortBitmap = folder.write("images/Template/Button/Plain/Short bitmap.jpg",
                                             bitmap.data().first(bitmap.data().size() / 2));
    ASSERT_FALSE(QImage(shortBitmap).isNull());  // and this one in black
    // Sorted by name, Good is row 0 and the three damaged files follow it. Two of them load as an
    // image without being null, so a null check alone would let them through.
    for (const int damaged : {1, 2, 3})
        run("ButtonWizard", [&](FormDriver& form) {
            form.next();
            form.clickRow("lstTemplates", damaged);
            EXPECT_EQ(form.text("picPreview"), "No template picture could be loaded.");
            expectRefusal(form);
        });
}

TEST_F(ButtonWizard, WithNoGroupOfTheChosenKindKeepsAndSavesWhatItShows) {
    addTemplate("Button/Plain/White.jpg", {200, 90});
    ASSERT_TRUE(workspace().openDocument(folder.write("index.html", "")));
    QImage shown;
    run("ButtonWizard", [&](FormDriver& form) {
        form.next(2);
        form.enter("txtLine1", "Home");
        form.previous();
        form.previous();
        shown = Preview(form);
        // The kind changes but the picture does not. Saving then writes the button with its
        // caption, while the tag follows the new kind: the caption pages are skipped and there is
        // no ALT.
        form.click("opgType(1)");  // there are no bullets
        EXPECT_THAT(form.items("lstGroups"), testing::IsEmpty());
        EXPECT_THAT(form.items("lstTemplates"), ElementsAre("White"));  // still those of the buttons
        form.next();
        form.clickRow("lstTemplates", 0);
        EXPECT_EQ(Preview(form), shown);
        form.next();
        finishAs(form, "kept.jpg");
        EXPECT_FALSE(form.isOpen());
    });
    EXPECT_THAT(user.takeMessages(), testing::IsEmpty());
    EXPECT_EQ(document(), R"(<IMG SRC="kept.jpg" BORDER=0 WIDTH=200 HEIGHT=90>)");
    const QImage saved = QImage::fromData(folder.read("kept.jpg"), "JPEG");
    // The loops below read both pictures at the same coordinates, so unequal sizes must stop the
    // test here.
    ASSERT_EQ(saved.size(), shown.size());
    int darkPixels = 0;
    for (int y = 0; y < saved.height(); ++y)
        for (int x = 0; x < saved.width(); ++x) {
            EXPECT_NEAR(qGray(saved.pixel(x, y)), qGray(shown.pixel(x, y)), 64) << x << "," << y;
            darkPixels += qGray(shown.pixel(x, y)) < 128;
        }
    EXPECT_GT(darkPixels, 20);  // the caption is in it
}

}  // namespace
