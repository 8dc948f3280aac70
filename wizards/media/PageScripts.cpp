/*
 * Builds, for each script, the texts that go into a page, as a PageInsertion. The JavaScript and
 * markup are templates with names in braces; Block() fills one and wraps it in a SCRIPT element
 * for the head, and Lines() fills markup for the body. Code, markup and body attributes refer to
 * each other by function, form and image names, so a name changed in one must be changed in the
 * others. Typed texts enter the code through Literal(), and addresses enter the markup through
 * QuoteAttribute().
 */
#include "wizards/media/PageScripts.h"

#include "platform/utility/Markup.h"
#include "platform/utility/Text.h"
#include "wizards/media/TypedNumber.h"

#include <QRandomGenerator>
#include <QRegularExpression>

// The code and the markup of each script begin with the line end that parts them from the tag before.

namespace {

constexpr int HighestImageNumber = 9999;

// A browser skips the rest of the line after the comment opener, and the closing line is itself a
// JavaScript comment. The code must therefore begin and end with a line end, or its first line
// would be lost and its last would run into the closing one.
constexpr QStringView ScriptFrame =
    uR"(<SCRIPT LANGUAGE="JavaScript"><!-- Hide from old browsers{code}// --></SCRIPT>
)";

// Works on the globals timerID and timerRunning, which each template that takes it has to declare.
const QString StopTimer = R"(function stopTimer() {
	// Stop the clock
	if(timerRunning) {
		clearTimeout(timerID);
		timerRunning = false;
	}
})";

// Declares browserOk, which the templates that include this test before they create Image objects.
// parseInt() takes the leading number, so "4.0 (compatible)" counts as 4.
const QString BrowserTest = R"(var navName = navigator.appName;
var version = parseInt(navigator.appVersion);
var browserOk = (((navName == "Netscape") && (version >= 3)) || ((navName == "Microsoft Internet Explorer") && (version >= 4)));)";

// The leading blank parts the attribute from the tag name. The raw string needs its own delimiter
// because the text contains a parenthesis followed by a quote, which would end a plain one.
const QString TimerAttributes = R"html( onLoad="startTimer()" onUnload="stopTimer()")html";
const QString ScrollAttributes =
    R"html( onLoad="timerID=window.setTimeout('setMessage()',1000)" onUnload="stopTimer()")html";

// dec2hex() gives two digits for 0 to 255: 171 has remainder 11 and quotient 10, hence "AB".
// fade() sets 101 colours, both ends included; from 0 to 255, step 50 gives floor(127.5) = 127. At
// the end the page gets back the colour it had before.
constexpr QStringView FadeCode = uR"js(
// Define global variables
var hex = "0123456789ABCDEF";
var numSteps = 100;

function dec2hex(decNum) {
	// Convert decimal numbers to hex codes
	var i = decNum % 16;
	var j = (decNum - i) / 16;
	hexNum = "" + hex.charAt(j) + hex.charAt(i);
	return hexNum;
}

function setbgColor(r, g, b) {
	// Change document background color
	document.bgColor = "#" + dec2hex(r) + dec2hex(g) + dec2hex(b);
}

function fade(r1, g1, b1, r2, g2, b2) {
	// Fade from the first RGB set to the second RGB set
	var oldbgColor = document.bgColor;
	for(var i = 0; i <= numSteps; i++) {
		setbgColor(
			Math.floor(r1 + (i / numSteps) * (r2 - r1)),
			Math.floor(g1 + (i / numSteps) * (g2 - g1)),
			Math.floor(b1 + (i / numSteps) * (b2 - b1)));
	}
	document.bgColor = oldbgColor;
}
)js";

constexpr QStringView MessageBoxCode = uR"js(
window.alert({message});
)js";

// An empty str marks the start of a round: it is filled with 150 blanks and the message. Each
// later call, 100 milliseconds apart, cuts two characters off the front, so the message reaches
// the left edge after 75 cuts, or about 7.5 seconds. Once all is cut away, str is empty and the
// round begins again.
constexpr QStringView ScrollCode = uR"js(
// Define global variables
var str = "";
var timerID = null;
var timerRunning = false;

function setMessage() {
	// Define the message if it has not been set
	if (str == "") {
		for (var i = 0; i < 15; i++)
			{str += "          "}
		str += {message};
	}
	// Clip and scroll message
	else {
		str = str.substring(2, str.length);
	}
	{display} = str;
	timerRunning = true;
	timerID = window.setTimeout("setMessage()", 100);
}

