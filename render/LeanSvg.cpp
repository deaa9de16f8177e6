#include "LeanSvg.h"

#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QString>

#include <functional>

namespace {

// Every match of pattern in text replaced by what change makes of it.
QString replaced(const QString& text, const QRegularExpression& pattern,
                 const std::function<QString(const QRegularExpressionMatch&)>& change)
{
    QString out;
    out.reserve(text.size());
    qsizetype done = 0;
    for (const QRegularExpressionMatch& m : pattern.globalMatch(text)) {
        out += QStringView(text).mid(done, m.capturedStart() - done);
        out += change(m);
        done = m.capturedEnd();
    }
    out += QStringView(text).mid(done);
    return out;
}

// The generator repeats the font and an identity transform on every group,
// and a pen change with nothing drawn leaves an empty one: for a grid drawn
// in turns of black and grey that was most of the file. The texts carry
// their own font.
QString leanGroup(const QRegularExpressionMatch& m)
{
    static const QRegularExpression unneeded(QStringLiteral(
        R"re(\s+(?:font-family|font-size|font-weight|font-style)="[^"]*"|\s+transform="matrix\(1,0,0,1,0,0\)")re"));
    static const QRegularExpression space(QStringLiteral(R"re(\s+)re"));
    QString tag = m.captured();
    tag.remove(unneeded);
    tag.replace(space, QStringLiteral(" "));
    tag.replace(QStringLiteral(" >"), QStringLiteral(">"));
    return tag;
}

QString attribute(const QString& tag, const QString& name)
{
    const QRegularExpression value(QStringLiteral(R"re(\s%1="([^"]*)")re").arg(name));
    return value.match(tag).captured(1);
}

QString unescaped(QString text)
{
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<"));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
    text.replace(QStringLiteral("&#39;"), QStringLiteral("'"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return text;
}

// The family gets narrow and generic fallbacks, and the text its width in
// the family, to which a viewer squeezes whatever font it takes instead.
QString portableText(const QRegularExpressionMatch& m)
{
    const QString start = m.captured(1), content = m.captured(2);
    const QString family = attribute(start, QStringLiteral("font-family"));
    if (family.isEmpty() || content.isEmpty())
        return m.captured();
    QFont font(family);
    font.setPixelSize(qRound(attribute(start, QStringLiteral("font-size")).toDouble()));
    font.setWeight(QFont::Weight(attribute(start, QStringLiteral("font-weight")).toInt()));
    font.setItalic(attribute(start, QStringLiteral("font-style")) == QLatin1String("italic"));
    const double width = QFontMetricsF(font).horizontalAdvance(unescaped(content));
    QString tag = start;
    tag.replace(QStringLiteral("font-family=\"%1\"").arg(family),
                QStringLiteral("font-family=\"'%1', 'Arial Narrow', sans-serif\"").arg(family));
    const QString fitted = QStringLiteral(" textLength=\"%1\" lengthAdjust=\"spacingAndGlyphs\">");
    return tag + fitted.arg(QString::number(width, 'f', 2)) + content + QStringLiteral("</text>");
}

}  // namespace

QByteArray leanSvg(const QByteArray& svg)
{
    static const QRegularExpression emptyGroup(QStringLiteral(R"re(<g [^>]*>\s*</g>\s*)re"));
    static const QRegularExpression groupStart(QStringLiteral(R"re(<g [^>]*>)re"));
    static const QRegularExpression text(QStringLiteral(R"re((<text [^>]*?)\s*>([^<]*)</text>)re"));
    QString lean = QString::fromUtf8(svg);
    lean.remove(emptyGroup);
    lean = replaced(lean, groupStart, leanGroup);
    lean = replaced(lean, text, portableText);
    return lean.toUtf8();
}
