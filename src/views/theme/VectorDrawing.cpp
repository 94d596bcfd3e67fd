/*
 * Stores recorded paint commands in a small binary file and replays them into an image of a
 * requested size. save() and load() must keep the same field order: magic, version, size, picture.
 * A failed load yields a null drawing, which render() turns into a null image.
 */
#include "VectorDrawing.h"

#include <QDataStream>
#include <QFile>
#include <QPainter>
#include <QSaveFile>

namespace {

constexpr quint32 magic = 0x4b564452; // "KVDR"
constexpr quint16 formatVersion = 1;
// Fixed so that files read the same whichever Qt version wrote them.
constexpr QDataStream::Version streamVersion = QDataStream::Qt_6_4;

} // namespace

VectorDrawing VectorDrawing::load(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(&file);
    in.setVersion(streamVersion);
    quint32 fileMagic = 0;
    quint16 version = 0;
    in >> fileMagic >> version;
    if (fileMagic != magic || version != formatVersion)
        return {};
    VectorDrawing drawing;
    QSizeF size;
    in >> size >> drawing.m_picture;
    if (in.status() != QDataStream::Ok || !size.isValid() || size.isEmpty())
        return {};
    drawing.m_size = size;
    return drawing;
}

bool VectorDrawing::save(const QString &path, const QPicture &picture, QSizeF size) {
    // QSaveFile replaces the target only in commit(), so a failed write leaves an earlier file as
    // it was.
    QSaveFile file(path);
    if (size.isEmpty() || !file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setVersion(streamVersion);
    out << magic << formatVersion << size << picture;
    return out.status() == QDataStream::Ok && file.commit();
}

QImage VectorDrawing::render(QSize pixels) const {
    if (isNull() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A 10 by 20 drawing in 40 by 40 pixels is fitted to 20 by 40, moved right by 10 and scaled by
    // 2.
    const QSizeF fitted = m_size.scaled(QSizeF(pixels), Qt::KeepAspectRatio);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate((pixels.width() - fitted.width()) / 2, (pixels.height() - fitted.height()) / 2);
    painter.scale(fitted.width() / m_size.width(), fitted.height() / m_size.height());
    painter.drawPicture(0, 0, m_picture);
    return image;
}
