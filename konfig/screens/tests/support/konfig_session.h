#pragma once
// konfig started in-process on a fixture catalogue in a temporary folder, with
// the helpers the screen tests share: reading and writing the catalogue files
// as raw bytes, finding screens and controls by name, clicking.

#include "konfig/screens/coordinator.h"
#include "konfig/screens/menu_screen.h"
#include "testsupport/temp_folder.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QColor>
#include <QPoint>

#include <memory>

class QAbstractButton;

namespace konfig_test {

// The fixture catalogue as Windows-1252 lines (CR LF added on writing).
// gas.txt: Opel, VW, Fiat, Mercedes and the conversion record on line 5.
QByteArrayList gasLines();
// benzin.txt: one petrol model for each of the gas lines 1 to 4 and the
// conversion counterpart (gas_ref 5) last.
QByteArrayList petrolLines();
// diesel.txt: models for gas lines 1, 2 and 4.
QByteArrayList dieselLines();

// The day konfig takes for today in every session (it stores it with the
// fuel prices), and that day as the price line's fifth field.
inline constexpr catalogue::Date kToday{std::chrono::year(2026), std::chrono::December,
                                        std::chrono::day(1)};
inline constexpr char kTodayField[] = ";2026-12-01";

class KonfigSession {
  public:
    // Writes the fixture catalogue; konfig is not started yet. Once started,
    // its today is kToday.
    KonfigSession();
    ~KonfigSession();

    void write(const char* file, const QByteArrayList& lines);
    void writeBytes(const char* file, const QByteArray& bytes);
    QByteArray bytes(const char* file) const;
    // The file's lines without their CR LF.
    QByteArrayList lines(const char* file) const;
    void remove(const char* file);
    std::filesystem::path dir() const;

    konfig::MenuScreen& start();
    konfig::MenuScreen& menu() const { return konfig_->menu(); }
    konfig::Coordinator& konfig() const { return *konfig_; }

    // The loaded konfig screen of that name, or nullptr. Screens that were
    // unloaded are gone once settle() ran.
    static QWidget* screen(const char* name);
    // A control of a loaded screen; fails the test when either is missing.
    template <typename T> static T* control(const char* screenName, const char* controlName);
    static void click(const char* screenName, const char* buttonName);
    // Lets unloaded screens go.
    static void settle();

    // Menu button, then the pick list on `position`, then "weiter"; from a
    // pick list that is shown, back to the menu first.
    void openEditor(const char* menuButton, int position);
    // The shown pick list's "<<<<<<zurück", if one is shown.
    static void backToMenu();

  private:
    testsupport::TempFolder folder_;
    std::unique_ptr<konfig::Coordinator> konfig_;
};

QObject* findControl(const char* screenName, const char* controlName);

// Whether the widget, as drawn, shows `colour` somewhere (for a label: its
// letters, for a panel: its ground or border).
bool showsColour(QWidget* widget, const QColor& colour);
// The colour the widget, as drawn, has at `point`.
QColor colourAt(QWidget* widget, const QPoint& point);

template <typename T> T* KonfigSession::control(const char* screenName, const char* controlName) {
    return qobject_cast<T*>(findControl(screenName, controlName));
}

} // namespace konfig_test
