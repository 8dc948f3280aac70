/*
 * Holds the fixed table of scripts that the user can choose from, tying each kind to its name,
 * icon and description. The table's order and the kinds' values are independent, so a row's index
 * must not be used as a kind: the row at index 1 is changingimage, whose value is 5.
 */
#pragma once

/// The value is the number of the script's option panel.
enum class ScriptKind {
    // The values are written out because each one selects a panel; a new kind must not renumber
    // the others.
    bgcolorfade = 0,
    msgbox = 1,
    sbscroll = 2,
    tbscroll = 3,
    textclock = 4,
    changingimage = 5,
    dropdownmenu = 6,
    rotatingimages = 7,
    slideshow = 8,
};

struct CatalogueEntry {
    ScriptKind kind;
    // The table is sorted by this text, so a renamed or added script has to be put in its place by
    // hand: "Text Slide Show" stands before "Textbox Clock", as a blank sorts before a letter.
    const char* name;
    const char* icon;  // one of the host's
    // Plain text, not markup: one description mentions the <BODY> tag in its wording, and blank
    // lines set off the notes.
    const char* description;
};

/// In the alphabetical order that the user sees.
inline constexpr CatalogueEntry ScriptCatalogue[] = {
    {ScriptKind::bgcolorfade, "Background Color Fade", "palette",
     "When the page is loaded, the background color changes from the first color into the second color.\n\n"
     "Note: This script will look best if you set the BGCOLOR of the <BODY> tag to the same color as the End "
     "Color."},
    {ScriptKind::changingimage, "Changing Image with MouseOver", "image",
     "An image is changed to a second image when the mouse cursor moves over it.  When the mouse leaves the "
     "image, it is changed back to the original image.\n\n"
     "Note: This script will only be active in Netscape 3.0 or higher and MSIE 4.0 or higher browsers."},
    {ScriptKind::dropdownmenu, "Drop-Down Menu Site Navigation", "combobox",
     "Creates a drop-down box containing a list of links.  After the user selects a site and presses the "
     "Goto button, the browser will navigate to the selected site."},
    {ScriptKind::msgbox, "Message Box on Page Load", "window",
     "Displays a message box with the specified message when the page loads."},
    {ScriptKind::rotatingimages, "Rotating Image Banner", "image",
     "A series of images will be rotated at the specified delay time."},
    {ScriptKind::sbscroll, "Scrolling Status Bar Message", "sbscroll",
     "Scrolls a message in the browser's status bar."},
    {ScriptKind::tbscroll, "Scrolling Textbox Message", "textboxscroll", "Scrolls a message in a textbox."},
    {ScriptKind::slideshow, "Text Slide Show and Jump to Page", "window",
     "A series of text messages will appear.  After all the messages have been displayed, the page will jump "
     "to the specified URL."},
    {ScriptKind::textclock, "Textbox Clock", "clock", "Creates a clock in a textbox on the page."},
};
