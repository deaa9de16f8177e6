#include "ProgressLine.h"

#include "FixedText.h"

#include <QCoreApplication>

#include <sys/ioctl.h>
#include <unistd.h>

#include <cmath>

namespace {

// "0:26", "12:05" or "1:02:05".
QString duration(double seconds)
{
    const qint64 s = qint64(std::llround(seconds));
    const auto two = [](qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); };
    if (s >= 3600)
        return QStringLiteral("%1:%2:%3").arg(s / 3600).arg(two(s / 60 % 60), two(s % 60));
    return QStringLiteral("%1:%2").arg(s / 60).arg(two(s % 60));
}

constexpr char eraseLine[] = "\r\033[K";

// The columns of the terminal on stderr, 0 when it does not tell; asked each
// time, so that a window made narrower is followed.
int terminalColumns()
{
    winsize size {};
    return ::ioctl(STDERR_FILENO, TIOCGWINSZ, &size) == 0 ? size.ws_col : 0;
}

}  // namespace

ProgressLine::ProgressLine(QTextStream& err, qsizetype total, bool terminal)
    : err_(err), total_(total), terminal_(terminal)
{
    clock_.start();
}

QString ProgressLine::text(qsizetype done, qsizetype total, double seconds)
{
    const double rate = seconds > 0 ? double(done) / seconds : 0;
    const QString left = rate > 0 ? duration(double(total - done) / rate) : QStringLiteral("-");
    return QCoreApplication::translate("lobara-render", "%1 von %2 Dateien, %3 Dateien/s, noch %4")
        .arg(done)
        .arg(total)
        .arg(QString::fromStdString(fixedText(rate, 1)), left);
}

void ProgressLine::hide()
{
    if (!terminal_ || !shown_)
        return;
    err_ << eraseLine << Qt::flush;
    shown_ = false;
}

void ProgressLine::advance(qsizetype done)
{
    done_ = done;
    const qint64 now = clock_.elapsed();
    const qint64 every = terminal_ ? 100 : 1000;
    if ((terminal_ && !shown_ && lastShown_ >= 0) || lastShown_ < 0 || now - lastShown_ >= every) {
        lastShown_ = now;
        show();
    }
}

void ProgressLine::show()
{
    QString line = text(done_, total_, double(clock_.elapsed()) / 1000.0);
    if (terminal_) {
        // A line that wraps is not taken back by the carriage return.
        if (const int columns = terminalColumns(); columns > 1)
            line.truncate(columns - 1);
        err_ << eraseLine << line;
    } else {
        err_ << line << '\n';
    }
    err_.flush();
    shown_ = true;
    shownDone_ = done_;
}

void ProgressLine::finish()
{
    if (terminal_)
        hide();
    else if (shownDone_ != done_)
        show();
}
