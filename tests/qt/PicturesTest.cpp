// The program's pictures: 13 tree pictures of 15 x 12 and 13 tool faces of 15 x 15, stored as 24-bit bitmaps
// whose pure black is the mask, and the program icon.
#include "qt/Pictures.h"
#include "shell/CommandTable.h"

#include <QFile>
#include <QtTest>

namespace
{
// Width, height and bits per pixel from a BMP file's header.
struct BmpHeader
{
    int width = 0;
    int height = 0;
    int bits = 0;
};

// Gives all zeros when the file cannot be opened, is shorter than 30 bytes or does not start with
// "BM", so the size checks of the caller fail.
BmpHeader ReadHeader(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // The last field needed is the two-byte depth at offset 28, which ends at byte 30.
    const QByteArray h = f.read(30);
    if (h.size() < 30 || !h.startsWith("BM"))
        return {};
    // BMP fields are little-endian whatever the host, and width and height are signed 32-bit
    // values.
    auto u32 = [&h](int at) { return qFromLittleEndian<qint32>(h.constData() + at); };
    return {u32(18), u32(22), qFromLittleEndian<quint16>(h.constData() + 28)};
}

// Counts the fully transparent pixels: each comparison adds 1 when it holds and 0 otherwise.
int Transparent(const QImage& image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += qAlpha(image.pixel(x, y)) == 0;
    return n;
}
} // namespace

// Checks the pictures both as stored bitmaps and as the images handed out, where the masked pixels
// have alpha 0.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void onADarkPaletteTheDarkStrokesTakeTheTextColour()
    {
        const QImage star = QtPictures::TreePicture(6);
        // Lowest lightness among the visible pixels, or 255 if there are none. Masked pixels are
        // skipped because their colour is never seen.
        auto darkest = [](const QImage& image) {
            int lightness = 255;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qAlpha(image.pixel(x, y)) != 0)
                        lightness = std::min(lightness, QColor(image.pixel(x, y)).lightness());
            return lightness;
        };
        // Makes sure the picture has dark strokes to begin with; without them the check on the
        // dark palette would prove nothing.
        QVERIFY(darkest(star) < 80);
        QPalette light;
        light.setColor(QPalette::Base, Qt::white);
        light.setColor(QPalette::Text, Qt::black);
        QCOMPARE(QtPictures::ForPalette(star, light), star);
        QPalette dark;
        dark.setColor(QPalette::Base, QColor(30, 30, 30));
        dark.setColor(QPalette::Text, QColor(230, 230, 230));
        const QImage shown = QtPictures::ForPalette(star, dark);
        QVERIFY(darkest(shown) >= 80);
        // Recolouring must not change how many pixels are masked.
        QCOMPARE(Transparent(shown), Transparent(star));
    }

    void crispPicturesRepeatTheirPixelsAtTheScreensScale()
    {
        const QImage star = QtPictures::TreePicture(6);
        // A scale of 1.5 is rounded up to whole pixels: 15 x 12 becomes 30 x 24, with a device
        // ratio that still lays it out as 15 x 12.
        const QPixmap twice = QtPictures::Crisp(star, 1.5);
        QCOMPARE(twice.size(), star.size() * 2);
        QCOMPARE(twice.deviceIndependentSize().toSize(), star.size());
        // Each source pixel fills a 2 x 2 block, so halving the coordinates finds it: (29, 23)
        // comes from (14, 11).
        const QImage big = twice.toImage();
        // No new colours come in between: every pixel is one of the picture's own.
        for (int y = 0; y < big.height(); ++y)
            for (int x = 0; x < big.width(); ++x)
                QCOMPARE(big.pixel(x, y), QtPictures::ForPalette(star, QGuiApplication::palette()).convertToFormat(QImage::Format_ARGB32).pixel(x / 2, y / 2));
    }

    void treePicturesAreFifteenByTwelveWithABlackMask()
    {
        for (int i = 0; i < QtPictures::TreePictureCount; ++i) {
            // The number is padded to two digits, as in tree06.bmp.
            const QString file = QStringLiteral(":/pictures/tree%1.bmp").arg(i, 2, 10, QChar('0'));
            const BmpHeader h = ReadHeader(file);
            QCOMPARE(h.width, 15);
            QCOMPARE(h.height, 12);
            QCOMPARE(h.bits, 24);
            const QImage& picture = QtPictures::TreePicture(i);
            QCOMPARE(picture.size(), QSize(15, 12));
            // Of the 180 pixels some must be masked, but not all, or the picture would be
            // invisible.
            const int clear = Transparent(picture);
            QVERIFY2(clear > 0 && clear < 15 * 12, qPrintable(file));
        }
        // Index 1 is the same picture as index 0; the others differ from each other.
        QCOMPARE(QtPictures::TreePicture(1), QtPictures::TreePicture(0));
        // Starts at 2 because 0 and 1 are equal; each picture is compared with all those before
        // it.
        for (int i = 2; i < QtPictures::TreePictureCount; ++i)
            for (int j = 0; j < i; ++j)
                QVERIFY(QtPictures::TreePicture(i) != QtPictures::TreePicture(j));
        // An icon value outside the table shows the first picture.
        QCOMPARE(QtPictures::TreePicture(13), QtPictures::TreePicture(0));
    }

    void toolFacesAreFifteenByFifteen()
    {
        // The count comes from the command table, so a button added there needs a face of this
        // size too.
        for (int i = 0; i < ToolButtonCount(); ++i) {
            const QImage& face = QtPictures::ToolPicture(i);
            QCOMPARE(face.size(), QSize(15, 15));
            QVERIFY(Transparent(face) > 0);
        }
    }

    void theProgramIconHasASmallAndALargeSize()
    {
        const QIcon icon = QtPictures::ProgramIcon();
        QVERIFY(!icon.isNull());
        // Both sizes must be present in the icon itself, since QIcon would otherwise scale another
        // one.
        QVERIFY(icon.availableSizes().contains(QSize(16, 16)));
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    }
};

// Pixmaps and the palette need a running GUI application, which this macro sets up.
QTEST_MAIN(PicturesTest)
#include "PicturesTest.moc"
