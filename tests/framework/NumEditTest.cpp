#include "framework/NumEdit.h"

#include "platform/ui/Window.h"
#include "platform/ui/testing/ScriptedDialogsTest.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Text with "|" for the caret and "[...]" for a selection, as the user sees it.
NumEditTexto de(const QString &desenho)
{
    NumEditTexto e;
    const qsizetype abre = desenho.indexOf('[');
    if (abre >= 0) {
        const qsizetype fecha = desenho.indexOf(']');
        e.text = QString(desenho).remove('[').remove(']');
        e.selStart = int(abre);
        e.selLength = int(fecha - abre - 1);
        e.cursor = int(fecha - 1);
        return e;
    }
    const qsizetype caret = desenho.indexOf('|');
    e.text = QString(desenho).remove('|');
    e.cursor = e.selStart = int(caret < 0 ? e.text.size() : caret);
    return e;
}

QString desenha(const NumEditTexto &e)
{
    QString s = e.text;
    s.insert(e.cursor, '|');
    return s;
}

struct Caso
{
    const char *nome;
    const char *antes;
    const char *teclas; // "\b" is backspace
    int decimals;
    const char *depois; // null: the last key is refused
};

class FiltroTeclas : public ::testing::TestWithParam<Caso>
{};

TEST_P(FiltroTeclas, KeySequence)
{
    const Caso &c = GetParam();
    NumEditTexto e = de(QString::fromUtf8(c.antes));
    bool aceito = true;
    for (const QChar t : QString::fromUtf8(c.teclas))
        aceito = FiltraTeclaNumEdit(e, t, c.decimals, ',');
    if (!c.depois) {
        EXPECT_FALSE(aceito) << desenha(e).toStdString();
    } else {
        EXPECT_TRUE(aceito);
        EXPECT_EQ(desenha(e), QString::fromUtf8(c.depois));
    }
}

const Caso casos[] = {
    {"TypesDigitsAndPointAsComma", "|", "1234.5", 2, "1234,5|"},
    {"SeparatorRefusedWithoutDecimals", "12|", ",", 0, nullptr},
    {"LetterRefused", "12|", "a", 2, nullptr},
    {"MinusTogglesSignKeepingCaret", "25|0", "-", 2, "-25|0"},
    {"MinusTwiceGivesBackThePositive", "25|0", "--", 2, "25|0"},
    {"MinusReplacesAllSelected", "[250]", "-", 2, "-|"},
    {"MinusOnZeroDoesNothing", "0|", "-", 2, "0|"},
    {"NothingBeforeTheSign", "|-25", "1", 2, nullptr},
    {"DigitAtEndOfFullDecimalsRefused", "12,34|", "5", 2, nullptr},
    {"BackspaceAtEndOfFullDecimals", "12,34|", "\b", 2, "12,3|"},
    {"DigitInsideFullDecimalsOverwrites", "12,3|4", "9", 2, "12,39|"},
    {"SecondSeparatorMovesAfterTheFirst", "1|2,34", ",", 2, "12,|34"},
    {"SeparatorCutsTooManyDigitsAfterCaret", "1|2345", ",", 2, "1,|23"},
};

INSTANTIATE_TEST_SUITE_P(NumEdit, FiltroTeclas, ::testing::ValuesIn(casos),
                         [](const auto &caso) { return std::string(caso.param.nome); });

TEST(NumEditValor, ParsesDigitsSeparatorAndSign)
{
    EXPECT_DOUBLE_EQ(LeValorNumEdit("1.234,5", ','), 1234.5);
    EXPECT_DOUBLE_EQ(LeValorNumEdit("-0,25", ','), -0.25);
    EXPECT_DOUBLE_EQ(LeValorNumEdit("abc", ','), 0.0);
    EXPECT_FALSE(std::signbit(LeValorNumEdit("-", ',')));
    EXPECT_DOUBLE_EQ(LeValorNumEdit("1,2,3", ','), 1.23);
}

class NumEditJanela : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto *layout = new QVBoxLayout(&janela);
        layout->addWidget(a);
        layout->addWidget(b);
        layout->addWidget(c);
        janela.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
    }

    kv::ui::Window janela;
    TNumEdit *a = new TNumEdit(&janela, "NE_A");
    TNumEdit *b = new TNumEdit(&janela, "NE_B");
    kv::ui::Edit *c = new kv::ui::Edit(&janela, "E_C");
};

TEST_F(NumEditJanela, TypedValueIsPaintedWithThousandsAfterLeaving)
{
    a->setFocus();
    QTest::keyClicks(a, "1234,5");
    c->setFocus();
    EXPECT_DOUBLE_EQ(a->Value(), 1234.5);
    EXPECT_EQ(a->DisplayText(), "1.234,50");
    a->SetShowSeparator(false);
    EXPECT_EQ(a->DisplayText(), "1234,50");
}

TEST_F(NumEditJanela, FocusSelectsAllSoAFirstMinusReplaces)
{
    a->SetValue(250);
    a->setFocus();
    EXPECT_EQ(a->selectedText(), "250,00");
    QTest::keyClick(a, '-');
    EXPECT_EQ(a->text(), "-");
}

