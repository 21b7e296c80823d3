// Two users on one title: a save over a change another user made since the title was read is
// refused with one message, nothing of it is stored, and the window shows what is stored; a
// title opened only to be looked at never writes its stale copy over such a change.
#include "tests/payables/BaseTituloPagar.h"

#include "payables/AberturaTituloSomenteLeitura.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Field.h"
#include "platform/db/Param.h"
#include "platform/ui/Guarded.h"

#include <QApplication>
#include <QDialog>

namespace {

using kv::db::DataSetState;

const QString Mensagem = QStringLiteral(
    "Error: O registro foi alterado por outro usuário. Os dados gravados foram recarregados.");

class ConcorrenciaTitulo : public BaseTituloPagar
{
protected:
    void SetUp() override
    {
        BaseTituloPagar::SetUp();
        // The other user: a session of the module's role of its own.
        outra = std::make_unique<kv::db::Database>(QStringLiteral("Outra_Sessao"));
        outra->Params().Add(kvtest::connectString());
        outra->Open();
    }

    void TearDown() override
    {
        outra.reset();
        BaseTituloPagar::TearDown();
    }



    void naOutraSessao(const QString &sql) { outra->Execute(sql); }

    QString armazenado(qint64 chave)
    {
        return registro(QStringLiteral("SELECT documento, observacao, numero_titulo_banco "
                                       "FROM kalvo_fin.titulo_pagar WHERE sequencial_titulo_pagar = %1")
                            .arg(chave));
    }


    std::unique_ptr<kv::db::Database> outra;
};

TEST_F(ConcorrenciaTitulo, ASaveOverAnotherUsersChangeIsRefusedAndTheWindowShowsWhatIsStored)
{
    const qint64 chave = titulo(Titulo{});
    exec(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET valor_fechamento_cambio = 0, "
                        "observacao = 'LIDA', numero_titulo_banco = 'B-1' WHERE sequencial_titulo_pagar = %1")
             .arg(chave));
    comoModulo();
    cria();
    posiciona(chave);
    QString mostrado;
    QString memo;
    DataSetState estado = DataSetState::Inactive;
    QString depois;
    dialogos->answerModal([&](QDialog &) {
        // Given the window edits the title read, and another user changes and commits it
        naOutraSessao(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET observacao = 'DA OUTRA SESSAO', "
                                     "numero_titulo_banco = 'B-77' WHERE sequencial_titulo_pagar = %1")
                          .arg(chave));
        q().FieldByName(QStringLiteral("DOCUMENTO")).setAsString(QStringLiteral("DOC-1"));
        // When the window saves
        kv::ui::runGuarded([&] { d()->B_Grava->Click(); });
        // Then nothing of its copy is stored, and it shows and edits what is
        mostrado = q().FieldByName(QStringLiteral("OBSERVACAO")).AsString() + QLatin1Char('|')
            + q().FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString() + QLatin1Char('|')
            + q().FieldByName(QStringLiteral("DOCUMENTO")).AsString();
        memo = d()->edmObservacao->toPlainText();
        estado = q().State();
        depois = armazenado(chave);
        // The user makes the change again, now over what is stored
        q().FieldByName(QStringLiteral("DOCUMENTO")).setAsString(QStringLiteral("DOC-1"));
        kv::ui::runGuarded([&] { d()->B_Grava->Click(); });
        d()->Cancela();
        return 0;
    });
    d()->AtivaOuDesativa = true;
    d()->AlteraRegistro(q());

    EXPECT_EQ(mensagens(), QStringList{Mensagem});
    EXPECT_EQ(depois, "null|DA OUTRA SESSAO|B-77");
    EXPECT_EQ(mostrado, "DA OUTRA SESSAO|B-77|");
    EXPECT_EQ(memo, "DA OUTRA SESSAO");
    EXPECT_EQ(estado, DataSetState::Edit);
    EXPECT_EQ(armazenado(chave), "DOC-1|DA OUTRA SESSAO|B-77");
}

// Installed on the application while a title opens: the other user's change lands once the
// title has been read and before anything of its showing runs.
class DepoisDaLeitura : public QObject
{
public:
    explicit DepoisDaLeitura(std::function<void()> acao)
        : m_acao(std::move(acao))
    {
        qApp->installEventFilter(this);
    }
    ~DepoisDaLeitura() override { qApp->removeEventFilter(this); }
    bool feito = false;

protected:
    bool eventFilter(QObject *, QEvent *) override
    {
        if (!feito && F_Titulo_Pagar && F_Titulo_Pagar->Q_TituloPagar.Active()) {
            feito = true;
            m_acao();
        }
        return false;
    }

private:
    std::function<void()> m_acao;
};

TEST_F(ConcorrenciaTitulo, ATitleOpenedToLookNeverWritesOverAChangeMadeSinceItWasRead)
{
    exec(QStringLiteral("TRUNCATE kalvo_fin.titulo_pagar, kalvo_fin.especie_titulo, kalvo_fin.especie_titulo_usuario, "
                        "kalvo_fin.indice, kalvo_mat.fornecedor, kalvo_fis.empresa, kalvo.config_kalvo, "
                        "kalvo_fin.ocorrencia_pagar, kalvo_rh.funcionario"));
    ASSERT_NO_FATAL_FAILURE(executaArquivos({"/database/90-demo.sql", "/database/91-demo-titulos.sql"}));
    comoModulo();
    db->setLogEnabled(true);
    // Title 1105 has no bank number yet: showing it writes the title (its "." and zeros).
    DepoisDaLeitura outroUsuario([this] {
        naOutraSessao(QStringLiteral("UPDATE kalvo_fin.titulo_pagar SET numero_titulo_banco = '23790001', "
                                     "observacao = 'CONFERIDO' WHERE sequencial_titulo_pagar = 1105"));
    });
    QString mostrado;
    dialogos->answerModal([&](QDialog &w) {
        auto &detalhe = dynamic_cast<TF_Titulo_Pagar_Detalhe &>(w);
        mostrado = detalhe.MainTable->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString();
        return 0;
    });
    QWidget dona;
    AbreTituloSomenteLeitura(&dona, 1, 1105);

    ASSERT_TRUE(outroUsuario.feito);
    // The showing did try to write the title, and was refused.
    EXPECT_FALSE(enviados().filter(QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR")).isEmpty());
    EXPECT_EQ(mensagens(), QStringList{Mensagem});
    EXPECT_EQ(registro(QStringLiteral("SELECT numero_titulo_banco, observacao FROM kalvo_fin.titulo_pagar "
                                      "WHERE sequencial_titulo_pagar = 1105")),
              "23790001|CONFERIDO");
    // The window shows what is stored.
    EXPECT_EQ(mostrado, "23790001");
}

} // namespace
