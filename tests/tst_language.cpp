// Lobara in the user's language: the choice from the locale variables, and the
// window and both programs as a German and an English desktop start them.
// ctest runs the suite under LANG=de_DE.UTF-8 and LANG=en_US.UTF-8, naming the
// language it expects in LOBARA_EXPECT_LANGUAGE.
#include "ApplicationSetup.h"
#include "CanvasLabel.h"
#include "MainCommands.h"
#include "TestSupport.h"
#include "frmAutor.h"
#include "frmHaupt.h"
#include "PatternFile.h"
#include "ResponseView.h"
#include "frmFrequenzgang.h"
#include "frmHilfe.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Only the exact value "en" counts. An unset variable or any other value means German is expected,
// so a run by hand on an English desktop needs the variable set.
bool expectEnglish() { return qEnvironmentVariable("LOBARA_EXPECT_LANGUAGE") == QLatin1String("en"); }

// The German source text, or its English where the desktop speaks English.
QString expected(const char* german, const char* english)
{
    // Both literals are read as UTF-8, since the texts hold umlauts, en dashes and the ohm sign.
    return QString::fromUtf8(expectEnglish() ? english : german);
}

// The default exit code of -1 marks a program that did not start or did not finish in time. It
// matches none of the codes 0, 1 and 2 the tests ask for, and the empty texts fail the output
// checks.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// A program as the desktop starts it: with this suite's own locale variables.
Run run(const char* program, const QStringList& arguments)
{
    // No environment is set, so the child inherits this process's variables, among them LANG as
    // ctest gave it.
    QProcess p;
    p.start(QString::fromUtf8(program), arguments);
    // False comes back after 30 seconds or when the program cannot be started. Leaving the
    // function then destroys the QProcess, which kills a child still running.
    if (!p.waitForFinished(30000))
        return {};
    // Splitting without empty parts and joining again drops blank lines and the final line end, so
    // callers compare standard error with a text that has no newline at its end.
    QStringList errors = QString::fromUtf8(p.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Qt itself can write such lines about the runtime folder of the machine. They would break the
    // exact comparison of the error text for reasons that have nothing to do with the program.
    errors.removeIf([](const QString& l) { return l.startsWith(QLatin1String("QStandardPaths:")); });
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), errors.join(QLatin1Char('\n'))};
}

// Joins the titles of the visible menus with single blanks, in menu bar order and with their &
// marks. One comparison thus covers wording, order and access keys together.
QString menuTitles(frmHaupt& w)
{
    QStringList titles;
    for (QAction* a : w.menuBar()->actions())
        if (a->isVisible())
            titles << a->text();
    return titles.join(QLatin1Char(' '));
}

}  // namespace

