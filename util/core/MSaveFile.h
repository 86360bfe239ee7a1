#pragma once

#include <QIODevice>
#include <QSaveFile>
#include <QString>

#include <functional>
#include <memory>

// A file written whole or not at all. The bytes go to a temporary file beside
// the target, and commit() moves it into place only when every write was
// taken whole, the buffered rest reached the disk and the rename worked. Any
// failure (a full disk, a lost network share, a folder that refuses new
// files) leaves the previous file byte for byte, drops the temporary file and
// gives the cause in errorString().
//
// The toolkit's save file alone takes a write that the disk accepts only in
// part, and a buffer that fails to flush when it is closed, for success.
class MSaveFile : public QIODevice
{
public:
    explicit MSaveFile(const QString& path);
    // Drops the temporary file unless it was committed.
    ~MSaveFile() override;
    MSaveFile(const MSaveFile&) = delete;
    MSaveFile& operator=(const MSaveFile&) = delete;

    QString fileName() const { return m_file.fileName(); }
    // Write-only; makes the temporary file.
    bool open(OpenMode mode) override;
    // Ends writing without deciding: a writer that closes its device when it
    // ends (a PDF engine) leaves commit() or cancel() to the owner.
    void close() override;
    bool isSequential() const override { return true; }

    // True when the file is in place. False with the cause in errorString()
    // otherwise; the previous file is unchanged and the temporary one gone.
    bool commit();
    // Drops what was written; the previous file stays.
    void cancel();
    // A write was refused or taken only in part; commit() will fail.
    bool writeFailed() const { return m_writeFailed; }

    // Tests put a device between the writer and the file that fails as a
    // full disk does: every save file opened afterwards writes through the
    // device that `interposer` makes over its temporary file. An empty
    // function writes straight to the file again.
    using Interposer = std::function<std::unique_ptr<QIODevice>(QIODevice* file)>;
    static void setInterposer(Interposer interposer);

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    enum class State
    {
        unopened,
        writing,
        finished
    };

    void fail(const QString& cause);
    // The device's account of its failure; empty when it gives none.
    static QString causeOf(const QIODevice* device);
    QString syncToDisk();
    void discard();

    QSaveFile m_file;
    // Declared after the file it writes to, so it goes first.
    std::unique_ptr<QIODevice> m_interposed;
    QIODevice* m_target = nullptr;
    State m_state = State::unopened;
    bool m_writeFailed = false;
};
