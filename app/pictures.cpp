#include "app/pictures.h"

#include <QImageReader>

namespace zorvik {

QPixmap loadPicture(const QString &path, const char *format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(reader.read());
}

} // namespace zorvik
