<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AnimGifLaden</name>
    <message>
        <source>Fehler Nummer. %1 beim Lesen der Datei.</source>
        <translation>Error number %1 while reading the file.</translation>
    </message>
    <message>
        <source>Datei %1 nicht gefunden.</source>
        <translation>File %1 not found.</translation>
    </message>
    <message>
        <source>Bei der gewaehlten Datei handelt es sich nicht um eine Gif-Datei.</source>
        <translation>The chosen file is not a GIF file.</translation>
    </message>
</context>
<context>
    <name>BandText</name>
    <message>
        <source>Resonanz %1 MHz</source>
        <translation>resonance %1 MHz</translation>
    </message>
    <message>
        <source>SWR-Minimum %1 bei %2 MHz</source>
        <translation>lowest SWR %1 at %2 MHz</translation>
    </message>
    <message>
        <source>%1–%2 MHz (%3 MHz)</source>
        <translation>%1–%2 MHz (%3 MHz)</translation>
    </message>
    <message>
        <source>2:1 %1</source>
        <translation>2:1 %1</translation>
    </message>
    <message>
        <source>Boden %1: %2</source>
        <translation>ground %1: %2</translation>
    </message>
</context>
<context>
    <name>Captions</name>
    <message>
        <source> Datei = %1</source>
        <translation> File = %1</translation>
    </message>
    <message>
        <source> H-Diagramm -3dB = %1°</source>
        <translation> H pattern -3dB = %1°</translation>
    </message>
    <message>
        <source>V-Diagramm -3dB = %1° </source>
        <translation>V pattern -3dB = %1° </translation>
    </message>
    <message>
        <source>Gewinn = %1 dBi </source>
        <translation>Gain = %1 dBi </translation>
    </message>
    <message>
        <source>Gewinn = %1 dBd </source>
        <translation>Gain = %1 dBd </translation>
    </message>
    <message>
        <source> H-Diagramm -3dB = –</source>
        <translation> H pattern -3dB = –</translation>
    </message>
    <message>
        <source>V-Diagramm -3dB = – </source>
        <translation>V pattern -3dB = – </translation>
    </message>
    <message>
        <source>gesamt</source>
        <translation>total</translation>
    </message>
</context>
<context>
    <name>CursorReadout</name>
    <message>
        <source>linear</source>
        <translation>linear</translation>
    </message>
    <message>
        <source>AV%1 dB rechts</source>
        <translation>AR%1 dB right</translation>
    </message>
    <message>
        <source>AV%1 dB links</source>
        <translation>AR%1 dB left</translation>
    </message>
</context>
<context>
    <name>FigureFields</name>
    <message>
        <source>Gewinn</source>
        <translation>Gain</translation>
    </message>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Erhebung</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>F/B</source>
        <translation>F/B</translation>
    </message>
    <message>
        <source>F/R</source>
        <translation>F/R</translation>
    </message>
    <message>
        <source>Breite H</source>
        <translation>Width H</translation>
    </message>
    <message>
        <source>Breite V</source>
        <translation>Width V</translation>
    </message>
    <message>
        <source>V unten</source>
        <translation>V lower</translation>
    </message>
    <message>
        <source>V oben</source>
        <translation>V upper</translation>
    </message>
    <message>
        <source>Nebenkeule H</source>
        <translation>Side lobe H</translation>
    </message>
    <message>
        <source>Nebenkeule V</source>
        <translation>Side lobe V</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>SWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>Z0</source>
        <translation>Z0</translation>
    </message>
    <message>
        <source>H-Schnitt</source>
        <translation>H cut</translation>
    </message>
    <message>
        <source>V-Schnitt</source>
        <translation>V cut</translation>
    </message>
    <message>
        <source>Peilung</source>
        <translation>Bearing</translation>
    </message>
    <message>
        <source>Angabe Gewinn</source>
        <translation>Stated gain</translation>
    </message>
    <message>
        <source>Angabe Breite H</source>
        <translation>Stated width H</translation>
    </message>
    <message>
        <source>Angabe Breite V</source>
        <translation>Stated width V</translation>
    </message>
    <message>
        <source>Angabe F/B</source>
        <translation>Stated F/B</translation>
    </message>
    <message>
        <source>Angabe Neigung</source>
        <translation>Stated tilt</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>Achsenverhältnis</source>
        <translation>Axial ratio</translation>
    </message>
    <message>
        <source>Drehsinn</source>
        <translation>Sense</translation>
    </message>
    <message>
        <source>Quelle Tag</source>
        <translation>Source tag</translation>
    </message>
    <message>
        <source>Segment</source>
        <translation>Segment</translation>
    </message>
    <message>
        <source>Boden</source>
        <translation>Ground</translation>
    </message>
</context>
<context>
    <name>Frequenz</name>
    <message>
        <source>Frequenz %1</source>
        <translation>Frequency %1</translation>
    </message>
    <message>
        <source>ohne V-Diagramm</source>
        <translation>no V pattern</translation>
    </message>
    <message>
        <source>ohne H-Diagramm</source>
        <translation>no H pattern</translation>
    </message>
    <message>
        <source>%1, ohne V-Diagramm</source>
        <translation>%1, no V pattern</translation>
    </message>
    <message>
        <source>%1, ohne H-Diagramm</source>
        <translation>%1, no H pattern</translation>
    </message>
    <message>
        <source>H bei %1° Erhebung</source>
        <translation>H at %1° elevation</translation>
    </message>
    <message>
        <source>V bei %1° Azimut</source>
        <translation>V at %1° azimuth</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>Kompass</name>
    <message>
        <source>O 90°</source>
        <translation>E 90°</translation>
    </message>
    <message>
        <source>N 0°</source>
        <translation>N 0°</translation>
    </message>
    <message>
        <source>W 270°</source>
        <translation>W 270°</translation>
    </message>
    <message>
        <source>S 180°</source>
        <translation>S 180°</translation>
    </message>
</context>
<context>
    <name>MainCommands</name>
    <message>
        <source>Öffnen einer NEC81-Datei</source>
        <translation>Open a NEC81 file</translation>
    </message>
    <message>
        <source>Es ist kein Diagramm geladen, das gespeichert werden könnte.</source>
        <translation>No pattern is loaded that could be saved.</translation>
    </message>
    <message>
        <source>NEC81 Datei speichern als...</source>
        <translation>Save NEC81 file as...</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geschrieben werden.</source>
        <translation>File %1 cannot be written.</translation>
    </message>
    <message>
        <source>Diagramm drucken</source>
        <translation>Print pattern</translation>
    </message>
    <message>
        <source>Das Diagramm konnte nicht gedruckt werden.</source>
        <translation>The pattern could not be printed.</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.OUT|MSI-Dateien (*.msi, *.pln)|*.msi;*.pln</source>
        <translation>All files (*.*)|*.*|PLT files (*.plt)|*.plt|OUT files (*.out)|*.OUT|MSI files (*.msi, *.pln)|*.msi;*.pln</translation>
    </message>
    <message>
        <source>NEC-Datei (*.plt)|*.plt|NEC-Datei (*. )|*.|MSI/Planet-Datei (*.msi)|*.msi</source>
        <translation>NEC file (*.plt)|*.plt|NEC file (*. )|*.|MSI/Planet file (*.msi)|*.msi</translation>
    </message>
    <message>
        <source>Alle Dateien (*.*)|*.*|PLT-Dateien (*.plt)|*.plt|OUT-Dateien (*.out)|*.out|MSI-Dateien (*.msi, *.pln)|*.msi;*.pln</source>
        <translation>All files (*.*)|*.*|PLT files (*.plt)|*.plt|OUT files (*.out)|*.out|MSI files (*.msi, *.pln)|*.msi;*.pln</translation>
    </message>
    <message>
        <source>Messung laden</source>
        <translation>Load measurement</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p)|*.s1p|Touchstone 2.0 (*.ts)|*.ts|Alle Dateien (*.*)|*.*</source>
        <translation>Touchstone (*.s1p)|*.s1p|Touchstone 2.0 (*.ts)|*.ts|All files (*.*)|*.*</translation>
    </message>
    <message>
        <source>Frequenzgang speichern als Touchstone</source>
        <translation>Save frequency response as Touchstone</translation>
    </message>
    <message>
        <source>Touchstone (*.s1p)|*.s1p</source>
        <translation>Touchstone (*.s1p)|*.s1p</translation>
    </message>
    <message>
        <source>Datei %1 enthält nur einzelne Richtungen, keinen Schnitt; Frequenzgang und Kennzahlen zeigt das Fenster Frequenzgang. Das Fenster Frequenzgang öffnen?</source>
        <translation>File %1 holds single directions only, no cut; the Frequency response window shows its response and figures. Open the Frequency response window?</translation>
    </message>
