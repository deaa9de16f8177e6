#include "BatchOutput.h"

#include <unistd.h>

BatchOutput::BatchOutput(const RenderOptions& options, qsizetype files, QTextStream& out, QTextStream& err)
    : out_(out), err_(err), stdoutTerminal_(isatty(STDOUT_FILENO) != 0)
{
    if (options.figures)
        figures_.emplace(figuresFormatNamed(options.figuresFormat), out);
    if (options.sweep && !options.sweepSummary.isEmpty())
        summary_.emplace(options.sweepSummary, out);
    const bool terminal = isatty(STDERR_FILENO) != 0;
    if (options.progress || terminal)
        progress_.emplace(err, files, terminal);
}

void BatchOutput::add(qsizetype index, const FileOutcome& outcome)
{
    // Lines on a terminal below the progress line would break it.
    const bool toStdout = !outcome.lines.isEmpty() || !outcome.records.empty() || !outcome.bands.empty();
    if (progress_ && (!outcome.messages.isEmpty() || (stdoutTerminal_ && toStdout)))
        progress_->hide();
    for (const QString& message : outcome.messages)
        err_ << message << Qt::endl;
    for (const QString& line : outcome.lines)
        out_ << line << Qt::endl;
    if (figures_) {
        for (const FigureRecord& r : outcome.records)
            figures_->write(r);
    }
    if (summary_)
        for (const GroundBands& b : outcome.bands)
            summary_->write(outcome.file, b);
    failed_ = failed_ || outcome.failed;
    wrongUsage_ = wrongUsage_ || outcome.wrongUsage;
    if (progress_)
        progress_->advance(index + 1);
}

void BatchOutput::finish()
{
    if (figures_)
        figures_->finish();
    if (summary_)
        summary_->finish();
    if (progress_)
        progress_->finish();
}
