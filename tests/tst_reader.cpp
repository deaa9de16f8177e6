#include "EngineLayout.h"
#include "FailingDevice.h"
#include "LineReader.h"
#include "PatternReader.h"

#include <QBuffer>
#include <QTest>

using Punkte = QList<float>;

namespace {

// A listing data line: angle in columns 1 to 8, gain from column 38.
QByteArray zeile(float winkel, float gewinn)
{
    // 8 characters of angle and 29 of padding make 37, so the gain starts at column 38. The
    // trailing 0.00000 imitates a further column, which must not change the gain.
    return QString::asprintf("%8.2f%29s%9.2f     0.00000", winkel, "", gewinn).toLatin1();
}

// Wraps data lines in a heading, the table header and the closing empty line. The 99 degree line
// after it is bait: if the reader ran past the end of the table, 99 would turn up in the results.
QByteArray listing(const QList<QByteArray>& daten, const QByteArray& kopf = " DEGREES  DEGREES       DB")
{
    QByteArray text = "  THETA     PHI\r\n" + kopf + "\r\n";
    for (const QByteArray& z : daten)
        text += z + "\r\n";
    return text + "\r\n" + zeile(99, 99) + "\r\n";
}

// A plot-file line in the two 16-character columns.
QByteArray spalten(float winkel, float gewinn) { return QString::asprintf(" %-15g %-15g", winkel, gewinn).toLatin1(); }

QByteArray zeilen(const QList<QByteArray>& z) { return z.join("\r\n") + "\r\n"; }

// What a store looks like before a read: an earlier over-ground file left its
// flag, a point count and a maximum behind.
PatternStore vorher()
{
    // The fill value -7 and the maximum 55 appear in no expected result of the tests that start
    // from this store, so a leftover cannot pass for a value just read.
    PatternStore s;
    s.Bodenflag = -1;
    s.Punkte = 7;
    s.MaxGewinn = 55;
    s.WinkelH.fill(-7);
    s.GewinnH.fill(-7);
    s.WinkelV.fill(-7);
    s.GewinnV.fill(-7);
    return s;
}

// Runs one read on text as if it came from pfad. A main read takes its path from DateiPfad and a
// comparison read from VglPfad, so the matching field is set before the call.
ReadStatus lies(PatternStore& s, const QByteArray& text, const QString& pfad, Muster muster = Muster::Haupt)
{
    QBuffer buffer;
    // setData has to come before open, because QBuffer ignores it on an open buffer.
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    LineReader lines(buffer);
    if (muster == Muster::Haupt) {
        s.DateiPfad = pfad;
        return DateiLesen(s, lines);
    }
    s.VglPfad = pfad;
    return VergleichLesen(s, lines);
}

// Copies the first n entries for comparing; n must not exceed the length of the sweep.
Punkte anfang(const Sweep& sweep, int n) { return Punkte(sweep.begin(), sweep.begin() + n); }

// The first sweep has 361 points, 0 to 360 degrees, with gains from 5 down to 1.4. The second has
// 181, from 90 down to -90 degrees, with gains from 1 down to -17. Its first angle, 90, is below
// the 361 points already read, which starts the new sweep.
QList<QByteArray> overGroundPlot()
{
    QList<QByteArray> z;
    for (int k = 0; k <= 360; ++k)
        z << spalten(k, 5 - k / 100.0f);
    for (int k = 0; k <= 180; ++k)
        z << spalten(90 - k, 1 - k / 10.0f);
    return z;
}

}  // namespace

class tst_Reader : public QObject {
    Q_OBJECT
private slots:
    // A new sweep starts when an angle is smaller than the number of points read so far in the
    // current one. In a sweep of 0, 1, 2 each angle equals that count, so it goes on; the next 0
    // is below 3 and becomes the first V point.
    void sweeps_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("punkte");
        QTest::addColumn<Punkte>("winkelH");
        QTest::addColumn<Punkte>("gewinnH");
        QTest::addColumn<Punkte>("winkelV");
        QTest::addColumn<Punkte>("gewinnV");