</context>
<context>
    <name>MsiReader</name>
    <message>
        <source>erwartet ist eine Zeile „Winkel Dämpfung“.</source>
        <translation>expected is a line “angle loss”.</translation>
    </message>
    <message>
        <source>der Winkel %1 liegt nicht in 0 bis 359.</source>
        <translation>the angle %1 does not lie in 0 to 359.</translation>
    </message>
    <message>
        <source>der Winkel %1 steht zweimal.</source>
        <translation>the angle %1 stands twice.</translation>
    </message>
    <message>
        <source>der Winkel %1 steht nicht in aufsteigender Folge.</source>
        <translation>the angle %1 is out of rising order.</translation>
    </message>
    <message>
        <source>die Dämpfung ist negativ; sie steht ohne Vorzeichen als dB unter dem Maximum.</source>
        <translation>the loss is negative; it is written without a sign, as dB below the maximum.</translation>
    </message>
    <message>
        <source>die Dämpfung liegt über 200 dB.</source>
        <translation>the loss lies above 200 dB.</translation>
    </message>
    <message>
        <source>der %1-Block steht zweimal.</source>
        <translation>the %1 block stands twice.</translation>
    </message>
    <message>
        <source>nach %1 fehlt die Zahl der Zeilen, 360.</source>
        <translation>after %1 the count of lines, 360, is missing.</translation>
    </message>
    <message>
        <source>%1 nennt %2 Zeilen; Lobara liest 360, eine je Grad.</source>
        <translation>%1 names %2 lines; Lobara reads 360, one per degree.</translation>
    </message>
    <message>
        <source>der %1-Block hat %2 statt 360 Zeilen.</source>
        <translation>the %1 block has %2 lines instead of 360.</translation>
    </message>
    <message>
        <source>der %1-Block hat mehr als 360 Zeilen.</source>
        <translation>the %1 block has more than 360 lines.</translation>
    </message>
    <message>
        <source>Zeilen mit Winkel und Dämpfung ohne HORIZONTAL oder VERTICAL davor.</source>
        <translation>lines of angle and loss with no HORIZONTAL or VERTICAL before them.</translation>
    </message>
    <message>
        <source>die Datei hat keinen HORIZONTAL- und keinen VERTICAL-Block.</source>
        <translation>the file has no HORIZONTAL and no VERTICAL block.</translation>
    </message>
    <message>
        <source>der Gewinn liegt nicht in -200 bis 200 dB.</source>
        <translation>the gain does not lie in -200 to 200 dB.</translation>
    </message>
</context>
<context>
    <name>PatternFile</name>
    <message>
        <source>Datei %1 nicht gefunden.</source>
        <translation>File %1 not found.</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gelesen werden.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>Datei %1 enthält kein verwendbares Strahlungsdiagramm.</source>
        <translation>File %1 holds no usable radiation pattern.</translation>
    </message>
    <message>
        <source>Datei %1 enthält keinen Schnitt durch das Strahlungsdiagramm und keine räumliche Tabelle, die einen ergibt (mindestens zwei θ- und zwei φ-Winkel mit einem Gewinn). Die Karten für Schnitte nennt das Hilfefenster.</source>
        <translation>File %1 holds no cut through the radiation pattern and no 3-D table that gives one (at least two θ and two φ angles with a gain). The help window names the cards for cuts.</translation>
    </message>
    <message>
        <source>Datei %1, Zeile %2: %3</source>
        <translation>File %1, line %2: %3</translation>
    </message>
    <message>
        <source>Datei %1 ist keine Ausgabe eines Programms, die Lobara liest. Lobara liest die Listen von nec2c, nec2++ (auch -c), NEC-2D (nec2dxs), NEC-4, NEC-5, MININEC und pymininec, deren Plotdateien, NEC81- und MSI/Planet-Dateien.</source>
        <translation>File %1 is no output of a program that Lobara reads. Lobara reads the listings of nec2c, nec2++ (-c too), NEC-2D (nec2dxs), NEC-4, NEC-5, MININEC and pymininec, their plot files, NEC81 and MSI/Planet files.</translation>
    </message>
</context>
<context>
    <name>PatternRun</name>
    <message>
        <source>Azimut</source>
        <translation>Azimuth</translation>
    </message>
    <message>
        <source>Vertikal (Boden)</source>
        <translation>Vertical (ground)</translation>
    </message>
    <message>
        <source>Vertikal (frei)</source>
        <translation>Vertical (free)</translation>
    </message>
    <message>
        <source>3D</source>
        <translation>3D</translation>
    </message>
</context>
<context>
    <name>Printer</name>
    <message>
        <source>Das Druckmodul %1 kann nicht geladen werden.

%2</source>
        <translation>The print module %1 cannot be loaded.

%2</translation>
    </message>
</context>
<context>
    <name>ResponseChart</name>
    <message>
        <source>keine Eingangsimpedanz in der Datei</source>
        <translation>no feed-point impedance in the file</translation>
    </message>
    <message>
        <source>SWR 2:1</source>
        <translation>SWR 2:1</translation>
    </message>
    <message>
        <source>Minimum SWR %1 bei %2</source>
        <translation>Minimum SWR %1 at %2</translation>
    </message>
    <message>
        <source>Frequenzgang: %1</source>
        <translation>Frequency response: %1</translation>
    </message>
    <message>
        <source>SWR an %1 Ω</source>
        <translation>SWR at %1 Ω</translation>
    </message>
    <message>
        <source>SWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>R, X in Ω</source>
        <translation>R, X in Ω</translation>
    </message>
    <message>
        <source>dBi, dB</source>
        <translation>dBi, dB</translation>
    </message>
    <message>
        <source>Frequenz (Nummer)</source>
        <translation>Frequency (number)</translation>
    </message>
    <message>
        <source>Frequenz in MHz</source>
        <translation>Frequency in MHz</translation>
    </message>
    <message>
        <source>R</source>
        <translation>R</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Gewinn in dBi</source>
        <translation>Gain in dBi</translation>
    </message>
    <message>
        <source>F/B in dB</source>
        <translation>F/B in dB</translation>
    </message>
    <message>
        <source>Erhebung in °</source>
        <translation>Elevation in °</translation>
    </message>
    <message>
        <source>SWR an jeder Frequenz über %1</source>
        <translation>SWR above %1 at every frequency</translation>
    </message>
    <message>
        <source>Achsenverhältnis in dB</source>
        <translation>Axial ratio in dB</translation>
    </message>
    <message>
        <source>gemessen</source>
        <translation>measured</translation>
    </message>
    <message>
        <source>dBic, dB</source>
        <translation>dBic, dB</translation>
    </message>
    <message>
        <source>Gewinn V %1 dBi</source>
        <translation>gain V %1 dBi</translation>
    </message>
    <message>
        <source>Gewinn H %1 dBi</source>
        <translation>gain H %1 dBi</translation>
    </message>
    <message>
        <source>Gewinn RHCP %1 dBic</source>
        <translation>gain RHCP %1 dBic</translation>
    </message>
    <message>
        <source>Gewinn LHCP %1 dBic</source>
        <translation>gain LHCP %1 dBic</translation>
    </message>
    <message>
        <source>Gewinn %1 dBi</source>
        <translation>gain %1 dBi</translation>
    </message>
    <message>
        <source>%1: SWR %2, R %3 Ω, X %4 Ω, %5, F/B %6 dB, Erhebung %7°</source>
        <translation>%1: SWR %2, R %3 Ω, X %4 Ω, %5, F/B %6 dB, elevation %7°</translation>
    </message>
    <message>
        <source>Gewinn V in dBi</source>
        <translation>Gain V in dBi</translation>
    </message>
    <message>
        <source>Gewinn H in dBi</source>
        <translation>Gain H in dBi</translation>
    </message>
    <message>
        <source>Gewinn RHCP in dBic</source>
        <translation>Gain RHCP in dBic</translation>
    </message>
    <message>
        <source>Gewinn LHCP in dBic</source>
        <translation>Gain LHCP in dBic</translation>
    </message>
