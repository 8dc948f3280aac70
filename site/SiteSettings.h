#pragma once

#include "core/HostObject.h"

/// The types of file that the host takes for web documents, as "*.htm;*.html;".
QString WebDocumentExtensions(const HostObject& host);

/// The types of file to take into a project, which the Project and Synchronization wizards share.
QString LoadSearchExtensions(const HostObject& host);
void SaveSearchExtensions(const HostObject& host, const QString& extensions);
