/*
 * Helpers for screen-fit tests on Qt's offscreen platform. describeScreens writes a JSON screen
 * layout and points QT_QPA_PLATFORM at it, so it has to run before the application is created;
 * screenNamed then finds those screens by name. framed adds the assumed window-manager frame to a
 * window's size. blurredShare compares a grabbed picture with its SVG source drawn at the same
 * pixels, and shownTexts gathers every text a window shows.
 */
#include "desktop/testing/screens.h"

#include "desktop/window.h"

#include <QAbstractButton>
#include <QColor>
#include <QComboBox>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSvgRenderer>
#include <QTextEdit>
#include <QWidget>

#include <cstdlib>

namespace desktop::testing {

bool describeScreens(const QTemporaryDir& folder, const char* screens) {
    const QString file = folder.filePath(QStringLiteral("screens.json"));
    QFile config(file);
    // Fails on an invalid temporary folder, a file that cannot be opened or a failed write; the
    // file is closed before the environment names it.
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly) || config.write(screens) < 0) {
        return false;
    }
    config.close();
    // The offscreen platform reads its screens from the configfile named after the platform's
    // name.
    qputenv("QT_QPA_PLATFORM", QStringLiteral("offscreen:configfile=%1").arg(file).toUtf8());
    return true;
}

QScreen* screenNamed(const QString& name) {
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    return nullptr;
}

QSize framed(const QWidget* window) {
    // grownBy adds the margins on every side, so the width gains left plus right and the height
    // gains top plus bottom.
    return window->size().grownBy(kAssumedFrame);
}

double blurredShare(const QImage& shown, const QString& name, const QSizeF& logical) {
    // The reference image gets the grabbed picture's size, format and scale, and is filled with
    // its top-left pixel, taken as the ground both pictures share.
    QImage sharp(shown.size(), shown.format());
    sharp.setDevicePixelRatio(shown.devicePixelRatio());
    sharp.fill(shown.pixelColor(0, 0));
    {
        QSvgRenderer drawing(QStringLiteral(KALVARO_PICTURES_SOURCE "/%1.svg").arg(name));
        if (!drawing.isValid()) {
            // A missing or unreadable SVG returns 1, as if every pixel differed, so any threshold
            // on the share fails.
            return 1;
        }
        QPainter painter(&sharp);
        painter.setRenderHint(QPainter::Antialiasing);
        // Drawn into the logical rectangle; the device pixel ratio set on `sharp` makes the
        // painter cover its full pixel size.
        drawing.render(&painter, QRectF(QPointF(0, 0), logical));
    }
    int differ = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QColor p = shown.pixelColor(x, y);
            const QColor q = sharp.pixelColor(x, y);
            // A pixel differs when the summed absolute difference of its four channels exceeds 96:
            // red off by 50 and green off by 50 make 100 and count, while 96 in all does not; the
            // comparison adds 0 or 1.
            differ += std::abs(p.red() - q.red()) + std::abs(p.green() - q.green()) +
                          std::abs(p.blue() - q.blue()) + std::abs(p.alpha() - q.alpha()) >
                      96;
        }
    }
    return double(differ) / (shown.width() * shown.height());
}

QStringList shownTexts(const QWidget* window) {
    // Starts with the window's own title, tooltip and accessible name; empty strings are kept in
    // the list.
    QStringList texts{window->windowTitle(), window->toolTip(), window->accessibleName()};
    // findChildren searches recursively, so widgets nested in layouts and groups are included.
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
        // Each child falls into at most one branch; widgets of any other kind add only their
        // tooltip and accessible texts.
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (const auto* box = qobject_cast<const QLineEdit*>(widget)) {
            texts << box->text() << box->placeholderText();
        } else if (const auto* list = qobject_cast<const QComboBox*>(widget)) {
            for (int i = 0; i < list->count(); ++i) {
                texts << list->itemText(i);
            }
        } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
            texts << plain->toPlainText();
        } else if (const auto* rich = qobject_cast<const QTextEdit*>(widget)) {
            texts << rich->toPlainText();
        }
    }
    return texts;
}

} // namespace desktop::testing
