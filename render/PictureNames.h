#pragma once

#include "FileNames.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <condition_variable>
#include <map>
#include <mutex>
#include <vector>

// Where the pictures of a batch go.
struct PictureTarget {
    QString folder;  // pictures named after their input go here
    QString file;    // or the one picture of a single input
    QString format;
};

// The picture of pfad: the target file, or the file's name with the format's
// ending in the folder; one of several pictures of a file also carries its
// frequency ("yagi.out_14.150MHz.png").
QString picturePath(const PictureTarget& target, const QString& pfad, const QString& frequency = {});

// Where the frequency response of pfad goes: the target file, or
// "yagi.out.sweep.png" in the folder.
QString sweepPath(const PictureTarget& target, const QString& pfad);

// Which file of a batch writes a picture that two of its files would both
// write: the earlier one in the order of the files, as drawing them one after
// the other decides, on whatever thread each is drawn. A file waits for the
// earlier files whose pictures could bear its pictures' names; files of other
// names are drawn at the same time. Names are told apart by their hash: two
// names of one hash, which is rare, only wait for each other.
class PictureClaims {
public:
    PictureClaims(const FileNames& files, bool everyFrequency);
    // Jobs of one name hash wait for each other, in their order.
    explicit PictureClaims(const std::vector<std::size_t>& names);

    // Blocks until the earlier files that could write the same pictures are
    // done; the pictures they wrote, as absolute paths.
    QSet<QString> awaitTurn(qsizetype index);
    // File index is done; written holds its pictures and those it was handed.
    void done(qsizetype index, QSet<QString> written);

private:
    std::vector<qsizetype> next_;  // the next later file of the same names, or -1
    std::vector<char> ready_;      // no earlier file of the same names is still drawn
    std::map<qsizetype, QSet<QString>> handed_;
    std::mutex mutex_;
    std::condition_variable turn_;
};
