#pragma once

// A view as one choice from the "Mode" and one from the "Ebene" menu.
enum class ViewMode { PolarCentred, PolarOffset, Cartesian };
enum class ViewPlane { H, V, HV };