        const QList<QByteArray> zweiSweeps{zeile(0, 1.5), zeile(1, 2.5), zeile(2, .5), zeile(0, -1), zeile(1, -2)};
        QTest::newRow("listing: angle below the count starts the second sweep; text after the empty line is not read")
            << listing(zweiSweeps) << "a.out" << 3 << Punkte{0, 1, 2} << Punkte{1.5, 2.5, .5} << Punkte{0, 1}
            << Punkte{-1, -2};
        QTest::newRow("plot file: the same sweeps in columns")
            << zeilen({spalten(0, 1.5), spalten(1, 2.5), spalten(2, .5), spalten(0, -1), spalten(1, -2)}) << "a.plt"
            << 3 << Punkte{0, 1, 2} << Punkte{1.5, 2.5, .5} << Punkte{0, 1} << Punkte{-1, -2};
        // Angle 20 is not below the count of 2, so only the marker line can start the V sweep
        // here. It ends before column 38, which makes its gain 0.
        QTest::newRow("listing: marker line of 17 characters starts the second sweep and is its first point")
            << listing({zeile(10, 1), zeile(11, 2), "   20.00    90.00", zeile(21, 4)}) << "a.out" << 2
            << Punkte{10, 11} << Punkte{1, 2} << Punkte{20, 21} << Punkte{0, 4};
        // This line also ends before column 38, so the point at 20 degrees has gain 0 although a
        // 1.00 stands further left.
        QTest::newRow("listing: the marker text followed by more columns is a data line")
            << listing({zeile(10, 1), zeile(11, 2), "   20.00    90.00      1.00", zeile(21, 4)}) << "a.out" << 4
            << Punkte{10, 11, 20, 21} << Punkte{1, 2, 0, 4} << Punkte{0} << Punkte{0};
        QTest::newRow("plot file: an empty line is angle 0, gain 0 and starts the second sweep")
            << zeilen({spalten(0, 1), spalten(1, 2), "", spalten(1, 3)}) << "a.plt" << 2 << Punkte{0, 1}
            << Punkte{1, 2} << Punkte{0, 1} << Punkte{0, 3};
        QTest::newRow("no sweep change: Punkte counts the file's own points, nothing of the earlier V sweep")
            << zeilen({spalten(0, 1), spalten(1, 2)}) << "a.plt" << 2 << Punkte{0, 1} << Punkte{1, 2} << Punkte{0}
            << Punkte{0};
        // The 0 after two points starts V, which then holds 0, 5, 6. Angle 1 is below those three
        // points, so V starts again and only index 0 is overwritten: the angles end as 1, 5, 6 and
        // the gains as 6, 4, 5. The expected Punkte of 3 equals the length V had before that
        // restart.
        QTest::newRow("a second sweep that runs downwards starts again at index 0")
            << zeilen({spalten(0, 1), spalten(1, 2), spalten(0, 3), spalten(5, 4), spalten(6, 5), spalten(1, 6)})
            << "a.plt" << 3 << Punkte{0, 1} << Punkte{1, 2} << Punkte{1, 5, 6, 0} << Punkte{6, 4, 5, 0};

