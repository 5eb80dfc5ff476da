/*
 * Keeps the fixed texts of the explanation windows Form51 to Form66 and looks them up by window
 * number. The whole table is built once, on the first lookup, and kept for the rest of the
 * program. explanationText turns a number into the window name "Form<number>" and searches the
 * table for an entry with that name. Each entry holds the window name, its heading, whether that
 * heading is centred, and one or more sections. A section has an optional title and a body whose
 * paragraphs are separated by "\n\n". The window code shows the heading first, then each section's
 * title (when it is not empty) and its body as separate labels.
 */
#include "amortisation/screens/explanation_texts.h"

#include <stdexcept>

namespace amortisation {

namespace {

// The two section titles shared by Form51 and Form52, the only entries split into a new-car
// section and a conversion section. Each of the other entries has a single section whose title is
// an empty QString(), so its window shows no title label.
const QString kNewCar = QStringLiteral("Neukauf:");
const QString kConversion = QStringLiteral("Umrüstung:");

QList<ExplanationText> buildTexts() {
    // Each brace group fills an ExplanationText in field order: window, heading, centredHeading,
    // then the list of {title, body} sections. Adding a window means adding an entry here and
    // widening the number range in ExplanationWindows. A window number with no entry here makes
    // the lookup throw.
    return {
        {QStringLiteral("Form51"),
         QStringLiteral("Auswahl Erdgasfahrzeug & Umrüstung"),
         false,
         {{kNewCar,
           QStringLiteral(
               "Wenn Sie den Kauf eines neuen Erdgasfahrzeugs berechnen möchten, wählen Sie bitte "
               "eines der Erdgasfahrzeuge aus, die derzeit auf dem Markt angeboten werden. Alle "
               "Daten, die für die Berechnung dieses Modells nötig sind, etwa Anschaffungspreis, "
               "Kraftstoffverbrauch und Hubraum, werden danach automatisch in die Eingabefelder "
               "übernommen.")},
          {kConversion,
           QStringLiteral(
               "Für eine Umrüstung sind keine Fahrzeugmodelle und keine Kosten- oder "
               "Verbrauchsdaten hinterlegt: Sehr viele Modelle sind für eine Umrüstung "
               "zugelassen, und die Umrüstkosten schwanken stark, zwischen 3.500 und 6.500\u00A0"
               "Euro. Bitte fragen Sie die Werkstatt, die Ihr Fahrzeug umrüsten soll, nach den "
               "Kosten und den Verbräuchen.\n\nWählen Sie dann statt eines Fahrzeugmodells den "
               "Eintrag „Umrüstungskalkulation“. Der Rechner vergleicht anschließend die "
               "Betriebskosten Ihres Benziners vor und nach der Umrüstung.")}}},
        {QStringLiteral("Form52"),
         QStringLiteral("Auswahl Vergleichsfahrzeug"),
         false,
         {{kNewCar,
           QStringLiteral(
               "Zu vielen in Serie gebauten Erdgasfahrzeugen gibt es ein vergleichbares Benzin- "
               "und ein vergleichbares Dieselmodell. Wählen Sie hier, ob das gewählte "
               "Erdgasfahrzeug mit einem Benziner oder mit einem Diesel verglichen werden soll.")},
          {kConversion,
           QStringLiteral("Bei einer Umrüstungskalkulation ist Ihr jetziges Benzinfahrzeug das "
                          "Vergleichsfahrzeug.")}}},
        {QStringLiteral("Form53"),
         QStringLiteral("Verbrauchstyp"),
         false,
         {{QString(),
           QStringLiteral(
               "In Deutschland können Sie zwei Sorten Erdgas als Kraftstoff tanken: H-Gas und "
               "L-Gas. Die beiden unterscheiden sich vor allem in ihrem Methananteil – H steht "
               "für „high“, L für „low“; H-Gas hat den höheren Anteil. Methan (CH4) ist der "
               "Hauptbestandteil und der Energieträger des Kraftstoffs, deshalb ist H-Gas etwas "
               "teurer als L-Gas.\n\nDie meisten Erdgasfahrzeuge, die Sie auf dem Markt "
               "finden, fahren bivalent: Diese Fahrzeuge haben zwei Kraftstofftanks, und Sie "
               "können "
               "mit Erdgas oder mit Benzin fahren.")}}},
        {QStringLiteral("Form54"),
         QStringLiteral("Anschaffungspreis Erdgasfahrzeug"),
         false,
         {{QString(),
           QStringLiteral(
               "Erdgasfahrzeuge kosten etwa 1.500,- bis 3.500,-\u00A0Euro mehr als vergleichbare "
               "Benzin- oder Dieselfahrzeuge. Der Rechner vergleicht die jährlichen Betriebskosten "
               "des Erdgasfahrzeugs mit denen eines vergleichbaren Benziners oder Diesels und "
               "zeigt Ihnen, in welchem Jahr sich der höhere Anschaffungspreis bezahlt gemacht "
               "hat.\n\nIm Feld sehen Sie den Anschaffungspreis des gewählten Erdgasfahrzeugs nach "
               "den Angaben seines Herstellers.")}}},
        {QStringLiteral("Form55"),
         QStringLiteral("Differenzsumme der Anschaffungskosten"),
         false,
         {{QString(),
           QStringLiteral(
               "Die Mehrkosten des Erdgasfahrzeugs gegenüber dem Benzin- oder Dieselmodell sind "
               "aus den Listenpreisen der Hersteller vorbelegt. Ändern Sie diesen Betrag nur, wenn "
               "Sie für das Erdgasfahrzeug Nachlässe (zum Beispiel vom Händler) oder Zuschüsse "
               "Ihres Arbeitgebers erhalten, die Sie für das vergleichbare Benzin- oder "
               "Dieselfahrzeug NICHT bekämen.\n\nZiehen Sie hier bitte KEINE Förderungen oder "
               "Zuschüsse Ihres Energieversorgers ab; diese werden weiter unten "
               "berücksichtigt.")}}},
        {QStringLiteral("Form56"),
         QStringLiteral("Förderung Energieversorger"),
         false,
         {{QString(),
           QStringLiteral(
               "Viele regionale und örtliche Energieversorger in Deutschland unterstützen "
               "Erdgasfahrzeuge: entweder mit durchschnittlich 1.300\u00A0Euro zum Kaufpreis oder "
               "mit "
               "einem Tankgutschein über durchschnittlich 1.000\u00A0kg bis 2.000\u00A0kg Erdgas "
               "im Wert von "
               "650,- bis 1.300,-\u00A0Euro. Unter guten Bedingungen sind das bis zu "
               "30.000\u00A0km "
               "kostenloses Fahren.\n\nFragen Sie bitte Ihren Energieversorger nach Zuschüssen "
               "(einem Anteil am Kaufpreis) und Förderungen (oft Tankgutscheinen). Das Eingabefeld "
               "ist mit 0\u00A0Euro vorbelegt; lassen Sie es so, wird die Amortisationszeit ohne "
               "Zuschüsse und Förderungen Ihres Energieversorgers berechnet.")}}},
        {QStringLiteral("Form57"),
         QStringLiteral("Kfz-Versicherungstarif"),
         false,
         {{QString(),
           QStringLiteral(
               "Einige Versicherer, die sich der Nachhaltigkeit oder dem Umweltschutz verpflichtet "
               "fühlen, belohnen Halter schadstoffarmer Fahrzeuge. So bietet zum Beispiel ein "
               "großer Versicherer in Nordrhein-Westfalen einen Öko-Tarif für Erdgasfahrzeuge an: "
               "etwa 15\u00A0% Beitragsvorteil auf den normalen Haftpflicht- und Vollkaskobeitrag "
               "für "
               "Fahrzeuge mit monovalentem Antrieb und 10\u00A0% für Fahrzeuge mit bivalentem "
               "Antrieb. "
               "Andere Versicherer behandeln Erdgasfahrzeuge wie Benziner.\n\nFragen Sie bitte "
               "Ihren Versicherer nach Nachlässen. Das Feld für den reduzierten "
               "Versicherungstarif ist mit 0\u00A0Euro vorbelegt; lassen Sie es so, wird die "
               "Amortisationszeit ohne einen Sondertarif berechnet.")}}},
        {QStringLiteral("Form58"),
         QStringLiteral("Wartungsmehraufwand"),
         false,
         {{QString(),
           QStringLiteral(
               "Bei einem Erdgasfahrzeug müssen die Gasflaschen einmal im Jahr auf Dichtheit "
               "geprüft werden; bei Benzin- und Dieselfahrzeugen entfällt das. Die Prüfung dauert "
               "nicht lange und kostet erfahrungsgemäß nicht mehr als 50\u00A0Euro. Diese Kosten "
               "sind "
               "als Wartungsmehrkosten des Erdgasfahrzeugs vorbelegt.\n\nSie können den Betrag "
               "ändern, wenn Ihre Werkstatt weniger oder mehr verlangt. Lassen Sie ihn "
               "unverändert, rechnet der Rechner mit dem vorbelegten Betrag.")}}},
        {QStringLiteral("Form59"),
         QStringLiteral("Jahreskilometerleistung"),
         false,
         {{QString(),
           QStringLiteral(
               "Erdgas als Kraftstoff wird niedriger besteuert als Benzin und Diesel. Diese "
               "Ermäßigung der Energiesteuer wird seit 2024 Schritt für Schritt verringert und "
               "endet mit dem Jahr 2026; danach dürfte Erdgas an der Tankstelle teurer werden. "
               "Je mehr Kilometer Sie im Jahr fahren, desto stärker wirkt sich der "
               "Preisunterschied "
               "der Kraftstoffe auf die Amortisationszeit aus.\n\nWie sich ein höherer "
               "Erdgaspreis auswirkt, können Sie nach der Berechnung im Fenster „Grafik“ unter "
               "„Was wäre, wenn …“ ausprobieren: Geben Sie dort den Erdgaspreis ein, mit dem "
               "Sie rechnen.\n\nGeben Sie "
               "bitte ein, wie viele Kilometer Sie mit dem Fahrzeug im Jahr fahren.")}}},
        {QStringLiteral("Form60"),
         QStringLiteral("Verbrauch Vergleichsfahrzeug"),
         false,
         {{QString(),
           QStringLiteral(
               "In diesem Feld sehen Sie den Kraftstoffverbrauch des Vergleichsfahrzeugs, das zum "
               "gewählten Erdgasfahrzeug gehört, nach den Angaben seines "
               "Herstellers.")}}},
        {QStringLiteral("Form61"),
         QStringLiteral("CO2-Einsparung"),
         false,
         {{QString(),
           QStringLiteral(
               "Die spezifischen CO2-Emissionen des Vergleichsfahrzeugs werden mit dem "
               "Emissionswert von Benzin bzw. Diesel nach den Vorgaben der EU (Richtlinie "
               "93/116/EG) berechnet. Die Werte des Erdgasfahrzeugs beruhen auf Angaben einer "
               "regionalen Energieagentur, die aus den physikalischen Eigenschaften (Heizwert, "
               "Dichte, CO2-Äquivalent) von H-Gas und L-Gas abgeleitet sind, mit je einem "
               "Emissionswert für jede Erdgassorte.\n\nDie Emissionswerte von Erdgasfahrzeug und "
               "Vergleichsfahrzeug werden mit dem spezifischen Kraftstoffverbrauch und Ihrer "
               "jährlichen Kilometerleistung multipliziert. Die jährliche CO2-Einsparung, die Sie "
               "erzielen, ist die "
               "Emission des Vergleichsfahrzeugs abzüglich der Emission des "
               "Erdgasfahrzeugs.")}}},
        {QStringLiteral("Form62"),
         QStringLiteral("Amortisationsrechnung"),
         false,
         {{QString(),
           QStringLiteral(
               "Die Amortisationsrechnung berücksichtigt die Mehrkosten der Anschaffung bzw. die "
               "Umrüstkosten und die Betriebskosten von Erdgasfahrzeug und Vergleichsfahrzeug: die "
               "Anschaffungspreise beider Fahrzeuge (bei einer Umrüstung die Kosten für die "
               "Umrüstung Ihres Benziners), eventuelle Förderungen und Zuschüsse Ihres "
               "Energieversorgers, einen eventuellen Sondertarif Ihres Versicherers, die "
               "Wartungsmehrkosten des Erdgasfahrzeugs und vor allem die jährlichen "
               "Kraftstoffkosten beider Fahrzeuge, die sich aus Kraftstoffverbrauch und "
               "Jahreskilometerleistung ergeben.\n\nBitte beachten Sie: Die jährliche "
               "Kfz-Steuer steht nicht in der Tabelle. Gegenüber einem Diesel zeigt der Rechner "
               "die Kfz-Steuerersparnis gesondert unter der Tabelle, und im Fenster „Grafik“ "
               "können Sie sie mit „mit Kfz-Steuerersparnis“ in die Amortisation einrechnen.")}}},
        {QStringLiteral("Form63"),
         QStringLiteral("Kfz-Steuerersparnis"),
         false,
         {{QString(),
           QStringLiteral(
               "Seit dem 1.1.2004 zahlen nach Angaben eines Automobilclubs fast alle neueren "
               "Erdgasfahrzeuge und Benziner 6,75\u00A0Euro Kfz-Steuer je 100\u00A0ccm Hubraum, "
               "vergleichbare "
               "Diesel fast immer 15,44\u00A0Euro je 100\u00A0ccm, einige ältere Diesel sogar "
               "16,05\u00A0Euro. Weil das Erdgasfahrzeug viel niedriger besteuert wird als der "
               "vergleichbare Diesel, gehört die jährliche Kfz-Steuer zu einem Vergleich mit einem "
               "Diesel: Der Rechner zeigt die Kfz-Steuerersparnis gesondert unter der Tabelle, die "
               "sie nicht enthält, und im Fenster „Grafik“ können Sie sie mit „mit "
               "Kfz-Steuerersparnis“ in die Amortisation einrechnen. Er setzt dafür pauschal "
               "6,75\u00A0Euro je 100\u00A0ccm für jedes Erdgasfahrzeug und 15,44\u00A0Euro je "
               "100\u00A0ccm für jeden Diesel an.\n\nDa einige "
               "Diesel mehr zahlen, prüfen Sie bitte Ihren Einzelfall: Die Amortisationszeit Ihres "
               "Erdgasfahrzeugs kann sogar noch kürzer sein, weil der Rechner für jeden Diesel den "
               "günstigsten Satz ansetzt. Benziner und Erdgasfahrzeuge werden gleich besteuert; "
               "der Vergleich mit einem Benziner zeigt daher keine Steuerersparnis.")}}},
        {QStringLiteral("Form64"),
         QStringLiteral("Berechnung für das alternative Vergleichsfahrzeug"),
         true,
         {{QString(),
           QStringLiteral(
               "Der Rechner hat das gewählte Erdgasfahrzeug mit dem vergleichbaren Benzin- oder "
               "Dieselmodell verglichen. Mit einem Klick auf „Jetzt mit einem Diesel vergleichen“ "
               "bzw. „Jetzt mit einem Benziner vergleichen“ auf der Ergebnisseite vergleichen Sie "
               "das zu Beginn gewählte Erdgasfahrzeug mit dem jeweils anderen "
               "Vergleichsfahrzeug.\n\nSo erhalten Sie einen Betriebskostenvergleich aller drei "
               "Antriebe desselben Modells (Erdgas, Benzin und Diesel), ohne die Daten ein zweites "
               "Mal eingeben zu müssen.")}}},
        {QStringLiteral("Form65"),
         QStringLiteral("Verbräuche nach der Umrüstung"),
         true,
         {{QString(),
           QStringLiteral(
               "Sehr viele Modelle sind für eine Umrüstung zugelassen, und die "
               "Kraftstoffverbräuche "
               "umgerüsteter Benziner unterscheiden sich stark. Fragen Sie für Ihre "
               "Umrüstungskalkulation bitte die Werkstatt, die Ihr Fahrzeug umrüsten soll, mit "
               "welchen Verbräuchen Sie rechnen können, und geben Sie diese Werte hier "
               "ein.")}}},
        // The conversion cost has its own window: what a gas vehicle costs
        // more than a petrol car says nothing about a conversion.
        {QStringLiteral("Form66"),
         QStringLiteral("Umrüstkosten"),
         false,
         {{QString(),
           QStringLiteral(
               "Was die Umrüstung eines Benziners auf Erdgas kostet, hängt vom Fahrzeug und von "
               "der Werkstatt ab; meist liegen die Kosten zwischen 3.500 und 6.500\u00A0Euro. "
               "Bitte "
               "fragen Sie die Werkstatt, die Ihr Fahrzeug umrüsten soll, nach einem Angebot, und "
               "tragen Sie dessen Betrag hier ein. Enthält der Katalog einen Richtwert, ist das "
               "Feld damit vorbelegt.\n\nDer Rechner setzt die Umrüstkosten, abzüglich einer "
               "Förderung Ihres Energieversorgers, im ersten Jahr an und zeigt Ihnen, in welchem "
               "Jahr sich die Umrüstung durch die niedrigeren Kraftstoffkosten bezahlt gemacht "
               "hat.")}}},
    };
}

} // namespace

// Looks up the entry by name with a linear search over the 16 entries. For example, number 59
// becomes "Form59" and returns the ninth entry; number 67 matches nothing and throws. The returned
// reference stays valid for the whole program, because the table is a function-local static that
// nothing modifies after it is built.
const ExplanationText& explanationText(int number) {
    // Built on the first call only. Since C++11 the language makes this initialisation run once,
    // even if two threads make the first call at the same time.
    static const QList<ExplanationText> texts = buildTexts();
    // The number is formatted in plain decimal, so a negative number gives "Form-1", which never
    // matches an entry.
    const QString window = QStringLiteral("Form%1").arg(number);
    for (const ExplanationText& text : texts) {
        if (text.window == window) {
            return text;
        }
    }
    // Reaches both callers in the windows code: heading() passes the exception on, and the
    // ExplanationWindow constructor would throw too. open() asserts the range before building a
    // window.
    throw std::out_of_range("no explanation window " + window.toStdString());
}

} // namespace amortisation
