#include "host/QtTraducoes.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

QString idiomaQt(int language)
{
    switch (language) {
    case 2:
        return QStringLiteral("es");
    case 3:
        return QStringLiteral("en");
    default:
        return QStringLiteral("pt_BR");
    }
}

std::vector<QTranslator *> instalaTraducoesQt(QCoreApplication &app, int language)
{
    // Dates, sizes and kinds of file in Qt's own lists (the file dialogs) follow the language too.
    QLocale::setDefault(QLocale(idiomaQt(language)));
    const QString pasta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    std::vector<QTranslator *> instalados;
    // qtbase holds the widgets' texts; the "qt" catalogue names it for older installations.
    for (const char *catalogo : {"qtbase", "qt"}) {
        auto *tradutor = new QTranslator(&app);
        if (tradutor->load(QString::fromLatin1(catalogo) + QLatin1Char('_') + idiomaQt(language), pasta)
            && QCoreApplication::installTranslator(tradutor)) {
            instalados.push_back(tradutor);
            break;
        }
        delete tradutor;
    }
    return instalados;
}