        // The second line is cut after 16 characters, in the middle of its second number. The
        // first column is then "1.0000E+00   2", which without blanks reads 1.0000E+002 = 100, and
        // the rest, ".0000E+00", is 0.
        QTest::newRow("engine form only on a later line: still read by columns")
            << QByteArray(" 0               2.5\n  1.0000E+00   2.0000E+00\n") << "a.plt" << 2 << Punkte{0, 100}
            << Punkte{2.5, 0} << Punkte{0} << Punkte{0};
        // The cut falls at the same place as in the row above, so again the angle is 100 and the
        // gain 0.
        QTest::newRow("three numbers in exponent form: read by columns")
            << QByteArray("  1.0000E+00   2.0000E+00  3.0E+00\n") << "a.plt" << 1 << Punkte{100} << Punkte{0}
            << Punkte{0} << Punkte{0};
    }
    // Every row starts from a store an earlier over-ground file left behind:
    // the read clears Bodenflag, and nothing of that file's sweeps shows.
    void sweeps()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, pfad);
        QFETCH(int, punkte);
        QFETCH(Punkte, winkelH);
        QFETCH(Punkte, gewinnH);
        QFETCH(Punkte, winkelV);
        QFETCH(Punkte, gewinnV);
        PatternStore s = vorher();
        QCOMPARE(lies(s, text, pfad), ReadStatus::Ok);
        QCOMPARE(s.Punkte, punkte);
        QCOMPARE(s.Bodenflag, 0);
        // Only as many entries are compared as the row lists; a closing 0 in a row checks that the
        // entry after the last point was cleared.
        QCOMPARE(anfang(s.WinkelH, int(winkelH.size())), winkelH);
        QCOMPARE(anfang(s.GewinnH, int(gewinnH.size())), gewinnH);
        QCOMPARE(anfang(s.WinkelV, int(winkelV.size())), winkelV);
        QCOMPARE(anfang(s.GewinnV, int(gewinnV.size())), gewinnV);
        QCOMPARE(s.HatH, true);
        QCOMPARE(s.HatV, gewinnV != Punkte{0});  // the rows of one sweep expect {0} there
    }

    void overGround_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<int>("ersterSweep");
        QTest::addColumn<Punkte>("gewinne");  // of the second sweep, as read from 90 downwards
        QTest::addColumn<float>("maximum");

        // The maximum of 5 is the first sweep's gain at 0 degrees; the second sweep starts at only
        // 1.
        QTest::newRow("plot file: 361 points, then 90 down to -90")
            << zeilen(overGroundPlot()) << "g.plt" << 361 << Punkte{1, .9f, .8f} << 5.0f;
        // The marker line has no gain field, so the second sweep starts with gain 0 at 90 degrees.
        QTest::newRow("listing: marker line at 90 degrees")
            << listing({zeile(0, 1), zeile(1, 2), zeile(2, 3), "   90.00    90.00", zeile(89, -5), zeile(88, -6)})
            << "g.out" << 3 << Punkte{0, -5, -6} << 3.0f;
    }
    // The second sweep is read from 90 degrees downwards but stored by index: reading k goes to
    // angle k and, mirrored, to 360 - k. In the listing row, -5 read at 89 degrees stands at 1 and
    // at 359. Both kinds of read must do this and set Bodenflag to -1.
    void overGround()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, pfad);
        QFETCH(int, ersterSweep);
        QFETCH(Punkte, gewinne);
        QFETCH(float, maximum);

        PatternStore s;
        QCOMPARE(lies(s, text, pfad), ReadStatus::Ok);
        QCOMPARE(s.Bodenflag, -1);
        // A main read over ground ends with 361 points however short the first sweep was. The
        // comparison read below keeps the first sweep's own count, 3 in the listing row.
        QCOMPARE(s.Punkte, 361);
        QCOMPARE(s.MaxGewinn, maximum);
        for (int k = 0; k < gewinne.size(); ++k) {
            QCOMPARE(s.WinkelV[k], float(k));
            QCOMPARE(s.GewinnV[k], gewinne[k]);
            QCOMPARE(s.WinkelV[360 - k], float(360 - k));
            QCOMPARE(s.GewinnV[360 - k], gewinne[k]);
        }

        PatternStore v;
        QCOMPARE(lies(v, text, pfad, Muster::Vergleich), ReadStatus::Ok);
        QCOMPARE(v.Punkte, ersterSweep);
        QCOMPARE(v.Bodenflag, -1);
        QCOMPARE(v.VglWinkelV[1], 1.0f);
        QCOMPARE(v.VglGewinnV[360 - 1], gewinne[1]);
        QCOMPARE(v.VglMaxGewinn, std::optional(maximum));
    }

    // Checks all 361 places of the mirrored sweep, where the rows above look at three readings
    // only.
    void fullOverGroundSweep()
    {
        PatternStore s;
        QCOMPARE(lies(s, zeilen(overGroundPlot()), "g.plt"), ReadStatus::Ok);
        for (int k = 0; k <= 360; ++k) {
            QCOMPARE(s.WinkelV[k], float(k));
            QCOMPARE(s.GewinnV[k], s.GewinnV[360 - k]);
        }
        // Index 180 is the last point read, at -90 degrees: 1 - 180/10 = -17. It is its own mirror
        // image.
        QCOMPARE(s.GewinnV[180], -17.0f);
    }

    void gainField_data()
    {
        QTest::addColumn<QByteArray>("feld");
        QTest::addColumn<float>("gewinn");
        QTest::newRow("blanks are skipped: a following column 12 glues on") << QByteArray("-3.52       12") << -3.5212f;
        // Without blanks the field is "-3.520.00000"; the number stops at the second point and
        // leaves -3.520.
        QTest::newRow("a following 0.00000 ends at its point") << QByteArray("-3.52     0.00000") << -3.52f;
        // 5 characters and 39 blanks fill the 44, so the 7 is the 45th. Counted in, it would make
        // the gain -3.527.
        QTest::newRow("only 44 characters from column 38 count")
            << QByteArray("-3.52") + QByteArray(39, ' ') + "7" << -3.52f;
        QTest::newRow("line ends inside the angle field: gain 0") << QByteArray() << 0.0f;
    }
    void gainField()
    {
        QFETCH(QByteArray, feld);
        QFETCH(float, gewinn);
        PatternStore s;
        // The angle's 8 characters and 29 blanks put the field at column 38. For the empty field
        // the line ends right after the angle.
        const QByteArray z = feld.isEmpty() ? QByteArray("    5.00") : QByteArray("    5.00") + QByteArray(29, ' ') + feld;
        QCOMPARE(lies(s, listing({z}), "a.out"), ReadStatus::Ok);
        QCOMPARE(s.WinkelH[0], 5.0f);
        QCOMPARE(s.GewinnH[0], gewinn);
    }

    // The search for the maximum starts at -100 and only a larger gain raises it. If none does,
    // the main maximum becomes 0, while the comparison maximum stays without a value and so can be
    // told from a real 0.
    void maximum_data()
    {
        QTest::addColumn<QList<QByteArray>>("daten");
        QTest::addColumn<float>("maximum");
        QTest::addColumn<std::optional<float>>("vglMaximum");
        const std::optional<float> unset;

        QTest::newRow("larger second sweep wins") << QList<QByteArray>{spalten(0, 1), spalten(1, 2), spalten(0, 3)}
                                                  << 3.0f << std::optional(3.0f);
        QTest::newRow("larger first sweep wins") << QList<QByteArray>{spalten(0, 4), spalten(1, 2), spalten(0, 3)}
                                                 << 4.0f << std::optional(4.0f);
        QTest::newRow("a negative maximum counts once above -100")
            << QList<QByteArray>{spalten(0, -150), spalten(1, -99.5)} << -99.5f << std::optional(-99.5f);
        QTest::newRow("a gain of exactly -100 never raises: 0 as for a first file, not the earlier maximum")
            << QList<QByteArray>{spalten(0, -100), spalten(1, -100), spalten(0, -100)} << 0.0f << unset;
        QTest::newRow("nulls only: 0, not the earlier maximum")
            << QList<QByteArray>{spalten(0, -999.99f), spalten(1, -200)} << 0.0f << unset;
    }
    void maximum()
    {
        QFETCH(QList<QByteArray>, daten);
        QFETCH(float, maximum);
        QFETCH(std::optional<float>, vglMaximum);
        // The old maximum of 55 shows whether the main read resets it even when no gain lies above
        // -100.
        PatternStore s = vorher();
        QCOMPARE(lies(s, zeilen(daten), "a.plt"), ReadStatus::Ok);
        QCOMPARE(s.MaxGewinn, maximum);
        QCOMPARE(lies(s, zeilen(daten), "a.plt", Muster::Vergleich), ReadStatus::Ok);
        QCOMPARE(s.VglMaxGewinn, vglMaximum);
        // Asked again after the comparison read, which must not touch the main maximum.
        QCOMPARE(s.MaxGewinn, maximum);
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("ende");
        QTest::addColumn<bool>("letztesEnde");
        QTest::newRow("CR LF") << QByteArray("\r\n") << true;
        QTest::newRow("LF") << QByteArray("\n") << true;
        QTest::newRow("CR") << QByteArray("\r") << true;
        QTest::newRow("LF, last line end missing") << QByteArray("\n") << false;
    }
    // The CR LF text gives the expected store, and the same text with other line ends must give an
    // equal one. Both stores go through the listing and then the plot file, so what the first read
    // leaves behind is the same in each.
    void lineEnds()
    {
        QFETCH(QByteArray, ende);
        QFETCH(bool, letztesEnde);
        const QByteArray crlf = listing({zeile(0, 1), zeile(1, 2), zeile(0, 3)});
        QByteArray text = crlf;
        text.replace("\r\n", ende);
        // In the listing this shortens only the line after the table. In the plot file the last
        // data line loses its end and must still count as a point.
        if (!letztesEnde)
            text.chop(ende.size());
        PatternStore erwartet;
        QCOMPARE(lies(erwartet, crlf, "a.out"), ReadStatus::Ok);
        PatternStore s;
        QCOMPARE(lies(s, text, "a.out"), ReadStatus::Ok);
        QVERIFY(s == erwartet);

        QByteArray plot = zeilen({spalten(0, 1), spalten(1, 2), spalten(0, 3)});
        QCOMPARE(lies(erwartet, plot, "a.plt"), ReadStatus::Ok);
        plot.replace("\r\n", ende);
        if (!letztesEnde)
            plot.chop(ende.size());
        QCOMPARE(lies(s, plot, "a.plt"), ReadStatus::Ok);
        QVERIFY(s == erwartet);
    }

    // A path means a listing if its last three characters are exactly "out", in lower case. No dot
    // is needed, so "layout" counts, and a name shorter than three characters does not.
    void layoutByPath_data()
    {
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<bool>("listing");
        QTest::newRow("out") << "/d/yagi.out" << true;
        QTest::newRow("upper-case OUT") << "/d/yagi.OUT" << false;
        QTest::newRow(".Out") << "/d/yagi.Out" << false;
        QTest::newRow("name ending in layout") << "/d/layout" << true;
        QTest::newRow("just out") << "out" << true;
        QTest::newRow("shorter than three") << "ut" << false;
        QTest::newRow("plt") << "/d/yagi.plt" << false;
        QTest::newRow("no extension") << "/d/yagi" << false;
    }
    // A listing reads as one point; as a plot file its header is text where an
    // angle belongs, so it is no pattern at all.
    void layoutByPath()
    {
        QFETCH(QString, pfad);
        QFETCH(bool, listing);
        QCOMPARE(isListing(pfad), listing);
        PatternStore s = vorher();
        const QByteArray text = " DEGREES  DEGREES\r\n" + zeile(5, 2) + "\r\n\r\n";
        QCOMPARE(lies(s, text, pfad), listing ? ReadStatus::Ok : ReadStatus::NoPattern);
        if (listing)
            QCOMPARE(s.WinkelH[0], 5.0f);
    }

    void failures_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("pfad");
        QTest::addColumn<ReadStatus>("status");
        constexpr ReadStatus kein = ReadStatus::NoPattern;
        // Text of no engine's listing and no plot file: said so, not "no usable pattern".
        constexpr ReadStatus fremd = ReadStatus::NotListing;
        QList<QByteArray> zuViele;
        for (int k = 0; k <= 361; ++k)
            zuViele << spalten(k, 0);
        QTest::newRow("more than 361 points in a sweep") << zeilen(zuViele) << "a.plt" << kein;
        QTest::newRow("listing without its table header") << zeilen({zeile(0, 1), zeile(1, 2)}) << "a.out" << fremd;
        QTest::newRow("listing ending at its header") << QByteArray(" DEGREES  DEGREES\r\n") << "a.out" << kein;
        QTest::newRow("listing whose table runs to the end without its empty line")
            << QByteArray(" DEGREES  DEGREES\r\n" + zeile(0, 1) + "\r\n" + zeile(1, 2) + "\r\n") << "a.out" << kein;
        QTest::newRow("listing with an empty line after its header") << QByteArray(" DEGREES  DEGREES\r\n\r\n" + zeile(0, 1))
                                                                     << "a.out" << kein;
        QTest::newRow("empty plot file") << QByteArray() << "a.plt" << kein;
        QTest::newRow("number beyond a 32-bit float") << zeilen({spalten(0, 1), " 1               1E39"}) << "a.plt" << kein;
        QTest::newRow("overlong line") << QByteArray(70 * 1024, '1') << "a.plt" << kein;
        QTest::newRow("a card deck opened as plot file")
            << QByteArray("CM 3-element Yagi\r\nGW 1,21,0,-5.3,0,0,5.3,0,0.01\r\nRP 0,361,2,1000,0,0,1,90\r\nEN\r\n")
            << "yagi.nec" << fremd;
        QTest::newRow("binary data") << QByteArray("\x7f" "ELF\x02\x01\x01\0\0\0\r\n", 13) << "a.plt" << kein;
        QTest::newRow("text in a listing's angle column")
            << QByteArray(" DEGREES  DEGREES\r\n" + zeile(0, 1) + "\r\n  PAGE 2\r\n") << "a.out" << kein;
    }
    void failures()
    {
        QFETCH(QByteArray, text);
        QFETCH(QString, pfad);
        QFETCH(ReadStatus, status);
        PatternStore s = vorher();
        QCOMPARE(lies(s, text, pfad), status);
    }

    // The text is a good plot file, so the failure can come only from the device. It must be
    // reported as Unreadable, not as NoPattern, because the user gets a different message for
    // each.
    void deviceFailureIsUnreadable()
    {
        FailingDevice device(zeilen({spalten(0, 1), spalten(1, 2)}));
        LineReader lines(device);
        PatternStore s;
        // The path is set by hand because the read does not go through lies here.
        s.DateiPfad = "a.plt";
        QCOMPARE(DateiLesen(s, lines), ReadStatus::Unreadable);
    }

    // An engine line holds exactly two numbers, both with an exponent that has digits, with blanks
    // or tabs between them. White space before and after is allowed, other text is not.
    void engineLine_data()
    {
        QTest::addColumn<QString>("zeile");
        QTest::addColumn<bool>("engine");
        QTest::newRow("engine line") << "  9.0000E+01  -1.9875E+02" << true;
        QTest::newRow("tabs and lower-case e") << "\t1e1\t-2.5e-3 " << true;
        QTest::newRow("one number") << "  9.0000E+01" << false;
        QTest::newRow("three numbers") << "  1.0E+00  2.0E+00  3.0E+00" << false;
        QTest::newRow("no blank between") << "9.0000E+01-1.9875E+02" << false;
        QTest::newRow("NEC81 columns") << " 0               2.1365" << false;
        QTest::newRow("one number without exponent") << "  9.0000E+01   2.5" << false;
        QTest::newRow("exponent without digits") << "  9.0000E+  1.0E+00" << false;
        QTest::newRow("text after the numbers") << "  9.0E+01  1.0E+00 dB" << false;
        QTest::newRow("empty") << "" << false;
    }
    void engineLine()
    {
        QFETCH(QString, zeile);
        QFETCH(bool, engine);
        QCOMPARE(isEngineLine(zeile.toStdString()), engine);
    }
};

// Nothing here needs a window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_Reader)
#include "tst_reader.moc"