class tst_Language : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before the other slots and skips them all if it fails, so a wrong choice of
    // language shows up once here and not as a series of wrong texts.
    void initTestCase() { QCOMPARE(useUserLanguage(), expectEnglish() ? UserLanguage::English : UserLanguage::German); }

    // The first four columns stand for LANGUAGE, LC_ALL, LC_MESSAGES and LANG, in the order
    // chooseLanguage takes them. An empty string serves as a variable that is not set.
    void choice_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("lcAll");
        QTest::addColumn<QString>("lcMessages");
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("english");
        QTest::newRow("English desktop") << "" << "" << "" << "en_US.UTF-8" << true;
        QTest::newRow("British, no codeset") << "" << "" << "" << "en_GB" << true;
        QTest::newRow("German desktop") << "" << "" << "" << "de_DE.UTF-8" << false;
        // A language that is neither German nor English falls back to German, the language of the
        // source texts.
        QTest::newRow("French desktop") << "" << "" << "" << "fr_FR.UTF-8" << false;
        QTest::newRow("nothing set") << "" << "" << "" << "" << false;
        QTest::newRow("C") << "" << "" << "" << "C" << false;
        QTest::newRow("POSIX") << "" << "" << "" << "POSIX" << false;
        // LC_ALL outranks the other two locale variables and LC_MESSAGES outranks LANG. Here
        // LC_ALL says German, so the English LANG has no say.
        QTest::newRow("LC_ALL before LANG") << "" << "de_DE.UTF-8" << "" << "en_US.UTF-8" << false;
        QTest::newRow("LC_ALL English") << "" << "en_US.UTF-8" << "de_DE.UTF-8" << "de_DE.UTF-8" << true;
        QTest::newRow("LC_MESSAGES before LANG") << "" << "" << "en_US.UTF-8" << "de_DE.UTF-8" << true;
        // The codeset does not keep C.UTF-8 from counting as the C locale. It also hides the LANG
        // below it, so the result is German although LANG is English.
        QTest::newRow("the tests' C.UTF-8 over an English LANG") << "" << "C.UTF-8" << "" << "en_US.UTF-8" << false;
        // LANGUAGE is a list separated by colons, in order of preference. The entry en_GB comes
        // first and wins over both the later de and the German LANG.
        QTest::newRow("LANGUAGE first") << "en_GB:de" << "" << "" << "de_DE.UTF-8" << true;
        QTest::newRow("LANGUAGE German first") << "de:en" << "" << "" << "en_US.UTF-8" << false;
        QTest::newRow("LANGUAGE: a language Lobara lacks is passed over") << "fr:en" << "" << "" << "de_DE.UTF-8"
                                                                          << true;
        // Neither fr nor it can be served, so the list decides nothing and LANG gives English.
        QTest::newRow("LANGUAGE of languages Lobara lacks: the locale") << "fr:it" << "" << "" << "en_US.UTF-8"
                                                                        << true;
        // LANGUAGE has a say only when a real locale is set. With C.UTF-8, or with no locale at
        // all as in the next row, its en is passed over and German remains.
        QTest::newRow("LANGUAGE ignored in the C locale") << "en" << "C.UTF-8" << "" << "" << false;
        QTest::newRow("LANGUAGE ignored without a locale") << "en" << "" << "" << "" << false;
        QTest::newRow("modifier") << "" << "" << "" << "en_IE@euro" << true;
    }
    void choice()
    {
        QFETCH(QString, language);
        QFETCH(QString, lcAll);
        QFETCH(QString, lcMessages);
        QFETCH(QString, lang);
        QFETCH(bool, english);
        // The result is reduced to English or not, so false in a row stands for German.
        QCOMPARE(chooseLanguage({language, lcAll, lcMessages, lang}) == UserLanguage::English, english);
    }

    // Neither a damaged catalogue nor a missing one may be installed, and neither attempt may
    // disturb the texts already in use. In the English run that means the catalogue loaded at the
    // start keeps answering.
    void brokenCatalogueKeepsGerman()
    {
        QTemporaryDir dir;
        const QString broken = dir.filePath(QStringLiteral("lobara_en.qm"));
        QFile file(broken);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("\x3c\xb8\x64\x18\xca\xef\x9c\x95\xcd\x21\x1c\xbf\x60\xa1\xbd\xdd garbage");
        // Closing writes the buffered bytes out, so installCatalogue meets the damaged content and
        // not an empty file.
        file.close();
        QVERIFY(!installCatalogue(broken));
        QVERIFY(!installCatalogue(dir.filePath(QStringLiteral("missing.qm"))));
        // The lookup uses the context and source text of a real message. Without a translation it
        // returns the German source unchanged, which is what the German run expects.
        QCOMPARE(QCoreApplication::translate("PatternFile", "Datei %1 nicht gefunden."),
                 expected("Datei %1 nicht gefunden.", "File %1 not found."));
    }

    void windowSpeaksTheDesktopLanguage()
    {
        useQtTexts(expectEnglish() ? UserLanguage::English : UserLanguage::German);
        frmHaupt w;
        // Extras and ? read the same in both languages, so those two titles pass either way. The
        // other five tell the languages apart.
        QCOMPARE(menuTitles(w),
                 expected("&Datei &Mode &Ebene &Vergleichen &Einheit &Extras &?",
                          "&File &Mode &Plane &Compare &Unit &Extras &?"));
        // Object names stay German, umlaut included, whatever the language. Code and tests find an
        // item by its name, and only its text is translated.
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuDateiÖffnen"))->text(), expected("Datei öffnen", "Open file"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuSichtbar"))->text(), expected("Sichtbar", "Visible"));

        MainCommands& c = w.commands();
        // The answer has to be queued before the item runs, because the open command asks its
        // dialog while runItem is at work.
        scriptDialogs(c.dialog()).answers << testData(QStringLiteral("nec2c/yagi3_14_fs361.out"));
        runItem(w, "mnuDateiÖffnen");
        // Numbers keep their points whatever the language.
        QCOMPARE(c.labels().LabelDatei->text(), expected(" Datei = yagi3_14_fs361.out", " File = yagi3_14_fs361.out"));
        QCOMPARE(c.labels().LabelGewinn->text(), expected("Gewinn =  5.8 dBd ", "Gain =  5.8 dBd "));
        QCOMPARE(c.labels().Label_3DB_H->text(), expected(" H-Diagramm -3dB =  63°", " H pattern -3dB =  63°"));

        // The recorder must exist before the failing open, since it collects the message in place
        // of a user. Comparing the whole list also proves that exactly one message came.
        MessageRecorder messages;
        scriptDialogs(c.dialog()).answers << QStringLiteral("/nonexistent/yagi.out");
        runItem(w, "mnuDateiÖffnen");
        QCOMPARE(messages.texts,
                 QStringList{expected("Datei /nonexistent/yagi.out nicht gefunden.", "File /nonexistent/yagi.out not found.")});
    }

    // Compass labels: east is O in German, E in English; the scale's items too.
    void compassSpeaksTheDesktopLanguage()
    {
        frmHaupt w;
        QCOMPARE(w.findChild<QMenu*>(QStringLiteral("mnuSkala"))->title(), expected("&Skala", "&Scale"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuKompass"))->text(), expected("&Kompass", "&compass"));
        QCOMPARE(w.findChild<QAction*>(QStringLiteral("mnuNordenX"))->text(),
                 expected("Norden = &x-Achse", "north = &x axis"));
        MainCommands& c = w.commands();
        scriptDialogs(c.dialog()).answers << testData(QStringLiteral("nec2c/yagi3_14_fs361.out"));
        runItem(w, "mnuDateiÖffnen");
        runItem(w, "mnuKompass");
        const auto& wi = c.labels().LabelWI;
        QCOMPARE(QStringList({wi[2]->text(), wi[0]->text(), wi[6]->text(), wi[4]->text()}),
                 expected("N 0°|O 90°|S 180°|W 270°", "N 0°|E 90°|S 180°|W 270°").split('|'));
        runItem(w, "mnuKartesisch");
        QCOMPARE(QStringList({wi[0]->text(), wi[2]->text(), wi[9]->text()}),
                 expected("N 0°|O 90°|W 270°", "N 0°|E 90°|W 270°").split('|'));
    }

    // The frequency-response window: its title, the chart's readout and notes.
    void frequencyResponseSpeaksTheDesktopLanguage()
    {
        useQtTexts(expectEnglish() ? UserLanguage::English : UserLanguage::German);
        frmHaupt w;
        scriptDialogs(w.commands().dialog()).answers << testData(QStringLiteral("sweeps/dipole_resonance_21.out"));
        runItem(w, "mnuDateiÖffnen");
        runItem(w, "mnuFrequenzgang");
        auto* fenster = w.findChild<frmFrequenzgang*>(QStringLiteral("frmFrequenzgang"));
        // The window exists as a child of the main window only once its menu item has run. A null
        // pointer stops the test here, before it is used.
        QVERIFY(fenster);
        QCOMPARE(fenster->windowTitle(),
                 expected("Frequenzgang – dipole_resonance_21.out", "Frequency response – dipole_resonance_21.out"));
        const ResponseChart& chart = fenster->PicFrequenzgang->chart();
        // Only the words for gain and elevation differ between the languages. Figures, units and
        // decimal points are the same, and an elevation without a value appears as a dash before
        // the degree sign.
        QCOMPARE(chart.readout(13), expected("14.250 MHz: SWR 1.438, R 71.85 Ω, X -1.45 Ω, Gewinn 2.14 dBi, F/B 0.00 dB, Erhebung –°",
                                             "14.250 MHz: SWR 1.438, R 71.85 Ω, X -1.45 Ω, gain 2.14 dBi, F/B 0.00 dB, elevation –°"));
        // This chart is built straight from a loaded run, without a window. The plot file carries
        // no impedance, so the chart has a note to give where the SWR would be.
        PatternRun plot;
        QCOMPARE(loadRun(testData(QStringLiteral("runs/yagi3_sweep_gnd.plt")), plot), LoadError::None);
        QCOMPARE(ResponseChart(frequencyResponse(plot, 50), QString()).swrNote(),
                 expected("keine Eingangsimpedanz in der Datei", "no feed-point impedance in the file"));
    }

    // The small windows' labels grow to a text wider than their box; in either
    // language none grows out of its window or into another label or the rule.
    void smallWindowsKeepTheirLayout()
    {
        MessageRecorder messages;  // the about window finds no atom.gif beside the suite
        frmHilfe hilfe(nullptr);
        frmAutor autor;
        // The list of base pointers lets one loop check two unrelated window classes. Object names
        // then tell in a failure which window and label were meant.
        for (QWidget* window : std::initializer_list<QWidget*>{&hilfe, &autor}) {
            QList<QWidget*> parts;
            // A label without text shows nothing to collide with, so its box is left out.
            for (QLabel* l : window->findChildren<QLabel*>())
                if (!l->text().isEmpty())
                    parts << l;
            // QLabel is itself a QFrame, so the search by name could return a label. Such a label
            // would enter the list twice and be reported as overlapping itself, hence the cast.
            if (auto* rule = window->findChild<QFrame*>(QStringLiteral("Line1")); rule && !qobject_cast<QLabel*>(rule))
                parts << rule;
            // Starting j at i + 1 meets each pair once and keeps a part from being compared with
            // itself. Taking one row off the first box lets rows 10 to 19 pass beside a box
            // starting at row 19, while one starting at row 18 fails.
            for (qsizetype i = 0; i < parts.size(); ++i) {
                const QString name = window->objectName() + QLatin1Char('.') + parts[i]->objectName();
                QVERIFY2(window->rect().contains(parts[i]->geometry()), qPrintable(name));
                // The design stacks the lines of cards a pixel row into each other.
                for (qsizetype j = i + 1; j < parts.size(); ++j)
                    QVERIFY2(!parts[i]->geometry().adjusted(0, 0, 0, -1).intersects(parts[j]->geometry()),
                             qPrintable(name + QStringLiteral(" overlaps ") + parts[j]->objectName()));
            }
        }
    }

    // Tests a text that belongs to Qt and not to Lobara, so it comes from Qt's own translations
    // and shows that these follow the language too.
    void qtTextsFollow()
    {
        // Built as the open dialog is, never shown.
        QFileDialog dialog;
        // A native dialog would have no Qt widgets inside, and the button box looked up next could
        // not be found.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Cancel)->text(), expected("Abbrechen", "Cancel"));
    }

    void programsSpeakTheDesktopLanguage()
    {
        // Only the start of the help is compared, so options can be added to its list without
        // touching this test.
        const Run help = run(LOBARA_RENDER, {QStringLiteral("--help")});
        QVERIFY(help.out.startsWith(expected("Aufruf: lobara-render [Optionen] DATEI...\n",
                                             "Usage: lobara-render [options] FILE...\n")));
        // Exit code 2 stands for a wrong command line, 1 for a file that could not be read and 0
        // for success. Scripts can rely on these, and they are the same in both languages.
        const Run bad = run(LOBARA_RENDER, {QStringLiteral("--bogus"), QStringLiteral("x.out")});
        QCOMPARE(bad.exitCode, 2);
        QCOMPARE(bad.err, expected("lobara-render: Unbekannte Option --bogus.\nHilfe: lobara-render --help",
                                   "lobara-render: Unknown option --bogus.\nHelp: lobara-render --help"));

        QTemporaryDir dir;
        const QString file = testData(QStringLiteral("nec2c/yagi3_14_fs361.out"));
        // The picture goes into the temporary folder, which is removed with everything in it when
        // the test ends.
        const Run drawn = run(LOBARA_RENDER, {QStringLiteral("-o"), dir.filePath(QStringLiteral("y.png")), file});
        QCOMPARE(drawn.exitCode, 0);
        // section counts fields from 0, so 1 to 2 takes the second and third: from "a\tb\tc\td" it
        // gives "b\tc". The first field is not checked here.
        QCOMPARE(drawn.out.section(QLatin1Char('\t'), 1, 2),
                 expected(" Datei = yagi3_14_fs361.out\tGewinn =  5.8 dBd ", " File = yagi3_14_fs361.out\tGain =  5.8 dBd "));
        const Run missing = run(LOBARA_RENDER, {QStringLiteral("-o"), dir.path(), QStringLiteral("/nonexistent/a.out")});
        QCOMPARE(missing.exitCode, 1);
        QVERIFY2(missing.err.contains(expected("Datei /nonexistent/a.out nicht gefunden.",
                                               "File /nonexistent/a.out not found.")),
                 qPrintable(missing.err));

        // The figures' labels change, their names in CSV do not.
        const Run figures = run(LOBARA_RENDER, {QStringLiteral("--figures"), file});
        QVERIFY2(figures.out.contains(expected("\tGewinn 7.95 dBi\t", "\tGain 7.95 dBi\t")), qPrintable(figures.out));
        // Column names are for programs that read the table, so the same header is expected in
        // both runs and the comparison does not go through expected.
        const Run csv = run(LOBARA_RENDER, {QStringLiteral("--figures"), QStringLiteral("--format"), QStringLiteral("csv"), file});
        QVERIFY(csv.out.startsWith(QLatin1String("file,frequency_mhz,cuts,max_dbi,max_dbd,")));

        // The window program must print its help and end by itself. If it stayed open, run would
        // give up after 30 seconds and return an empty text, which fails here.
        QVERIFY(run(LOBARA_PROGRAM, {QStringLiteral("--help")})
                    .out.startsWith(expected("Aufruf: lobara [-fDATEI]\n", "Usage: lobara [-fFILE]\n")));
    }
};

// Makes a QApplication, which the windows need, before the tests run.
QTEST_MAIN(tst_Language)
#include "tst_language.moc"
