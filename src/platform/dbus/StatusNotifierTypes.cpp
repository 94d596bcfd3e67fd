/*
 * Turns images into the pixel layout that tray hosts read, and carries icons and tooltips over
 * D-Bus. A tooltip's icon list is streamed through the icon operators, so each writer and its
 * reader must keep the same field order.
 */
#include "StatusNotifierTypes.h"

#include <QImage>
#include <QtEndian>

StatusNotifierIcon StatusNotifierIcon::fromImage(const QImage &image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    StatusNotifierIcon icon;
    icon.width = argb.width();
    icon.height = argb.height();
    // Widened before multiplying, so the byte count is not computed in int. A null image gives 0 x
    // 0 and no pixels.
    icon.pixels.resize(qsizetype(argb.width()) * argb.height() * 4);
    auto *out = reinterpret_cast<uchar *>(icon.pixels.data());
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const quint32 *>(argb.constScanLine(y));
        // The pixel 0xFF102030 is written as the bytes FF 10 20 30, whatever the machine's byte
        // order.
        for (int x = 0; x < argb.width(); ++x, out += 4)
            qToBigEndian(row[x], out);
    }
    return icon;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierIcon &icon) {
    argument.beginStructure();
    argument << icon.width << icon.height << icon.pixels;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierIcon &icon) {
    argument.beginStructure();
    argument >> icon.width >> icon.height >> icon.pixels;
    argument.endStructure();
    return argument;
}

QDBusArgument &operator<<(QDBusArgument &argument, const StatusNotifierToolTip &toolTip) {
    argument.beginStructure();
    // This order fixes the D-Bus signature, (sa(iiay)ss).
    argument << toolTip.iconName << toolTip.icons << toolTip.title << toolTip.body;
    argument.endStructure();
    return argument;
}

const QDBusArgument &operator>>(const QDBusArgument &argument, StatusNotifierToolTip &toolTip) {
    argument.beginStructure();
    argument >> toolTip.iconName >> toolTip.icons >> toolTip.title >> toolTip.body;
    argument.endStructure();
    return argument;
}
