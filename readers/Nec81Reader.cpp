#include "Nec81Reader.h"

#include "EngineLayout.h"
#include "LeadingNumber.h"
#include "SweepCompletion.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <utility>

namespace {

// Mid$(line, start, length) with columns counted from 1.
std::string_view spalten(std::string_view line, std::size_t start, std::size_t length)
{
    if (line.size() < start)
        return {};
    return line.substr(start - 1, length);
}

bool istMarke(std::string_view line) { return spalten(line, 13, 17) == "90.00"; }

// How the lines of a plot file are split: in the 16/32 columns, or on blanks
// as the free NEC-2 engine writes them.
enum class Aufteilung { offen, spalten, felder };

struct Felder {
    std::string_view winkel;
    std::string_view gewinn;
};

// Angle and gain fields of a plot-file line. The first line that holds anything
// decides for the whole file; lines before it read as 0 and 0 either way.
Felder plotFelder(std::string_view line, Aufteilung& aufteilung)
{
    if (aufteilung == Aufteilung::offen && hatZeichen(line))
        aufteilung = isEngineLine(line) ? Aufteilung::felder : Aufteilung::spalten;
    if (aufteilung == Aufteilung::felder) {
        const auto [winkel, gewinn] = firstTwoFields(line);
        return {winkel, gewinn};
    }
    return {spalten(line, 1, 16), spalten(line, 17, 32)};
}

// Text where an angle belongs, with no number in it: not a pattern file at all
// (a card deck, a binary file). Blank fields still read as 0.
bool istFremd(std::string_view winkelFeld) { return hatZeichen(winkelFeld) && !hasLeadingNumber(winkelFeld); }

struct Lesen {
    PatternStore& s;
    Muster muster;
    SweepPair sweeps;
    float maximum = 0;
    bool maximumGesetzt = false;
    std::int16_t index = 0;
    bool ersterSweep = true;
    float max1 = -100;
    float max2 = -100;
    bool punktGelesen = false;
    int zeilen = 0;

    void sweepWechsel()
    {
        s.Punkte = index;
        index = 0;
        ersterSweep = false;
    }

    bool speichere(float winkel, float gewinn)
    {
        if (++zeilen > nec81MaxZeilen)
            return false;
        if (!std::isfinite(winkel) || !std::isfinite(gewinn))
            return false;
        if (s.Bodenflag == 0 && static_cast<float>(index) > winkel)
            sweepWechsel();
        if (index > 360)
            return false;
        if (ersterSweep) {
            sweeps.WinkelH[index] = winkel;
            sweeps.GewinnH[index] = gewinn;
            if (gewinn > max1)
                max1 = gewinn;
        } else if (!speichereZweiten(winkel, gewinn)) {
            return false;
        }
        ++index;
        punktGelesen = true;
        if (max2 > max1) {
            maximum = max2;
            maximumGesetzt = true;
        } else if (max1 > max2) {
            maximum = max1;
            maximumGesetzt = true;
        }
        if (muster == Muster::Haupt && s.Bodenflag != 0)
            s.Punkte = 361;
        return true;
    }

    bool speichereZweiten(float winkel, float gewinn)
    {
        Sweep& w = sweeps.WinkelV;
        Sweep& g = sweeps.GewinnV;
        w[index] = winkel;
        if (w[0] == 90)
            s.Bodenflag = -1;
        const int spiegel = 360 - index;
        if (s.Bodenflag == -1) {
            if (spiegel < 0)
                return false;
            w[index] = 90 - w[index];
            w[spiegel] = static_cast<float>(spiegel);
        }
        g[index] = gewinn;
        if (s.Bodenflag == -1)
            g[spiegel] = gewinn;
        if (gewinn > max2)
            max2 = gewinn;
        return true;
    }
};

}  // namespace

ReadStatus readNec81(Muster muster, ReadLines& zeilen, bool listing, PatternRun& run)
{
    PatternStore s;
    Lesen l{s, muster, sweepsOf(s, muster)};
    Aufteilung aufteilung = Aufteilung::offen;
    std::string_view line;
    for (;;) {
        const auto st = zeilen.nextLine(line);
        if (st == LineReader::Status::End) {
            // A listing's table ends at an empty line: one without it was cut off.
            if (listing)
                return ReadStatus::NoPattern;
            break;
        }
        if (st != LineReader::Status::Line)
            return statusOf(st);
        Felder felder;
        if (listing) {
            if (line.empty())
                break;
            if (istMarke(line))
                l.sweepWechsel();
            felder = {spalten(line, 1, 8), spalten(line, 38, 44)};
        } else {
            felder = plotFelder(line, aufteilung);
        }
        if (istFremd(felder.winkel) || !l.speichere(wert(felder.winkel), wert(felder.gewinn)))
            return ReadStatus::NoPattern;
    }
    if (!l.punktGelesen)
        return ReadStatus::NoPattern;
    if (l.ersterSweep)
        s.Punkte = l.index;  // one sweep only: its own points, nothing of an earlier file
    if (s.Punkte < 360)
        muster == Muster::Haupt ? DiagrammErgaenzen(s) : VergleichErgaenzen(s);
    FrequencyPattern f;
    f.hasH = true;
    f.hasV = !l.ersterSweep;
    f.overGround = s.Bodenflag != 0;
    f.punkte = s.Punkte;
    if (l.maximumGesetzt)
        f.maxGewinn = l.maximum;
    const SweepPair p = sweepsOf(s, muster);
    f.WinkelH = p.WinkelH;
    f.GewinnH = p.GewinnH;
    f.WinkelV = p.WinkelV;
    f.GewinnV = p.GewinnV;
    run.frequencies.push_back(std::move(f));
    return ReadStatus::Ok;
}