</context>
<context>
    <name>RunsChart</name>
    <message>
        <source>Frequenzgänge im Vergleich</source>
        <translation>Frequency responses compared</translation>
    </message>
    <message>
        <source>SWR an %1 Ω</source>
        <translation>SWR at %1 Ω</translation>
    </message>
    <message>
        <source>SWR</source>
        <translation>SWR</translation>
    </message>
    <message>
        <source>F/B in dB</source>
        <translation>F/B in dB</translation>
    </message>
    <message>
        <source>Frequenz (Nummer)</source>
        <translation>Frequency (number)</translation>
    </message>
    <message>
        <source>Frequenz in MHz</source>
        <translation>Frequency in MHz</translation>
    </message>
</context>
<context>
    <name>SmithChart</name>
    <message>
        <source>SWR %1</source>
        <translation>SWR %1</translation>
    </message>
    <message>
        <source>SWR %1 bei %2</source>
        <translation>SWR %1 at %2</translation>
    </message>
    <message>
        <source>Lauf</source>
        <translation>run</translation>
    </message>
    <message>
        <source>gemessen: %1</source>
        <translation>measured: %1</translation>
    </message>
    <message>
        <source>Smith-Diagramm: %1, normiert auf %2 Ω</source>
        <translation>Smith chart: %1, normalised to %2 Ω</translation>
    </message>
    <message>
        <source>keine Eingangsimpedanz in der Datei</source>
        <translation>no feed-point impedance in the file</translation>
    </message>
    <message>
        <source>%1: R %2 Ω, X %3 Ω, SWR %4</source>
        <translation>%1: R %2 Ω, X %3 Ω, SWR %4</translation>
    </message>
</context>
<context>
    <name>StatusBar</name>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
</context>
<context>
    <name>Touchstone</name>
    <message>
        <source>Zeile %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>%1-Parameter gibt es nur für zwei Tore; gelesen wird ein Tor.</source>
        <translation>%1 parameters exist for two ports only; one port is read.</translation>
    </message>
    <message>
        <source>nach R fehlt die Bezugsimpedanz.</source>
        <translation>the reference impedance is missing after R.</translation>
    </message>
    <message>
        <source>Bezugsimpedanz %1 ist nicht größer als null.</source>
        <translation>reference impedance %1 is not above zero.</translation>
    </message>
    <message>
        <source>unbekannte Angabe %1 in der Optionszeile.</source>
        <translation>unknown word %1 in the option line.</translation>
    </message>
    <message>
        <source>mehr als eine Bezugsimpedanz: die Datei hat mehr als ein Tor.</source>
        <translation>more than one reference impedance: the file has more than one port.</translation>
    </message>
    <message>
        <source>Bezugsimpedanz %1 ist keine Zahl.</source>
        <translation>reference impedance %1 is not a number.</translation>
    </message>
    <message>
        <source>%1 ist keine Anzahl.</source>
        <translation>%1 is not a count.</translation>
    </message>
    <message>
        <source>Schlüsselwort %1 ohne „]“.</source>
        <translation>keyword %1 without &quot;]&quot;.</translation>
    </message>
    <message>
        <source>Version %1 wird nicht gelesen (nur 1.1 und 2.0).</source>
        <translation>version %1 is not read (only 1.1 and 2.0).</translation>
    </message>
    <message>
        <source>Schlüsselwort %1 vor [Version] 2.0.</source>
        <translation>keyword %1 before [Version] 2.0.</translation>
    </message>
    <message>
        <source>die Datei hat %1 Tore; gelesen wird eine Datei eines Tores.</source>
        <translation>the file has %1 ports; a file of one port is read.</translation>
    </message>
    <message>
        <source>Werte außerhalb von [Network Data].</source>
        <translation>values outside [Network Data].</translation>
    </message>
    <message>
        <source>%1 ist keine Zahl.</source>
        <translation>%1 is not a number.</translation>
    </message>
    <message>
        <source>%1 Werte in einer Zeile: die Datei hat mehr als ein Tor.</source>
        <translation>%1 values in one line: the file has more than one port.</translation>
    </message>
    <message>
        <source>%1 Werte; eine Zeile hält eine Frequenz und zwei Werte.</source>
        <translation>%1 values; a line holds a frequency and two values.</translation>
    </message>
    <message>
        <source>Frequenz %1 ist nicht größer als null.</source>
        <translation>frequency %1 is not above zero.</translation>
    </message>
    <message>
        <source>Frequenz %1 steht zweimal.</source>
        <translation>frequency %1 is given twice.</translation>
    </message>
    <message>
        <source>Frequenz %1 ist kleiner als die davor.</source>
        <translation>frequency %1 is below the one before it.</translation>
    </message>
    <message>
        <source>keine Werte.</source>
        <translation>no values.</translation>
    </message>
    <message>
        <source>[Number of Frequencies] nennt %1, die Datei hält %2.</source>
        <translation>[Number of Frequencies] says %1, the file holds %2.</translation>
    </message>
    <message>
        <source>der Wert gibt keine endliche Impedanz.</source>
        <translation>the value gives no finite impedance.</translation>
    </message>
    <message>
        <source>Datei %1 ist keine lesbare Touchstone-Datei eines Tores: %2</source>
        <translation>File %1 is no readable Touchstone file of one port: %2</translation>
    </message>
    <message>
        <source>Zeile zu lang.</source>
        <translation>line too long.</translation>
    </message>
    <message>
        <source>keine Textdatei.</source>
        <translation>not a text file.</translation>
    </message>
    <message>
        <source>Datei %1 nicht gefunden.</source>
        <translation>File %1 not found.</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht gelesen werden.</source>
        <translation>File %1 cannot be read.</translation>
    </message>
    <message>
        <source>größer als %1 MiB.</source>
        <translation>larger than %1 MiB.</translation>
    </message>
</context>
<context>
    <name>frmAutor</name>
    <message>
        <source>Lobara  Autor Info</source>
        <translation>Lobara  About</translation>
    </message>
    <message>
        <source>Projekt Lobara</source>
        <translation>Project Lobara</translation>
    </message>
    <message>
        <source>Rufzeichen kelvor</source>
        <translation>Call sign kelvor</translation>
    </message>
    <message>
        <source>Antennendiagramm-Betrachter</source>
        <translation>Antenna pattern viewer</translation>
    </message>
    <message>
        <source>Quelltext: Archiv</source>
        <translation>Source: archive</translation>
    </message>
    <message>
        <source>lobara (Projektseite)</source>
        <translation>lobara (project page)</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmBeschriftung</name>
    <message>
        <source>Beschriftung:</source>
        <translation>Label:</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>ok</translation>
    </message>
