#pragma once

// The two filters that change the white space of the current document.

class Progress;

void BeautifyDocument(Progress& progress);
void CompressDocument(Progress& progress);
