#include "common/qt/design_fonts.h"

#include <QStringList>

QFont designFont(const QString& family, qreal points, bool bold, bool italic)
{
    QFont font(family);
    // Qt takes the first family of the list it finds; fontconfig's substitute for a missing family
    // comes only after the whole list, so the stand-ins are named here rather than left to it.
    QStringList families{family};
    for (const QString& standIn : {QStringLiteral("Arial"), QStringLiteral("Liberation Sans")})
        if (!families.contains(standIn))
            families << standIn;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