</context>
<context>
    <name>frmFrequenzgang</name>
    <message>
        <source>Frequenzgang</source>
        <translation>Frequency response</translation>
    </message>
    <message>
        <source>Werte unter der Maus</source>
        <translation>Values under the mouse</translation>
    </message>
    <message>
        <source>Frequenzgang – %1</source>
        <translation>Frequency response – %1</translation>
    </message>
    <message>
        <source>Bandkennzahlen</source>
        <translation>Band figures</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Messung laden…</source>
        <translation>Load measurement…</translation>
    </message>
    <message>
        <source>Speichern als Touchstone…</source>
        <translation>Save as Touchstone…</translation>
    </message>
    <message>
        <source>&amp;Ansicht</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Kurven über der Frequenz</source>
        <translation>Curves over frequency</translation>
    </message>
    <message>
        <source>Smith-Diagramm</source>
        <translation>Smith chart</translation>
    </message>
    <message>
        <source>&amp;Quelle</source>
        <translation>&amp;Source</translation>
    </message>
    <message>
        <source>Quelle %1: Tag %2, Segment %3</source>
        <translation>Source %1: tag %2, segment %3</translation>
    </message>
</context>
<context>
    <name>frmHaupt</name>
    <message>
        <source> LOBARA32  Beta-Version 01.08 (kelvor)</source>
        <translation> LOBARA32  Beta version 01.08 (kelvor)</translation>
    </message>
    <message>
        <source>Datei öffnen</source>
        <translation>Open file</translation>
    </message>
    <message>
        <source>Datei speichern</source>
        <translation>Save file</translation>
    </message>
    <message>
        <source>Diagramm drucken</source>
        <translation>Print pattern</translation>
    </message>
    <message>
        <source>Ende</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Polar zentriert</source>
        <translation>Polar centred</translation>
    </message>
    <message>
        <source>Polar versetzt</source>
        <translation>Polar offset</translation>
    </message>
    <message>
        <source>Kartesisch</source>
        <translation>Cartesian</translation>
    </message>
    <message>
        <source>horizontal</source>
        <translation>horizontal</translation>
    </message>
    <message>
        <source>vertikal</source>
        <translation>vertical</translation>
    </message>
    <message>
        <source>vergleichen</source>
        <translation>compare</translation>
    </message>
    <message>
        <source>löschen</source>
        <translation>clear</translation>
    </message>
    <message>
        <source>nächste Frequenz</source>
        <translation>next frequency</translation>
    </message>
    <message>
        <source>vorige Frequenz</source>
        <translation>previous frequency</translation>
    </message>
    <message>
        <source>Beschriftung</source>
        <translation>Label</translation>
    </message>
    <message>
        <source>Sichtbar</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Unsichtbar</source>
        <translation>Hidden</translation>
    </message>
    <message>
        <source>Hilfe</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Autor</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Mode</source>
        <translation>&amp;Mode</translation>
    </message>
    <message>
        <source>&amp;Ebene</source>
        <translation>&amp;Plane</translation>
    </message>
    <message>
        <source>&amp;Vergleichen</source>
        <translation>&amp;Compare</translation>
    </message>
    <message>
        <source>&amp;Einheit</source>
        <translation>&amp;Unit</translation>
    </message>
    <message>
        <source>&amp;Frequenz</source>
        <translation>F&amp;requency</translation>
    </message>
    <message>
        <source>&amp;Extras</source>
        <translation>&amp;Extras</translation>
    </message>
    <message>
        <source>&amp;?</source>
        <translation>&amp;?</translation>
    </message>
    <message>
        <source>Frequenzgang…</source>
        <translation>Frequency response…</translation>
    </message>
    <message>
        <source>Schnitte wählen…</source>
        <translation>Choose cuts…</translation>
    </message>
    <message>
        <source>Schnitte durch das Maximum</source>
        <translation>Cuts through the maximum</translation>
    </message>
    <message>
        <source>H-Schnitt höher</source>
        <translation>H cut higher</translation>
    </message>
    <message>
        <source>H-Schnitt tiefer</source>
        <translation>H cut lower</translation>
    </message>
    <message>
        <source>V-Schnitt weiterdrehen</source>
        <translation>Turn V cut on</translation>
    </message>
    <message>
        <source>V-Schnitt zurückdrehen</source>
        <translation>Turn V cut back</translation>
    </message>
    <message>
        <source>&amp;dB</source>
        <translation>&amp;dB</translation>
    </message>
    <message>
        <source>&amp;ARRL</source>
        <translation>&amp;ARRL</translation>
    </message>
    <message>
        <source>linear, &amp;Leistung</source>
        <translation>linear, &amp;power</translation>
    </message>
    <message>
        <source>linear, &amp;Feldstärke</source>
        <translation>linear, &amp;field strength</translation>
    </message>
    <message>
        <source>logarithmisch, &amp;20 dB</source>
        <translation>logarithmic, &amp;20 dB</translation>
    </message>
    <message>
        <source>logarithmisch, &amp;40 dB</source>
        <translation>logarithmic, &amp;40 dB</translation>
    </message>
    <message>
        <source>logarithmisch, &amp;60 dB</source>
        <translation>logarithmic, &amp;60 dB</translation>
    </message>
    <message>
        <source>&amp;Skala</source>
        <translation>&amp;Scale</translation>
    </message>
    <message>
        <source>&amp;Winkel</source>
        <translation>&amp;Angles</translation>
    </message>
    <message>
        <source>&amp;mathematisch (φ)</source>
        <translation>&amp;mathematical (φ)</translation>
    </message>
    <message>
        <source>&amp;Kompass</source>
        <translation>&amp;compass</translation>
    </message>
    <message>
        <source>Norden = &amp;y-Achse</source>
        <translation>north = &amp;y axis</translation>
    </message>
    <message>
        <source>Norden = &amp;x-Achse</source>
        <translation>north = &amp;x axis</translation>
    </message>
    <message>
        <source>&amp;Gesamtgewinn</source>
        <translation>&amp;Total gain</translation>
    </message>
    <message>
        <source>&amp;vertikal polarisiert</source>
        <translation>&amp;Vertical polarisation</translation>
    </message>
    <message>
        <source>&amp;horizontal polarisiert</source>
        <translation>&amp;Horizontal polarisation</translation>
    </message>
    <message>
        <source>&amp;RHCP (rechtsdrehend, dBic)</source>
        <translation>&amp;RHCP (right-hand, dBic)</translation>
    </message>
    <message>
        <source>&amp;LHCP (linksdrehend, dBic)</source>
        <translation>&amp;LHCP (left-hand, dBic)</translation>
    </message>
</context>
<context>
    <name>frmHilfe</name>
    <message>
        <source>Lobara Hilfe</source>
        <translation>Lobara Help</translation>
    </message>
    <message>
        <source>Dieses Programm zeigt eine mit NEC81 erstellte Feldstärkendatei polar oder kartesisch.</source>
        <translation>This program shows a field strength file made with NEC81, polar or cartesian.</translation>
    </message>
    <message>
        <source>Antennen im freien Raum:</source>
        <translation>Antennas in free space:</translation>
    </message>
    <message>
        <source>PL 3,1,0,3;     RP 0,181,2,1000,0.0,0.0,1.0,90.0   oder</source>
        <translation>PL 3,1,0,3;     RP 0,181,2,1000,0.0,0.0,1.0,90.0   or</translation>
    </message>
    <message>
        <source>Antennen über leitenden Grund:</source>
        <translation>Antennas over conducting ground:</translation>
    </message>
    <message>
        <source>PL 3,2,0,3;     RP 0,1,361,1000,(90.0 bis 0.0),0.0,1.0,1.0   und</source>
        <translation>PL 3,2,0,3;     RP 0,1,361,1000,(90.0 to 0.0),0.0,1.0,1.0   and</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>frmSchnitte</name>
    <message>
        <source>Schnitte wählen</source>
        <translation>Choose cuts</translation>
    </message>
    <message>
        <source>Erhebung des H-Schnitts</source>
        <translation>Elevation of the H cut</translation>
    </message>
    <message>
        <source>Azimut des V-Schnitts</source>
        <translation>Azimuth of the V cut</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>H-Schnitt bei der Erhebung:</source>
        <translation>H cut at the elevation:</translation>
    </message>
    <message>
        <source>V-Schnitt beim Azimut:</source>
        <translation>V cut at the azimuth:</translation>
    </message>