TEST_F(NumEditJanela, OutOfRangeKeepsFocusWithoutExitAndNeverBounces)
{
    // Given two controls whose values are both out of range
    int foraA = 0, foraB = 0, saidas = 0;
    a->MinValue = 1;
    a->MaxValue = 10;
    b->MinValue = 1;
    b->MaxValue = 10;
    a->OnOutOfRange = [&] { ++foraA; };
    b->OnOutOfRange = [&] { ++foraB; };
    a->OnExit = [&] { ++saidas; };
    a->setFocus();
    // When the focus tries to move from one to the other
    b->setFocus();
    QCoreApplication::processEvents();
    // Then the first keeps it, once, and the second is never asked
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(foraA, 1);
    EXPECT_EQ(foraB, 0);
    EXPECT_EQ(saidas, 0);
    EXPECT_EQ(a->selectedText(), a->text());
    // In range, the exit follows.
    a->SetValue(5);
    c->setFocus();
    EXPECT_TRUE(c->hasFocus());
    EXPECT_EQ(saidas, 1);
}

TEST_F(NumEditJanela, RangeBounds)
{
    kv::ui::testing::TestDialogs dialogs;
    a->MinValue = 1;
    a->MaxValue = 0;
    EXPECT_FALSE(a->ValueInRange(0));
    EXPECT_FALSE(a->ValueInRange(5));
    a->MinValue = 0;
    EXPECT_TRUE(a->ValueInRange(-99)); // both zero: no range
    a->MaxValue = 10;
    EXPECT_FALSE(a->ValueInRange(-1));
    // Without a handler, leaving out of range beeps.
    a->SetValue(11);
    a->setFocus();
    c->setFocus();
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(dialogs.beeps(), 1);
}

void envia(QWidget *w, int key, Qt::KeyboardModifiers mods, const QString &texto)
{
    QKeyEvent press(QEvent::KeyPress, key, mods, texto);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, mods, texto);
    QApplication::sendEvent(w, &release);
}

TEST_F(NumEditJanela, ShortCutsAndAltGrCharactersOutsideTheFilterAreRefusedWithABeep)
{
    struct Tecla
    {
        const char *nome;
        int key;
        Qt::KeyboardModifiers mods;
        const char *texto;
    } const recusadas[] = {
        {"Ctrl+Z", Qt::Key_Z, Qt::ControlModifier, "\x1a"},
        {"Ctrl+A", Qt::Key_A, Qt::ControlModifier, "\x01"},
        {"Ctrl+Shift+Z", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "\x1a"},
        {"AltGr as Ctrl+Alt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@"},
        {"AltGr as group switch", Qt::Key_twosuperior, Qt::GroupSwitchModifier, "²"},
        {"AltGr euro", Qt::Key_E, Qt::GroupSwitchModifier, "€"},
    };
    kv::ui::testing::TestDialogs dialogs;
    a->setFocus();
    QTest::keyClicks(a, "12,5");
    a->setCursorPosition(2); // "12|,50": an undo or select-all would show at once
    int bips = 0;
    for (const Tecla &t : recusadas) {
        SCOPED_TRACE(t.nome);
        envia(a, t.key, t.mods, QString::fromUtf8(t.texto));
        EXPECT_EQ(dialogs.beeps(), ++bips);
        EXPECT_EQ(a->text(), "12,5");
        EXPECT_FALSE(a->hasSelectedText());
    }
    // A digit that AltGr happens to give still types; copy and paste stay the edit's own.
    envia(a, Qt::Key_3, Qt::GroupSwitchModifier, "3");
    EXPECT_EQ(a->text(), "123,5");
    a->selectAll();
    envia(a, Qt::Key_C, Qt::ControlModifier, "\x03");
    a->setCursorPosition(0);
    envia(a, Qt::Key_V, Qt::ControlModifier, "\x16");
    EXPECT_EQ(a->text(), "123,5123,5");
    EXPECT_EQ(dialogs.beeps(), bips);
}

TEST_F(NumEditJanela, OffersItsKeysToTheHandlersItIsGiven)
{
    // Given a window without key preview whose handlers the numeric edit is given, as a
    // registry window does for its code box
    QStringList vistas;
    int procura = 0;
    auto janelaKeyDown = [&](int &key, Qt::KeyboardModifiers) {
        vistas << QStringLiteral("down %1").arg(key, 0, 16);
        if (key == Qt::Key_F3) {
            ++procura;
            key = 0;
        }
    };
    auto janelaKeyPress = [&](QChar &key) {
        vistas << QStringLiteral("press ") + key;
        if (key == QLatin1Char('9'))
            key = QChar();
    };
    a->OnKeyDown = janelaKeyDown;
    a->OnKeyPress = janelaKeyPress;
    a->setFocus();
    // When the user presses F3, types 1, a 9 the handler consumes, and 2
    QTest::keyClick(a, Qt::Key_F3);
    QTest::keyClicks(a, "192");
    // Then the handlers saw each key before the filter, and what they consumed never arrived
    EXPECT_EQ(procura, 1);
    EXPECT_EQ(vistas, QStringList({"down 1000032", "down 31", "press 1", "down 39", "press 9",
                                   "down 32", "press 2"}));
    EXPECT_EQ(a->text(), "12");
    // The other edit, without handlers, is not offered anything.
    vistas.clear();
    c->setFocus();
    QTest::keyClick(c, Qt::Key_5);
    EXPECT_TRUE(vistas.isEmpty());
}

} // namespace
