#pragma once

class Progress;

/// Saves a copy of every open document in the folder that the host's parameter names.
void AutoBackupDocuments(Progress& progress);
