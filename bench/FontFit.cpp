// lobara_fontfit REGULAR.ttf BOLD.ttf [REGULAR.ttf BOLD.ttf ...]
//
// Measures every caption, scale, menu and status text the window writes in
// each candidate font, at the window's sizes (8.25 pt, captions bold 9.75 pt,
// status 10 px, 96 dpi), against the room the window's layout gives it, and
// prints one Markdown table: width in pixels, and "!" where a text does not fit.
#include "LeanStyle.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMenuBar>
#include <QRawFont>
#include <QTextStream>

#include <optional>
#include <vector>

namespace {

struct Probe {
    QString what;
    QString text;
    int room;        // pixels the layout leaves for it
    int pixelSize;   // 11 = 8.25 pt, 13 = 9.75 pt at 96 dpi
    bool bold;
};

QString degree(const char* s) { return QString::fromUtf8(s); }

std::vector<Probe> probes()
{
    std::vector<Probe> p;
    // Label_3DB_H runs from x 0; the user label starts at x 120.
    for (const char* w : {"63", "103", "180"})
        p.push_back({degree("Label_3DB_H to x 120 (Beschriftung)"), degree(" H-Diagramm -3dB =  ") + w + degree("°"), 120, 11, false});
    // Label_3dB_V: 134 x 13, right-aligned.
    for (const char* w : {"63", "103", "180"})
        p.push_back({degree("Label_3dB_V 134 px"), degree("V-Diagramm -3dB =  ") + w + degree("° "), 134, 11, false});
    // LabelDateiVergleich: 121 x 17.
    for (const char* f : {"dipole14_fs181.out", "yagi3_14_fs361.out", "yagi3_14_gnd.plt"})
        p.push_back({degree("LabelDateiVergleich 121 px"), degree(" Datei = ") + f, 121, 11, false});
    // LabelDatei from x 0 and LabelGewinn ending at 529 share the top line.
    p.push_back({degree("LabelDatei + LabelGewinn, 529 px"),
                 degree(" Datei = yagi3_14_fs361.outGewinn = -10.5 dBd "), 529, 13, true});
    p.push_back({degree("LabelGewinnvergleich + LabelDateiVergleich"),
                 degree("Gewinn = -10.5 dBd "), 529 - 121, 11, false});
    // Cartesian H + V: the H panel's "180°" at 250, the V panel's "0°" at 274.
    p.push_back({degree("LabelWI2(4) 250..274 (H + V)"), degree("180°"), 24, 11, false});
    p.push_back({degree("LabelWI(4) 507..537 (H + V)"), degree("180°"), 30, 11, false});
    // Cartesian one plane: "-180°" at 12, "-135°" at 72.
    p.push_back({degree("LabelWI(11) 12..72"), degree("-180°"), 60, 11, false});
    // Offset polar: "-25" at 100, "-16" at 145, 10 pt.
    p.push_back({degree("LabelM25 100..145 (10 pt)"), degree("-25"), 45, 13, false});
    // Status panels at 10 px (widths in twips / 15).
    p.push_back({degree("panel 1, 43 px"), degree("Status:"), 651 / 15 - 4, 10, false});
    p.push_back({degree("panel 4, 47 px"), degree("-179.5° "), 701 / 15 - 4, 10, false});
    p.push_back({degree("panel 5, 47 px"), degree("-35.5dB"), 701 / 15 - 4, 10, false});
    p.push_back({degree("panel 8, 63 px"), degree("24.12.2026"), 950 / 15 - 4, 10, false});
    return p;
}

// One candidate: a regular and a bold file. Some share a family name (DejaVu
// Sans and DejaVu Sans Condensed), so a font is named by family and style.
struct Candidate {
    QString family, regular, bold;
    QString name() const { return regular == QLatin1String("Book") || regular == QLatin1String("Regular")
                                      ? family : family + QLatin1Char(' ') + regular; }
};

QFont fontOf(const Candidate& c, int pixelSize, bool bold)
{
    QFont f(c.family);
    f.setStyleName(bold ? c.bold : c.regular);
    f.setPixelSize(pixelSize);
    return f;
}

std::optional<QRawFont> load(const QString& file)
{
    if (QFontDatabase::addApplicationFont(file) < 0)
        return std::nullopt;
    QRawFont raw(file, 11);
    if (!raw.isValid())
        return std::nullopt;
    return raw;
}

// The menu bar as the window builds it, in the window's style.
int menuBarWidth(const Candidate& family)
{
    QMenuBar bar;
    bar.setFont(fontOf(family, 11, false));
    for (const char* title : {"&Datei", "&Mode", "&Ebene", "&Vergleichen", "&Einheit", "&Extras", "&?"})
        bar.addMenu(QString::fromUtf8(title));
    return bar.sizeHint().width();
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(new LeanStyle);
    QTextStream out(stdout);
    QTextStream err(stderr);

    std::vector<Candidate> families;
    for (int i = 1; i + 1 < argc; i += 2) {
        const auto regular = load(QString::fromLocal8Bit(argv[i]));
        const auto bold = load(QString::fromLocal8Bit(argv[i + 1]));
        if (!regular || !bold) {
            err << "lobara_fontfit: cannot load " << argv[i] << " or " << argv[i + 1] << Qt::endl;
            return 1;
        }
        families.push_back({regular->familyName(), regular->styleName(), bold->styleName()});
    }

    out << "| text | room |";
    for (const Candidate& f : families)
        out << ' ' << f.name() << " |";
    out << "\n|---|---:|";
    for (std::size_t i = 0; i < families.size(); ++i)
        out << "---:|";
    out << '\n';

    std::vector<int> misfits(families.size(), 0);
    for (const Probe& p : probes()) {
        out << "| " << p.what << ": `" << p.text << "` | " << p.room << " |";
        for (std::size_t i = 0; i < families.size(); ++i) {
            const int w = QFontMetrics(fontOf(families[i], p.pixelSize, p.bold)).horizontalAdvance(p.text);
            const bool fits = w <= p.room;
            misfits[i] += fits ? 0 : 1;
            out << ' ' << w << (fits ? "" : " !") << " |";
        }
        out << '\n';
    }
    out << "| menu bar | 553 |";
    for (std::size_t i = 0; i < families.size(); ++i) {
        const int w = menuBarWidth(families[i]);
        misfits[i] += w <= 553 ? 0 : 1;
        out << ' ' << w << (w <= 553 ? "" : " !") << " |";
    }
    out << "\n| line height, 8.25 pt (Label_3dB_V is 13 high) | 13 |";
    for (std::size_t i = 0; i < families.size(); ++i)
        out << ' ' << QFontMetrics(fontOf(families[i], 11, false)).height() << " |";
    out << "\n| line height, bold 9.75 pt (next line at y 16) | 16 |";
    for (std::size_t i = 0; i < families.size(); ++i)
        out << ' ' << QFontMetrics(fontOf(families[i], 13, true)).height() << " |";
    out << "\n| texts that do not fit | |";
    for (int m : misfits)
        out << ' ' << m << " |";
    out << Qt::endl;
    return 0;
}
