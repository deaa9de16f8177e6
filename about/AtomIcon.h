#pragma once

#include <QIcon>

// The about window's own icon: a nucleus with three orbits.
QIcon atomIcon();
