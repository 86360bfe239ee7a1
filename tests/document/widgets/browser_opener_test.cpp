// Links open through xdg-open where the desktop has it, and the teacher
// hears of a failure only from its outcome: a fake xdg-open first on PATH
// stands for a desktop with or without a browser.

#include "document_support.h"

#include "document/widgets/HelpPage.h"

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace browser_opener_test {

namespace {

// Puts a folder first on PATH for the test's life, without the browser
// variables the toolkit's own opener would try.
class PathFirst
{
public:
    explicit PathFirst(const QString& folder, bool only = false)
        : m_path(qgetenv("PATH")), m_browser(qgetenv("BROWSER"))
    {
        const QByteArray local = QFile::encodeName(folder);
        qputenv("PATH", only ? local : local + ':' + m_path);
        qunsetenv("BROWSER");
    }
    ~PathFirst()
    {
        qputenv("PATH", m_path);
        if (!m_browser.isNull())
            qputenv("BROWSER", m_browser);
    }

private:
    QByteArray m_path;
    QByteArray m_browser;
};

void writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(body);
    file.close();
    ASSERT_TRUE(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Long enough for the slowest machine; it only ends a hung test.
constexpr int kHungMs = 60000;

} // namespace

using BrowserOpenerTest = DocumentTest;

TEST_F(BrowserOpenerTest, TheTeacherHearsOfAFailedOpenerWithTheAddress)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString xdgOpen = dir.filePath("xdg-open");
    const QString arguments = dir.filePath("arguments");
    // The script notes how many arguments it got and the first one.
    const QByteArray record =
        "printf '%s\\n%s' \"$#\" \"$1\" > '" + QFile::encodeName(arguments) + "'\n";
    const struct
    {
        const char* name;
        QByteArray script;
        bool opened;
    } cases[] = {
        {"a browser took it", "#!/bin/sh\n" + record + "exit 0\n", true},
        {"no method available", "#!/bin/sh\n" + record + "exit 3\n", false},
        {"crashed", "#!/bin/sh\n" + record + "kill -9 $$\n", false},
        {"does not start", "#!/nonexistent/interpreter\nexit 0\n", false},
    };
    const QUrl url("https://127.0.0.1:9/guide?topic=a b&x='$(true)'#part");
    const QString message = "The page could not be opened in a web browser.\n\nTo see it, open "
                            "this address in a web browser:\n" +
                            url.toDisplayString();
    PathFirst path(dir.path());
    for (const auto& c : cases) {
        QFile::remove(arguments);
        writeScript(xdgOpen, c.script);
        reporter().clear();
        QSignalSpy finished(&browserOpenerEvents(), &BrowserOpenerEvents::finished);
        EXPECT_TRUE(openInBrowser(url)) << c.name;
        EXPECT_TRUE(reporter().texts.isEmpty()) << c.name << ": told before the opener ended";
        ASSERT_TRUE(finished.wait(kHungMs)) << c.name;
        ASSERT_EQ(finished.size(), 1) << c.name;
        EXPECT_EQ(finished.first().at(0).toUrl(), url) << c.name;
        EXPECT_EQ(finished.first().at(1).toBool(), c.opened) << c.name;
        if (c.opened) {
            EXPECT_TRUE(reporter().texts.isEmpty()) << c.name;
        } else {
            EXPECT_EQ(reporter().texts, QStringList{message}) << c.name;
        }
        if (QByteArray(c.name) != "does not start") {
            // One argument, the address as it is sent, never through a shell.
            EXPECT_EQ(readAll(arguments), "1\n" + url.toEncoded()) << c.name;
        }
    }

    // The help's pages go the same way, with the help's own words.
    writeScript(xdgOpen, "#!/bin/sh\nexit 3\n");
    reporter().clear();
    QSignalSpy finished(&browserOpenerEvents(), &BrowserOpenerEvents::finished);
    ASSERT_TRUE(openHelpPage(1));
    ASSERT_TRUE(finished.wait(kHungMs));
    const QUrl help = finished.first().at(0).toUrl();
    EXPECT_EQ(reporter().titles, QStringList{"Help"});
    EXPECT_EQ(reporter().texts,
              QStringList{"The help could not be opened in a web browser.\n\nTo read it, open this "
                          "address in a web browser:\n" +
                          help.toDisplayString()});
    // The ended openers are deleted on the event loop's next turn.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(BrowserOpenerTest, WithoutXdgOpenTheDesktopServicesAnswer)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    PathFirst path(empty.path(), true);
    QSignalSpy finished(&browserOpenerEvents(), &BrowserOpenerEvents::finished);
    reporter().clear();
    // Nothing on PATH opens a browser: refused at once, and said so.
    EXPECT_FALSE(openInBrowser(QUrl("https://127.0.0.1:9/page")));
    ASSERT_EQ(reporter().texts.size(), 1);
    EXPECT_TRUE(reporter().texts.first().endsWith("https://127.0.0.1:9/page"));
    EXPECT_TRUE(finished.isEmpty());
}

} // namespace browser_opener_test
