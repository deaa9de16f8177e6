#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

// The files of a batch, in their order, every name kept as its bytes in one
// block: a list of 100,000 names costs about their bytes, where as many
// strings would cost three times that and more.
class FileNames {
public:
    FileNames() = default;
    explicit FileNames(const QStringList& names);

    void append(const QString& name);
    void appendBytes(QByteArrayView bytes);

    qsizetype size() const { return qsizetype(ends_.size()); }
    bool isEmpty() const { return ends_.empty(); }
    // The name as main decodes a command line: each byte that is no UTF-8 kept.
    QString at(qsizetype i) const;

private:
    QByteArray bytes_;
    std::vector<qsizetype> ends_;
};
