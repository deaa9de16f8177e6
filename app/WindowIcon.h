#pragma once

#include <QIcon>

// Lobara's icon for its windows, from the pixels built into the program.
QIcon lobaraWindowIcon();
