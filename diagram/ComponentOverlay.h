#pragma once

#include "CaptionTexts.h"
#include "PatternRun.h"
#include "PatternStore.h"
#include "Polarisation.h"
#include "ViewState.h"

#include <vector>

class CanvasLabel;
class Drawing;

// Further polarisation components of the main file laid over its diagram:
// each in its own colour and dash, its levels against the main pattern's
// maximum (so co- and cross-polar stand as far apart as they are), and a
// legend of every component drawn at the top left under the file's caption.
class ComponentOverlay {
public:
    explicit ComponentOverlay(Drawing& drawing);

    struct Weitere {
        Polarisation komponente;
        const FrequencyPattern* f;
    };

    // Draws them over what the view shows; the legend's lines go to captions.
    void draw(const PatternStore& store, const ViewState& view, const std::vector<Weitere>& weitere,
              Einheit einheit, QStringList& captions);
    void hide();

private:
    Drawing& drawing_;
    std::vector<CanvasLabel*> legende_;
};
