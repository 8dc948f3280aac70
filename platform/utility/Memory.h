#pragma once

#include <QtGlobal>

/// Asks for large pages for a block that is about to be written whole. Each fresh megabyte otherwise costs
/// 256 page faults, and a document of megabytes then spends more time in them than in being copied.
/// Small blocks are left as they are.
void PrepareLargeBlock(void* block, qsizetype bytes);
