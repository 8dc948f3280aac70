/*
 * Declares the two-page calendar wizard: settings on the first page, a browser preview on the
 * second.
 */
#pragma once

#include "core/WizardForm.h"
#include "platform/browser/WebBrowser.h"
#include "wizards/text/CalendarHtml.h"

class frmCalendarWiz final : public WizardForm {
public:
    frmCalendarWiz();

private:
    enum Page { Setup = 0, Preview = 1 };

    void addPages();
    void pageShown(int page) override;
    void finish() override;

    CalendarChoices choices() const;

    QComboBox* cboMonth = DropDownList("cboMonth", MonthNames());
    QComboBox* cboYear = DropDownList("cboYear");
    /// By CalendarSize.
    static constexpr const char* SizeCaptions[] = {"Large", "Medium", "Small"};
    // Compares counts only: the position of a caption is cast to CalendarSize, so the order must
    // be kept by hand.
    static_assert(std::size(SizeCaptions) == CalendarSizeCount);
    Options* opgSize = new Options(this, "opgSize", {std::begin(SizeCaptions), std::end(SizeCaptions)});
    QCheckBox* chkFixWidths = CheckBox("chkFixWidths", "Fix day cell widths", true);

    WebBrowser* brwWebBrowser = Named<WebBrowser>("brwWebBrowser");
};
