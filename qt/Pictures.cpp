/*
 * Loads the compiled-in bitmaps, makes their masked pixels transparent, and turns them into
 * pixmaps and icons that stay sharp on dense screens. The tree and tool sets are each read once,
 * on first request, and later calls hand out references into those stored images. Recolouring for
 * a dark palette and scaling happen afterwards on copies, so the stored sets keep their original
 * colours.
 */
#include "qt/Pictures.h"

#include "shell/CommandTable.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace
{
const std::array<QImage, QtPictures::TreePictureCount>& TreeSet()
{
    static const auto set = [] {
        std::array<QImage, QtPictures::TreePictureCount> s;
        // The number is padded to two digits, so picture 3 comes from tree03.bmp.
        for (int i = 0; i < QtPictures::TreePictureCount; ++i)
            s[i] = QtPictures::LoadMasked(QStringLiteral(":/pictures/tree%1.bmp").arg(i, 2, 10, QChar('0')));
        return s;
    }();
    return set;
}

// "Paste child" -> "pastechild", as in ":/pictures/tool12_pastechild.bmp".
QString PictureName(const char* buttonName)
{
    QString name = QString::fromLatin1(buttonName).toLower();
    name.remove(QLatin1Char(' '));
    return name;
}

const std::vector<QImage>& ToolSet()
{
    static const auto set = [] {
        std::vector<QImage> s(static_cast<std::size_t>(ToolButtonCount()));
        for (int i = 0; i < ToolButtonCount(); ++i)
            s[static_cast<std::size_t>(i)] = QtPictures::LoadMasked(QStringLiteral(":/pictures/tool%1_%2.bmp")
                                                                        .arg(i, 2, 10, QChar('0'))
                                                                        .arg(PictureName(ToolButtonName(i))));
        return s;
    }();
    return set;
}
} // namespace

namespace QtPictures
{
QImage LoadMasked(const QString& path)
{
    QImage image(path);
    if (image.isNull())
        return {};
    // The loops below read each row as 32-bit QRgb values, which only holds after this conversion,
    // whatever depth the file has.
    image = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xffffff) == 0)
                line[x] = 0;
    }
    return image;
}

QImage ForPalette(const QImage& picture, const QPalette& palette)
{
    if (picture.isNull() || palette.color(QPalette::Base).lightness() >= 128)
        return picture;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    const QColor text = palette.color(QPalette::Text);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Lightness is the mean of the largest and smallest channel: dark blue (0, 0, 128) gives
        // 64 and takes the text colour, pure red gives 127 and stays. Masked pixels are black too,
        // so the alpha test keeps them from being painted in.
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) != 0 && QColor(line[x]).lightness() < 80)
                line[x] = qRgba(text.red(), text.green(), text.blue(), qAlpha(line[x]));
    }
    return image;
}

QPixmap Crisp(const QImage& picture, qreal ratio)
{
    // Rounds up to a whole factor, as repeated pixels need one: at 1.25 a 15 x 12 picture becomes
    // 30 x 24 pixels marked as 2x, still 15 x 12 on screen.
    const int times = std::max(1, static_cast<int>(std::ceil(ratio)));
    const QImage shown = ForPalette(picture, QGuiApplication::palette());
    QPixmap pixmap = QPixmap::fromImage(
        shown.scaled(shown.size() * times, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    pixmap.setDevicePixelRatio(times);
    return pixmap;
}

QIcon CrispIcon(const QImage& picture)
{
    QIcon icon;
    for (int times = 1; times <= 3; ++times)
        icon.addPixmap(Crisp(picture, times));
    return icon;
}

const QImage& TreePicture(int index)
{
    const auto& set = TreeSet();
    return set[index >= 0 && index < TreePictureCount ? index : 0];
}

const QImage& ToolPicture(int index)
{
    const auto& set = ToolSet();
    return set[static_cast<std::size_t>(index >= 0 && index < static_cast<int>(set.size()) ? index : 0)];
}

QIcon ProgramIcon()
{
    const QImage picture = LoadMasked(QStringLiteral(":/pictures/brondel.bmp"));
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(picture.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    icon.addPixmap(QPixmap::fromImage(picture));
    icon.addPixmap(QPixmap::fromImage(picture.scaled(64, 64, Qt::KeepAspectRatio, Qt::FastTransformation)));
    return icon;
}
} // namespace QtPictures