{stopTimer}
)js";

// TextBoxScrollScript() reaches this box by its form and field names, as
// document.myform.scrollingtb.
constexpr QStringView ScrollMarkup = uR"html(
<FORM NAME="myform"><CENTER><INPUT TYPE="text" NAME="scrollingtb" SIZE=80></CENTER></FORM>
)html";

// runClock() shows the time and sets the timer for its own next call. timeNow() turns 14:05:09
// into "2:05:09 PM"; the ":0" supplies the zero that a one-digit minute or second lacks.
constexpr QStringView ClockCode = uR"js(
// Define global variables
var timerID = null;
var timerRunning = false;

{startTimer}

{stopTimer}

function runClock() {
	document.clock.face.value = timeNow();
	// Make setTimeout() call runClock() every 1000 milliseconds
	timerID = window.setTimeout("runClock()",1000);
	timerRunning = true;
}

function timeNow() {
	// Formats current time into hh:mm:ss AM/PM format.
	now = new Date();
	hours = now.getHours();
	minutes = now.getMinutes();
	seconds = now.getSeconds();
	timeStr = "" + ((hours > 12) ? hours - 12 : hours);
	timeStr += ((minutes < 10) ? ":0" : ":") + minutes;
	timeStr += ((seconds < 10) ? ":0" : ":") + seconds;
	timeStr += (hours >= 12) ? " PM" : " AM";
	return timeStr;
}
)js";

// Eleven characters hold the longest time, such as "12:59:59 PM". The names form the path
// document.clock.face in runClock().
constexpr QStringView ClockMarkup = uR"html(
<FORM NAME="clock"><INPUT TYPE="text" NAME="face" SIZE=11></FORM>
)html";

// changeImage() gets the name of a variable as text, and eval() reads its address: 'over12' leads
// to over12.src. Both pictures are requested when the script runs, ahead of the first change.
constexpr QStringView ChangingImageCode = uR"js(
// Check for a java-enhanced browser and define global variables
{browserTest}

function changeImage(imageName, newSrc) {
	// Changes images
	if (browserOk) {
		document.images[imageName].src = eval(newSrc + ".src");
	}
}

if (browserOk) {
	// Image Loading Start
	out{number} = new Image();
	out{number}.src = {outImage};
	over{number} = new Image();
	over{number}.src = {overImage};
}
)js";

// The picture's address is an HTML attribute here but a JavaScript string in the code, so
// ChangingImageScript() fills {outImage} differently for each.
constexpr QStringView ChangingImageMarkup = uR"html(
<A HREF={link} onMouseOver="changeImage('image{number}', 'over{number}');" onMouseOut="changeImage('image{number}', 'out{number}');">
<IMG SRC={outImage} NAME="image{number}" BORDER=0>
</A>
)html";

// linkCount is the last index, 2 for three links. The array grows when the entry at that index is
// assigned.
constexpr QStringView MenuCode = uR"js(
// Make sure to adjust linkCount if you add or remove any links
var linkCount = {lastIndex};
var URLlist = new Array(linkCount);
{urls}
)js";

// The index of the chosen option picks the address from URLlist, so options and addresses must
// stand in the same order.
constexpr QStringView MenuMarkup = uR"html(
<FORM NAME="linkform">
<SELECT NAME="destinationlist" SIZE=1>
{options}
</SELECT>
<INPUT TYPE="button" VALUE="Goto" ONCLICK="window.location.href = URLlist[document.linkform.destinationlist.selectedIndex]">
</FORM>
)html";

// The pictures are globals rotImage0, rotImage1 and so on, found by name through eval(). With
// three of them maxIndex is 2, and index runs 0, 1, 2, 0.
constexpr QStringView BannerCode = uR"js(
// Define global variables
var timerID = null;
var timerRunning = false;

var index = 0;
var maxIndex;
var delay;
// Check for a java-enhanced browser
{browserTest}

{startTimer}

{stopTimer}

function rotateImages() {
	document.images["imageMarquee"].src = eval("rotImage" + index + ".src");
	index = index + 1;
	if (index > maxIndex) index = 0;
	// Make setTimeout() call rotateImages() at the specified delay
	timerID = window.setTimeout("rotateImages()", delay * 1000);
	timerRunning = true;
}