</context>
<context>
    <name>lobara</name>
    <message>
        <source>Lobara %1 (Beta-Version 01.08)</source>
        <translation>Lobara %1 (beta version 01.08)</translation>
    </message>
    <message>
        <source>Aufruf: lobara [-fDATEI]
        lobara --help | --version

Lobara zeigt Strahlungsdiagramme von Antennen: das Listing (*.out) oder die Plotdatei
(*.plt) einer NEC81- oder NEC-2-Feldstärkerechnung, horizontal, vertikal oder beides,
polar (zentriert oder versetzt) oder kartesisch, mit dem Gewinn in dBi oder dBd und den
-3-dB-Breiten. Eine zweite Datei lässt sich zum Vergleich darüberlegen, die Maus liest
Winkel und Pegel ab, und das Diagramm lässt sich als Plotdatei speichern.

  -fDATEI     öffnet DATEI beim Start. Die ersten zwei Zeichen der Befehlszeile fallen
              weg, was sie auch sind; der Rest ist der Pfad: lobara -fyagi.out
  --help      zeigt diese Hilfe
  --version   zeigt die Version

Ohne Fenster zeichnet lobara-render Diagramme als PNG, PDF oder SVG, genau wie das
Fenster sie zeigt: lobara-render --help.
</source>
        <translation>Usage: lobara [-fFILE]
       lobara --help | --version

Lobara shows radiation patterns of antennas: the listing (*.out) or the plot file
(*.plt) of a NEC81 or NEC-2 field strength run, horizontal, vertical or both,
polar (centred or offset) or cartesian, with the gain in dBi or dBd and the
-3 dB beamwidths. A second file can be laid over it for comparison, the mouse reads
angle and level, and the pattern can be saved as a plot file.

  -fFILE      opens FILE at start. The first two characters of the command line are
              dropped, whatever they are; the rest is the path: lobara -fyagi.out
  --help      shows this help
  --version   shows the version

Without a window, lobara-render draws patterns as PNG, PDF or SVG, exactly as the
window shows them: lobara-render --help.
</translation>
    </message>
</context>
<context>
    <name>lobara-render</name>
    <message>
        <source>Hilfe: lobara-render --help</source>
        <translation>Help: lobara-render --help</translation>
    </message>
    <message>
        <source>Ordner %1 kann nicht angelegt werden.</source>
        <translation>Folder %1 cannot be created.</translation>
    </message>
    <message>
        <source>Bild %1 ist schon für eine andere Datei gleichen Namens geschrieben.</source>
        <translation>Picture %1 has already been written for another file of the same name.</translation>
    </message>
    <message>
        <source>Datei %1 kann nicht geschrieben werden.</source>
        <translation>File %1 cannot be written.</translation>
    </message>
    <message>
        <source>Unbekannte Option %1.</source>
        <translation>Unknown option %1.</translation>
    </message>
    <message>
        <source>Option %1 braucht einen Wert.</source>
        <translation>Option %1 needs a value.</translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für %2.</source>
        <translation>Invalid value %1 for %2.</translation>
    </message>
    <message>
        <source>--frequency und --every-frequency schließen einander aus.</source>
        <translation>--frequency and --every-frequency exclude each other.</translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für --format.</source>
        <translation>Invalid value %1 for --format.</translation>
    </message>
    <message>
        <source>Keine Musterdatei angegeben.</source>
        <translation>No pattern file given.</translation>
    </message>
    <message>
        <source>Die Kartendatei neben %1 nennt eine Frequenz, die keine ist: die Tabellen sind ohne sie gelesen, nach ihrer Reihenfolge nummeriert.</source>
        <translation>The deck beside %1 names a frequency that is none: the tables are read without it, numbered in their order.</translation>
    </message>
    <message>
        <source>%1 von %2 Dateien, %3 Dateien/s, noch %4</source>
        <translation>%1 of %2 files, %3 files/s, %4 left</translation>
    </message>
    <message>
        <source>ausgelassen: nur Nullwerte</source>
        <translation>left out: nulls only</translation>
    </message>
    <message>
        <source>(Standardeingabe)</source>
        <translation>(standard input)</translation>
    </message>
    <message>
        <source>Dateiliste %1 nicht gefunden.</source>
        <translation>File list %1 not found.</translation>
    </message>
    <message>
        <source>Dateiliste %1 kann nicht gelesen werden.</source>
        <translation>File list %1 cannot be read.</translation>
    </message>
    <message>
        <source>Dateiliste %1 ist größer als 1 GiB.</source>
        <translation>File list %1 is larger than 1 GiB.</translation>
    </message>
    <message>
        <source>-0 gilt nur mit --files-from.</source>
        <translation>-0 applies only with --files-from.</translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für --z0: die Leitungsimpedanz ist eine Zahl von 0.01 bis 1000000 Ohm, etwa 50 oder 75.</source>
        <translation>Invalid value %1 for --z0: the line impedance is a number from 0.01 to 1000000 ohms, such as 50 or 75.</translation>
    </message>
    <message>
        <source>--sweep und %1 schließen einander aus.</source>
        <translation>--sweep and %1 exclude each other.</translation>
    </message>
    <message>
        <source>θ %1 bis %2 in %3°, φ %4 bis %5 in %6°</source>
        <translation>θ %1 to %2 in %3°, φ %4 to %5 in %6°</translation>
    </message>
    <message>
        <source>Dateiliste %1 enthält einen Namen über %2 Bytes.</source>
        <translation>File list %1 holds a name of more than %2 bytes.</translation>
    </message>
    <message>
        <source>Die Standardausgabe kann nicht geschrieben werden.</source>
        <translation>Standard output cannot be written.</translation>
    </message>
    <message>
        <source>Unbekanntes Bildformat: %1 (möglich sind .png, .pdf, .svg, .csv und .msi).</source>
        <translation>Unknown picture format: %1 (possible are .png, .pdf, .svg, .csv and .msi).</translation>
    </message>
    <message>
        <source>Datei %1 enthält nur den Gesamtgewinn, keine Feldspalten E(θ) und E(φ): gezeichnet ist der Gesamtgewinn, nicht %2.</source>
        <translation>File %1 holds the total gain alone, no field columns E(θ) and E(φ): the total gain is drawn, not %2.</translation>
    </message>
    <message>
        <source>Datei %1 enthält nur einzelne Richtungen, keinen Schnitt; Frequenzgang und Kennzahlen geben --sweep und --figures.</source>
        <translation>File %1 holds single directions only, no cut; --sweep and --figures give its response and figures.</translation>
    </message>
    <message>
        <source>Aufruf: lobara-render [Optionen] DATEI...

Zeichnet Strahlungsdiagramme aus NEC81- und NEC-2-Dateien (*.out, *.plt) und aus
MSI/Planet-Dateien (*.msi, *.pln, *.txt) genau so, wie Lobara sie im Fenster zeigt, und
speichert sie als Bild. Es braucht keine Anzeige.

