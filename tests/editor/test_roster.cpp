/*
 * Checks how registerInRoster finds or adds the program's name among the numbered Prog slots of
 * the roster section in a settings store. Each data row gives the slots before a call and the
 * exact slots the store must hold after it; storeWith turns both into store keys, so the whole
 * store is compared key by key. Further tests cover a name held only in slot 199, a name passed in
 * explicitly, and a real settings file far over the store's size limit, which registration must
 * leave byte for byte untouched.
 */
#include "editor/starts/roster.h"
#include "platform/settingsstore.h"
#include "platform/testing/fakes.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::testing::MemorySettingsStore;

namespace {

using Slots = QMap<int, QString>; // slot number -> stored value

// Key prefix for the slots: slot n is stored under this prefix followed by n, so slot 3's key ends
// in Prog3.
const QString Roster = QStringLiteral("Dravik\u00a9 Software Development/AppID/Prog");

// Empty values are stored too, so a slot holding "" is a key of its own, unlike an absent slot;
// the rows with stored empty slots rely on that.
MemorySettingsStore storeWith(const Slots& entries)
{
    MemorySettingsStore store;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it)
        store.values.insert(Roster + QString::number(it.key()), it.value());
    return store;
}

// Slots first..last hold names of other programs.
Slots others(int first, int last)
{
    Slots entries;
    for (int n = first; n <= last; ++n)
        entries.insert(n, QStringLiteral("Other%1").arg(n));
    return entries;
}

// QMap::insert(map) overwrites keys already present: with(others(1, 198), {{150, ""}}) replaces
// Other150 with an empty value.
Slots with(Slots entries, const Slots& more)
{
    entries.insert(more);
    return entries;
}

} // namespace

class TestRoster : public QObject {
    Q_OBJECT
private slots:
    void registration_data();
    void registration();
    void slot199IsNeverFound();
    void otherName();
    void millionsOfSlots();
};

void TestRoster::registration_data()
{
    QTest::addColumn<Slots>("before");
    QTest::addColumn<Slots>("after");

    const QString s = QStringLiteral("Songlade");
    QTest::newRow("empty roster") << Slots{} << Slots{{1, s}};
    QTest::newRow("empty Prog1, name further on") << Slots{{3, s}} << Slots{{1, s}, {3, s}};
    QTest::newRow("stored empty Prog1") << Slots{{1, ""}, {2, "A"}} << Slots{{1, s}, {2, "A"}};
    QTest::newRow("found in Prog1") << Slots{{1, s}} << Slots{{1, s}};
    QTest::newRow("found in Prog2") << Slots{{1, "A"}, {2, s}} << Slots{{1, "A"}, {2, s}};
    QTest::newRow("found past a gap") << Slots{{1, "A"}, {4, s}} << Slots{{1, "A"}, {4, s}};
    QTest::newRow("found in Prog198")
        << with(others(1, 197), {{198, s}}) << with(others(1, 197), {{198, s}});
    // The lowest absent or empty slot is taken when the name is not found, here slot 2 ahead of
    // the gap at 4.
    QTest::newRow("first gap taken")
        << Slots{{1, "A"}, {3, "B"}, {5, "C"}} << Slots{{1, "A"}, {2, s}, {3, "B"}, {5, "C"}};
    QTest::newRow("stored empty slot taken")
        << Slots{{1, "A"}, {2, ""}, {3, "B"}} << Slots{{1, "A"}, {2, s}, {3, "B"}};
    QTest::newRow("case counts") << Slots{{1, "A"}, {2, "songlade"}}
                                 << Slots{{1, "A"}, {2, "songlade"}, {3, s}};
    // The name at 199 is not found, so the gap emptied at 150 is filled even though the name
    // already has a slot.
    QTest::newRow("gap before a name at 199") << with(others(1, 198), {{150, ""}, {199, s}})
                                              << with(others(1, 198), {{150, s}, {199, s}});
    QTest::newRow("full to 199") << others(1, 199) << with(others(1, 199), {{200, s}});
    QTest::newRow("full to 250") << others(1, 250) << with(others(1, 250), {{251, s}});
    QTest::newRow("last searched slot taken")
        << others(1, 999) << with(others(1, 999), {{1000, s}});
    // Slots 1 to 1000 are searched for a free slot: with 1 to 999 full, 1000 is taken; with all
    // thousand full, nothing is written, and slot 1001 being free changes nothing.
    QTest::newRow("full to the last searched slot: left as it is")
        << others(1, 1000) << others(1, 1000);
    QTest::newRow("empty slot past the search: left as it is")
        << with(others(1, 1000), others(1002, 1003)) << with(others(1, 1000), others(1002, 1003));
}

