#pragma once

#include <QIcon>

// Lobara's icon for its windows, from the PNGs built into the program.
QIcon lobaraWindowIcon();
