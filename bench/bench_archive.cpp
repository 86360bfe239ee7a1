// How fast do objects and keyed lists go through the archive?

#include "object/CArchive.h"
#include "object/CPtrList.h"
#include "object/MLogFile.h"
#include "object/MSerializeHelper.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

// A small archived object holding one integer and a short string, so that a list of 100000 of them
// stresses the cost of each object.
class BenchItem : public CObject
{
    M_DECLARE_SERIAL(BenchItem)
public:
    // Storing writes a version number of 1, then the value, then the name. Loading reads them back
    // in the same order; the version is read but not checked.
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            ar << qint32(1) << value << name;
        else {
            qint32 version;
            ar >> version >> value >> name;
        }
    }
    qint32 value = 0;
    CString name = "item";
};
M_IMPLEMENT_SERIAL(BenchItem, CObject, 1)

const int kObjects = 100000;

// The whole list goes into an in-memory buffer. The archive is closed before the buffer's data is
// returned, so that the returned bytes are the finished stream.
QByteArray writeObjects(CObList& list)
{
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    list.Serialize(ar);
    ar.Close();
    return buffer.data();
}

void BM_WriteSmallObjects(benchmark::State& state)
{
    CObList list;
    for (int i = 0; i < kObjects; ++i)
        list.AddTail(new BenchItem);
    qint64 bytes = 0;
    // The bytes of each iteration's output are added up, so the reported throughput covers every
    // write.
    for (auto _ : state)
        bytes += writeObjects(list).size();
    state.SetBytesProcessed(bytes);
    list.deleteAll();
}
BENCHMARK(BM_WriteSmallObjects)->Unit(benchmark::kMillisecond);

// Each read builds its own list and deletes its objects, so that every iteration frees what it
// allocated.
void readObjects(QIODevice& device)
{
    CArchive ar(&device, CArchive::load);
    CObList read;
    read.Serialize(ar);
    read.deleteAll();
}

void BM_ReadSmallObjects(benchmark::State& state)
{
    CObList list;
    for (int i = 0; i < kObjects; ++i)
        list.AddTail(new BenchItem);
    QByteArray data = writeObjects(list);
    list.deleteAll();
    // A fresh buffer each iteration starts reading at offset zero of the same bytes.
    for (auto _ : state) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        readObjects(buffer);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_ReadSmallObjects)->Unit(benchmark::kMillisecond);

// The same objects read from a file, as a document is opened: every count is
// checked against the bytes left, which must not cost a system call each.
void BM_ReadSmallObjectsFromFile(benchmark::State& state)
{
    CObList list;
    for (int i = 0; i < kObjects; ++i)
        list.AddTail(new BenchItem);
    QTemporaryFile file;
    if (!file.open()) {
        state.SkipWithError("no temporary file");
        return;
    }
    // The data is flushed so that reopening the file by name sees all of the written bytes.
    file.write(writeObjects(list));
    file.flush();
    list.deleteAll();
    for (auto _ : state) {
        // The file is opened again by name on every iteration, as happens when a document is
        // opened.
        QFile in(file.fileName());
        in.open(QIODevice::ReadOnly);
        readObjects(in);
    }
    state.SetBytesProcessed(state.iterations() * file.size());
}
BENCHMARK(BM_ReadSmallObjectsFromFile)->Unit(benchmark::kMillisecond);

// Ten blocks of 1 MiB of 'x' are added under the keys block0 to block9; char('0' + i) gives one
// digit for each i from 0 to 9.
QByteArray tenMegabyteKeyedList()
{
    MSerializeHelper helper;
    QByteArray block(1024 * 1024, 'x');
    for (int i = 0; i < 10; ++i)
        helper.addBuffer(CString("block") + char('0' + i), block);
    QBuffer buffer;
    buffer.open(QIODevice::ReadWrite);
    CArchive ar(&buffer, CArchive::store);
    helper.store(ar);
    ar.Close();
    return buffer.data();
}

void BM_WriteKeyedList10MB(benchmark::State& state)
{
    applicationLog().setMinimumLevel(4);
    qint64 bytes = 0;
    for (auto _ : state)
        bytes += tenMegabyteKeyedList().size();
    state.SetBytesProcessed(bytes);
}
BENCHMARK(BM_WriteKeyedList10MB)->Unit(benchmark::kMillisecond);

void BM_ReadKeyedList10MB(benchmark::State& state)
{
    applicationLog().setMinimumLevel(4);
    // The data is built once, before the loop, so that only loading is timed.
    QByteArray data = tenMegabyteKeyedList();
    for (auto _ : state) {
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        CArchive ar(&buffer, CArchive::load);
        MSerializeHelper helper;
        helper.load(ar);
    }
    state.SetBytesProcessed(state.iterations() * data.size());
}
BENCHMARK(BM_ReadKeyedList10MB)->Unit(benchmark::kMillisecond);

} // namespace