Optionen:
  --mode polar-centred|polar-offset|cartesian
                   Darstellung: polar zentriert (Vorgabe), polar versetzt, kartesisch
  --plane h|v|hv   Ebene: horizontal (Vorgabe), vertikal, H + V
  --unit dbi|dbd   Einheit des Gewinns (Vorgabe dbd)
  --scale dB|arrl|linear-power|linear-field|log:N
                   Skala der Pegel: dB (Vorgabe), arrl (der Radius schrumpft je 2 dB
                   um den Faktor 0.89), Leistung linear, Feldstärke linear, log:N
                   (N von 5 bis 100: -N dB in der Mitte); die Ringe tragen dB
  --bearing math|compass
                   Winkel des H-Schnitts: wie NEC (Vorgabe, 0° rechts, gegen den
                   Uhrzeigersinn) oder als Kompasspeilung (0° oben, im Uhrzeigersinn,
                   N O S W; kartesisch N in der Mitte); der V-Schnitt behält seine Erhebung
  --north y|x      die Achse des Modells, die nach Norden zeigt (Vorgabe y, x zeigt
                   dann nach Osten), für --bearing compass und bearing_deg der Kennzahlen
  --compare DATEI  legt das Muster dieser Datei zum Vergleich über jedes Diagramm; bis zu
                   8-mal: jede Datei in eigener Farbe und Strichelung (auch in Graustufen
                   zu unterscheiden), mit einer Legende aus Dateinamen und größtem Gewinn
  --normalise own|common
                   Pegel der Vergleiche: jeder gegen sein eigenes Maximum (own, Vorgabe)
                   oder alle gegen das höchste Maximum aller Dateien (common), das zeigt,
                   wie ihre Gewinne zueinander stehen; nur mit --compare
  --label TEXT     zeigt TEXT als Beschriftung unter dem Diagramm
  -o, --output ZIEL
                   bei einer Datei: das Bild, Format nach der Endung .png, .pdf, .svg oder
                   .csv (das Diagramm als Tabelle, siehe unten) oder .msi (H- und
                   V-Schnitt als MSI/Planet-Datei für Planungswerkzeuge);
                   bei mehreren Dateien (oder wenn ZIEL ein Ordner ist): der Ordner, in
                   den die Bilder kommen; er wird angelegt, wenn es ihn nicht gibt
  --format png|pdf|svg|csv|msi
                   Format der Bilder, die nach ihrer Datei benannt werden (Vorgabe png)
  --frequency MHZ  zeichnet von jeder Datei die Frequenz, die MHZ am nächsten liegt
                   (Vorgabe: ihre erste)
  --every-frequency
                   ein Bild für jede Frequenz jeder Datei; der Name des Bildes trägt die
                   Frequenz: yagi.out_14.150MHz.png (eine Datei ohne Frequenzangabe: _1, _2;
                   eine Frequenz über mehreren Böden: _7.000MHz_Boden2)
  --elevation GRAD eine räumliche Tabelle (θ und φ variieren) zeigt als H-Schnitt ihren
                   Ring, dessen Erhebung GRAD (-90 bis 90) am nächsten liegt (Vorgabe: der
                   Ring durch ihr Maximum); für Bilder, CSV, Kennzahlen, jede Frequenz
  --azimuth GRAD   als V-Schnitt ihre senkrechte Ebene, deren Azimut GRAD am nächsten
                   liegt (Vorgabe: die Ebene durch ihr Maximum); echte Schnitte bleiben
  --polarisation total|vertical|horizontal|rhcp|lhcp
                   zeichnet den Gewinn dieser Komponente (Vorgabe total) aus E(θ) und E(φ)
                   eines NEC-2-Listings, zirkulare in dBic; für Bilder, Kennzahlen (mit
                   Achsenverhältnis und Drehsinn) und --sweep; eine Liste mit Kommas
                   (rhcp,lhcp) legt die weiteren über die erste, jede in eigener Farbe
                   und Strichart, mit Legende, ihre Pegel gegen das Maximum der ersten
  --list           zeichnet nichts und gibt für jede Datei das Programm aus, das sie
                   schrieb (eine Zeile mit Datei und Programm: nec2c, nec2++, NEC-2D,
                   NEC-2, NEC-4, NEC-5, MININEC, pymininec, nec2c-Plotdatei, NEC81),
                   dann die Tabellen, die Lobara in ihr findet: eine Zeile je Tabelle
                   mit Datei, Frequenz (&quot;7.000 MHz, Boden 2&quot; für den Lauf über der
                   zweiten Umgebung einer Liste, die eine Frequenz über mehreren
                   rechnet), Schnitt (Azimut, Vertikal (Boden), Vertikal (frei), 3D),
                   festem Winkel, Punkten und größtem Gewinn in dBi, bei einer
                   räumlichen Tabelle dazu ihre θ und φ (von, bis, Schritt), durch
                   Tabulatoren getrennt; eine Frequenz, deren Tabellen nur Nullwerte
                   (-999.99) halten, ist ausgelassen und ihre Tabellen tragen dahinter
                   &quot;ausgelassen: nur Nullwerte&quot;
  --figures        druckt die Kennzahlen jeder Datei und Frequenz statt der Zeilen mit
                   den Beschriftungen; zeichnet nur, wenn -o dabei ist
  --figures --format text|csv|json
                   Format der Kennzahlen (Vorgabe text); die Bilder, die nach ihrer
                   Datei benannt werden, sind dann PNG
  --sweep          der Frequenzgang jeder Datei statt ihres Diagramms: bei .csv eine Zeile
                   je Frequenz mit Fußpunktimpedanz, SWR, Gewinn, F/B, F/R, Erhebungswinkel,
                   Richtung und -3-dB-Breiten, sonst das Bild von SWR (mit der Linie 2:1
                   und dem kleinsten SWR), R und X und darunter Gewinn und F/B über der
                   Frequenz; nach der Datei benannt: yagi.out wird zu yagi.out.sweep.png
                   (.s1p: S11 als Touchstone 1.1, eine Zeile je Frequenz mit Impedanz)
  --sweep --together -o ZIEL
                   die Frequenzgänge von bis zu 8 Dateien in einem Bild ZIEL: SWR, Gewinn
                   und F/B, jeder Lauf in eigener Farbe, Strichelung und Marke; bei .csv
                   ihre Tabellen untereinander, die Datei in der ersten Spalte
  --sweep --format text|csv|json
                   druckt je Datei Resonanzen, kleinstes SWR und die Bänder mit SWR bis
                   2 (zwischen den Frequenzen gerade verbunden); csv schreibt dazu die
                   Tabellen, text und json zeichnen nur mit -o; eine Liste, die ihre
                   Frequenzen über mehreren Böden rechnet, hat einen Eintrag je Boden
  --measured DATEI eine Messung (Touchstone, ein Tor) über SWR, R und X des Frequenzgangs
  --chart response|smith
                   Kurven über der Frequenz (Vorgabe) oder das Smith-Diagramm
  --source N|TAG/SEGMENT
                   Impedanz, SWR und Frequenzgang der N-ten Quelle der Liste oder der an
                   TAG/SEGMENT (Vorgabe: die erste); fehlt sie, Rückgabewert 2
  --z0 OHM         Leitungsimpedanz, gegen die das SWR von --figures und --sweep gilt
                   (Vorgabe 50)
  -j, --jobs N     zeichnet N Dateien zugleich, eine einzige mit --every-frequency N
                   Frequenzen (Vorgabe: so viele, wie der Prozess Kerne nutzen darf);
                   Zeilen, Kennzahlen, Meldungen und Bilder sind dieselben wie mit -j 1
                   und kommen in der Reihenfolge der Dateien
  --files-from LISTE
                   zeichnet dazu die Dateien aus LISTE, eine je Zeile (- liest die
                   Standardeingabe), für mehr Dateien, als eine Kommandozeile fasst;
                   kann die Liste nicht gelesen werden, wird nichts gezeichnet
  -0, --null       die Namen der Liste enden mit einem NUL-Byte, wie find -print0 sie
                   schreibt
  --progress       zeigt auf der Standardfehlerausgabe eine Zeile mit dem Fortschritt
                   (Dateien fertig von allen, Dateien je Sekunde, Restzeit), auch wenn
                   sie kein Terminal ist; auf einem Terminal steht sie ohne diese Option
  -h, --help       zeigt diese Hilfe

