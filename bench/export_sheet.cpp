// Every math image of an exported trigonometry worksheet, rasterised from
// its SVG, beside the question as it prints: one PNG for a person to look
// over (the images must show what the page shows). Usage:
//     export_sheet [out.png]

#include "document/MAppContext.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"
#include "net/assignments/CorvelBytes.h"
#include "net/assignments/export/CorvelExport.h"
#include "net/assignments/export/MCorvelImage.h"
#include "net/assignments/export/MExportedQuestion.h"
#include "object/CObject.h"
#include "object/MLogFile.h"
#include "util/core/MathFonts.h"
#include "util/core/Random.h"

#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>
#include <vector>

namespace {

struct Row
{
    QImage printed;
    std::vector<QImage> images;
};

// Draws the SVG bytes at the renderer's default size on white. expandedTo(1, 1) turns a zero or
// invalid default size into 1x1, so an empty or unreadable SVG still gives a real image for the
// layout sums below.
QImage rasterise(const QByteArray& svg)
{
    QSvgRenderer renderer(svg);
    const QSize size = renderer.defaultSize().expandedTo(QSize(1, 1));
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter);
    return image;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Settings go to a temporary directory for this run, so the stored values below never reach
    // the user's own settings.
    QTemporaryDir settingsDir;
    QSettings::setDefaultFormat(QSettings::IniFormat);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());
    applicationLog().setMinimumLevel(4);
    appContext();
    {
        QSettings settings;
        // The key and suffix are stored at the lengths the corvel constants name, before any
        // question is exported.
        settings.setValue(corvel::kSignatureKeySetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureKeyLength, 'K')));
        settings.setValue(corvel::kSignatureSuffixSetting,
                          corvel::toBase64Url(QByteArray(corvel::kSignatureSuffixLength, 'S')));
    }
    const QString out = argc > 1 ? QString::fromLocal8Bit(argv[1]) : "export_sheet.png";

    std::vector<Row> rows;
    // Unicode symbol mode stays on while questions are made, printed and exported, and is switched
    // off before the sheet is drawn.
    setUnicodeSymbolMode(true);
    for (const char* name : {"MRightTriTrigRatiosGeneratorTRV", "MGraphTrigGeneratorTRV",
                             "MLawOfSinesGeneratorTRV", "MTrigAnglesGeneratorTRV"}) {
        // Each topic is reseeded with the same value, so its questions do not depend on which
        // topics ran before it.
        runtimeSrand(3);
        std::unique_ptr<MGenerator> set(
            dynamic_cast<MGenerator*>(CRuntimeClass::FromName(name)->CreateObject()));
        // At most 8 tries to get 2 questions. A question the set refuses stays with this code and
        // is deleted here.
        for (int made = 0; made < 8 && set->questionCount() < 2; ++made) {
            MQuestion* question = set->produceQuestion();
            if (question && !set->addQuestion(question))
                delete question;
        }
        set->setAnswerFormat(MQuestion::kMultipleChoice);
        for (int i = 0; i < set->questionCount(); ++i) {
            MQuestion* question = set->questionAt(i);
            std::unique_ptr<MExportedQuestion> exported(exportQuestionForCorvel(*question));
            Row row;
            row.printed = question->toImage(100, 0.1);
            // Images are gathered in a hash keyed by a byte string. A key repeated within one
            // question is drawn once, and the hash's order, not the question's, sets their order
            // from left to right.
            QHash<QByteArray, MCorvelImage*> images;
            exported->collectImages(images);
            for (MCorvelImage* image : images)
                row.images.push_back(rasterise(image->svg()));
            rows.push_back(std::move(row));
        }
    }
    setUnicodeSymbolMode(false);

    // Sizing pass. A row's width is the printed question plus 30 (10 margin, 20 gap) plus each
    // image's width plus 10. For example, a 400-wide question with images 100 and 50 wide needs
    // 400 + 30 + 110 + 60 = 600. The height starts at the 10 top margin and adds each row's
    // tallest item plus 20.
    int width = 0;
    int height = 10;
    for (const Row& row : rows) {
        int rowWidth = row.printed.width() + 30;
        int rowHeight = row.printed.height();
        for (const QImage& image : row.images) {
            rowWidth += image.width() + 10;
            rowHeight = std::max(rowHeight, image.height());
        }
        width = std::max(width, rowWidth);
        height += rowHeight + 20;
    }
    // std::max keeps a sheet with no rows from having zero width.
    QImage sheet(std::max(width, 1), height, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int y = 10;
    for (const Row& row : rows) {
        int x = 10;
        painter.drawImage(x, y, row.printed);
        x += row.printed.width() + 20;
        int rowHeight = row.printed.height();
        painter.setPen(QColor(200, 0, 0));
        for (const QImage& image : row.images) {
            painter.drawImage(x, y, image);
            // A red frame one pixel outside each image shows its bounds against the white.
            painter.drawRect(x - 1, y - 1, image.width() + 1, image.height() + 1);
            x += image.width() + 10;
            rowHeight = std::max(rowHeight, image.height());
        }
        y += rowHeight + 20;
        painter.setPen(QColor(180, 180, 180));
        // A grey rule runs midway through the 20-unit gap below the row.
        painter.drawLine(0, y - 10, sheet.width(), y - 10);
    }
    painter.end();
    const bool saved = sheet.save(out);
    appContext().shutdown();
    std::printf("%s: %zu questions\n", saved ? "written" : "NOT written", rows.size());
    return saved ? 0 : 1;
}
