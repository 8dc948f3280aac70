#pragma once

#include "platform/utility/Result.h"

// Each folder ends with "/".

/// What is installed with the program: "images/", "icons/", and the first contents of the user's folders.
QString SharedFolder();
/// The user's private, writable folder for temporary and program files.
QString ProgramFolder();
QString IconFile(const QString& name);

/// Creates the configuration and program folders, and copies in whichever of their files are missing.
Status PrepareUserFolders();
