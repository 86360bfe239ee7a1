#pragma once

// Typesets LaTeX formulas with KaTeX, a real TeX parser (renderToString with
// throwOnError, run under node by tests/support/katex_check.js). Without
// node or KaTeX the run says why it could not check: tests fail on that
// under CI and skip elsewhere.

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

struct KatexRun
{
    QString unavailable; // why the check could not run; empty when it ran
    std::vector<std::string> failures;
};

// Typesets the formulas with KaTeX; failures are "formula -> message".
inline KatexRun runKatex(const std::vector<std::string>& formulas)
{
    KatexRun run;
    QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) {
        node = QStandardPaths::findExecutable(QStringLiteral("nodejs"));
    }
    if (node.isEmpty()) {
        run.unavailable = QStringLiteral("node is not installed (Debian package nodejs)");
        return run;
    }
    QProcess process;
    process.start(node, {QStringLiteral(MT_TEST_DATA "/../support/katex_check.js")});
    if (!process.waitForStarted(30000)) {
        run.unavailable = QStringLiteral("node did not start: ") + process.errorString();
        return run;
    }
    QByteArray input;
    for (const std::string& formula : formulas) {
        input += QByteArray::fromStdString(formula) + '\n';
    }
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished(300000)) {
        process.kill();
        process.waitForFinished();
        run.unavailable = QStringLiteral("the KaTeX check did not finish");
        return run;
    }
    const QString output = QString::fromUtf8(process.readAllStandardOutput());
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() == 2) {
        run.unavailable = QStringLiteral("KaTeX is not installed (Debian package libjs-katex): ") +
                          QString::fromUtf8(process.readAllStandardError()).trimmed();
        return run;
    }
    for (const QString& line : output.split(QLatin1Char('\n'))) {
        if (!line.startsWith(QLatin1String("FAIL "))) {
            continue;
        }
        // "FAIL <line number>\t<message>"
        const QStringList fields = line.mid(5).split(QLatin1Char('\t'));
        bool ok = false;
        const int index = fields.value(0).toInt(&ok) - 1;
        const std::string formula =
            ok && index >= 0 && index < int(formulas.size()) ? formulas[size_t(index)] : "?";
        run.failures.push_back(formula + " -> " + fields.value(1).toStdString());
    }
    if (run.failures.empty() && process.exitCode() != 0) {
        run.unavailable = QStringLiteral("the KaTeX check failed: ") + output;
    }
    return run;
}

inline bool inCi()
{
    return qgetenv("CI") == "true";
}
