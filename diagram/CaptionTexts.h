#pragma once

#include "DbdOffset.h"
#include "Polarisation.h"

#include <QString>

enum class Einheit { dBi, dBd };

// The file-name tail of a path: what follows its last separator. "\" and ":"
// separate as in the files' home platform, "/" as on this one; bytes of a
// name that is no UTF-8 show as well as they can (nameForDisplay).
QString DateinameAusPfad(const QString& pfad);

// "Gewinn = " + the gain cut down to one decimal + " dBi " or " dBd ".
QString GewinnText(float gewinn, Einheit einheit);

// The gain as GewinnText cuts it down, with its unit: "5.8 dBd".
QString GewinnWert(float gewinn, Einheit einheit);

// Of a component: "Gewinn RHCP = 8.5 dBic " (circular gain against the
// isotropic circular radiator), "Gewinn V = ...", "Gewinn H = ..."; the total as above.
QString GewinnText(float gewinn, Einheit einheit, Polarisation komponente);
