// The text of an exported PDF, read back with poppler's pdftotext: the signs
// on the page are there as the characters they are (pi, theta, the angle
// sign, the minus sign, the relations, the degree sign), not as the letters a
// symbol font draws them from, and the signs drawn as strokes (the radical,
// the bars of an absolute value, angle brackets) are there too.

#include "app_support.h"

#include "Common/MMathObject.h"
#include "Common/containers/MMathList.h"
#include "Common/expression/MExpression.h"
#include "app/MPrintOptionsDlg.h"
#include "app/MainWindowForm.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "graphics/notation/NotationFigures.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace pdf_text_test {

namespace {

const QChar kPi(0x03C0);
const QChar kTheta(0x03B8);
const QChar kAngle(0x2220);
const QChar kMinus(0x2212);
const QChar kRadical(0x221A);
const QChar kLessOrEqual(0x2264);
const QChar kDegree(0x00B0);
const QChar kLeftAngle(0x27E8);
const QChar kRightAngle(0x27E9);

class PdfTextTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            GTEST_SKIP() << "poppler-utils are not installed";
        ASSERT_TRUE(folder.isValid());
        // One question: 2pi - theta, the measure of an angle, -5x + 3 and a
        // word with a hyphen.
        MTestTopicGenerator* set = addSet(1, "Give each well-known value.");
        MMathList question;
        question.add(MMathObject(MExpression("2pi-theta")));
        question.add(MMathObject(" and "));
        question.add(*makeAngleNameList("ABC", true).getAt(0));
        question.add(MMathObject(" and "));
        question.add(MMathObject(MExpression("-5x+3")));
        auto* q = dynamic_cast<MExpQuestion*>(set->questionAt(0));
        ASSERT_NE(q, nullptr);
        q->setQuestion(question);
        document().setModified(false);
    }

    void setQuestion(const MMathList& question)
    {
        auto* q = dynamic_cast<MExpQuestion*>(document().setAt(0)->questionAt(0));
        ASSERT_NE(q, nullptr);
        q->setQuestion(question);
        document().setModified(false);
    }

    // The assignment alone, exported; its text with every blank taken out.
    QString exportedText(const char* name)
    {
        MPrintOptionsDlg options;
        options.form().toPrint->setCurrentIndex(1);
        options.form().numVersions->setText("1");
        const QString path = folder.filePath(name);
        EXPECT_TRUE(window->exportPdf(path, options));
        // Kept for a look when screenshots are asked for.
        const QString shots = qEnvironmentVariable("MT_SCREENSHOT_DIR");
        if (!shots.isEmpty() && QDir().mkpath(shots)) {
            QFile::remove(QDir(shots).filePath(name));
            QFile::copy(path, QDir(shots).filePath(name));
        }
        QString text = pdfText(path);
        text.remove(QRegularExpression("\\s"));
        return text;
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(PdfTextTest, SymbolsAreWrittenAsTheirCharacters)
{
    const QString text = exportedText("symbols.pdf");
    ASSERT_TRUE(text.contains("Giveeachwell-knownvalue.")) << text.toStdString();
    // As the page shows them, in order, and nothing in their place.
    const QString expected =
        QString("2") + kPi + kMinus + kTheta + "andm" + kAngle + "ABCand" + kMinus + "5x+3";
    EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    EXPECT_FALSE(text.contains("2p")) << text.toStdString();
    EXPECT_FALSE(text.contains("-q")) << text.toStdString();
}

TEST_F(PdfTextTest, SignsDrawnAsStrokesAreInTheText)
{
    // 2 sqrt 2, |x|, the vector <3, -6> and the bounds of an angle in
    // degrees, one after another as on the page.
    MMathList question;
    question.add(MMathObject(MExpression("2sqrt(2)")));
    question.add(MMathObject(" and "));
    question.add(MMathObject(MExpression("abs(x)")));
    question.add(MMathObject(" and "));
    question.add(MMathObject(MExpression("vector(3,-6)")));
    question.add(MMathObject(" and "));
    question.parseMarkup("[0 <= theta < 360 degrees]");
    setQuestion(question);
    const QString text = exportedText("strokes.pdf");
    const QString expected = QString("2") + kRadical + "2and|x|and" + kLeftAngle + "3," + kMinus +
                             "6" + kRightAngle + "and0" + kLessOrEqual + kTheta + "<360" + kDegree;
    EXPECT_TRUE(text.contains(expected)) << text.toStdString();
    // Each once: the strokes are not written twice.
    EXPECT_EQ(text.count(kRadical), 1) << text.toStdString();
    EXPECT_EQ(text.count('|'), 2) << text.toStdString();
}

} // namespace pdf_text_test