Ohne -o kommen die Bilder in den aktuellen Ordner. Ein Bild, das nach seiner Datei benannt
wird, heißt wie sie mit angehängter Endung: yagi.out wird zu yagi.out.png.

Ausgabe: Für jede gezeichnete Datei eine Zeile auf der Standardausgabe mit dem Pfad der
Datei und den Beschriftungen, wie das Fenster sie zeigt, durch Tabulatoren getrennt:
Datei, Gewinn, -3-dB-Breite H, -3-dB-Breite V, mit --compare Vergleichsdatei und
Vergleichsgewinn jedes Vergleichs, und zuletzt die Frequenz des Bildes (leer bei einer
NEC81-Datei). Ein Vergleich, der nicht gelesen werden kann, wird gemeldet; die Bilder
werden mit den übrigen gezeichnet.
Die Leerzeichen der Beschriftungen bleiben erhalten.
Fehler (Datei fehlt, kein verwendbares Diagramm, Bild nicht schreibbar) stehen mit dem
Text der Meldungen des Fensters auf der Standardfehlerausgabe; die übrigen Dateien werden
trotzdem gezeichnet.

Kennzahlen (--figures): je Datei und Frequenz ein Eintrag mit Datei, Frequenz in MHz
(leer bei NEC81-Dateien), den Schnitten der Datei (H, V, H+V), dem größten Gewinn in dBi
und dBd, seiner Richtung (Azimut im H-Schnitt, über Grund der Erhebungswinkel), F/B, F/R,
den -3-dB-Breiten beider Schnitte, über Grund unterer und oberer Erhebungswinkel des
-3-dB-Bereichs, der größten Nebenkeule jedes Schnitts in dB relativ zur Hauptkeule, und
aus den Eingangsdaten der Liste (ANTENNA INPUT PARAMETERS) Wirk- und Blindwiderstand R und
X der ersten Quelle (oder der von --source) in Ohm, dem SWR, der Leitungsimpedanz, gegen
die es gilt, und Tag und Segment der Quelle; zuletzt der Boden (ground), wo die Liste die
Frequenz über mehreren rechnet: seine Nummer, je Boden ein Eintrag.
Was eine Datei nicht hergibt, bleibt leer (null in JSON). Als text eine Zeile je Eintrag,
durch Tabulatoren getrennt; als csv mit einer Kopfzeile; als json eine Liste von Objekten,
eines je Zeile. Jeder Eintrag steht da, sobald seine Datei fertig ist: ein abgebrochener
Lauf hinterlässt nur ganze Zeilen.

Diagramm als Tabelle (csv): Kopfzeile, dann eine Zeile je Grad 0 bis 360 mit Winkel,
Gewinn H und Gewinn V in dBi, mit --compare dazu die beiden Gewinne des Vergleichs
(bei mehreren Vergleichen je zwei Spalten, nummeriert: Vergleich 1 H dBi, ...);
ein Schnitt, den die Datei nicht hat, und Nullstellen bleiben leer.

Rückgabewert: 0, wenn jede Datei gezeichnet und gespeichert wurde; 1, wenn eine Datei
nicht gezeichnet oder ihr Bild nicht gespeichert werden konnte; 2 bei falschem Aufruf.

Beispiele:
  lobara-render -o yagi.png yagi.out
  lobara-render --mode cartesian --plane hv --unit dbi -o bilder/ *.out
  lobara-render --compare alt.out --label &quot;Variante 2&quot; -o vergleich.pdf neu.out
  lobara-render --every-frequency -o bilder/ lauf.out
  lobara-render --list lauf.out
  lobara-render --figures --format csv lauf.out
  find läufe -name &apos;*.out&apos; -print0 | lobara-render -0 --files-from - --figures --format csv
  lobara-render --compare alt.out -o muster.csv neu.out
  lobara-render --sweep --z0 75 -o gang.csv lauf.out
  lobara-render --compare b.out --compare c.out --normalise common -o drei.png a.out
  lobara-render --sweep --together -o gaenge.png a.out b.out c.out
</source>
        <translation>Usage: lobara-render [options] FILE...

Draws radiation patterns from NEC81 and NEC-2 files (*.out, *.plt) and from
MSI/Planet files (*.msi, *.pln, *.txt) exactly as Lobara shows them in its window, and
saves them as pictures. It needs no display.

Options:
  --mode polar-centred|polar-offset|cartesian
                   view: polar centred (default), polar offset, cartesian
  --plane h|v|hv   plane: horizontal (default), vertical, H + V
  --unit dbi|dbd   unit of the gain (default dbd)
  --scale dB|arrl|linear-power|linear-field|log:N
                   scale of the levels: dB (default), arrl (the radius shrinks by a
                   factor of 0.89 for every 2 dB), linear power, linear field strength,
                   log:N (N from 5 to 100: -N dB at the centre); the rings say dB
  --bearing math|compass
                   angles of the H cut: as NEC counts them (default, 0° to the right,
                   counter-clockwise) or as compass bearings (0° at the top, clockwise,
                   N E S W; cartesian with N in the middle); the V cut keeps its elevation
  --north y|x      the model axis that points north (default y, x then points east),
                   for --bearing compass and the figures&apos; bearing_deg
  --compare FILE   lays the pattern of this file over every diagram for comparison; up to
                   8 times: each file in a colour and dash of its own (told apart in grey
                   print too), with a legend of file names and maximum gains
  --normalise own|common
                   levels of the comparisons: each against its own maximum (own, default)
                   or all against the highest maximum of all files (common), which shows
                   how their gains compare; only with --compare
  --label TEXT     shows TEXT as the label under the diagram
  -o, --output TARGET
                   for one file: the picture, format by the ending .png, .pdf, .svg or
                   .csv (the pattern as a table, see below) or .msi (H and V cut as an
                   MSI/Planet file for planning tools);
                   for several files (or when TARGET is a folder): the folder the
                   pictures go into; it is created if it does not exist
  --format png|pdf|svg|csv|msi
                   format of the pictures named after their file (default png)
  --frequency MHZ  draws the frequency of each file nearest to MHZ
                   (default: its first)
  --every-frequency
                   a picture for every frequency of every file; the picture&apos;s name carries
                   the frequency: yagi.out_14.150MHz.png (a file without frequencies: _1, _2;
                   a frequency over several grounds: _7.000MHz_Boden2)
  --elevation DEG  a 3-D table (theta and phi both vary) shows as its H cut the ring whose
                   elevation lies nearest to DEG (-90 to 90) (default: the ring through
                   its maximum); for pictures, CSV, figures, every frequency
  --azimuth DEG    as its V cut the vertical plane whose azimuth lies nearest to DEG
                   (default: the plane through its maximum); true cuts stay
  --polarisation total|vertical|horizontal|rhcp|lhcp
                   draws the gain of that component (default total) from the E(θ) and
                   E(φ) of a NEC-2 listing, circular ones in dBic; for pictures, figures
                   (with axial ratio and sense) and --sweep; a comma list (rhcp,lhcp)
                   lays the others over the first, each in its own colour and dash, with
                   a legend, their levels against the first one&apos;s maximum
  --list           draws nothing and prints, for each file, the program that wrote it
                   (a line of file and program: nec2c, nec2++, NEC-2D, NEC-2, NEC-4,
                   NEC-5, MININEC, pymininec, nec2c plot file, NEC81), then the tables
                   Lobara finds in it: one line per table with file, frequency
                   (&quot;7.000 MHz, Boden 2&quot; for the run over the second environment of a
                   listing that runs one frequency over several), cut (Azimuth,
                   Vertical (ground), Vertical (free), 3D), fixed angle, points and
                   largest gain in dBi, for a 3-D table also its θ and φ (from, to,
                   step), separated by tabs; a frequency whose tables
                   hold nulls only (-999.99) is left out, and its tables carry
                   &quot;left out: nulls only&quot; at their end
  --figures        prints the figures of every file and frequency instead of the lines
                   of captions; draws only when -o is given too
  --figures --format text|csv|json
                   format of the figures (default text); the pictures named after
                   their file are PNG then
  --sweep          the frequency response of each file instead of its pattern: for .csv
                   a line per frequency with feed-point impedance, SWR, gain, F/B, F/R,
                   take-off angle, direction and -3 dB widths, else the picture of SWR
                   (with the 2:1 line and the least SWR), R and X, and below them gain
                   and F/B over frequency; named after the file: yagi.out becomes
                   yagi.out.sweep.png
                   (.s1p: S11 as Touchstone 1.1, one row per frequency with an impedance)
  --sweep --together -o TARGET
                   the frequency responses of up to 8 files in one picture TARGET: SWR,
                   gain and F/B, each run in a colour, dash and marker of its own; for
                   .csv their tables one below the other, the file in the first column
  --sweep --format text|csv|json
                   prints for each file the resonances, the lowest SWR and the bands of
                   SWR up to 2 (straight lines between the frequencies); csv writes the
                   tables as well, text and json draw only with -o; a listing that runs
                   its frequencies over several grounds has an entry per ground
  --measured FILE  a measurement (Touchstone, one port) over the sweep&apos;s SWR, R and X
  --chart response|smith
                   the curves over frequency (default) or the Smith chart
  --source N|TAG/SEGMENT
                   impedance, SWR and frequency response of the listing&apos;s Nth source or
                   of the one at TAG/SEGMENT (default: the first); exit 2 without it
  --z0 OHM         line impedance the SWR of --figures and --sweep is taken against
                   (default 50)
  -j, --jobs N     draws N files at once, a single one with --every-frequency N
                   frequencies (default: as many as the process may use cores);
                   lines, figures, messages and pictures are the same as with -j 1
                   and come in the order of the files
  --files-from LIST
                   draws the files in LIST too, one per line (- reads standard
                   input), for more files than a command line holds; if the list
                   cannot be read, nothing is drawn
  -0, --null       the names in the list end with a NUL byte, as find -print0
                   writes them
  --progress       shows a line with the progress on standard error (files done of
                   all, files per second, time left), even when it is no terminal;
                   on a terminal it shows without this option
  -h, --help       shows this help

