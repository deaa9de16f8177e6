/*
 * Records the properties of each dialog and answers at once from preset values; open and save take
 * theirs from one shared queue, in call order.
 */
#include "ScriptedDialogs.h"

#include "Printer.h"

#include <memory>

QString ScriptedDialogs::open(DialogProperties& properties)
{
    opened << properties;
    return next();
}

QString ScriptedDialogs::save(DialogProperties& properties)
{
    saved << properties;
    return next();
}

bool ScriptedDialogs::printer(DialogProperties& properties, Printer& printer)
{
    printed << properties;
    if (!printerOutput.isEmpty())
        printer.printToFile(printerOutput);
    return printerAnswer;
}

QString ScriptedDialogs::next() { return answers.isEmpty() ? QString() : answers.takeFirst(); }

ScriptedDialogs& scriptDialogs(CommonDialog& dialog)
{
    auto owned = std::make_unique<ScriptedDialogs>();
    // Taken before the move empties owned; valid only while the dialog keeps this back end.
    ScriptedDialogs& ref = *owned;
    dialog.setBackend(std::move(owned));
    return ref;
}
