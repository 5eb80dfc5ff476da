#pragma once
// The fuel-price editor Form3: the four prices of "kraftstoff.txt", shown with
// a decimal comma and stored as the one line of that file, with the day they
// were stored: the day is shown under the prices, and "Abspeichern" stores
// today's day with them.

#include "catalogue/fuel_price_date.h"
#include "konfig/rewrite/snapshot.h"
#include "konfig/screens/konfig_window.h"

#include <QStringList>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

class QLabel;
class QLineEdit;

namespace konfig {

class FuelPriceScreen : public KonfigWindow {
    Q_OBJECT

  public:
    // `today`: the day stored with the prices.
    FuelPriceScreen(std::filesystem::path catalogueDir, catalogue::Today today);

    // Load step: the boxes get the prices of "kraftstoff.txt". A missing or
    // empty file is reported; the boxes then keep "0,00", so that new prices
    // can be stored. Storing checks that the file is still as read here.
    void load();

  signals:
    // Stored, or "Abbrechen": back to the menu.
    void done();

  private:
    void save();
    // "Abbrechen": asks first when a price was changed.
    void cancel();
    QStringList entries() const;
    // The file changed since it was read: read afresh, what it holds said,
    // the typed prices kept to be stored over it.
    void keepEntriesAfterChange(const catalogue::FileError& changed);
    // The message for a refused entry; the refused box gets the focus.
    void refuse(const QString& message, const std::string& field);
    // Under the prices: the day of the prices read (none: unknown).
    void showDate(std::optional<catalogue::Date> storedOn);

    std::filesystem::path catalogueDir_;
    catalogue::Today today_;
    QLabel* date_ = nullptr;
    // "kraftstoff.txt" as the boxes were filled from it.
    rewrite::Snapshot snapshot_;
    std::array<QLineEdit*, 4> boxes_{};
    QLabel* faultNotice_; // the stored prices that break their rule
    QStringList loaded_;
};

} // namespace konfig
