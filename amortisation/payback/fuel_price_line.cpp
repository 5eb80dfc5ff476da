/*
 * Words the fuel-price line of a printed result from whether the catalogue's prices were kept and
 * the day they were stored.
 */
#include "amortisation/payback/fuel_price_line.h"

namespace payback {

std::string printed_fuel_price_line(std::optional<catalogue::Date> stored_on, catalogue::Date today,
                                    bool catalogue_prices_kept) {
    if (catalogue_prices_kept) {
        return catalogue::fuel_price_date_text(stored_on, today).text();
    }
    // Own prices: says so, with the catalogue's price day or that it is unknown.
    return "Kraftstoffpreise wie von Ihnen eingegeben; " +
           (stored_on ? "die Preise des Fahrzeugkatalogs sind vom " +
                            catalogue::german_date_text(*stored_on) + "."
                      : std::string("der Stand der Preise des Fahrzeugkatalogs ist unbekannt."));
}

} // namespace payback
