#include "FailingDevice.h"
#include "LineReader.h"

#include <QBuffer>
#include <QTest>

namespace {

QStringList alleZeilen(const QByteArray& text, std::size_t maxLine = LineReader::defaultMaxLine)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    LineReader lines(buffer, maxLine);
    QStringList result;
    std::string line;
    while (lines.readLine(line) == LineReader::Status::Line)
        result << QString::fromStdString(line);
    return result;
}

}  // namespace

class tst_LineReader : public QObject {
    Q_OBJECT
private slots:
    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("lines");
        const QStringList drei{"a", "", "b"};
        QTest::newRow("CR LF") << QByteArray("a\r\n\r\nb\r\n") << drei;
        QTest::newRow("LF") << QByteArray("a\n\nb\n") << drei;
        QTest::newRow("CR") << QByteArray("a\r\rb\r") << drei;
        QTest::newRow("missing last line end") << QByteArray("a\r\n\r\nb") << drei;
        QTest::newRow("LF CR is two line ends") << QByteArray("a\n\rb") << drei;
        QTest::newRow("empty last line counts") << QByteArray("a\n\n") << QStringList{"a", ""};
        QTest::newRow("empty file has no line") << QByteArray() << QStringList{};
    }
    void lineEnds()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, lines);
        QCOMPARE(alleZeilen(text), lines);
    }

    // The reader fills its buffer in pieces of 64 KiB; a CR LF split across
    // two pieces is still one line end.
    void crLfAcrossBufferBoundary()
    {
        const QByteArray first(64 * 1024 - 1, 'x');
        const QStringList lines = alleZeilen(first + "\r\nnext\r\n");
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines.at(0).size(), first.size());
        QCOMPARE(lines.at(1), QString("next"));
    }

    void overlongLineIsRefused()
    {
        QBuffer buffer;
        buffer.setData(QByteArray("12345\r\n123456\r\n"));
        buffer.open(QIODevice::ReadOnly);
        LineReader lines(buffer, 5);
        std::string line;
        QCOMPARE(lines.readLine(line), LineReader::Status::Line);
        QCOMPARE(lines.readLine(line), LineReader::Status::TooLong);
    }

    // A device that fails after its data is not at its end: the error must
    // reach the caller instead of passing for a complete file.
    void deviceFailureIsReported()
    {
        FailingDevice device("a\r\nb\r\n");
        LineReader lines(device);
        std::string line;
        QCOMPARE(lines.readLine(line), LineReader::Status::Line);
        QCOMPARE(lines.readLine(line), LineReader::Status::Line);
        QVERIFY(!lines.atEnd());
        QCOMPARE(lines.readLine(line), LineReader::Status::Error);
    }
};

QTEST_GUILESS_MAIN(tst_LineReader)
#include "tst_linereader.moc"
