// Draws one of the programs' SVG pictures at the size the screens show it,
// for a screen at SCALE times the scale, when the programs are built
// (desktop/CMakeLists.txt). A program then shows
// the finished pixels: its start neither loads Qt SVG nor lays out the logo's
// lettering, and it needs no image reader either (which would load Qt's
// image format plugins, Qt SVG among them, to find one for the file). Drawn
// by Qt's own SVG renderer on Qt's raster engine, as a program drew it at
// run time.
//
//   render_picture IN.svg OUT WIDTH HEIGHT SCALE
//
// WIDTH and HEIGHT are logical pixels. OUT holds the width and the height in
// pixels (WIDTH and HEIGHT times SCALE, rounded as Qt rounds a widget's size
// on such a screen) as 32-bit numbers, then the pixels row
// by row as premultiplied ARGB32, all in the byte order of the machine that
// builds (and so runs) the programs (pictures.h reads it).
//
// Each font the lettering names has to be installed under that name (the
// package's Build-Depends): a missing one would quietly be replaced by
// whatever font the build machine has, so the drawing is refused instead.

#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QXmlStreamReader>

#include <cstdio>

namespace {

// Whether every font-family the SVG file names is the family Qt SVG then
// draws in; says which is not.
bool letteringFontsInstalled(const char* svgFile) {
    QFile file(QString::fromLocal8Bit(svgFile));
    if (!file.open(QIODevice::ReadOnly)) {
        return true; // the renderer says that the file cannot be read
    }
    bool installed = true;
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QString family = svg.attributes().value(QStringLiteral("font-family")).toString();
        if (family.isEmpty()) {
            continue;
        }
        QFont font;
        font.setFamilies({family}); // as Qt SVG takes it: one name, no list
        const QString drawnIn = QFontInfo(font).family();
        if (drawnIn != family) {
            std::fprintf(stderr,
                         "render_picture: %s names the font \"%s\", which is not installed "
                         "(it would be drawn in \"%s\")\n",
                         svgFile, qPrintable(family), qPrintable(drawnIn));
            installed = false;
        }
    }
    return installed;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the lettering needs the fonts
    if (argc != 6) {
        std::fprintf(stderr, "usage: render_picture IN.svg OUT WIDTH HEIGHT SCALE\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_picture: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    if (!letteringFontsInstalled(argv[1])) {
        return 1;
    }
    const QSize logical(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt());
    const qreal scale = QByteArray(argv[5]).toDouble();
    // Drawn as a widget of that size paints itself on such a screen.
    QImage picture(logical * scale, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(scale);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), logical));
    painter.end();
    const quint32 size[] = {quint32(picture.width()), quint32(picture.height())};
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly) ||
        out.write(reinterpret_cast<const char*>(size), sizeof size) != qint64(sizeof size) ||
        out.write(reinterpret_cast<const char*>(picture.constBits()), picture.sizeInBytes()) !=
            picture.sizeInBytes() ||
        !out.flush()) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
