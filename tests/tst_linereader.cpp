#include "EndlessDevice.h"
#include "FailingDevice.h"
#include "LineReader.h"
#include "RegularFile.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList alleZeilen(const QByteArray& text, std::size_t maxLine = LineReader::defaultMaxLine,
                       std::uint64_t end = LineReader::unbounded, bool* cut = nullptr)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    LineReader lines(buffer, maxLine, end);
    QStringList result;
    std::string line;
    while (lines.readLine(line) == LineReader::Status::Line)
        result << QString::fromLatin1(line.data(), qsizetype(line.size()));
    if (cut)
        *cut = lines.cut();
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
        QTest::newRow("tabs, form feeds and high bytes are no line ends")
            << QByteArray("a\tb\x0b\x0c\xe4\x8d\xff\r\nc\n") << QStringList{"a\tb\x0b\x0c\u00e4\u008d\u00ff", "c"};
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

    // Only the bytes up to the end given are read, as from a file that was that
    // long when it was opened; a line the end cuts through is a last line without its end.
    void endEndsTheInput_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("end");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("cut");
        const QByteArray text("one\r\ntwo\r\nthree\r\n");
        QTest::newRow("end after a line end") << text << 10 << QStringList{"one", "two"} << false;
        QTest::newRow("end inside a line") << text << 7 << QStringList{"one", "tw"} << true;
        QTest::newRow("end between CR and LF") << text << 9 << QStringList{"one", "two"} << false;
        QTest::newRow("end at the start") << text << 0 << QStringList{} << false;
        QTest::newRow("end beyond the text") << text << 1000 << QStringList{"one", "two", "three"} << false;
        QTest::newRow("end before a zero byte") << QByteArray("ab\ncd\0\n") << 5 << QStringList{"ab", "cd"} << true;
    }
    void endEndsTheInput()
    {
        QFETCH(QByteArray, text);
        QFETCH(int, end);
        QFETCH(QStringList, lines);
        QFETCH(bool, cut);
        bool wasCut = false;
        QCOMPARE(alleZeilen(text, LineReader::defaultMaxLine, std::uint64_t(end), &wasCut), lines);
        QCOMPARE(wasCut, cut);
    }

    // Input that never ends, read up to a size: nothing beyond it is asked for.
    void endlessInputStopsAtTheEnd()
    {
        EndlessDevice device({}, "0123456789\n");
        LineReader lines(device, LineReader::defaultMaxLine, 1000000);
        std::string line;
        int n = 0;
        while (lines.readLine(line) == LineReader::Status::Line)
            ++n;
        QCOMPARE(n, 90910);
        QCOMPARE(line, std::string());
        QCOMPARE(device.delivered(), qint64(1000000));
        QVERIFY(lines.cut());
    }

    // A file that grows after it was opened is read as it was at the open.
    void growingFileIsReadAsOpened()
    {
        QTemporaryDir dir;
        const QString pfad = dir.filePath(QStringLiteral("waechst.out"));
        QFile out(pfad);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("erste\nzweite\n");
        out.flush();
        QFile in;
        std::uint64_t size = 0;
        QCOMPARE(openRegularFile(pfad, in, size), OpenResult::Opened);
        QCOMPARE(size, std::uint64_t(13));
        out.write(QByteArray(1 << 20, 'x') + "\n");
        out.flush();
        LineReader lines(in, LineReader::defaultMaxLine, size);
        std::string line;
        QStringList gelesen;
        while (lines.readLine(line) == LineReader::Status::Line)
            gelesen << QString::fromStdString(line);
        QCOMPARE(gelesen, (QStringList{"erste", "zweite"}));
        QCOMPARE(in.pos(), qint64(13));
    }

    // A line ending at a CR that is the last byte of the buffer is given whole,
    // without a copy; the LF after it is looked for at the next call.
    void viewOfALine()
    {
        const QByteArray first(64 * 1024 - 1, 'x');
        QBuffer buffer;
        buffer.setData(first + "\r\nnext\r");
        buffer.open(QIODevice::ReadOnly);
        LineReader lines(buffer);
        std::string_view line;
        QCOMPARE(lines.readLine(line), LineReader::Status::Line);
        QCOMPARE(line.size(), std::size_t(first.size()));
        QVERIFY(line == std::string_view(first.constData(), std::size_t(first.size())));
        QCOMPARE(lines.readLine(line), LineReader::Status::Line);
        QVERIFY(line == "next");
        QVERIFY(lines.atEnd());
        QCOMPARE(lines.readLine(line), LineReader::Status::End);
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
