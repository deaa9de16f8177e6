#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextStream>

// The one line of progress lobara-render shows on standard error: files done
// of all, the rate and the time left. On a terminal the line is drawn anew in
// place, at most ten times a second, cut to the terminal's width, and taken
// away before any other output and at the end; elsewhere it is a line of its
// own once a second and at the end.
class ProgressLine {
public:
    ProgressLine(QTextStream& err, qsizetype total, bool terminal);

    // Before other output goes to the terminal.
    void hide();
    // After a file; drawn again when it was hidden or is due.
    void advance(qsizetype done);
    void finish();

    // "12 von 100 Dateien, 3.5 Dateien/s, noch 0:26"
    static QString text(qsizetype done, qsizetype total, double seconds);

private:
    void show();

    QTextStream& err_;
    qsizetype total_;
    qsizetype done_ = 0;
    bool terminal_;
    bool shown_ = false;
    QElapsedTimer clock_;
    qint64 lastShown_ = -1;
    qsizetype shownDone_ = -1;
};
