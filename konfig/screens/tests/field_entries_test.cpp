// Every figure a maintainer types into konfig, at and beyond the edges of what
// the calculator accepts: an entry outside its rule is refused with a message
// that names the field, what was typed and the range, the box gets the focus,
// and no file changes; an entry at an edge is stored.

#include "catalogue/number_text.h"
#include "catalogue/rulebook.h"
#include "desktop/message_box.h"
#include "support/konfig_session.h"

#include <QLineEdit>
#include <QTest>

using desktop::MessageBox;
using konfig_test::KonfigSession;

namespace {

// Where a field is typed: the screen, how to open it, its box, and the file
// it is stored in.
struct Place {
    const char* screen;
    const char* menuButton; // "Command2" opens the fuel prices
    int line;               // the pick list's position
    const char* file;
};
constexpr Place kGasLine{"Form4", "Command3", 1, "gas.txt"};
constexpr Place kDieselLine{"Form5", "Command5", 1, "diesel.txt"};
constexpr Place kCounterpart{"Form5", "Command4", 5, "benzin.txt"};
constexpr Place kFuelPrices{"Form3", "Command2", 0, "kraftstoff.txt"};

// A field with its name and range as the message gives them, its edges as
// typed, and the entries one step beyond them.
struct Field {
    const char* label;
    Place place;
    const char* box;
    const char* name;
    const char* range;
    const char* min;
    const char* max;
    const char* below;
    const char* above;
    bool required = true;
};

const Field kFields[] = {
    {"Hubraum", kGasLine, "Text3", "Hubraum", "0 bis 99.999\u00A0ccm", "0", "99.999", "-1",
     "100000"},
    {"Preis", kGasLine, "Text4", "Preis", "0 bis 2.000.000\u00A0€", "0", "2.000.000", "-1",
     "2000001"},
    {"Wartung", kGasLine, "Text5", "Wartungsmehrkosten", "-9.999,99 bis 9.999,99\u00A0€",
     "-9999,99", "9999,99", "-10000", "10000", false},
    {"H-Gas", kGasLine, "Text6", "Verbrauch H-Gas", "0 bis 30\u00A0kg/100\u00A0km", "0", "30",
     "-0,01", "30,01"},
    {"L-Gas", kGasLine, "Text7", "Verbrauch L-Gas", "0 bis 30\u00A0kg/100\u00A0km", "0", "30",
     "-0,01", "30,01"},
    {"Benzin", kGasLine, "Text8", "Verbrauch Benzin", "0 bis 30\u00A0l/100\u00A0km", "0", "30",
     "-0,01", "30,01"},
    {"Diesel Preis", kDieselLine, "Text4", "Preis", "0 bis 2.000.000\u00A0€", "0", "2000000", "-1",
     "2.000.001"},
    {"Diesel", kDieselLine, "Text8", "Verbrauch Diesel", "0 bis 30\u00A0l/100\u00A0km", "0", "30",
     "-0,01", "30,01"},
    {"Umrüstkosten", kCounterpart, "Text4", "Umrüstkosten", "0 bis 99.999\u00A0€", "0", "99999",
     "-1", "100.000"},
    {"Preis H-Gas", kFuelPrices, "Text1", "Preis H-Gas", "0 bis 5\u00A0€\u00A0je\u00A0kg", "0", "5",
     "-0,01", "5,01"},
    {"Preis Diesel", kFuelPrices, "Text4", "Preis Diesel", "0 bis 5\u00A0€\u00A0je\u00A0Liter", "0",
     "5", "-0,01", "5,01"},
};

// Opens the field's screen on the fixture catalogue.
void open(KonfigSession& session, const Place& place) {
    if (place.line == 0) {
        KonfigSession::click("Form1", place.menuButton);
    } else {
        session.openEditor(place.menuButton, place.line);
    }
}

QLineEdit* boxOf(const Place& place, const char* box) {
    return KonfigSession::control<QLineEdit>(place.screen, box);
}

// Types `entry` into the box and stores (Yes to the overwrite question).
void typeAndStore(const Place& place, const char* box, const QString& entry) {
    boxOf(place, box)->setText(entry);
    MessageBox::clearShown();
    MessageBox::setNextAnswer(MessageBox::Answer::Yes);
    KonfigSession::click(place.screen, "Command2");
}

} // namespace

class FieldEntriesTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        MessageBox::setQuiet(true);
        MessageBox::clearShown();
    }

    void entriesOutsideTheRulesAreRefusedAndTheEdgesStored_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("message");
        for (int i = 0; i < static_cast<int>(std::size(kFields)); ++i) {
            const Field& f = kFields[i];
            const QString name = QString::fromUtf8(f.name);
            const QString range = QString::fromUtf8(f.range);
            const auto row = [&](const char* label) {
                return &QTest::addRow("%s: %s", f.label, label);
            };
            const QString outside =
                QStringLiteral("Bitte geben Sie bei „%1“ einen Wert von %2 ein.\n\n"
                               "„%3“ liegt außerhalb dieses Bereichs.");
            // Price, engine size and conversion cost are whole numbers.
            const bool whole =
                QByteArray(f.box) == "Text3" || (QByteArray(f.box) == "Text4" && f.place.line != 0);
            const QString noNumber =
                whole ? QStringLiteral("Bitte geben Sie bei „%1“ eine ganze Zahl von %2 ein.\n\n"
                                       "„%3“ lässt sich nicht als Zahl lesen.")
                      : QStringLiteral("Bitte geben Sie bei „%1“ eine Zahl von %2 ein, mit Komma "
                                       "für Nachkommastellen (z. B. 0,85).\n\n„%3“ lässt sich "
                                       "nicht als Zahl lesen.");
            *row("empty") << i << QString() << !f.required
                          << (f.required ? QStringLiteral("Bitte geben Sie bei „%1“ einen Wert von "
                                                          "%2 ein.")
                                               .arg(name, range)
                                         : QString());
            *row("no number") << i << QStringLiteral("etwa 5") << false
                              << noNumber.arg(name, range, QStringLiteral("etwa 5"));
            *row("decimal point") << i << QStringLiteral("1.5") << false
                                  << noNumber.arg(name, range, QStringLiteral("1.5"));
            *row("below") << i << QString::fromUtf8(f.below) << false
                          << outside.arg(name, range, QString::fromUtf8(f.below));
            *row("above") << i << QString::fromUtf8(f.above) << false
                          << outside.arg(name, range, QString::fromUtf8(f.above));
            *row("lowest") << i << QString::fromUtf8(f.min) << true << QString();
            *row("highest") << i << QString::fromUtf8(f.max) << true << QString();
        }
    }

    void entriesOutsideTheRulesAreRefusedAndTheEdgesStored() {
        QFETCH(int, field);
        QFETCH(QString, entry);
        QFETCH(bool, stored);
        QFETCH(QString, message);
        const Field& f = kFields[field];
        KonfigSession session;
        session.start();
        const QByteArray before = session.bytes(f.place.file);
        open(session, f.place);
        typeAndStore(f.place, f.box, entry);
        if (stored) {
            QVERIFY2(session.bytes(f.place.file) != before, qPrintable(MessageBox::last().text));
            KonfigSession::settle();
            QVERIFY(KonfigSession::screen(f.place.screen) == nullptr);
            return;
        }
        QCOMPARE(MessageBox::last().text,
                 message + QStringLiteral("\n\nEs wurde nichts gespeichert."));
        QCOMPARE(session.bytes(f.place.file), before);
        QWidget* screen = KonfigSession::screen(f.place.screen);
        QVERIFY(screen != nullptr && screen->isVisible());
        QCOMPARE(screen->focusWidget(), boxOf(f.place, f.box));
    }

    // The H-gas consumption's row of the rulebook bounds konfig: its edges
    // are stored, one hundredth beyond is refused naming the row's range.
    // (The calculator's test of the same row: payback's errors_test.)
    void konfigKeepsToTheRulebooksRow() {
        const catalogue::FieldRule& rule = catalogue::kHGasConsumptionRule;
        for (const double value : {rule.min, rule.max, rule.min - 0.01, rule.max + 0.01}) {
            const bool inside = value >= rule.min && value <= rule.max;
            KonfigSession session;
            session.start();
            const QByteArray before = session.bytes("gas.txt");
            open(session, kGasLine);
            const QString typed = QString::fromStdString(catalogue::LocaleNumberText(value));
            typeAndStore(kGasLine, "Text6", typed);
            QCOMPARE(session.bytes("gas.txt") != before, inside);
            if (!inside) {
                QVERIFY(MessageBox::last().text.contains(QString::fromUtf8(rule.name)));
                QVERIFY(MessageBox::last().text.contains(QString::fromUtf8(rule.range)));
            }
        }
    }
};

QTEST_MAIN(FieldEntriesTest)
#include "field_entries_test.moc"
