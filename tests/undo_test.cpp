// "Edycja → Cofnij" and "Ponów": each kind of step made the way a user makes it (a page's
// button, a typed field, a dialog's "OK", a menu command, a read from the clock), then
// taken back with Ctrl+Z and done again with Ctrl+Y and Ctrl+Shift+Z, byte for byte, with
// the title's mark following the saved state.
#include "window_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenuBar>
#include <QPushButton>

namespace korvala {
namespace {

using namespace std::chrono_literals;

class Undo : public Window {
public:
    using Window::click;
    using Window::dialogs;
    using Window::dir;
    using Window::find;
    using Window::line;
    using Window::selectLine;
    using Window::showTab;
    using Window::type;
    using Window::window;

    QAction* action(const char* name) { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // The action's caption as the user reads it, its access key's mark taken off.
    QString caption(const char* name) { return action(name)->text().remove(QLatin1Char('&')); }
    bool marked() { return window->windowTitle().endsWith(QStringLiteral(" *")); }
    // A key of the window, as the user presses it once the window is the active one again
    // (the import's preview had been).
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window.get(), key, modifiers);
    }
    void okInImportPreview() { Window::okInImportPreview(); }
};

struct StepCase {
    const char* name;
    std::function<void(Undo&)> act;
    const char* step; // as "Cofnij: …" names it
    int tab;          // the page shown after the undo
    int slot;         // and the slot selected there, or -1
};

void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class EveryStep : public Undo, public ::testing::WithParamInterface<StepCase> {};

TEST_P(EveryStep, IsTakenBackAndDoneAgainByteForByte) {
    const StepCase& c = GetParam();
    startWithClock();
    // Other than the clock in the breeder's name and one pigeon; "Zegar -> PC" reads the
    // breeder data and the pigeons only.
    DatabaseImage opened = ClockDevice::sampleImage();
    opened.breeder.breeder.breederName[0] = 'X';
    opened.pigeons[4].year ^= 1;
    opened.syncOptions.bits = SyncOptions::kPigeons;
    openImage(opened);
    EXPECT_FALSE(action("Cofnij1")->isEnabled());
    EXPECT_FALSE(action("Ponow1")->isEnabled());

    c.act(*this);
    ASSERT_TRUE(waitUntil([&] { return !window->transferring(); }));
    const DatabaseImage after = window->image();
    ASSERT_FALSE(after == opened) << "the step changed nothing";
    EXPECT_TRUE(marked());
    EXPECT_EQ(caption("Cofnij1"), QStringLiteral("Cofnij: ") + QString::fromUtf8(c.step));
    EXPECT_TRUE(action("Cofnij1")->isEnabled());
    EXPECT_FALSE(action("Ponow1")->isEnabled());

    showTab(0); // the undo brings its page back
    key(Qt::Key_Z);
    EXPECT_TRUE(window->image() == opened);
    EXPECT_FALSE(marked()); // back where the file was opened
    EXPECT_FALSE(action("Cofnij1")->isEnabled());
    EXPECT_EQ(caption("Ponow1"), QStringLiteral("Ponów: ") + QString::fromUtf8(c.step));
    EXPECT_EQ(find<QTabBar>("TabBar1")->currentIndex(), c.tab);
    if (c.slot >= 0) {
        const char* list = c.tab == 1 ? "ListBox1" : "ListBox2";
        EXPECT_EQ(find<QListWidget>(list)->currentRow(), c.slot);
    }

    key(Qt::Key_Y);
    EXPECT_TRUE(window->image() == after);
    EXPECT_TRUE(marked());
    key(Qt::Key_Z);
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(window->image() == after);
    EXPECT_FALSE(action("Ponow1")->isEnabled());
}

const auto onPigeon = [](int slot, const char* button) {
    return [slot, button](Undo& t) {
        t.showTab(1);
        t.selectLine("ListBox1", slot);
        t.click(button);
    };
};

INSTANTIATE_TEST_SUITE_P(
    Steps, EveryStep,
    ::testing::Values(
        StepCase{"Erase", onPigeon(17, "FlatButton2"), "usunięcie gołębia 017", 1, 17},
        StepCase{"MoveUp", onPigeon(5, "FlatButton3"), "przesunięcie gołębia 005 w górę", 1, 5},
        StepCase{"MoveDown", onPigeon(5, "FlatButton4"), "przesunięcie gołębia 005 w dół", 1, 5},
        StepCase{"Paste",
                 [](Undo& u) {
                     onPigeon(2, "FlatButton5")(u);
                     onPigeon(7, "FlatButton6")(u);
                 },
                 "wstawienie gołębia z bufora do pozycji 007", 1, 7},
        StepCase{"PigeonEntry",
                 [](Undo& u) {
                     u.showTab(1);
                     u.selectLine("ListBox1", 3);
                     QComboBox* sex = u.find<QComboBox>("FlatComboBox5");
                     sex->setCurrentIndex(1 - sex->currentIndex());
                     u.click("FlatButton15");
                 },
                 "wprowadzenie danych gołębia 003", 1, 3},
        StepCase{"FlightErase",
                 [](Undo& u) {
                     u.showTab(2);
                     u.selectLine("ListBox2", 1);
                     u.click("FlatButton8");
                 },
                 "usunięcie lotu 001", 2, 1},
        StepCase{"FlightEntry",
                 [](Undo& u) {
                     u.showTab(2);
                     u.selectLine("ListBox2", 0);
                     u.type("FlatEdit8", QStringLiteral("42"));
                     u.click("FlatButton1");
                 },
                 "wprowadzenie danych lotu 000", 2, 0},
        // Two keystrokes in one visit to a field are one step.
        StepCase{"TypedSetting",
                 [](Undo& u) {
                     u.showTab(3);
                     u.type("FlatEdit10", QStringLiteral("12"));
                 },
                 "zmiana pola „Liczba wierszy”", 3, -1},
        StepCase{"TickedSetting",
                 [](Undo& u) {
                     u.showTab(3);
                     u.click("CheckBox2");
                 },
                 "zmiana pola „Wygaszacz”", 3, -1},
        StepCase{"SyncOk",
                 [](Undo& u) {
                     u.window->showSyncDialog();
                     u.window->syncDialog().findChild<QCheckBox*>("CheckBox2")->setChecked(true);
                     QTest::mouseClick(u.window->syncDialog().findChild<QPushButton*>("Button1"),
                                       Qt::LeftButton);
                 },
                 "zmiana wyboru danych do synchronizacji", 0, -1},
        StepCase{"Import",
                 [](Undo& u) {
                     QFile csv(u.dir.filePath("nowe.csv"));
                     ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
                     csv.write("Pozycja;Nr szablonu;Obrączka;Płeć;Barwa;Typowany\n"
                               "003;1;PL-12-24-000777;1;Płowa;Tak\n");
                     csv.close();
                     u.dialogs.paths.push_back(csv.fileName());
                     u.action("ImportGolebi1")->trigger();
                     u.okInImportPreview();
                 },
                 "import 1 gołębia", 1, -1},
        StepCase{"Read", [](Undo& u) { u.action("Spisgolebi1")->trigger(); }, "odczyt z zegara (spis gołębi)",
                 0, -1},
        StepCase{"BatchRead", [](Undo& u) { u.action("ZegarPC1")->trigger(); },
                 "odczyt z zegara (dane hodowcy, spis gołębi)", 0, -1}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return std::string(row.param.name); });

// The edited list that a read replaced comes back byte for byte, and the save point holds
// through the history: what was saved is what the undo reaches unmarked.
TEST_F(Undo, AReadOverAnEditedListIsTakenBackToTheEditAndTheSavePointHolds) {
    startWithClock();
    openImage(ClockDevice::sampleImage());
    showTab(1);
    selectLine("ListBox1", 4);
    click("FlatButton2");
    dialogs.paths.push_back(dir.filePath("po.kvr"));
    action("Zapiszjako1")->trigger();
    EXPECT_FALSE(marked());
    const DatabaseImage edited = window->image();
    action("Spisgolebi1")->trigger();
    ASSERT_TRUE(waitUntil([&] { return !window->transferring(); }));
    EXPECT_TRUE(window->image().pigeons == ClockDevice::sampleImage().pigeons);
    EXPECT_TRUE(marked());
    key(Qt::Key_Z);
    EXPECT_TRUE(window->image() == edited);
    EXPECT_FALSE(marked());
    EXPECT_EQ(line("ListBox1", 4), QStringLiteral("004: <Puste>"));
    key(Qt::Key_Z); // before the save: changed again
    EXPECT_TRUE(window->image() == ClockDevice::sampleImage());
    EXPECT_TRUE(marked());
}

// A new step after an undo drops what could be done again; "Nowy" and "Otwórz" begin anew.
TEST_F(Undo, ANewStepEndsTheRedoAndANewDatabaseEndsTheHistory) {
    start();
    openImage(ClockDevice::sampleImage());
    onPigeon(3, "FlatButton2")(*this);
    key(Qt::Key_Z);
    EXPECT_TRUE(action("Ponow1")->isEnabled());
    onPigeon(4, "FlatButton2")(*this);
    EXPECT_FALSE(action("Ponow1")->isEnabled());
    EXPECT_EQ(caption("Cofnij1"), QStringLiteral("Cofnij: usunięcie gołębia 004"));
    dialogs.answer = UserDialogs::Answer::No; // the unsaved changes are not kept
    action("Nowy1")->trigger();
    EXPECT_FALSE(action("Cofnij1")->isEnabled());
    EXPECT_EQ(caption("Cofnij1"), QStringLiteral("Cofnij"));
    onPigeon(0, "FlatButton2")(*this);
    dialogs.answer = UserDialogs::Answer::No;
    openImage(ClockDevice::sampleImage());
    EXPECT_FALSE(action("Cofnij1")->isEnabled());
}

// A write takes each record from the image as it stands: while a transfer runs, nothing is
// taken back, by the menu or the key.
TEST_F(Undo, WaitsWhileATransferRuns) {
    startWithClock(ClockDevice::sample(), LineOptions{.lineTime = true});
    openImage(ClockDevice::sampleImage());
    onPigeon(3, "FlatButton2")(*this);
    const DatabaseImage edited = window->image();
    action("Spisgolebi1")->trigger();
    ASSERT_TRUE(window->transferring());
    EXPECT_FALSE(action("Cofnij1")->isEnabled());
    key(Qt::Key_Z);
    EXPECT_TRUE(window->image() == edited);
    ASSERT_TRUE(waitUntil([&] { return !window->transferring(); }));
    EXPECT_TRUE(action("Cofnij1")->isEnabled());
    key(Qt::Key_Z);
    EXPECT_TRUE(window->image() == edited);
}

} // namespace
} // namespace korvala