if (browserOk) {
	// Setup variables and load images
	maxIndex = {lastIndex};
	delay = {delay};
{images}
}
)js";

// rotateImages() finds the picture by this name. Its first call shows rotImage0, the same picture,
// so the first change comes after one full delay.
constexpr QStringView BannerMarkup = uR"html(
<IMG SRC={firstImage} NAME="imageMarquee" BORDER=0>
)html";

// makeArray() stores its arguments from index 1, which is why position starts at 1 and may equal
// length. Each displayLoop() call shows one message; with two messages, the third call finds
// position 3 beyond the length and opens the target page. frameSource has to be a global, as the
// output frame reads it through parent.
constexpr QStringView SlideShowCode = uR"js(
function makeArray() {
	this.length = makeArray.arguments.length;
	for (var i = 0; i < this.length; i++)
		this[i + 1] = makeArray.arguments[i];
}

function makeSlideShow (obj) {
	this.position = 1;
	this.word = obj;
	this.length = obj.length;
	this.display = displaySlideShow;
}

function displaySlideShow() {
	if (this.position <= this.length) {
		frameSource = blankFrameStart + this.word[this.position] + blankFrameEnd;
		parent.outputframe.location = "javascript:parent.frameSource";
		this.position++;
	}
	else {
		slideShowComplete = true;
		top.location = URL;
	}
}

function displayLoop() {
	if (!slideShowComplete) reDraw = setTimeout("displayLoop()", delay * 1000);
	slideShow.display();
}

var slides = new makeArray({messages});
var slideShowComplete = false;
var delay = {delay};
var URL = {targetPage};

var slideShow = new makeSlideShow(slides);
var blankFrameStart = "<HTML><BODY BGCOLOR=#000000 TEXT=#FFFFFF><BR><BR><BR><BR><BR><BR><BR><BR><CENTER><FONT SIZE=5>";
var blankFrameEnd = "</FONT></CENTER></BODY></HTML>";
)js";

constexpr QStringView SlideShowMarkup = uR"html(
<FRAMESET ROWS="100%, *" FRAMEBORDER="No" BORDER=0 ONLOAD="displayLoop()">
	<FRAME SRC="javascript:parent.blankFrame" NAME="outputframe" SCROLLING="No">
</FRAMESET>
)html";

// Stopping first keeps a second start from leaving two timers running.
QString StartTimer(const QString& firstFunction) {
    return QString(R"(function startTimer() {
	// If the clock is already running, stop it and start it again
	stopTimer();
	%1();
})")
        .arg(firstFunction);
}

// Line ends are converted after filling, so those within the values become CR LF too.
QString Lines(QStringView text, Placeholders values = {}) { return ToCrLf(FillTemplate(text, values)); }

QString Block(QStringView code, Placeholders values = {}) {
    return Lines(ScriptFrame, {{u"{code}", FillTemplate(code, values)}});
}

// The quotes are part of the result, so the templates name such a value without quotes around it.
QString Literal(QStringView typed) { return u'"' + EscapeJavaScript(typed) + u'"'; }

/// JavaScript would read "010" as an octal number.
QString DelayLiteral(const QString& delay) {
    // Zeros go only while a digit follows: "+010" becomes "10" and "00" becomes "0", but "0.5" and
    // "0" stay as they are.
    static const QRegularExpression leadingZeros(R"(^\+?0+(?=\d))");
    return delay.trimmed().remove(leadingZeros);
}

// Red, green and blue, as three of the six arguments of fade(): white gives "255,255,255".
QString Components(ColorValue value) {
    const QColor color = ToQColor(value);
    return QString("%1,%2,%3").arg(color.red()).arg(color.green()).arg(color.blue());
}

// The display is a JavaScript expression to assign to, so unlike the message it is not made a
// literal.
QString ScrollBlock(const QString& message, const QString& display) {
    return Block(ScrollCode,
                 {{u"{message}", Literal(message)}, {u"{display}", display}, {u"{stopTimer}", StopTimer}});
}

}  // namespace

PageInsertion BackgroundFadeScript(ColorValue start, ColorValue end) {
    return {.head = Block(FadeCode),
            .bodyAttributes = QString(R"( onLoad="fade(%1,%2);")").arg(Components(start), Components(end))};
}

