#include "BenchWindow.h"

#include "MessageBox.h"

#include <QAction>
#include <QCoreApplication>
#include <QStringList>

class BenchWindow::Dialogs : public DialogBackend {
public:
    QStringList answers;
    QString open(DialogProperties&) override { return next(); }
    QString save(DialogProperties&) override { return next(); }
    bool printer(DialogProperties&, QPrinter&) override { return false; }

private:
    QString next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }
};

QString benchData(const char* name) { return QStringLiteral(LOBARA_TEST_DATA "/") + QLatin1String(name); }

BenchWindow::BenchWindow() : window_(std::make_unique<frmHaupt>())
{
    auto dialogs = std::make_unique<Dialogs>();
    dialogs_ = dialogs.get();
    window_->cdlAllgemein.setBackend(std::move(dialogs));
    window_->show();
    answer(benchData("nec81/yagi3_14_fs361.out"));
    window_->mnuDateiÖffnen->trigger();
    answer(benchData("nec81/dipole14_fs181.out"));
    window_->mnuDateiVergleichen->trigger();
    QCoreApplication::processEvents();
}

BenchWindow::~BenchWindow() = default;

void BenchWindow::answer(const QString& pfad) { dialogs_->answers << pfad; }
