// Draws one of the programs' SVG pictures into a PNG file of the size the
// screens show it, when the programs are built (desktop/CMakeLists.txt). A
// program then shows the finished picture: its start neither loads Qt SVG
// nor lays out the logo's lettering. Drawn by Qt's own SVG renderer on Qt's
// raster engine, as a program drew it at run time.
//
//   render_picture IN.svg OUT.png WIDTH HEIGHT

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv); // the lettering needs the fonts
    if (argc != 5) {
        std::fprintf(stderr, "usage: render_picture IN.svg OUT.png WIDTH HEIGHT\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "render_picture: %s is no SVG picture\n", argv[1]);
        return 1;
    }
    QImage picture(QSize(QByteArray(argv[3]).toInt(), QByteArray(argv[4]).toInt()),
                   QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer.render(&painter);
    painter.end();
    if (!picture.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "render_picture: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
