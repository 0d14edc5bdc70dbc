// Saving on a full disk through the main window: "Speichern…" and "Als PDF
// speichern…" over files that exist, once with no byte free and once with 8 KB free
// for a larger file. Each save is refused with the German reason, and the old file
// stays byte for byte. Runs only in the small file system that test_full_disk.sh
// mounts and names in VIC_FULL_DISK_FOLDER.
#include "gui_support.h"

#include "main_window/SheetDialog.h"

#include <QFile>
#include <QFileDialog>

using namespace testing;

namespace {

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes until the file system takes no more.
void fillUp(const QString& path) {
    QFile filler(path);
    QVERIFY(filler.open(QIODevice::WriteOnly));
    const QByteArray block(4096, 'x');
    while (filler.write(block) == block.size() && filler.flush()) {
    }
}

} // namespace

class FullDiskTest : public support::WindowTest {
    Q_OBJECT

    QString folder;

    QString path(const QString& name) const { return folder + QLatin1Char('/') + name; }

    void answerWith(const QString& file) {
        windows->answerDialogs([file](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                files->selectFile(file);
            return true;
        });
    }

    // The one message a refused save shows, which must give the reason.
    void expectRefusal(const QString& file) {
        const auto messages = windows->takeMessages();
        QCOMPARE(messages.size(), std::size_t{1});
        QCOMPARE(messages[0].caption, "Achtung");
        QVERIFY2(messages[0].text.contains(QStringLiteral("\u201E%1\u201C kann nicht gespeichert "
                                                          "werden: ")
                                               .arg(file)),
                 qPrintable(messages[0].text));
        QVERIFY2(messages[0].text.contains(QStringLiteral("kein Platz mehr frei")),
                 qPrintable(messages[0].text));
    }

private slots:
    void initTestCase() {
        folder = qEnvironmentVariable("VIC_FULL_DISK_FOLDER");
        if (folder.isEmpty())
            QSKIP("runs in the small file system of test_full_disk.sh");
    }

    void cleanup() {
        QFile::remove(path("filler"));
        WindowTest::cleanup();
    }

    void aSaveOnAFullDiskLeavesTheOldFile_data() {
        QTest::addColumn<qint64>("free");
        QTest::newRow("no byte free") << qint64{0};
        QTest::newRow("8 KB free for a larger file") << qint64{8192};
    }

    void aSaveOnAFullDiskLeavesTheOldFile() {
        QFETCH(qint64, free);
        Form1->Memo1->setPlainText(QStringLiteral("Kurz."));
        const QString file = path("alt.vic");
        answerWith(file);
        Form1->BitBtn12->click();
        QVERIFY(windows->noMessages());
        const QByteArray before = readAll(file);
        QVERIFY(!before.isEmpty());

        fillUp(path("filler"));
        QFile filler(path("filler"));
        QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - free)));
        Form1->Memo1->setPlainText(QString(9000, QLatin1Char('a')));
        answerWith(file);
        Form1->BitBtn12->click();
        expectRefusal(QStringLiteral("alt.vic"));
        QCOMPARE(readAll(file), before);
    }

    void aSheetOnAFullDiskLeavesTheOldFile() {
        const QString file = path("blatt.pdf");
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("%PDF-1.4 old sheet");
        old.close();
        fillUp(path("filler"));
        windows->answerDialogs([file](QDialog& dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(&dialog))
                files->selectFile(file);
            return qobject_cast<TSheetDialog*>(&dialog) != nullptr ||
                   qobject_cast<QFileDialog*>(&dialog) != nullptr;
        });
        Form1->BitBtn15->click();
        expectRefusal(QStringLiteral("blatt.pdf"));
        QCOMPARE(readAll(file), QByteArray("%PDF-1.4 old sheet"));
    }
};

QTEST_MAIN(FullDiskTest)
#include "full_disk_save.moc"
