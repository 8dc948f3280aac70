/*
 * Carries the parsed command line; left at its defaults, it means the editor with no files.
 */
#pragma once

#include "host/Document.h"

#include <QStringList>

struct CommandLine {
    enum class Mode { Editor, List, Member, Help };

    Mode mode = Mode::Editor;
    QString member;
    QStringList files;
    QString config;
    QString project;
    QString connection;
    QString parameter;
    // Empty when --select was not given, which differs from "0:0", a selection of no characters at
    // the start.
    std::optional<Selection> selection;
    bool newDocument = false;
    bool yes = false;
};

/// `arguments` begin with the program's name.
Result<CommandLine> ParseCommandLine(const QStringList& arguments);

extern const char* const Usage;
