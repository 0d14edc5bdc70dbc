#include "batch.h"

#include "measure.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <cstdio>

#ifndef VIC_CODE_CLI
#define VIC_CODE_CLI ""
#endif

namespace bench {

namespace {

// One exercise a line, each with its own random number and text.
QByteArray exerciseLines(int count) {
    QByteArray lines;
    for (int i = 0; i < count; ++i)
        lines += QStringLiteral(
                     R"({"format":"vic-code-exercise","version":1,"key":{"keyword":"STEINBRUCH",)"
                     R"("blanks":{"first":8,"second":9,"automatic":false},"restOrder":"direct",)"
                     R"("keyPhrase":"Am Abend bringt der alte Bote einen dicken Brief aus der )"
                     R"(kleinen Stadt","date":{"day":14,"month":8,"year":1957},)"
                     R"("randomNumber":"%1","agentNumber":17},"plainText":"Treffpunkt morgen )"
                     R"(um %2 Uhr am alten Wasserturm. Bringe die Unterlagen mit."})"
                     "\n")
                     .arg(i * 7919 % 100000, 5, 10, QLatin1Char('0'))
                     .arg(i % 24)
                     .toUtf8();
    return lines;
}

} // namespace

void reportBatch(int messages) {
    const QString path = QDir::temp().filePath(
        QStringLiteral("vic-bench-batch-%1.jsonl").arg(QCoreApplication::applicationPid()));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(exerciseLines(messages)) < 0) {
        std::fprintf(stderr, "vic-bench: cannot write %s\n", qPrintable(path));
        return;
    }
    file.close();
    std::printf(
        "\nvic-code-cli --jsonl, %d exercises in one process, from the start of the process\n"
        "to its end (goal: at least 10,000 messages a second)\n",
        messages);
    for (const char* command : {"encrypt", "schedule"}) {
        QProcess cli;
        cli.setStandardInputFile(path);
        cli.setStandardOutputFile(QProcess::nullDevice());
        cli.setStandardErrorFile(QProcess::nullDevice());
        const std::int64_t start = nowNs();
        cli.start(QString::fromLocal8Bit(VIC_CODE_CLI), {QString::fromLatin1(command), "--jsonl"});
        const bool finished = cli.waitForFinished(120000);
        const double seconds = static_cast<double>(nowNs() - start) / 1e9;
        if (!finished || cli.exitCode() != 0) {
            std::printf("  %-10s failed\n", command);
            continue;
        }
        const double rate = messages / seconds;
        std::printf("  %-10s %8.3f s %10.0f messages/s  %s\n", command, seconds, rate,
                    rate >= 10000 ? "within the goal" : "BELOW the goal");
    }
    QFile::remove(path);
    std::fflush(stdout);
}

} // namespace bench
