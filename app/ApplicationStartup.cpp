#include "app/ApplicationStartup.h"

#include <QCoreApplication>
#include <QTranslator>

bool installTranslator(const QString& name)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, QStringLiteral(":/Lang/")) &&
        QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}
