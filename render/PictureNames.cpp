#include "PictureNames.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// "yagi.out.png" becomes "yagi.out_14.150MHz.png" for one of several pictures
// of a file, "7.000 MHz, Boden 2" "…_7.000MHz_Boden2.png": no comma or blank in a name.
QString withFrequency(const QString& bild, const QString& frequenz)
{
    QString tag = frequenz;
    tag.replace(QStringLiteral(", "), QStringLiteral("_"));
    tag.replace(QLatin1Char(','), QLatin1Char('_'));
    tag.remove(QLatin1Char(' '));
    const QFileInfo info(bild);
    const QString suffix = info.suffix();
    const QString stamm = suffix.isEmpty() ? bild : bild.left(bild.size() - suffix.size() - 1);
    return stamm + QLatin1Char('_') + tag + (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix);
}

// The name a file's pictures start from, as a hash. With a picture per
// frequency, a file without frequencies named "a_2" has the picture of
// frequency "2" of a file "a": such names start from the shortest file name
// before a "_" that the batch holds.
std::vector<std::size_t> nameStems(const FileNames& files, bool everyFrequency)
{
    std::vector<std::size_t> stems;
    stems.reserve(std::size_t(files.size()));
    for (qsizetype i = 0; i < files.size(); ++i)
        stems.push_back(qHash(QFileInfo(files.at(i)).fileName()));
    if (!everyFrequency)
        return stems;
    const QSet<std::size_t> names(stems.begin(), stems.end());
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString name = QFileInfo(files.at(i)).fileName();
        for (qsizetype at = name.indexOf(QLatin1Char('_')); at > 0; at = name.indexOf(QLatin1Char('_'), at + 1)) {
            if (const std::size_t before = qHash(QStringView(name).left(at)); names.contains(before)) {
                stems[std::size_t(i)] = before;
                break;
            }
        }
    }
    return stems;
}

}  // namespace

QString picturePath(const PictureTarget& target, const QString& pfad, const QString& frequency)
{
    QString bild = target.file.isEmpty()
                       ? QDir(target.folder).filePath(QFileInfo(pfad).fileName() + QLatin1Char('.') + target.format)
                       : target.file;
    if (!frequency.isEmpty())
        bild = withFrequency(bild, frequency);
    return bild;
}

QString sweepPath(const PictureTarget& target, const QString& pfad)
{
    if (!target.file.isEmpty())
        return target.file;
    return QDir(target.folder).filePath(QFileInfo(pfad).fileName() + QStringLiteral(".sweep.") + target.format);
}

PictureClaims::PictureClaims(const FileNames& files, bool everyFrequency)
    : PictureClaims(nameStems(files, everyFrequency))
{
}

PictureClaims::PictureClaims(const std::vector<std::size_t>& stems)
    : next_(stems.size(), -1), ready_(stems.size(), 1)
{
    QHash<std::size_t, qsizetype> last;
    for (qsizetype i = 0; i < qsizetype(stems.size()); ++i) {
        const auto before = last.constFind(stems[std::size_t(i)]);
        if (before != last.cend()) {
            next_[std::size_t(*before)] = i;
            ready_[std::size_t(i)] = 0;
        }
        last.insert(stems[std::size_t(i)], i);
    }
}

QSet<QString> PictureClaims::awaitTurn(qsizetype index)
{
    std::unique_lock lock(mutex_);
    turn_.wait(lock, [&] { return ready_[std::size_t(index)] != 0; });
    const auto handed = handed_.find(index);
    if (handed == handed_.end())
        return {};
    QSet<QString> written = std::move(handed->second);
    handed_.erase(handed);
    return written;
}

void PictureClaims::done(qsizetype index, QSet<QString> written)
{
    const qsizetype next = next_[std::size_t(index)];
    if (next < 0)
        return;
    {
        const std::lock_guard lock(mutex_);
        handed_[next] = std::move(written);
        ready_[std::size_t(next)] = 1;
    }
    turn_.notify_all();
}
