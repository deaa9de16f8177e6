#include "BenchWindow.h"

#include "MainCommands.h"
#include "ScriptedDialogs.h"

#include <QCoreApplication>

QString benchData(const char* name) { return QStringLiteral(LOBARA_TEST_DATA "/") + QLatin1String(name); }

BenchWindow::BenchWindow()
    : window_(std::make_unique<frmHaupt>()), dialogs_(&scriptDialogs(window_->commands().dialog()))
{
    window_->show();
    commands().openMain(benchData("nec81/yagi3_14_fs361.out"));
    commands().openComparison(benchData("nec81/dipole14_fs181.out"));
    QCoreApplication::processEvents();
}

BenchWindow::~BenchWindow() = default;

void BenchWindow::answer(const QString& pfad) { dialogs_->answers << pfad; }
