#pragma once
// The fonts the windows were laid out in. "MS Sans Serif" and "System" are rarely found on Linux,
// and the face fontconfig offers for them (DejaVu Sans) is wider than the captions were measured
// for; Arial's letter widths come closest, so Arial stands in for them, and where Arial itself is
// missing, Liberation Sans, which has its letter widths.

#include <QFont>
#include <QString>

QFont designFont(const QString& family, qreal points, bool bold = false, bool italic = false);
