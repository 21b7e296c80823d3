// The host puts Qt's own texts into the session's language.
#include "host/QtTraducoes.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(QtTraducoes, FileDialogAndButtonsSpeakTheSessionLanguage)
{
    struct Caso
    {
        int idioma;
        const char *cancelar;
        const char *abrir;
        const char *data;
    };
    const Caso casos[] = {{1, "Cancelar", "Abrir", "17/12/2024"},
                          {2, "Cancelar", "Abrir", "17/12/24"},
                          {3, "Cancel", "Open", "12/17/24"}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.idioma);
        const std::vector<QTranslator *> instalados = instalaTraducoesQt(*QCoreApplication::instance(), c.idioma);
        // English is Qt's own: its catalogue is empty and nothing needs installing.
        if (c.idioma != 3) {
            ASSERT_FALSE(instalados.empty()) << "Qt's translations are missing (qt6-translations-l10n)";
        }
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString::fromUtf8(c.cancelar));
        EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Open"), QString::fromUtf8(c.abrir));
        // The file dialogs' dates follow the language.
        EXPECT_EQ(QLocale().toString(QDate(2024, 12, 17), QLocale::ShortFormat), QString::fromUtf8(c.data));
        for (QTranslator *t : instalados) {
            QCoreApplication::removeTranslator(t);
            delete t;
        }
    }
    EXPECT_EQ(idiomaQt(9), "pt_BR");
    // A box of the file dialog, in Portuguese.
    auto instalados = instalaTraducoesQt(*QCoreApplication::instance(), 1);
    EXPECT_NE(QCoreApplication::translate("QFileDialog", "%1\nFile not found.\nPlease verify the "
                                                         "correct file name was given."),
              "%1\nFile not found.\nPlease verify the correct file name was given.");
    for (QTranslator *t : instalados) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

} // namespace
