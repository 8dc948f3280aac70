#include "host/StringResources.h"

namespace {

// In a template ">>" stands for a TAB and "''" for a double quote.
const struct {
    int number;
    const char* text;
} Resources[] = {
    // A new web page
    {7, "<!DOCTYPE HTML PUBLIC ''-//W3C//DTD HTML 4.01 Transitional//EN''>\r\n"
        "<HTML>\r\n<HEAD>\r\n>><TITLE>Untitled</TITLE>\r\n</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>\r\n"},

    // Sub-keys of the host's registry branch
    {2002, "Tables"},
    {2003, "Editor"},

    // The extensions of web documents
    {2500, "*.htm;*.html;*.shtml;*.asp;*.cfm;*.php;*.css;*.js;*.xml;*.cdf;*.txt;"},
};

}  // namespace

Result<QString> StringResource(int number) {
    for (const auto& resource : Resources)
        if (resource.number == number)
            return resource.text;
    return Failure{QString("There is no string resource %1.").arg(number)};
}
