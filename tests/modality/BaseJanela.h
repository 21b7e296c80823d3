#pragma once

// The modality window as the title's modality tab creates it, through the factory the module
// installs, over the tab fixture of the payables tests.

#include "modality/U_Titulo_Pagar_Detalhe_Modalidade.h"
#include "platform/core/Errors.h"
#include "platform/db/Field.h"
#include "tests/payables/BaseModalidade.h"

#include <QTest>

#include <functional>

namespace kvtest {

class BaseJanela : public BaseModalidade
{
protected:
    void SetUp() override
    {
        BaseModalidade::SetUp();
        DefineFabricaJanelaModalidade(&CriaF_Titulo_Pagar_Detalhe_Modalidade);
    }
    void TearDown() override
    {
        BaseModalidade::TearDown();
        DefineFabricaJanelaModalidade({});
    }

    TF_Titulo_Pagar_Detalhe_Modalidade &w()
    {
        return static_cast<TF_Titulo_Pagar_Detalhe_Modalidade &>(aba->janela()->registro());
    }
    kv::db::Query &q() { return aba->Q_Titulo_Modalidade; }
    kv::db::Field &f(const char *nome) { return q().FieldByName(QString::fromLatin1(nome)); }

    // Puts a line of `banco` and `codigo` on the window without showing it (insert: a new line,
    // else the first one in edit) and chooses its bank page, as the bank-code entry does.
    void prepara(int banco, const QString &leiaute, const QString &codigo, bool inserir = true, int fgts = 0)
    {
        if (inserir)
            q().Append();
        else
            q().Edit();
        w().MainTable = &q();
        f("CODIGO_BANCO_MODALIDADE").setAsInteger(banco);
        f("MODALIDADE_PAGAMENTO").setAsString(codigo);
        f("PAGAMENTO_FGTS").setAsInteger(fgts);
        w().leiaute_pagfor = leiaute;
        w().MostraTabBanco();
    }
    // A line of value 10 and payment code `codigo` written on title `chave` (its `colunas` set to
    // `valores`), then the title's lines listed; returns the line's key.
    qint64 linhaListada(qint64 chave, const QString &codigo, const QString &colunas, const QString &valores)
    {
        const qint64 id = linha(chave, 10, colunas, valores);
        exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_modalidade SET modalidade_pagamento = '%1' "
                            "WHERE id_titulo_pagar_modalidade = %2")
                 .arg(codigo)
                 .arg(id));
        abreLinhas();
        return id;
    }

    // Opens the window on the current line ("modify") and runs `dentro` while it shows, once it
    // is the active window.
    void modifica(const std::function<void()> &dentro)
    {
        dialogos->answerModal([&](QDialog &mostrada) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(&mostrada));
            dentro();
            return 0;
        });
        aba->SpeedButton2->Click();
    }

    // Saves the line; the first box shown, or an empty text.
    QString grava()
    {
        const qsizetype antes = dialogos->log().size();
        try {
            w().Grava();
        } catch (const kv::EAbort &) {
            return dialogos->log().value(antes, QStringLiteral("<abort without box>"));
        }
        return dialogos->log().value(antes);
    }

    // Changes the code of the line on screen, as a modality list's change does.
    void muda(const QString &codigo)
    {
        f("MODALIDADE_PAGAMENTO").setAsString(codigo);
        w().ConfiguraTela();
    }

    // Each check: "Name" visible flag set, "!Name" cleared, "+Name" enabled, "~Name" disabled,
    // "@Pages=Tab" active page, "Name:Caption", "Group[i]+" / "Group[i]-" item enabled or not,
    // "COLUMN=value" the line's value. Returns the checks that do not hold.
    QStringList confere(const QStringList &checks)
    {
        QStringList erradas;
        for (const QString &ch : checks) {
            bool ok = false;
            if (ch.startsWith(QLatin1Char('@'))) {
                const QString pc = ch.mid(1).section(QLatin1Char('='), 0, 0);
                auto *ativa = w().get<kv::ui::PageControl>(pc).ActivePage();
                ok = ativa && ativa->Name() == ch.section(QLatin1Char('='), 1);
            } else if (ch.contains(QLatin1Char('['))) {
                const QString g = ch.section(QLatin1Char('['), 0, 0);
                const int i = ch.section(QLatin1Char('['), 1).section(QLatin1Char(']'), 0, 0).toInt();
                ok = w().get<kv::ui::RadioGroup>(g).ItemEnabled(i) == ch.endsWith(QLatin1Char('+'));
            } else if (ch.contains(QLatin1Char(':'))) {
                ok = w().c(ch.section(QLatin1Char(':'), 0, 0)).Caption() == ch.section(QLatin1Char(':'), 1);
            } else if (ch.contains(QLatin1Char('='))) {
                ok = f(ch.section(QLatin1Char('='), 0, 0).toLatin1().constData()).AsString()
                    == ch.section(QLatin1Char('='), 1);
            } else if (ch.startsWith(QLatin1Char('!'))) {
                ok = !w().c(ch.mid(1)).Visible();
            } else if (ch.startsWith(QLatin1Char('+'))) {
                ok = w().c(ch.mid(1)).Enabled();
            } else if (ch.startsWith(QLatin1Char('~'))) {
                ok = !w().c(ch.mid(1)).Enabled();
            } else {
                ok = w().c(ch).Visible();
            }
            if (!ok)
                erradas << ch;
        }
        return erradas;
    }
};

} // namespace kvtest
