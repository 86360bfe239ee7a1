#pragma once

#include <QList>

// One call of the document's page drawing in a printout: document pages
// first..last, the answer key's odd-numbered questions only or all, the
// answers shown on the assignment's pages, and whether the device's current
// page is still blank for the first of them.
struct PrintRun
{
    int first;
    int last;
    bool oddAnswersOnly;
    bool answersShown;
    bool freshPage;

    bool operator==(const PrintRun& o) const
    {
        return first == o.first && last == o.last && oddAnswersOnly == o.oddAnswersOnly &&
               answersShown == o.answersShown && freshPage == o.freshPage;
    }
};

// The runs that print pages from..to of a printout (see
// MainWindow::printPageRange) with `total` pages, of which the assignment
// has `assignmentPages`.
QList<PrintRun> printRuns(int from, int to, int answerMode, bool includeAssignment,
                          bool startsOnFreshPage, int total, int assignmentPages);

// The whole number of pages "One page shorter" aims at, 0 when the
// worksheet should only lose all its spacing; and "One page longer"'s.
int onePageShorterTarget(double pages);
int onePageLongerTarget(double pages);
