#pragma once

// Disks that fill up, for the tests of saving: a device that takes so many
// bytes and no more, a save file that writes through one, and a small real
// file system where the test may mount one.

#include "util/core/MSaveFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QString>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sys/mount.h>

// Takes the first `limit` bytes written to it, as a disk that fills up does:
// the write that crosses the limit is taken in part, every later one is
// refused with the disk's error. With a target the bytes taken go on to it,
// else they are kept.
class ShortWriteDevice : public QIODevice
{
public:
    static QString diskFull() { return QStringLiteral("No space left on device"); }

    explicit ShortWriteDevice(qint64 limit, QIODevice* target = nullptr)
        : m_limit(limit), m_target(target)
    {
        open(WriteOnly);
    }
    bool isSequential() const override { return true; }
    const QByteArray& taken() const { return m_taken; }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        const qint64 room = m_limit - m_written;
        if (room <= 0) {
            setErrorString(diskFull());
            return -1;
        }
        const qint64 n = qMin(room, size);
        if (m_target) {
            if (m_target->write(data, n) != n)
                return -1;
        } else {
            m_taken.append(data, int(n));
        }
        m_written += n;
        return n;
    }

private:
    qint64 m_limit;
    QIODevice* m_target;
    QByteArray m_taken;
    qint64 m_written = 0;
};

// While it lives, every save file (or those whose name ends so) writes
// through a ShortWriteDevice of `limit` bytes in front of its temporary file.
class ShortWritesInSaveFiles
{
public:
    explicit ShortWritesInSaveFiles(qint64 limit, const QString& nameEnding = QString())
    {
        MSaveFile::setInterposer(
            [limit, nameEnding](QIODevice* file) -> std::unique_ptr<QIODevice> {
                const auto* saveFile = qobject_cast<const QSaveFile*>(file);
                if (saveFile && !saveFile->fileName().endsWith(nameEnding))
                    return nullptr;
                return std::make_unique<ShortWriteDevice>(limit, file);
            });
    }
    ~ShortWritesInSaveFiles() { MSaveFile::setInterposer({}); }
    ShortWritesInSaveFiles(const ShortWritesInSaveFiles&) = delete;
    ShortWritesInSaveFiles& operator=(const ShortWritesInSaveFiles&) = delete;
};

// A file system of `bytes` bytes (whole pages) mounted on a temporary folder
// for the object's lifetime. Mounting needs the right to mount (root, or a
// mount namespace); where it is missing, mounted() is false and reason()
// says why.
class SmallFileSystem
{
public:
    explicit SmallFileSystem(qint64 bytes)
    {
        if (!m_folder.isValid()) {
            m_reason = QStringLiteral("no temporary folder");
            return;
        }
        const QByteArray where = QFile::encodeName(m_folder.path());
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (::mount("tmpfs", where.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                    options.constData()) != 0) {
            m_reason = QStringLiteral("cannot mount a small file system here (%1)")
                           .arg(QString::fromLocal8Bit(std::strerror(errno)));
            return;
        }
        m_mounted = true;
    }
    ~SmallFileSystem()
    {
        if (m_mounted)
            ::umount2(QFile::encodeName(m_folder.path()).constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool mounted() const { return m_mounted; }
    const QString& reason() const { return m_reason; }
    QString filePath(const QString& name) const { return m_folder.filePath(name); }
    // The names in the folder, to tell that no temporary file was left.
    QStringList entries() const
    {
        return QDir(m_folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
    }
    // Fills the file system until fewer than `room` bytes are left.
    bool fillLeaving(qint64 room) const
    {
        QFile filler(filePath(QStringLiteral("filler")));
        if (!filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
            return false;
        const QByteArray block(512, 'x');
        qint64 total = 0;
        while (filler.write(block) == block.size())
            total += block.size();
        filler.close();
        // Free space comes back in whole pages.
        return total > 0 && QFile::resize(filler.fileName(), qMax<qint64>(0, total - room));
    }

private:
    QTemporaryDir m_folder;
    QString m_reason;
    bool m_mounted = false;
};
