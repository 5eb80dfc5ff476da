// Both programs on one catalogue folder: what konfig stores, the calculator
// shows on its next screen.

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/look.h"
#include "amortisation/screens/start.h"
#include "amortisation/screens/wizard.h"
#include "catalogue/rulebook.h"
#include "desktop/catalogue_text.h"
#include "desktop/message_box.h"
#include "desktop/program.h"
#include "konfig/screens/start.h"
#include "support/konfig_session.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// The widest letter Windows-1252 holds, in the font of the calculator's name
// boxes: the worst a maker or model name can be made of.
QChar widestLetter() {
    const QFontMetrics metrics(amortisation::look::promptFont());
    QChar widest = QLatin1Char('W');
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const QString text = desktop::fromCatalogue(std::string(1, static_cast<char>(byte)));
        if (text.size() == 1 && text[0].isLetter() &&
            metrics.horizontalAdvance(text[0]) > metrics.horizontalAdvance(widest)) {
            widest = text[0];
        }
    }
    return widest;
}

// Where the calculator cuts a vehicle named `maker` and `model` (its petrol
// and diesel models named alike): the names of the boxes on Form2 and on the
// petrol and diesel result screens that end in "…".
QStringList cutPlaces(const QString& maker, const QString& model) {
    KonfigSession session;
    QByteArrayList gas = konfig_test::gasLines();
    QByteArrayList petrol = konfig_test::petrolLines();
    QByteArrayList diesel = konfig_test::dieselLines();
    const QByteArray names = QByteArray::fromStdString(*desktop::toCatalogue(maker + ";" + model));
    for (QByteArray* line : {&gas[0], &petrol[0], &diesel[0]}) {
        const int second = line->indexOf(';', line->indexOf(';') + 1);
        line->replace(0, second, names);
    }
    session.write("gas.txt", gas);
    session.write("benzin.txt", petrol);
    session.write("diesel.txt", diesel);
    const auto wizard = amortisation::start(session.dir());
    QStringList cut;
    const auto look = [&cut](const QWidget* screen, const char* where) {
        for (const QTextEdit* box : screen->findChildren<QTextEdit*>()) {
            if (box->toPlainText().endsWith(QChar(0x2026))) {
                cut << QStringLiteral("%1 %2").arg(QLatin1String(where), box->objectName());
            }
        }
    };
    wizard->form1().vehicleList()->setCurrentIndex(0);
    wizard->route();
    look(wizard->form2(), "Form2");
    wizard->openResult(catalogue::Comparison::Petrol);
    look(wizard->resultScreen(), "Form3");
    wizard->openResult(catalogue::Comparison::Diesel);
    look(wizard->resultScreen(), "Form33");
    return cut;
}

} // namespace

class BothProgramsTest : public QObject {
    Q_OBJECT

  private slots:
    // The longest new names konfig takes, made of the widest letter, show
    // uncut on Form2 and on both result screens. One letter more is cut
    // somewhere: the limits are what the screens hold, no less (should the
    // screens' fields grow, the limits can grow with them).
    void theLongestNewNamesShowUncut() {
        const QChar widest = widestLetter();
        const auto maker = static_cast<int>(catalogue::kManufacturerRule.max_length);
        const auto model = static_cast<int>(catalogue::kModelRule.max_length);
        QCOMPARE(cutPlaces(QString(maker, widest), QString(model, widest)), QStringList());
        QVERIFY(!cutPlaces(QString(maker + 1, widest), QStringLiteral("A")).isEmpty());
        QVERIFY(!cutPlaces(QStringLiteral("A"), QString(model + 1, widest)).isEmpty());
    }