Without -o the pictures go into the current folder. A picture named after its file
is called as the file with an ending added: yagi.out becomes yagi.out.png.

Output: for every file drawn, one line on standard output with the path of the file
and the captions as the window shows them, separated by tabs: file, gain,
-3 dB width H, -3 dB width V, with --compare the file and gain of each comparison,
and last the frequency of the picture (empty for a NEC81 file). A comparison that
cannot be read is reported; the pictures are drawn with the others.
The spaces of the captions are kept.
Errors (file missing, no usable pattern, picture not writable) go to standard error
with the text of the window&apos;s messages; the other files are drawn all the same.

Figures (--figures): for each file and frequency one entry with file, frequency in MHz
(empty for NEC81 files), the cuts of the file (H, V, H+V), the largest gain in dBi
and dBd, its direction (azimuth in the H cut, over ground the take-off angle), F/B,
F/R, the -3 dB widths of both cuts, over ground the lower and upper elevation of the
-3 dB band, the largest side lobe of each cut in dB relative to the main lobe, and
from the input data of the listing (ANTENNA INPUT PARAMETERS) resistance and reactance
R and X of the first source (or the one of --source) in ohms, the SWR, the line impedance
it is taken against, and the tag and segment of the source; last the ground (ground),
where the listing runs the frequency over several: its number, an entry per ground.
What a file cannot give stays empty (null in JSON). As text one line per entry,
separated by tabs; as csv with a header line; as json a list of objects, one per
line. Each entry is written as soon as its file is done: a run broken off leaves
whole lines only.

Pattern as a table (csv): header line, then one line per degree 0 to 360 with angle,
gain H and gain V in dBi, with --compare also the two gains of the comparison
(with several comparisons two columns each, numbered: Vergleich 1 H dBi, ...);
a cut the file lacks, and nulls, stay empty.

Exit status: 0 when every file was drawn and saved; 1 when a file could not be
drawn or its picture not saved; 2 on wrong usage.

Examples:
  lobara-render -o yagi.png yagi.out
  lobara-render --mode cartesian --plane hv --unit dbi -o pictures/ *.out
  lobara-render --compare old.out --label &quot;Variant 2&quot; -o comparison.pdf new.out
  lobara-render --every-frequency -o pictures/ run.out
  lobara-render --list run.out
  lobara-render --figures --format csv run.out
  find runs -name &apos;*.out&apos; -print0 | lobara-render -0 --files-from - --figures --format csv
  lobara-render --compare old.out -o pattern.csv new.out
  lobara-render --sweep --z0 75 -o response.csv run.out
  lobara-render --compare b.out --compare c.out --normalise common -o three.png a.out
  lobara-render --sweep --together -o responses.png a.out b.out c.out
</translation>
    </message>
    <message>
        <source>--compare ist %1-mal angegeben; ein Bild fasst höchstens %2 Vergleiche.</source>
        <translation>--compare is given %1 times; a picture holds at most %2 comparisons.</translation>
    </message>
    <message>
        <source>--together gilt nur mit --sweep: es zeichnet die Frequenzgänge mehrerer Läufe in ein Bild.</source>
        <translation>--together applies only with --sweep: it draws the frequency responses of several runs in one picture.</translation>
    </message>
    <message>
        <source>--together braucht mit -o die Datei des einen Bildes (.png, .pdf, .svg oder .csv).</source>
        <translation>--together needs -o with the file of the one picture (.png, .pdf, .svg or .csv).</translation>
    </message>
    <message>
        <source>--together zeichnet höchstens %1 Läufe in ein Bild, nicht %2.</source>
        <translation>--together draws at most %1 runs in one picture, not %2.</translation>
    </message>
    <message>
        <source>Ungültiger Wert %1 für --scale: möglich sind dB, arrl, linear-power, linear-field und log:N mit N von %2 bis %3 dB.</source>
        <translation>Invalid value %1 for --scale: possible are dB, arrl, linear-power, linear-field and log:N with N from %2 to %3 dB.</translation>
    </message>
    <message>
        <source>Der Frequenzgang (--sweep) wird als .png, .pdf, .svg, .csv oder .s1p geschrieben, nicht als .msi.</source>
        <translation>The frequency response (--sweep) is written as .png, .pdf, .svg, .csv or .s1p, not as .msi.</translation>
    </message>
    <message>
        <source>%1 gilt nur mit --sweep.</source>
        <translation>%1 goes with --sweep only.</translation>
    </message>
    <message>
        <source>Resonanz</source>
        <translation>resonance</translation>
    </message>
    <message>
        <source>SWR-Minimum</source>
        <translation>lowest SWR</translation>
    </message>
    <message>
        <source>bei</source>
        <translation>at</translation>
    </message>
    <message>
        <source>2:1 von</source>
        <translation>2:1 from</translation>
    </message>
    <message>
        <source>bis</source>
        <translation>to</translation>
    </message>
    <message>
        <source>Breite</source>
        <translation>width</translation>
    </message>
    <message>
        <source>Boden</source>
        <translation>ground</translation>
    </message>
    <message>
        <source>Datei %1 nennt keine Quelle; --source %2 gibt es nicht.</source>
        <translation>File %1 names no source; there is no --source %2.</translation>
    </message>
    <message>
        <source>Datei %1 hat keine Quelle %2; ihre Quellen: %3.</source>
        <translation>File %1 has no source %2; its sources: %3.</translation>
    </message>
    <message>
        <source>--normalise gilt nur mit --compare: es bezieht die Pegel mehrerer Muster auf das eigene oder das höchste Maximum.</source>
        <translation>--normalise applies only with --compare: it takes the levels of several patterns against their own or the highest maximum.</translation>
    </message>
</context>
</TS>
