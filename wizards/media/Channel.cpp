/*
 * Builds the texts for two kinds of channel by filling named places in fixed templates: a
 * definition document, and a script with the link that runs it. Typed text is trimmed on its way
 * in and, depending on where it lands, also quoted as an attribute or escaped for JavaScript.
 * Nothing here touches a document; the results go back to the caller.
 */
#include "wizards/media/Channel.h"

#include "platform/utility/Markup.h"
#include "platform/utility/Text.h"
#include "wizards/media/TypedNumber.h"

namespace {

// A kilobyte counts as 1000 bytes here, not 1024: a cache of 2 kilobytes reaches the script as
// 2000.
constexpr double BytesPerKilobyte = 1000;

// The places without quotes, such as {url} and {level}, are filled through Attribute, which is
// left to supply them; quotes added here could double up. The date and the numbers come without
// quotes, so theirs stand in the template.
constexpr QStringView Definition = uR"(<?XML Version="1.0"?>

<CHANNEL HREF={url} LEVEL={level}>

	<TITLE>{title}</TITLE>
	<ABSTRACT>{abstract}</ABSTRACT>

	<LOGO HREF={icon} STYLE="icon" />
	<LOGO HREF={image} STYLE="image" />
	<LOGO HREF={wideImage} STYLE="image-wide" />

	<SCHEDULE STARTDATE="{date}">
		<INTERVALTIME DAY="{days}" />
		<EARLIESTTIME HOUR="{earliest}" />
		<LATESTTIME HOUR="{latest}" />
	</SCHEDULE>

{items}</CHANNEL>)";

// The blank line at the end separates one item from the next, and the last one from </CHANNEL>.
constexpr QStringView DefinitionItem = uR"(	<ITEM HREF={url}>
		<TITLE>{title}</TITLE>
		<ABSTRACT>{abstract}</ABSTRACT>
	</ITEM>

)";

// The quotes around the text values belong to the template, since InScript escapes but adds none.
// The function's name must match the call in SubscriptionLink, or the link would do nothing.
constexpr QStringView Subscription = uR"(<SCRIPT LANGUAGE="JavaScript1.2"><!-- Hide from old browsers
function subscribe() {
	var nc = components['netcaster'];
	var chan = nc.getChannelObject();

	// Channel Description
	chan.url = "{url}";
	chan.name = "{title}";
	chan.desc = "{abstract}";

	// Crawling and Scheduling
	chan.depth = {depth};
	chan.maxCacheSize = {cacheSize};
	chan.intervalTime = {interval};

	// Define Channel Window
	chan.leftHint = {left};
	chan.topHint = {top};
	chan.widthHint = {width};
	chan.heightHint = {height};
	chan.mode = "{mode}";

	// Add the Channel
	nc.addChannel(chan);
}
// --></SCRIPT>

)";

QString Attribute(QStringView typed) { return QuoteAttribute(TrimView(typed)); }

QString InScript(QStringView typed) { return EscapeJavaScript(TrimView(typed)); }

}  // namespace

// The date is a parameter, so the same arguments give the same document. It is written as
// yyyy-MM-dd; an invalid QDate would leave STARTDATE empty.
QString BuildChannelDefinition(const ExplorerChannel& channel, QDate startDate) {
    QString items;
    for (const ChannelPage& item : channel.items)
        items += FillTemplate(DefinitionItem, {{u"{url}", Attribute(item.url)},
                                               {u"{title}", Trim(item.title)},
                                               {u"{abstract}", Trim(item.abstract)}});
    // The items are already filled in when they enter the outer template. Line ends are converted
    // once, at the very end, which covers both templates and any line breaks in the typed text.
    return ToCrLf(FillTemplate(Definition, {{u"{url}", Attribute(channel.mainPage.url)},
                                            {u"{level}", Attribute(channel.level)},
                                            {u"{title}", Trim(channel.mainPage.title)},
                                            {u"{abstract}", Trim(channel.mainPage.abstract)},
                                            {u"{icon}", Attribute(channel.iconUrl)},
                                            {u"{image}", Attribute(channel.imageUrl)},
                                            {u"{wideImage}", Attribute(channel.wideImageUrl)},
                                            {u"{date}", startDate.toString(Qt::ISODate)},
                                            {u"{days}", NumberText(channel.intervalDays)},
                                            {u"{earliest}", NumberText(channel.earliestHour)},
                                            {u"{latest}", NumberText(channel.latestHour)},
                                            {u"{items}", items}}));
}

PageInsertion NetCasterScript(const NetCasterChannel& channel) {
    const QString script =
        FillTemplate(Subscription, {{u"{url}", InScript(channel.mainPage.url)},
                                    {u"{title}", InScript(channel.mainPage.title)},
                                    {u"{abstract}", InScript(channel.mainPage.abstract)},
                                    {u"{depth}", NumberText(channel.depth)},
                                    {u"{cacheSize}", NumberText(channel.cacheKilobytes * BytesPerKilobyte)},
                                    {u"{interval}", NumberText(channel.intervalMinutes)},
                                    {u"{left}", NumberText(channel.left)},
                                    {u"{top}", NumberText(channel.top)},
                                    {u"{width}", NumberText(channel.width)},
                                    {u"{height}", NumberText(channel.height)},
                                    {u"{mode}", InScript(channel.mode)}});
    // The script goes into the head so that subscribe() is defined before the link in the body can
    // be clicked.
    return {.head = ToCrLf(script), .afterBodyTag = SubscriptionLink};
}
