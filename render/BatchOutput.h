#pragma once

#include "FiguresWriter.h"
#include "FileRender.h"
#include "ProgressLine.h"
#include "RenderOptions.h"
#include "SummaryWriter.h"

#include <QTextStream>

#include <optional>

// What a batch prints, file by file in the order of the files: each file's
// messages on stderr, its caption lines, its figures or its band figures on stdout, and the
// progress line on stderr when asked for or when stderr is a terminal.
class BatchOutput {
public:
    BatchOutput(const RenderOptions& options, qsizetype files, QTextStream& out, QTextStream& err);

    void add(qsizetype index, const FileOutcome& outcome);
    void finish();
    // Whether a file failed.
    bool failed() const { return failed_; }
    bool wrongUsage() const { return wrongUsage_; }

private:
    QTextStream& out_;
    QTextStream& err_;
    std::optional<FiguresWriter> figures_;
    std::optional<SummaryWriter> summary_;
    std::optional<ProgressLine> progress_;
    bool stdoutTerminal_;
    bool failed_ = false;
    bool wrongUsage_ = false;
};
