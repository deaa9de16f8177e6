/*
 * Runs file and printer dialogs from a shared set of properties. CommonDialog passes itself as
 * those properties to a back end, which reads the title, filter and flags and can write the chosen
 * filter back. The Qt back end is created on first use when no other was set. The path a file
 * dialog returns goes straight into FileName, so cancelling clears the earlier name.
 */
#include "CommonDialog.h"

#include "Printer.h"

#include <QFileDialog>

namespace {

// Qt separates patterns by spaces, so "*.bmp;*.*" becomes "*.bmp *". Left as it is, "*.*" would
// miss names without a dot.
QString qtPatterns(const QString& patterns)
{
    QStringList out;
    for (const QString& p : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = p.trimmed();
        out << ((t == QLatin1String("*.*") || t == QLatin1String("*.")) ? QStringLiteral("*") : t);
    }
    return out.join(QLatin1Char(' '));
}

class QtDialogs : public DialogBackend {
public:
    explicit QtDialogs(QWidget* owner) : owner_(owner) {}

    QString open(DialogProperties& p) override { return run(p, QFileDialog::AcceptOpen); }
    QString save(DialogProperties& p) override { return run(p, QFileDialog::AcceptSave); }

    bool printer(DialogProperties& p, Printer& printer) override { return printer.choose(owner_, p.DialogTitle); }

private:
    QString run(DialogProperties& p, QFileDialog::AcceptMode mode)
    {
        QFileDialog dialog(owner_, p.DialogTitle, p.InitDir);
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setOption(QFileDialog::HideNameFilterDetails);
        dialog.setAcceptMode(mode);
        dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        // Qt asks before overwriting by default, so a missing flag has to switch that off.
        if (mode == QFileDialog::AcceptSave && !(p.Flags & cdlOFNOverwritePrompt))
            dialog.setOption(QFileDialog::DontConfirmOverwrite);
        const QStringList filters = nameFiltersOf(p.Filter);
        if (!filters.isEmpty()) {
            dialog.setNameFilters(filters);
            // The index counts from 1 and is clamped: with three filters, 0 selects the first and
            // 5 the third.
            dialog.selectNameFilter(filters.value(qBound(1, p.FilterIndex, int(filters.size())) - 1));
        }
        if (!p.FileName.isEmpty())
            dialog.selectFile(p.FileName);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        // The position goes back counted from 1. Without filters nothing is found and FilterIndex
        // keeps its value, as it does after a cancel.
        if (const qsizetype i = filters.indexOf(dialog.selectedNameFilter()); i >= 0)
            p.FilterIndex = int(i) + 1;
        return dialog.selectedFiles().constFirst();
    }

    QWidget* owner_;
};

}  // namespace

QStringList nameFiltersOf(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList out;
    // Parts are taken in pairs, so a last description without a pattern is dropped:
    // "Text|*.txt|Rest" gives only "Text (*.txt)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2)
        out << parts[i] + QStringLiteral(" (") + qtPatterns(parts[i + 1]) + QLatin1Char(')');
    return out;
}

CommonDialog::CommonDialog(QWidget* owner) : owner_(owner) {}

CommonDialog::~CommonDialog() = default;

void CommonDialog::setBackend(std::unique_ptr<DialogBackend> backend) { backend_ = std::move(backend); }

DialogBackend& CommonDialog::backend()
{
    if (!backend_)
        backend_ = std::make_unique<QtDialogs>(owner_);
    return *backend_;
}

void CommonDialog::ShowOpen() { FileName = backend().open(*this); }

void CommonDialog::ShowSave() { FileName = backend().save(*this); }

bool CommonDialog::ShowPrinter(Printer& printer) { return backend().printer(*this, printer); }
