#include "SaveProposal.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString resolved(const QString& path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// Whether two paths name the same file: through links, and for files not yet
// there by their absolute paths.
bool sameFile(const QString& a, const QString& b)
{
    return !a.isEmpty() && !b.isEmpty() && resolved(a) == resolved(b);
}

}  // namespace

QString saveProposal(const QString& mainPath, const QString& comparisonPath)
{
    if (mainPath.isEmpty())
        return {};
    const QFileInfo main(mainPath);
    const QString proposal = main.absoluteDir().filePath(main.completeBaseName() + QStringLiteral(".plt"));
    if (sameFile(proposal, mainPath) || sameFile(proposal, comparisonPath))
        return {};
    return proposal;
}
