#pragma once

#include "BandFigures.h"
#include "BatchRenderer.h"
#include "OnePort.h"
#include "FiguresWriter.h"
#include "FileNames.h"
#include "PatternFile.h"
#include "PictureNames.h"
#include "RenderOptions.h"
#include "SummaryWriter.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// What one file of a batch gives, for the program's output in the order of
// the files.
struct FileOutcome {
    std::vector<FigureRecord> records;  // with --figures
    std::vector<GroundBands> bands;      // with --sweep --format text|csv|json
    QString file;                        // the file they are of, as given
    QStringList lines;                   // the caption line of each picture, for stdout
    QStringList messages;                // for stderr
    bool failed = false;
    bool wrongUsage = false;  // --source names no source of the file
};

// One file of a batch, on any thread: read once, its figures worked out,
// every picture asked for drawn and saved as soon as it is drawn. One a thread.
class FileRender {
public:
    // claims is empty when nothing is drawn. With frequencyThreads above one
    // the pictures of a file's frequencies are drawn on that many threads:
    // for a batch of one file.
    FileRender(const RenderOptions& options, const FileNames& files, const PictureTarget& target,
               PictureClaims* claims, std::vector<Overlay> comparisons, int frequencyThreads = 1,
               std::shared_ptr<const OnePort> measured = {});

    FileOutcome operator()(qsizetype index);

private:
    bool impedanceOnly(LoadError e, const PatternRun& run) const;
    bool chooseSourceOf(const QString& pfad, PatternRun& run, FileOutcome& outcome) const;
    void drawPictures(qsizetype index, const QString& pfad, const std::shared_ptr<const PatternRun>& run,
                      FileOutcome& outcome);
    void drawPicture(BatchRenderer& renderer, const QString& pfad, const std::shared_ptr<const PatternRun>& run,
                     int k, QSet<QString>& written, FileOutcome& outcome);
    void drawFrequenciesAtOnce(const QString& pfad, const std::shared_ptr<const PatternRun>& run,
                               FileOutcome& outcome);
    bool save(const BatchRenderer::Picture& picture, const QString& bild);
    void writeSweep(qsizetype index, const QString& pfad, const PatternRun& run, FileOutcome& outcome);
    // Writes one output of the file unless an earlier file of its name wrote
    // it; says why not in the outcome.
    bool saveOnce(const QString& bild, QSet<QString>& written, const std::function<bool()>& write,
                  FileOutcome& outcome);

    const RenderOptions& options_;
    const FileNames& files_;
    const PictureTarget& target_;
    PictureClaims* claims_;
    std::vector<Overlay> comparisons_;
    int frequencyThreads_;
    std::optional<BatchRenderer> renderer_;
    std::vector<ComponentRun> weitere_;  // the file read for each component after the first
    std::shared_ptr<const OnePort> measured_;  // laid over each sweep, read from options.measured
};
