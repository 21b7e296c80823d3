#pragma once

#include <QString>

#include <vector>

class QCoreApplication;
class QTranslator;

// Qt's own texts (file dialogs and their boxes, standard buttons) in the session's language:
// LANGUAGE 1 Portuguese (Brazil), 2 Spanish, 3 English; anything else is Portuguese.
QString idiomaQt(int language);

// Makes that language's locale Qt's default and loads Qt's catalogues of that language from
// Qt's translations folder, installing them on the application, which owns them. Returns the
// translators installed (none for English, whose catalogue is empty, or when the catalogues are
// missing: Qt then keeps its English texts).
std::vector<QTranslator *> instalaTraducoesQt(QCoreApplication &app, int language);
