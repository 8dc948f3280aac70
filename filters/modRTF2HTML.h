#pragma once

class Progress;

/// Replaces the text of the current document by the page made from the file that the host's parameter names.
void ConvertRtfToHtml(Progress& progress);
