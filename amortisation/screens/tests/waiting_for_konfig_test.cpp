// konfig changes the catalogue while the calculator reads it: the window never
// freezes. It shows at once, keeps answering, says that the catalogue is being
// changed, and gets its list once the change is whole.

#include "support/catalogue_fixture.h"

#include "amortisation/screens/form1.h"
#include "amortisation/screens/form2.h"
#include "catalogue/change_journal.h"
#include "catalogue/read_together.h"
#include "desktop/catalogue_reading.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

using namespace amortisation;
using namespace amortisation::testing;

namespace {

// konfig in the middle of a change: its draft (while it writes the new
// files) or its complete journal (while it renames them), locked as konfig
// holds it until the change is whole.
class ChangeUnderWay {
  public:
    explicit ChangeUnderWay(const std::filesystem::path& dir, bool renaming = false)
        : path_(dir / (renaming ? catalogue::kJournalFile : catalogue::kJournalDraftFile)) {
        const std::string text =
            catalogue::journal_text(catalogue::new_change_token(), {{"zwi1.dat", "gas.txt", 1}});
        fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        ::flock(fd_, LOCK_EX);
        // A draft breaks off before its end mark.
        const std::size_t size = renaming ? text.size() : text.size() - 5;
        [[maybe_unused]] const ssize_t written = ::write(fd_, text.data(), size);
    }
    ~ChangeUnderWay() { finish(); }
    ChangeUnderWay(const ChangeUnderWay&) = delete;
    ChangeUnderWay& operator=(const ChangeUnderWay&) = delete;

    // The change is undone and the journal gone, as konfig leaves it.
    void finish() {
        if (fd_ >= 0) {
            ::unlink(path_.c_str());
            ::close(fd_);
            fd_ = -1;
        }
    }

  private:
    std::filesystem::path path_;
    int fd_ = -1;
};

QWidget* shownForm1() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QStringLiteral("Form1") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// Counts the key presses that reach a window.
class KeyCounter : public QObject {
  public:
    int presses = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        presses += event->type() == QEvent::KeyPress ? 1 : 0;
        return false;
    }
};

} // namespace

class WaitingForKonfigTest : public QObject {
    Q_OBJECT
  private slots:
    void startShowsItsWindowAtOnceAndGetsTheListWhenTheChangeIsWhole_data();
    void startShowsItsWindowAtOnceAndGetsTheListWhenTheChangeIsWhole();
    void choosingWaitsBesideTheWindow();
    void interruptedChangeIsReadAsItsNewStateAndSaidInOneLine();
};

void WaitingForKonfigTest::startShowsItsWindowAtOnceAndGetsTheListWhenTheChangeIsWhole_data() {
    QTest::addColumn<bool>("renaming");
    QTest::newRow("konfig writes the new files") << false;
    QTest::newRow("konfig renames them") << true;
}

void WaitingForKonfigTest::startShowsItsWindowAtOnceAndGetsTheListWhenTheChangeIsWhole() {
    QFETCH(bool, renaming);
    Catalogue catalogue;
    ChangeUnderWay change(catalogue.dir(), renaming);
    bool looked = false;
    bool answered = false;
    KeyCounter keys;
    // While the start waits for konfig, the window is there, says why and
    // answers a key within 0,5 s; then konfig finishes.
    QTimer::singleShot(300, [&] {
        QWidget* form1 = shownForm1();
        QVERIFY(form1 != nullptr);
        auto* line = form1->findChild<QLabel*>(QString::fromLatin1(desktop::kCatalogueLineName));
        QVERIFY(line != nullptr);
        QVERIFY(line->isVisible());
        QCOMPARE(line->text(), QString::fromUtf8(catalogue::kWaitingLine));
        looked = true;
        form1->installEventFilter(&keys);
        QCoreApplication::postEvent(form1, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down,
                                                         Qt::NoModifier));
        QTimer::singleShot(500, [&, form1] {
            answered = keys.presses > 0;
            form1->removeEventFilter(&keys);
            change.finish();
        });
    });
    const auto wizard = startOn(catalogue);
    QVERIFY(looked);
    QVERIFY(answered);
    QVERIFY(wizard != nullptr);
    QCOMPARE(entries(child<QComboBox>(&wizard->form1(), "Combo1")).size(), 4);
    auto* line = wizard->form1().findChild<QLabel*>(QString::fromLatin1(desktop::kCatalogueLineName));
    QVERIFY(line == nullptr || !line->isVisible());
}

void WaitingForKonfigTest::choosingWaitsBesideTheWindow() {
    Catalogue catalogue;
    const auto wizard = startOn(catalogue);
    QVERIFY(wizard != nullptr);
    ChangeUnderWay change(catalogue.dir());
    bool waited = false;
    QTimer::singleShot(300, [&] {
        auto* line =
            wizard->form1().findChild<QLabel*>(QString::fromLatin1(desktop::kCatalogueLineName));
        waited = line != nullptr && line->isVisible() &&
                 line->text() == QString::fromUtf8(catalogue::kWaitingLine);
        change.finish();
    });
    choose(*wizard, 0);
    QVERIFY(waited);
    QVERIFY(wizard->form2() != nullptr);
    QVERIFY(wizard->form2()->isVisible());
}

void WaitingForKonfigTest::interruptedChangeIsReadAsItsNewStateAndSaidInOneLine() {
    Catalogue catalogue;
    const std::filesystem::path dir = catalogue.dir();
    // konfig killed after it had written the new gas.txt (two vehicles) and
    // its complete journal, before its rename.
    const std::string newGas = catalogueBytes(QStringLiteral(
        "Neu;Eins;Erdgas;1598;21500;4.7;5.2;7.4;0;0;0;0;0;0;49.5;0\r\n"
        "Umrüstungskalkulation;;Erdgas;1598;0;5.5;5.2;1.5;0;0;0;0;0;0;50;0\r\n"));
    const std::string token = catalogue::new_change_token();
    catalogue.writeLines("zwi1.dat", {});
    {
        const int fd = ::open((dir / "zwi1.dat").c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
        [[maybe_unused]] const ssize_t written = ::write(fd, newGas.data(), newGas.size());
        QCOMPARE(catalogue::mark_temporary(fd, token), 0);
        ::close(fd);
    }
    const std::string journal =
        catalogue::journal_text(token, {{"zwi1.dat", "gas.txt", newGas.size()}});
    const int fd = ::open((dir / catalogue::kJournalFile).c_str(),
                          O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    [[maybe_unused]] const ssize_t written = ::write(fd, journal.data(), journal.size());
    ::close(fd);
    const auto wizard = startOn(catalogue);
    QVERIFY(wizard != nullptr);
    QCOMPARE(entries(child<QComboBox>(&wizard->form1(), "Combo1")),
             (QStringList{"Neu Eins", QStringLiteral("Umrüstungskalkulation ")}));
    auto* line = wizard->form1().findChild<QLabel*>(QString::fromLatin1(desktop::kCatalogueLineName));
    QVERIFY(line != nullptr);
    QVERIFY(line->isVisible());
    QCOMPARE(line->text(), QString::fromUtf8(catalogue::kInterruptedChangeLine));
    // Only konfig finishes it: the calculator left every file as it was.
    QVERIFY(std::filesystem::exists(dir / "zwi1.dat"));
    QVERIFY(std::filesystem::exists(dir / catalogue::kJournalFile));
}

QTEST_MAIN(WaitingForKonfigTest)
#include "waiting_for_konfig_test.moc"
