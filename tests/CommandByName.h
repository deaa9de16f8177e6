#pragma once

#include "MainCommands.h"

#include <QString>

#include <utility>

using Command = void (MainCommands::*)();

// The view command a menu item runs, by the item's object name; null for any other name.
inline Command commandNamed(const QString& name)
{
    const std::pair<const char*, Command> commands[] = {
        {"mnuPolar_z", &MainCommands::mnuPolar_z_Click},       {"mnuPolar_v", &MainCommands::mnuPolar_v_Click},
        {"mnuKartesisch", &MainCommands::mnuKartesisch_Click}, {"mnuHorizontal", &MainCommands::mnuHorizontal_Click},
        {"mnuvertikal", &MainCommands::mnuvertikal_Click},     {"mnuHV", &MainCommands::mnuHV_Click},
        {"mnudBi", &MainCommands::mnudBi_Click},               {"mnudBD", &MainCommands::mnudBD_Click}};
    for (const auto& [n, c] : commands)
        if (name == QLatin1String(n))
            return c;
    return nullptr;
}
