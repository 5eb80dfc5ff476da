#include "support/konfig_session.h"

#include "desktop/message_box.h"
#include "konfig/screens/start.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTest>

namespace konfig_test {

QByteArrayList gasLines() {
    return {"Opel;Zafira 1.6 CNG;Erdgas;1598;23450;4.9;5.6;7.4;0;0;0;0;0;0;250;0",
            "VW;Touran EcoFuel;Erdgas;1390;26900;4.7;5.4;7.1;0;0;0;0;0;0;120;0",
            "Fiat;Punto Natural Power;Erdgas;1368;16990;4.3;4.9;6.2;0;0;0;0;0;0;0;0",
            "Mercedes;E 200 NGT;Erdgas;1796;41000;6.1;7.0;9.0;0;0;0;0;0;0;300;0",
            "Umr\xFCstungskalkulation;Umbau eines Benziners;Erdgas;0;0;6.5;7.2;8.0;0;0;0;0;0;0;"
            "150;0"};
}

QByteArrayList petrolLines() {
    return {
        "Opel;Zafira 1.6;Benzin;1598;21500;0;0;7.6;0;0;0;0;0;0;0;1",
        "VW;Touran 1.6;Benzin;1598;24500;0;0;7.9;0;0;0;0;0;0;0;2",
        "Fiat;Punto 1.4;Benzin;1368;14990;0;0;6.3;0;0;0;0;0;0;0;3",
        "Mercedes;E 200;Benzin;1796;38500;0;0;9.1;0;0;0;0;0;0;0;4",
        "Umr\xFCstungskalkulation;Benziner vor dem Umbau;Benzin;0;2500;0;0;8.5;0;0;0;0;0;0;0;5"};
}

QByteArrayList dieselLines() {
    return {"Opel;Zafira 1.9 CDTI;Diesel;1910;24500;0;0;6.4;0;0;0;0;0;0;0;1",
            "VW;Touran 1.9 TDI;Diesel;1896;26500;0;0;5.9;0;0;0;0;0;0;0;2",
            "Mercedes;E 220 CDI;Diesel;2148;40500;0;0;6.5;0;0;0;0;0;0;0;4"};
}

KonfigSession::KonfigSession() {
    desktop::MessageBox::setQuiet(true);
    desktop::MessageBox::clearShown();
    write("gas.txt", gasLines());
    write("benzin.txt", petrolLines());
    write("diesel.txt", dieselLines());
    write("kraftstoff.txt", {"0.85;0.72;1.15;0.99"});
}

KonfigSession::~KonfigSession() {
    konfig_.reset();
    settle();
}

void KonfigSession::write(const char* file, const QByteArrayList& lines) {
    QByteArray bytes;
    for (const auto& line : lines) {
        bytes += line + "\r\n";
    }
    writeBytes(file, bytes);
}

void KonfigSession::writeBytes(const char* file, const QByteArray& bytes) {
    QFile out(folder_.filePath(QString::fromLatin1(file)));
    QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    out.write(bytes);
}

QByteArray KonfigSession::bytes(const char* file) const {
    QFile in(folder_.filePath(QString::fromLatin1(file)));
    return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
}

QByteArrayList KonfigSession::lines(const char* file) const {
    QByteArray all = bytes(file);
    if (all.endsWith("\r\n")) {
        all.chop(2);
    }
    QByteArrayList lines;
    if (!all.isEmpty()) {
        for (QByteArray line : all.split('\n')) {
            lines << (line.endsWith('\r') ? line.chopped(1) : line);
        }
    }
    return lines;
}

void KonfigSession::remove(const char* file) {
    QFile::remove(folder_.filePath(QString::fromLatin1(file)));
}

std::filesystem::path KonfigSession::dir() const {
    return folder_.path().toStdString();
}

konfig::MenuScreen& KonfigSession::start() {
    konfig_ = konfig::start(dir());
    return konfig_->menu();
}

QWidget* KonfigSession::screen(const char* name) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->inherits("konfig::KonfigWindow") &&
            window->objectName() == QLatin1String(name)) {
            return window;
        }
    }
    return nullptr;
}

QObject* findControl(const char* screenName, const char* controlName) {
    QWidget* window = KonfigSession::screen(screenName);
    if (window == nullptr) {
        qWarning("screen %s is not loaded", screenName);
        return nullptr;
    }
    QObject* found = window->findChild<QObject*>(QLatin1String(controlName));
    if (found == nullptr) {
        qWarning("%s has no control %s", screenName, controlName);
    }
    return found;
}

bool showsColour(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour) {
                return true;
            }
        }
    }
    return false;
}

QColor colourAt(QWidget* widget, const QPoint& point) {
    return widget->grab().toImage().pixelColor(point);
}

void KonfigSession::click(const char* screenName, const char* buttonName) {
    auto* button = control<QAbstractButton>(screenName, buttonName);
    QVERIFY2(button != nullptr, buttonName);
    QVERIFY2(button->isVisible(), buttonName);
    QTest::mouseClick(button, Qt::LeftButton);
}

void KonfigSession::settle() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void KonfigSession::openEditor(const char* menuButton, int position) {
    click("Form1", menuButton);
    auto* list = control<QComboBox>("Form2", "Combo1");
    QVERIFY(list != nullptr);
    list->setCurrentIndex(position);
    click("Form2", "Command2");
}

} // namespace konfig_test
