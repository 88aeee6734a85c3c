// Build tool: draws the scalable icon as a square PNG of the given size, for icon themes and
// software centres that want bitmaps beside the SVG.
// Usage: icon_png SOURCE.svg SIZE OUTPUT.png
#include <cstdio>

#include <QCoreApplication>
#include <QImage>
#include <QImageReader>
#include <QString>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    bool sizeOk = false;
    const int size = args.size() == 4 ? args.at(2).toInt(&sizeOk) : 0;
    if (!sizeOk || size <= 0) {
        std::fputs("Usage: icon_png SOURCE.svg SIZE OUTPUT.png\n", stderr);
        return 2;
    }
    QImageReader reader(args.at(1));
    reader.setScaledSize(QSize(size, size));
    const QImage image = reader.read();
    if (image.isNull()) {
        std::fprintf(stderr, "icon_png: cannot draw %s: %s\n", qPrintable(args.at(1)),
                     qPrintable(reader.errorString()));
        return 1;
    }
    if (!image.convertToFormat(QImage::Format_ARGB32).save(args.at(3), "PNG", 9)) {
        std::fprintf(stderr, "icon_png: cannot write %s\n", qPrintable(args.at(3)));
        return 1;
    }
    return 0;
}