PageInsertion MessageBoxScript(const QString& message) {
    return {.head = Block(MessageBoxCode, {{u"{message}", Literal(message)}})};
}

PageInsertion StatusBarScrollScript(const QString& message) {
    return {.head = ScrollBlock(message, "window.status"), .bodyAttributes = ScrollAttributes};
}

PageInsertion TextBoxScrollScript(const QString& message) {
    return {.head = ScrollBlock(message, "document.myform.scrollingtb.value"),
            .bodyAttributes = ScrollAttributes,
            .afterBodyTag = Lines(ScrollMarkup)};
}

PageInsertion TextClockScript() {
    return {.head =
                Block(ClockCode, {{u"{startTimer}", StartTimer("runClock")}, {u"{stopTimer}", StopTimer}}),
            .bodyAttributes = TimerAttributes,
            .afterBodyTag = Lines(ClockMarkup)};
}

// bounded() leaves out its upper limit, hence the 1 added.
int NewImageNumber() { return QRandomGenerator::global()->bounded(1, HighestImageNumber + 1); }

PageInsertion ChangingImageScript(int number, const QString& outImage, const QString& overImage,
                                  const QString& link) {
    return {.head = Block(ChangingImageCode, {{u"{browserTest}", BrowserTest},
                                              {u"{number}", QString::number(number)},
                                              {u"{outImage}", Literal(outImage)},
                                              {u"{overImage}", Literal(overImage)}}),
            .afterBodyTag = Lines(ChangingImageMarkup, {{u"{link}", QuoteAttribute(TrimView(link))},
                                                        {u"{number}", QString::number(number)},
                                                        {u"{outImage}", QuoteAttribute(outImage)}})};
}

PageInsertion DropDownMenuScript(const std::vector<MenuLink>& links) {
    QStringList urls;
    QStringList options;
    for (const MenuLink& link : links) {
        // The size before appending is the index of the new entry, so the first link gets 0.
        // Passing both values to one arg() call keeps a "%1" or "%2" inside an address from being
        // taken for a placeholder.
        urls << QString("URLlist[%1] = %2;").arg(QString::number(urls.size()), Literal(link.url));
        options << "<OPTION>" + link.description;
    }
    return {.head = Block(MenuCode, {{u"{lastIndex}", QString::number(urls.size() - 1)},
                                     {u"{urls}", urls.join(u'\n')}}),
            .afterBodyTag = Lines(MenuMarkup, {{u"{options}", options.join(u'\n')}})};
}

// Zero is accepted. The delay goes into the code as a bare number, and DelayLiteral() checks
// nothing, so callers need this test first.
bool IsUsableDelay(const QString& delay) {
    const auto seconds = TypedNumber(delay);
    return seconds && *seconds >= 0;
}

PageInsertion RotatingImagesScript(const QStringList& images, const QString& delay) {
    QStringList loading;
    // As in the menu, the size so far numbers the next picture.
    for (const QString& image : images)
        loading << QString("\trotImage%1 = new Image();\n"
                           "\trotImage%1.src = %2;")
                       .arg(QString::number(loading.size()), Literal(image));
    return {.head = Block(BannerCode, {{u"{browserTest}", BrowserTest},
                                       {u"{startTimer}", StartTimer("rotateImages")},
                                       {u"{stopTimer}", StopTimer},
                                       {u"{lastIndex}", QString::number(images.size() - 1)},
                                       {u"{delay}", DelayLiteral(delay)},
                                       {u"{images}", loading.join(u'\n')}}),
            .bodyAttributes = TimerAttributes,
            .afterBodyTag = Lines(BannerMarkup, {{u"{firstImage}", QuoteAttribute(images.value(0))}})};
}

PageInsertion SlideShowScript(const QStringList& messages, const QString& delay, const QString& targetPage) {
    QStringList literals;
    for (const QString& message : messages)
        literals << Literal(TrimView(message));
    // The messages become separate arguments, as in makeArray("One", "Two"). The frame set goes in
    // front of the BODY tag, so this script needs a page that has one.
    return {.head = Block(SlideShowCode, {{u"{messages}", literals.join(", ")},
                                          {u"{delay}", DelayLiteral(delay)},
                                          {u"{targetPage}", Literal(targetPage)}}),
            .beforeBodyTag = Lines(SlideShowMarkup)};
}