void TestRoster::registration()
{
    QFETCH(Slots, before);
    QFETCH(Slots, after);
    MemorySettingsStore store = storeWith(before);
    registerInRoster(store);
    // The whole map is compared, so any extra key the call writes fails the row.
    QCOMPARE(store.values, storeWith(after).values);
}

// The search compares entries up to 198 only, so a name that sits only in
// slot 199 or later is added again at every start.
void TestRoster::slot199IsNeverFound()
{
    const QString s = QStringLiteral("Songlade");
    MemorySettingsStore store = storeWith(with(others(1, 198), {{199, s}}));
    // The first call takes Prog200; the second still sees neither 199 nor 200 and takes 201,
    // leaving 198 other names plus three copies, 201 entries.
    registerInRoster(store);
    QCOMPARE(store.get(RosterApplication, RosterSection, QStringLiteral("Prog200")), s);
    registerInRoster(store);
    QCOMPARE(store.get(RosterApplication, RosterSection, QStringLiteral("Prog201")), s);
    QCOMPARE(store.values.size(), 201);
}

// The explicit name is not the one in slot 1, so the first call takes slot 2 and the second finds
// it there and adds nothing.
void TestRoster::otherName()
{
    MemorySettingsStore store = storeWith({{1, QStringLiteral("Songlade")}});
    registerInRoster(store, QStringLiteral("Penmark"));
    registerInRoster(store, QStringLiteral("Penmark"));
    QCOMPARE(store.values,
             storeWith({{1, QStringLiteral("Songlade")}, {2, QStringLiteral("Penmark")}}).values);
}

// A roster file of two million slots, as another program might leave it:
// the start reads nothing of it, completes, and leaves every byte of it;
// the store names the file it skipped.
void TestRoster::millionsOfSlots()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    platform::QtSettingsStore store(dir.path());
    const QString file = store.fileFor(RosterApplication);
    {
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        QByteArray block = "[AppID]\n";
        for (int slot = 1; slot <= 2'000'000; ++slot) {
            block += "Prog" + QByteArray::number(slot) + "=Other" + QByteArray::number(slot) + '\n';
            // Writes in chunks once a block passes 1 MiB (1 << 20 bytes), plus the final partial
            // block at the last slot.
            if (block.size() > (1 << 20) || slot == 2'000'000) {
                QCOMPARE(out.write(block), block.size());
                block.clear();
            }
        }
    }
    // SHA-1 of the file's contents, or an empty array if it cannot be opened or read, so the
    // file's content can be compared before and after.
    const auto digest = [&file] {
        QFile in(file);
        QCryptographicHash hash(QCryptographicHash::Sha1);
        return in.open(QIODevice::ReadOnly) && hash.addData(&in) ? hash.result() : QByteArray();
    };
    const QByteArray before = digest();
    const QFileInfo info(file);
    const qint64 size = info.size();
    const QDateTime modified = info.lastModified();

    registerInRoster(store);

    QCOMPARE(store.refusedFiles().size(), 1);
    QCOMPARE(store.refusedFiles().first().file, file);
    QCOMPARE(store.refusedFiles().first().reason,
             QStringLiteral("It holds %1 bytes; a settings file may hold 65536").arg(size));
    const QFileInfo after(file);
    QCOMPARE(after.size(), size);
    QCOMPARE(after.lastModified(), modified);
    QCOMPARE(digest(), before);
    // The folder must still hold only the roster file: registration leaves no other file beside
    // it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(file).fileName()});
}

QTEST_GUILESS_MAIN(TestRoster)
#include "test_roster.moc"