    void calculatorShowsWhatKonfigStored() {
        KonfigSession session;
        session.start();

        // A new gas vehicle; it takes line 5, in front of the conversion record.
        session.openEditor("Command3", 0);
        KonfigSession::control<QLineEdit>("Form4", "Text1")->setText(QStringLiteral("Nordlicht"));
        KonfigSession::control<QPlainTextEdit>("Form4", "Text2")->setPlainText("Blitz CNG");
        KonfigSession::control<QLineEdit>("Form4", "Text4")->setText(QStringLiteral("25000"));
        KonfigSession::control<QLineEdit>("Form4", "Text5")->setText(QStringLiteral("80"));
        KonfigSession::click("Form4", "Command2");
        KonfigSession::settle();

        // Its petrol model, tied to gas line 5.
        session.openEditor("Command4", 0);
        KonfigSession::control<QLineEdit>("Form5", "Text1")->setText(QStringLiteral("Nordlicht"));
        KonfigSession::control<QPlainTextEdit>("Form5", "Text2")->setPlainText("Blitz 1.4");
        KonfigSession::control<QLineEdit>("Form5", "Text4")->setText(QStringLiteral("22000"));
        KonfigSession::control<QComboBox>("Form5", "Combo1")->setCurrentIndex(5);
        KonfigSession::click("Form5", "Command2");
        KonfigSession::settle();

        // The VW's diesel model goes; new fuel prices.
        session.openEditor("Command5", 2);
        MessageBox::setNextAnswer(MessageBox::Answer::Yes);
        KonfigSession::click("Form5", "Command3");
        KonfigSession::settle();
        KonfigSession::backToMenu();
        KonfigSession::click("Form1", "Command2");
        const char* prices[] = {"1,09", "0,99", "1,49", "1,39"};
        for (int i = 0; i < 4; ++i) {
            KonfigSession::control<QLineEdit>("Form3",
                                              QByteArray("Text") + QByteArray::number(i + 1))
                ->setText(QString::fromLatin1(prices[i]));
        }
        KonfigSession::click("Form3", "Command2");
        KonfigSession::settle();

        MessageBox::clearShown();
        const auto wizard = amortisation::start(session.dir());
        QVERIFY(wizard != nullptr);
        QComboBox* list = wizard->form1().vehicleList();
        QCOMPARE(list->count(), 6);
        QCOMPARE(list->itemText(4), QStringLiteral("Nordlicht Blitz CNG"));
        QCOMPARE(list->itemText(5), QStringLiteral("Umrüstungskalkulation Umbau eines Benziners"));

        list->setCurrentIndex(4);
        wizard->route();
        QVERIFY(wizard->form2() != nullptr);
        QCOMPARE(wizard->inputText(QStringLiteral("Text2")), QStringLiteral("25.000,00"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text3")), QStringLiteral("3.000,00"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text5")),
                 QStringLiteral("Kein vergleichbares Dieselfahrzeug vorhanden"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text8")), QStringLiteral("80,00"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text10")), QStringLiteral("1,09"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text11")), QStringLiteral("1,49"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text12")), QStringLiteral("1,39"));
        wizard->returnToStart();

        // The VW (line 2) lost its diesel model and keeps its petrol model.
        list->setCurrentIndex(1);
        wizard->route();
        QCOMPARE(wizard->inputText(QStringLiteral("Text5")),
                 QStringLiteral("Kein vergleichbares Dieselfahrzeug vorhanden"));
        QCOMPARE(wizard->inputText(QStringLiteral("Text3")), QStringLiteral("2.400,00"));
        wizard->returnToStart();
        QVERIFY(desktop::MessageBox::shown().isEmpty());
    }

    // Started from the desktop menu: the working folder (the home folder)
    // holds no catalogue. konfig's first start fills the user's catalogue
    // folder from the installed example; the calculator, started the same way,
    // reads what konfig stored there.
    void bothProgramsFromTheMenuShareTheUserFolder() {
        KonfigSession example; // the installed example catalogue
        const QByteArray exampleBytes = example.bytes("kraftstoff.txt");
        testsupport::TempFolder home;
        const desktop::CataloguePlaces places{
            home.path(), home.path() / "kalvaro" / "katalog", {example.dir()}};
        auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());

        std::filesystem::path konfigFolder;
        const desktop::Program konfigProgram{QStringLiteral("konfig"), QString(), QString()};
        const int konfigCode = desktop::run(
            *app, konfigProgram, {konfigProgram.command}, places,
            [&konfigFolder](const std::filesystem::path& folder) {
                konfigFolder = folder;
                auto coordinator = konfig::start(folder);
                QTimer::singleShot(0, coordinator.get(), [menu = &coordinator->menu()] {
                    KonfigSession::click("Form1", "Command2");
                    const char* prices[] = {"1,09", "0,99", "1,49", "1,39"};
                    for (int i = 0; i < 4; ++i) {
                        KonfigSession::control<QLineEdit>("Form3", QByteArray("Text") +
                                                                       QByteArray::number(i + 1))
                            ->setText(QString::fromLatin1(prices[i]));
                    }
                    KonfigSession::click("Form3", "Command2");
                    menu->close();
                });
                return coordinator;
            });
        QCOMPARE(konfigCode, 0);
        QCOMPARE(konfigFolder, places.userFolder);
        QCOMPARE(example.bytes("kraftstoff.txt"), exampleBytes);

        std::filesystem::path calculatorFolder;
        QString shownPrice;
        int vehicles = 0;
        const desktop::Program calculator{QStringLiteral("amortisation"), QString(), QString()};
        const int calculatorCode =
            desktop::run(*app, calculator, {calculator.command}, places,
                         [&](const std::filesystem::path& folder) {
                             calculatorFolder = folder;
                             auto wizard = amortisation::start(folder);
                             if (wizard) {
                                 QTimer::singleShot(0, wizard.get(), [&, w = wizard.get()] {
                                     vehicles = w->form1().vehicleList()->count();
                                     w->route();
                                     shownPrice = w->inputText(QStringLiteral("Text10"));
                                     w->quit();
                                 });
                             }
                             return wizard;
                         });
        QCOMPARE(calculatorCode, 0);
        QCOMPARE(calculatorFolder, places.userFolder);
        QCOMPARE(vehicles, 5);
        QCOMPARE(shownPrice, QStringLiteral("1,09"));
        QVERIFY(desktop::MessageBox::shown().isEmpty());
    }
};

QTEST_MAIN(BothProgramsTest)
#include "both_programs_test.moc"
