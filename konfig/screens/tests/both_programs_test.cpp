// Both programs on one catalogue folder: what konfig stores, the calculator
// shows on its next screen.

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "amortisation/screens/start.h"
#include "amortisation/screens/wizard.h"
#include "desktop/calculator_metrics.h"
#include "desktop/catalogue_text.h"
#include "desktop/long_text.h"
#include "desktop/message_box.h"
#include "desktop/name_fields.h"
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
    const QFontMetrics metrics(desktop::promptFont());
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

// The calculator's Form2 and its petrol and diesel result screens, each
// given to `visit` with its name, for a vehicle named `maker` and `model`
// (its petrol and diesel models named alike).
template <typename Visit>
void onCalculatorScreens(const QString& maker, const QString& model, Visit visit) {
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
    wizard->form1().vehicleList()->setCurrentIndex(0);
    wizard->route();
    visit("Form2", wizard->form2());
    wizard->openResult(catalogue::Comparison::Petrol);
    visit("Form3", wizard->resultScreen());
    wizard->openResult(catalogue::Comparison::Diesel);
    visit("Form33", wizard->resultScreen());
}

// Where the calculator cuts a vehicle named `maker` and `model`: the boxes
// on Form2 and on the petrol and diesel result screens that end in "…".
QStringList cutPlaces(const QString& maker, const QString& model) {
    QStringList cut;
    onCalculatorScreens(maker, model, [&cut](const char* name, const QWidget* screen) {
        for (const QTextEdit* box : screen->findChildren<QTextEdit*>()) {
            if (box->toPlainText().endsWith(QChar(0x2026))) {
                cut << QStringLiteral("%1 %2").arg(QLatin1String(name), box->objectName());
            }
        }
    });
    return cut;
}

// The most of the widest letter konfig takes as a new gas vehicle's `part`,
// the other part of the name being `other`.
int longest(desktop::NamePart part, const QString& other) {
    const auto fits = [&](int letters) {
        const QString name(letters, widestLetter());
        return part == desktop::NamePart::Manufacturer
                   ? desktop::nameFit("gas.txt", part, name, other).fits()
                   : desktop::nameFit("gas.txt", part, other, name).fits();
    };
    int letters = 0;
    while (letters < 100 && fits(letters + 1)) {
        ++letters;
    }
    return letters;
}

// konfig's gas editor stores a new vehicle of that name: empty when it was
// stored, else the message that refused it (and nothing was written).
QString storeNewGasVehicle(const QString& maker, const QString& model) {
    KonfigSession session;
    session.start();
    const QByteArray before = session.bytes("gas.txt");
    session.openEditor("Command3", 0);
    KonfigSession::control<QLineEdit>("Form4", "Text1")->setText(maker);
    KonfigSession::control<QPlainTextEdit>("Form4", "Text2")->setPlainText(model);
    KonfigSession::control<QLineEdit>("Form4", "Text4")->setText(QStringLiteral("25000"));
    MessageBox::clearShown();
    KonfigSession::click("Form4", "Command2");
    KonfigSession::settle();
    if (!MessageBox::shown().isEmpty()) {
        return session.bytes("gas.txt") == before ? MessageBox::last().text
                                                  : QStringLiteral("written after a message");
    }
    return session.bytes("gas.txt") != before ? QString() : QStringLiteral("nothing written");
}

} // namespace

class BothProgramsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { MessageBox::setQuiet(true); }

    // konfig takes a new name exactly when the calculator shows it uncut:
    // the longest run of the widest letter it takes shows uncut on Form2 and
    // on both result screens, and one letter more is refused with a message
    // naming the field, and would be cut somewhere.
    void theWidestNewNamesAtTheLimitShowUncut_data() {
        QTest::addColumn<int>("part");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("field");
        const auto maker = static_cast<int>(desktop::NamePart::Manufacturer);
        const auto model = static_cast<int>(desktop::NamePart::Model);
        QTest::newRow("maker") << maker << QStringLiteral("A") << QStringLiteral("Hersteller");
        QTest::newRow("model") << model << QStringLiteral("A") << QStringLiteral("Fahrzeugtyp");
        // Beside the widest maker, Form2's two lines of maker and model hold less.
        QTest::newRow("model beside the widest maker")
            << model
            << QString(longest(desktop::NamePart::Manufacturer, QStringLiteral("A")),
                       widestLetter())
            << QStringLiteral("Fahrzeugtyp");
    }

    void theWidestNewNamesAtTheLimitShowUncut() {
        QFETCH(int, part);
        QFETCH(QString, other);
        QFETCH(QString, field);
        const auto typed = static_cast<desktop::NamePart>(part);
        const int limit = longest(typed, other);
        qInfo("%s: %d of \"%s\"", QTest::currentDataTag(), limit,
              qPrintable(QString(widestLetter())));
        const auto names = [&](int letters) {
            const QString name(letters, widestLetter());
            return typed == desktop::NamePart::Manufacturer ? std::pair{name, other}
                                                            : std::pair{other, name};
        };
        const auto [maker, model] = names(limit);
        QCOMPARE(storeNewGasVehicle(maker, model), QString());
        QCOMPARE(cutPlaces(maker, model), QStringList());

        const auto [longerMaker, longerModel] = names(limit + 1);
        const QString refusal = storeNewGasVehicle(longerMaker, longerModel);
        QVERIFY2(refusal.startsWith(
                     QStringLiteral("Bitte kürzen Sie „%1“ um etwa ein Zeichen").arg(field)),
                 qPrintable(refusal));
        QVERIFY(!cutPlaces(longerMaker, longerModel).isEmpty());
    }

    // konfig measures a new name against the fields of name_fields.h: each
    // is a box of that name and width on its screen, whose height holds as
    // many lines as konfig counts, and not one more.
    void theNameFieldsAreTheCalculatorsBoxes() {
        int fields = 0;
        onCalculatorScreens(
            QStringLiteral("Nordlicht"), QStringLiteral("Blitz"),
            [&fields](const char* name, QWidget* screen) {
                for (const char* file : {"gas.txt", "benzin.txt", "diesel.txt"}) {
                    for (const desktop::NameField& field : desktop::nameFields(file)) {
                        if (QByteArray(field.screen) != name) {
                            continue;
                        }
                        auto* box = screen->findChild<QTextEdit*>(QLatin1String(field.box));
                        QVERIFY2(box, field.box);
                        QCOMPARE(box->width(), desktop::px(field.width));
                        QCOMPARE(box->font(), desktop::promptFont());
                        const auto lines = [](int count) {
                            return QStringList(count, QStringLiteral("Ag")).join(QLatin1Char('\n'));
                        };
                        desktop::setFittedText(box, lines(field.lines));
                        QCOMPARE(box->toPlainText(), lines(field.lines));
                        desktop::setFittedText(box, lines(field.lines + 1));
                        QVERIFY(box->toPlainText().endsWith(QChar(0x2026)));
                        ++fields;
                    }
                }
            });
        QCOMPARE(fields, 9);
    }

    // Real names longer than a count of the widest letters would allow.
    void longRealNamesAreTakenAndShowUncut_data() {
        QTest::addColumn<QString>("maker");
        QTest::addColumn<QString>("model");
        QTest::newRow("Mercedes-Benz") << QStringLiteral("Mercedes-Benz")
                                       << QStringLiteral("Großraumlimousine Extralang 2.0 TGI");
        QTest::newRow("Škoda") << QStringLiteral("Škoda")
                               << QStringLiteral("Octavia Combi 1.5 TSI G-TEC DSG Style");
    }

    void longRealNamesAreTakenAndShowUncut() {
        QFETCH(QString, maker);
        QFETCH(QString, model);
        QCOMPARE(storeNewGasVehicle(maker, model), QString());
        QCOMPARE(cutPlaces(maker, model), QStringList());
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
