// Two users on one demo title: while one has it open for change, the other opens it from the DDA
// window only to look at it and closes it. Showing a title writes what its showing computes (the
// portfolio value, the zeros and "."), but where that is what is stored already the look writes
// nothing, so the first user's save goes through; a look that does change the title still
// makes the first user's stale copy a refused save.

#include "tests/module/BaseDemoTitulos.h"

#include "payables/AberturaTituloSomenteLeitura.h"

namespace {

class TituloSoOlhado : public BaseDemoTitulos
{
protected:
    // The other user, in a session of the module's role of its own, opens the title as the DDA
    // window's "&Título" does and closes it. Its connection stands in as "Data_Base" while it
    // lives; the statements it sent are returned.
    QStringList outroUsuarioOlha(qint64 chave)
    {
        kv::db::Database outro(QStringLiteral("Data_Base"));
        outro.Params().Add(kvtest::connectString());
        outro.Params().Add(QStringLiteral("ROLE=") + QLatin1String(kvtest::moduleRole));
        outro.Open();
        outro.Execute(QStringLiteral("CALL pkg_kalvo.set_empresa(1)"));
        outro.setLogEnabled(true);
        bool mostrou = false;
        dialogos->answerModal([&](QDialog &) {
            mostrou = true;
            return 0;
        });
        QWidget dona;
        AbreTituloSomenteLeitura(&dona, 1, chave);
        EXPECT_TRUE(mostrou);
        QStringList enviadas;
        for (const auto &s : outro.statementLog())
            enviadas << s.sql;
        return enviadas;
    }
};

TEST_F(TituloSoOlhado, AnotherUsersLookThatChangesNothingWritesNothingAndTheEditorSaves)
{
    // Titles with no modality line, with lines, and one with no bank number yet.
    for (qint64 chave : {1001, 1102, 1105}) {
        SCOPED_TRACE(chave);
        novosDialogos();
        QStringList daOlhada;
        edita(chave, [&] {
            // Given the title on screen for change, its own showing written,
            // when the other user opens it only to look and closes it
            daOlhada = outroUsuarioOlha(chave);
            // and this user then changes the title and saves
            grava("OBSERVACAO", QStringLiteral("DEPOIS DA OLHADA"));
        });
        delete janela;
        janela = nullptr;
        // Then the look sent no write, and the save went through.
        EXPECT_EQ(daOlhada.filter(QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR")), QStringList());
        EXPECT_EQ(daOlhada.filter(QStringLiteral("COMMIT"), Qt::CaseInsensitive), QStringList());
        EXPECT_EQ(conflitos(), QStringList());
        EXPECT_EQ(armazenado(chave, QStringLiteral("observacao")), "DEPOIS DA OLHADA");
    }
}

TEST_F(TituloSoOlhado, AnotherUsersLookThatDoesChangeTheTitleStillRefusesTheStaleSave)
{
    edita(1105, [&] {
        // Given the title's modality line changed since this user read it, so that the other
        // user's showing computes another portfolio value and writes it
        exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar_modalidade SET valor = 500 "
                            "WHERE sequencial_titulo_pagar = 1105"));
        const QStringList daOlhada = outroUsuarioOlha(1105);
        EXPECT_EQ(daOlhada.filter(QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR")).size(), 1);
        // When this user saves its stale copy
        grava("OBSERVACAO", QStringLiteral("COPIA VELHA"));
    });
    // Then it is refused and the other user's write stands.
    EXPECT_EQ(conflitos().size(), 1);
    EXPECT_NE(armazenado(1105, QStringLiteral("observacao")), "COPIA VELHA");
}

// The look's save is the title's save: what the title's own rules derive as it is posted (the
// modality code, the abatement summed from the occurrences, the payee's account) is part of
// what it writes, even where the values on screen are all as stored.
TEST_F(TituloSoOlhado, ALookStillWritesWhatTheTitlesSaveDerives)
{
    comoModulo();
    // Given the title looked at once, so that what its showing computes is stored
    outroUsuarioOlha(1105);
    // and since then an abatement occurrence recorded, the modality code and the payee cleared
    // while the payee's account stayed
    kvtest::execSql("INSERT INTO kalvo_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, "
                    "tipo_complemento, campo_modificacao, tipo_modificacao, atualiza_titulo) "
                    "VALUES (31, 'ABATIMENTO', 1, 'N', 'A', 'A', 1)");
    kvtest::execSql("INSERT INTO kalvo_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, "
                    "sequencial_titulo_pagar, data, usuario, complemento) "
                    "VALUES (9501, 31, 1105, current_date, 'kalvo_demo', '25,50')");
    kvtest::execSql("UPDATE kalvo_fin.titulo_pagar SET modalidade_pagamento = NULL, codigo_favorecido = NULL, "
                    "id_conta_corrente_entidade = 77 WHERE sequencial_titulo_pagar = 1105");
    // When the title is looked at again
    const QStringList daOlhada = outroUsuarioOlha(1105);
    // Then its save wrote what the title's rules derive.
    EXPECT_EQ(daOlhada.filter(QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR")).size(), 1);
    EXPECT_EQ(valor(QStringLiteral("SELECT concat_ws('|', abatimento, modalidade_pagamento, "
                                   "coalesce(CAST(id_conta_corrente_entidade AS text), 'null')) "
                                   "FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = 1105")),
              QStringLiteral("25.50|00|null"));
}

} // namespace
