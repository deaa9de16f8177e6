#pragma once

// dBd = dBi - this: the gain of a half-wave dipole over the isotropic radiator.
constexpr double dBdVersatz = 2.14843848;
