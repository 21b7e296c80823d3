/*
 * Runs the cost allocation page of a title: it lists the lines, keeps the totals beside them,
 * guards adding, changing and deleting, and has the database generate lines from an invoice or an
 * allocation table. The title record belongs to the host and is reached through m_host, whose
 * callbacks also save it; the title has to be stored before lines can hang on it, so the buttons
 * save first. Opening or scrolling the lines refreshes the totals, and posting a line leads to
 * GeraCustoTituloPagar. That method saves the title and regenerates the lines in one transaction,
 * restoring the typed values if it fails.
 */
#include "payables/CustoTituloPagar.h"

#include "framework/C_PesquisaGlobal5.h"
#include "framework/GridControl.h"
#include "framework/RegistroAlterado.h"
#include "payables/U_Titulo_Pagar_Detalhe_Custo.h"
#include "platform/core/Errors.h"
#include "platform/db/Database.h"
#include "platform/db/Errors.h"
#include "platform/db/Field.h"
#include "platform/db/RowWrite.h"
#include "platform/grid/GridColumn.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guarded.h"
#include "platform/ui/Window.h"
#include "shell/U_Funcoes_Banco.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <optional>

using namespace kv::ui;
using kv::Money;
using kv::db::DataSetState;

namespace {

// Mask of the line values and the fallback of mascara() when the title brings none.
const QString FormatoLinha = QStringLiteral("##,###,##0.00");
// More than display: RateioConfere compares amounts as texts in this mask, so its two decimals set
// the precision of the check.
const QString FormatoRateio = QStringLiteral("##,###,###,##0.00");

// Brings field values of different variant types to one comparable form. Null stays apart from
// zero as an empty optional. The exact type test keeps a variant that is merely convertible to
// Money on the text path below.
std::optional<Money> comoDinheiro(const QVariant &v)
{
    if (v.isNull())
        return std::nullopt;
    if (v.canConvert<Money>() && v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    return Money::parseMachine(v.toString());
}

bool editandoOuInserindo(const kv::db::DataSet *q)
{
    return kv::db::IsEditing(q);
}

} // namespace

// Takes texts already formatted, so the message shows the amounts just as they were compared.
QString MensagemRateio(const QString &soma, const QString &valor)
{
    return QStringLiteral("O total do rateio custo ( ") + soma
        + QStringLiteral(" ) não confere com o ") + QLatin1Char('\n')
        + QStringLiteral("valor do título ( ") + valor + QStringLiteral(" ) !");
}

// Runs the work inside the caller's transaction when one is open and otherwise in its own. Only
// the level that started the transaction commits or rolls back; in a nested call the error travels
// up and the outer level decides.
void ExecutaNaTransacao(kv::db::Database &db, const std::function<void()> &trabalho)
{
    const bool minha = !db.InTransaction();
    if (minha)
        db.StartTransaction();
    try {
        trabalho();
        if (minha)
            db.Commit();
    } catch (...) {
        // InTransaction is asked again because the failure may have come from the Commit and
        // already ended the transaction. An error in the rollback is swallowed so that the first
        // one, which tells the cause, reaches the caller.
        if (minha && db.InTransaction()) {
            try {
                db.Rollback();
            } catch (...) {
            }
        }
        throw;
    }
}

QString MensagemAjusteNota()
{
    return QStringLiteral(
        "Operação não permitida ! Para ajustar a Distribuição Financeira de Títulos "
        "originados de Notas de Entrada, é necessário ajustar a Distribuição "
        "Financeira da Nota!");
}

// Equal means equal to the cent as displayed: 100.00 against 100.01 fails, while a remainder that
// the two decimals do not show is ignored.
bool RateioConfere(Money soma, Money valor)
{
    return soma.format(FormatoRateio) == valor.format(FormatoRateio);
}

// The returned object is a child of the window, which deletes it; the caller must not.
CustoTituloPagar *CustoTituloPagar::Cria(
    Window &janela, QWidget *pagina, TituloPagarHospedeiro hospedeiro)
{
    return new CustoTituloPagar(janela, pagina, std::move(hospedeiro));
}

CustoTituloPagar::CustoTituloPagar(
    Window &janela, QWidget *pagina, TituloPagarHospedeiro hospedeiro)
    : QObject(&janela)
    , m_host(std::move(hospedeiro))
    , m_janela(janela)
{
    // concat skips nulls in PostgreSQL, so without the CASE a line with no cost object would read
    // "() " instead of being null. EMPENHO needs no such test because its join is an inner one.
    // xmin is the id of the transaction that last wrote the row and changes with each update,
    // which makes it usable as a row version.
    Q_Custo_Titulo_Pagar.SQL().Assign({
        QStringLiteral(
            "SELECT C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO,"),
        QStringLiteral(
            "       C.CODIGO_OBJETO_CUSTO, C.VALOR, C.ORIGEM, C.OBSERVACAO, C.ID_HISTORICO,"),
        QStringLiteral("       C.xmin VERSAO_REGISTRO,"),
        QStringLiteral("       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL"),
        QStringLiteral("            ELSE concat('(', trim(CAST(O.CODIGO_OBJETO_CUSTO AS varchar)), "
                       "') ', trim(O.DESCRICAO))"),
        QStringLiteral("       END DESCRICAO_OBJETO_CUSTO,"),
        QStringLiteral("       concat('(', trim(CAST(E.CODIGO_EMPENHO AS varchar)), ') ', "
                       "trim(E.DESCRICAO)) DESCRICAO_EMPENHO,"),
        QStringLiteral("       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO"),
        QStringLiteral("  FROM KALVO_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN KALVO_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO"),
        QStringLiteral("  LEFT JOIN KALVO_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = "
                       "C.CODIGO_OBJETO_CUSTO"),
        QStringLiteral("  LEFT JOIN KALVO_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY C.CODIGO_OBJETO_CUSTO, C.ID_CUSTO_TITULO_PAGAR"),
    });
    // The row is found by the key as it was read (OLD_), and a null value is stored as 0. ORIGEM
    // and the descriptions are selected for reading and written by neither this statement nor the
    // insert.
    Upd_Custo_Titulo_Pagar.ModifySQL().Assign({
        QStringLiteral("UPDATE KALVO_FIN.CUSTO_TITULO_PAGAR SET"),
        QStringLiteral("       SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("       CODIGO_EMPENHO = :CODIGO_EMPENHO,"),
        QStringLiteral("       VALOR = COALESCE(CAST(:VALOR AS numeric), 0),"),
        QStringLiteral("       OBSERVACAO = :OBSERVACAO,"),
        QStringLiteral("       ID_HISTORICO = :ID_HISTORICO"),
        QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"),
    });
    // The key is not generated by this statement: Q_Custo_Titulo_PagarAfterInsert has already put
    // it in the new line.
    Upd_Custo_Titulo_Pagar.InsertSQL().Assign({
        QStringLiteral("INSERT INTO KALVO_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, "
                       "SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral(
            "       CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO)"),
        QStringLiteral(
            "VALUES (:ID_CUSTO_TITULO_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO,"),
        QStringLiteral("        :CODIGO_EMPENHO, COALESCE(CAST(:VALOR AS numeric), 0), "
                       ":OBSERVACAO, :ID_HISTORICO)"),
    });
    Upd_Custo_Titulo_Pagar.DeleteSQL().Assign({
        QStringLiteral("DELETE FROM KALVO_FIN.CUSTO_TITULO_PAGAR"),
        QStringLiteral(" WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR"),
    });
    // With cached updates a posted line waits in the dataset until the updates are applied through
    // the statements above. The totals and the allocation checks query the table, so they count a
    // line from then on.
    Q_Custo_Titulo_Pagar.setCachedUpdates(true);
    Q_Custo_Titulo_Pagar.setUpdateObject(&Upd_Custo_Titulo_Pagar);
    // Declared before the first opening so that the column has its currency type and mask from the
    // start.
    Q_Custo_Titulo_Pagar
        .AddField(QStringLiteral("VALOR"), kv::db::FieldType::Currency, kv::db::FieldKind::Data)
        .setDisplayFormat(FormatoLinha);
    Q_Custo_Titulo_Pagar.AfterInsert = [this](kv::db::DataSet &) {
        Q_Custo_Titulo_PagarAfterInsert();
    };
    Q_Custo_Titulo_Pagar.BeforePost = [this](kv::db::DataSet &) {
        Q_Custo_Titulo_PagarBeforePost();
    };
    Q_Custo_Titulo_Pagar.AfterPost = [this](kv::db::DataSet &) {
        Q_Custo_Titulo_PagarAfterPost();
    };
    Q_Custo_Titulo_Pagar.BeforeDelete = [this](kv::db::DataSet &) {
        Q_Custo_Titulo_PagarBeforeDelete();
    };
    // Totals follow the cursor only while browsing. A new line gets them from its AfterInsert, and
    // a line being edited does not trigger a query.
    Q_Custo_Titulo_Pagar.AfterScroll = [this](kv::db::DataSet &) {
        if (Q_Custo_Titulo_Pagar.State() == DataSetState::Browse)
            AbreTotal();
    };
    DS_Custo_Titulo_Pagar.setDataSet(&Q_Custo_Titulo_Pagar);

    // For a title of 1000 with lines of 300 and 200 this gives 500 distributed and 500 to
    // distribute. Because of the GROUP BY, a title without lines yields no row at all rather than
    // zeros, and the readers of this query test IsEmpty for that. T.VALOR is the stored value, not
    // one still being typed.
    Q_Total_Custo.SQL().Assign({
        QStringLiteral(
            "SELECT SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR"),
        QStringLiteral("  FROM KALVO_FIN.CUSTO_TITULO_PAGAR C"),
        QStringLiteral("  JOIN KALVO_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = "
                       "C.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" GROUP BY T.VALOR"),
    });
    DS_Total_Custo.setDataSet(&Q_Total_Custo);
    if (m_host.titulo)
        DS_Titulo.setDataSet(m_host.titulo);

    // The line window is handed this object, so the queries and the page are completed before it
    // is created.
    montaAba(pagina);
    F_Titulo_Pagar_Detalhe_Custo = createWindow<TF_Titulo_Pagar_Detalhe_Custo>(*this);
}

// The line window is let go through Release, and the pointer is cleared so nothing here can reach
// it afterwards.
CustoTituloPagar::~CustoTituloPagar()
{
    if (F_Titulo_Pagar_Detalhe_Custo) {
        F_Titulo_Pagar_Detalhe_Custo->Release();
        F_Titulo_Pagar_Detalhe_Custo = nullptr;
    }
}

void CustoTituloPagar::montaAba(QWidget *pagina)
{
    auto *layout = new QVBoxLayout(pagina);
    auto *botoes = new Panel(pagina, QStringLiteral("Panel_BotoesCusto"));
    auto *linhaBotoes = new QHBoxLayout(botoes);
    b_adiciona = new SpeedButton(botoes, QStringLiteral("b_adiciona"), QStringLiteral("A&diciona"));
    b_modifica = new SpeedButton(botoes, QStringLiteral("b_modifica"), QStringLiteral("M&odifica"));
    b_exclui = new SpeedButton(botoes, QStringLiteral("b_exclui"), QStringLiteral("E&xclui"));
    for (SpeedButton *b : { b_adiciona, b_modifica, b_exclui })
        linhaBotoes->addWidget(b);
    linhaBotoes->addStretch();
    layout->addWidget(botoes);

    DBGrid2 = new GridControl(pagina, QStringLiteral("DBGrid2"));
    DBGrid2->setDataSource(&DS_Custo_Titulo_Pagar);
    DBGrid2->addColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"));
    DBGrid2->addColumn(QStringLiteral("DESCRICAO_OBJETO_CUSTO"), QStringLiteral("Objeto Custo"));
    DBGrid2->addColumn(QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Empenho"));
    DBGrid2->setReadOnly(true);
    layout->addWidget(DBGrid2, 1);

    auto *totais = new Panel(pagina, QStringLiteral("Panel_TotaisCusto"));
    auto *grade = new QGridLayout(totais);
    const std::pair<const char *, const char *> rotulos[] = { { "DBText14", "Valor Título" },
        { "DBText13", "Distribuído" }, { "DBText12", "A Distribuir" } };
    // Runs parallel to rotulos: position i in both arrays must mean the same control, or a value
    // appears under the wrong label.
    DBText **textos[] = { &DBText14, &DBText13, &DBText12 };
    for (int i = 0; i < 3; ++i) {
        grade->addWidget(new Label(totais, {}, QString::fromUtf8(rotulos[i].second)), 0, i);
        *textos[i] = new DBText(totais, QLatin1String(rotulos[i].first));
        grade->addWidget(*textos[i], 1, i);
    }
    if (m_host.titulo)
        DBText14->bind(&DS_Titulo, QStringLiteral("VALOR"));
    DBText13->bind(&DS_Total_Custo, QStringLiteral("VALOR_DISTRIBUIDO"));
    DBText12->bind(&DS_Total_Custo, QStringLiteral("A_DISTRIBUIR"));
    layout->addWidget(totais);

    Panel12 = new Panel(pagina, QStringLiteral("Panel12"));
    auto *tabela = new QHBoxLayout(Panel12);
    tabela->addWidget(new Label(Panel12, {}, QStringLiteral("Tabela")));
    Edit2 = new Edit(Panel12, QStringLiteral("Edit2"));
    SpeedButton4 = new SpeedButton(Panel12, QStringLiteral("SpeedButton4"), QStringLiteral("..."));
    Label44 = new Label(Panel12, QStringLiteral("Label44"), {});
    SpeedButton5 =
        new SpeedButton(Panel12, QStringLiteral("SpeedButton5"), QStringLiteral("Incluir"));
    for (QWidget *w :
        std::initializer_list<QWidget *> { Edit2, SpeedButton4, Label44, SpeedButton5 })
        tabela->addWidget(w);
    Edit2->SetLookupButton(SpeedButton4);
    // Stays hidden until AjustaPlanoContas is called with 1.
    Panel12->SetVisible(false);
    layout->addWidget(Panel12);

    b_adiciona->OnClick = [this] {
        b_adicionaClick();
    };
    b_modifica->OnClick = [this] {
        b_modificaClick();
    };
    b_exclui->OnClick = [this] {
        b_excluiClick();
    };
    // A double click takes the same path as the button, including its permission check.
    connectGuarded(
        DBGrid2, &kv::grid::GridView::doubleClicked, this, [this] { b_modificaClick(); });
    SpeedButton4->OnClick = [this] {
        SpeedButton4Click();
    };
    SpeedButton5->OnClick = [this] {
        SpeedButton5Click();
    };
    Edit2->OnExit = [this] {
        Edit2Exit();
    };
}

// The value 1 shows the allocation table panel and renames the column; any other value hides the
// panel and puts the usual caption back, so the method can be called repeatedly.
void CustoTituloPagar::AjustaPlanoContas(int planoContasUnificado)
{
    const bool unificado = planoContasUnificado == 1;
    Panel12->SetVisible(unificado);
    if (kv::grid::GridColumn *c = DBGrid2->columnByField(QStringLiteral("DESCRICAO_EMPENHO")))
        c->setCaption(unificado ? QStringLiteral("Conta Contábil") : QStringLiteral("Empenho"));
}

// Gives null for a missing title, a closed one and an unknown field alike, so callers have one
// case to handle and need no checks of their own.
QVariant CustoTituloPagar::CampoTitulo(const QString &campo) const
{
    if (!m_host.titulo || !m_host.titulo->Active())
        return {};
    kv::db::Field *f = m_host.titulo->FindField(campo);
    return f ? f->Value() : QVariant();
}

// 0 stands for "no title". The null test comes first because it also covers a missing host title,
// which the line after it dereferences.
qint64 CustoTituloPagar::ChaveTitulo() const
{
    const QVariant v = CampoTitulo(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"));
    if (v.isNull())
        return 0;
    return m_host.titulo->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsInteger();
}

// A missing or null value counts as zero, which Verifica_Rateio takes as nothing to allocate.
Money CustoTituloPagar::ValorTitulo() const
{
    if (CampoTitulo(QStringLiteral("VALOR")).isNull())
        return Money();
    return m_host.titulo->FieldByName(QStringLiteral("VALOR")).AsCurrency();
}

// True in the Edit state alone; a title being inserted is answered by TituloInserindo, since its
// row is not stored yet.
bool CustoTituloPagar::TituloEditando() const
{
    return m_host.titulo && m_host.titulo->State() == DataSetState::Edit;
}

bool CustoTituloPagar::TituloInserindo() const
{
    return m_host.titulo && m_host.titulo->State() == DataSetState::Insert;
}

// Compares the value as read with the present one as money, so the same amount held in another
// variant type is no change. Going from null to 0 is one, because comoDinheiro keeps them apart.
bool CustoTituloPagar::ValorAlterado() const
{
    if (!m_host.titulo || !m_host.titulo->Active())
        return false;
    kv::db::Field *f = m_host.titulo->FindField(QStringLiteral("VALOR"));
    if (!f)
        return false;
    return comoDinheiro(f->OldValue()) != comoDinheiro(f->Value());
}

// Does nothing when the title is already being edited or inserted, so it can be called after each
// save without disturbing typed values.
void CustoTituloPagar::poeTituloEmEdicao()
{
    if (m_host.titulo && m_host.titulo->Active() && !editandoOuInserindo(m_host.titulo))
        m_host.titulo->Edit();
}

void CustoTituloPagar::AbreCustos(qint64 sequencialTitulo)
{
    Q_Custo_Titulo_Pagar.Close();
    Q_Custo_Titulo_Pagar.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsInteger(sequencialTitulo);
    // The counter shows whether Open reached AbreTotal through AfterScroll. Without it the totals
    // would be queried twice for a title with lines, or stay at the previous title when there are
    // none.
    const int antes = m_aberturasTotal;
    Q_Custo_Titulo_Pagar.Open();
    // Lines found scrolled to the first one, and that opened the totals.
    if (m_aberturasTotal == antes)
        AbreTotal();
}

// Reads the totals for the key in the title record, not for the one given to AbreCustos, so the
// record must already stand on the title whose lines are shown.
void CustoTituloPagar::AbreTotal()
{
    ++m_aberturasTotal;
    Q_Total_Custo.Close();
    // The totals take the title's currency mask.
    for (const char *nome : { "VALOR_DISTRIBUIDO", "A_DISTRIBUIR" }) {
        // The fields are created on the first call and found on later ones. The mask is set each
        // time because it comes from the title, which may have changed.
        kv::db::Field *f = Q_Total_Custo.FindField(QLatin1String(nome));
        if (!f)
            f = &Q_Total_Custo.AddField(
                QLatin1String(nome), kv::db::FieldType::Currency, kv::db::FieldKind::Data);
        f->setDisplayFormat(mascara());
    }
    Q_Total_Custo.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsInteger(ChaveTitulo());
    Q_Total_Custo.Open();
    mostraTotais();
}

QString CustoTituloPagar::mascara() const
{
    const QString m = CampoTitulo(QStringLiteral("MASCARA")).toString();
    return m.isEmpty() ? FormatoLinha : m;
}

// With a row present the bound texts fill themselves; only the empty result needs a text set by
// hand, so a title of 1000 without lines shows 1000 still to distribute.
void CustoTituloPagar::mostraTotais()
{
    // Without lines "A Distribuir" is the whole value.
    if (Q_Total_Custo.IsEmpty())
        DBText12->setText(ValorTitulo().format(mascara()));
}

// Returns normally only when the user may go on; a refusal shows its message and leaves through
// Abort, so the buttons call it first and test no result.
void CustoTituloPagar::VerificaPermissaoDistribuicao(Acao acao)
{
    // Indexed by the action, so the order of the words must follow the order of the values in
    // Acao.
    static const char *const palavras[] = { "adicionar", "alterar", "excluir" };
    const QString palavra = QLatin1String(palavras[acao]);
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral(
        "SELECT PERMITE_EXCLUIR_DISTRIB_FIN, ALTERAR_DISTRIBUICAO FROM KALVO_RH.FUNCIONARIO"));
    // Both sides are upper-cased, so the user name matches whatever its case.
    q.SQL().Add(QStringLiteral(" WHERE upper(USERNAME) = upper(:USUARIO)"));
    q.ParamByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual());
    q.Open();
    // The delete permission stands for all three actions.
    if (q.IsEmpty()
        || q.FieldByName(QStringLiteral("PERMITE_EXCLUIR_DISTRIB_FIN")).AsInteger() == 0) {
        Dialogs::information(QStringLiteral("Usuário não possui permissão para ") + palavra
            + QStringLiteral(" a Distribuição Financeira !"));
        kv::Abort();
    }
    // A second permission applies when payment approval is configured as 1, the title's status is
    // A or V and its origin is not P. With status A, origin M and ALTERAR_DISTRIBUICAO 0 the
    // action is refused; the same title with origin P passes.
    if (BuscaConfiguracao(QStringLiteral("APROVACAO_PAGAMENTO")).toInt() != 1)
        return;
    const QString situacao = CampoTitulo(QStringLiteral("SITUACAO_APROVACAO")).toString();
    if (situacao != QLatin1String("A") && situacao != QLatin1String("V"))
        return;
    if (CampoTitulo(QStringLiteral("ORIGEM")).toString() == QLatin1String("P"))
        return;
    if (q.FieldByName(QStringLiteral("ALTERAR_DISTRIBUICAO")).AsInteger() == 0) {
        Dialogs::information(QStringLiteral("Usuário não possui permissão para ") + palavra
            + QStringLiteral(" a Distribuição Financeira de Títulos Aprovados ou Vistados !"));
        kv::Abort();
    }
}

// Refuses a title whose stored lines do not add up to its value, but only where the species
// demands an allocation. The checks run from cheap to costly: host condition, zero value, species
// flag, and last the sum.
void CustoTituloPagar::Verifica_Rateio()
{
    if (!m_host.AtivaOuDesativa || !m_host.AtivaOuDesativa())
        return;
    const Money valor = ValorTitulo();
    if (valor.isZero())
        return;
    const QVariant obrigatorio = BuscaValorCampo(QStringLiteral("kalvo_fin.especie_titulo"),
        QStringLiteral("obrigatorio_rateio_custo_pagar"), QStringLiteral("codigo_especie"), {},
        CampoTitulo(QStringLiteral("CODIGO_ESPECIE")));
    // The flag is read through text and compared as a number, so "1" and "1.00" both count as set.
    // A null flag means the allocation is optional.
    if (obrigatorio.isNull() || obrigatorio.toString().toDouble() != 1.0)
        return;
    kv::db::Query q(QStringLiteral("Data_Base"));
    // Without lines the sum is 0, not null, so a title of 1000 with nothing allocated fails the
    // comparison instead of slipping through.
    q.SQL().Add(
        QStringLiteral("SELECT COALESCE(SUM(VALOR), 0) SOMA FROM KALVO_FIN.CUSTO_TITULO_PAGAR"));
    q.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(ChaveTitulo());
    q.OpenSingleRow();
    const Money soma = q.FieldByName(QStringLiteral("SOMA")).AsCurrency();
    if (RateioConfere(soma, valor))
        return;
    if (ZeraNovoSequencialParcela)
        ZeraNovoSequencialParcela();
    // The title goes back to editing before the message appears, so the user can correct it once
    // Abort has stopped the operation.
    poeTituloEmEdicao();
    Dialogs::error(MensagemRateio(soma.format(FormatoRateio), valor.format(FormatoRateio)));
    kv::Abort();
}

// Regenerates the lines of a title that comes from an invoice and reloads them. The steps depend
// on their order: the typed value is posted first, because GeraCustoPendente decides by comparing
// it with the stored one.
void CustoTituloPagar::GeraCustoTituloPagar()
{
    if (m_host.PostaValorDigitado)
        m_host.PostaValorDigitado();
    if (!GeraCustoPendente())
        return;
    // Invoice and key are taken now, since the save and a reread below can change the record they
    // come from.
    const QVariant nota = CampoTitulo(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    const qint64 chave = ChaveTitulo();

    // The due date on screen wins; the record's date serves when the host offers none or an
    // invalid one.
    QDate vencimento = m_host.DataVencimentoTela ? m_host.DataVencimentoTela() : QDate();
    if (!vencimento.isValid())
        vencimento = CampoTitulo(QStringLiteral("DATA_VENCIMENTO")).toDate();
    kv::db::Database *db = Q_Custo_Titulo_Pagar.database();
    if (!db)
        throw kv::Error("Database Data_Base não está aberto");
    // The value written, the title saved and the invoice's allocation regenerated stand or
    // fall together. The save clears the title's pending changes; when the regeneration then
    // fails, the rollback takes the save back and the window must too: it reads the title as
    // stored and puts the user's changes back on it, pending, for the next save.
    const std::vector<std::pair<QString, QVariant>> alterados = alteracoesDoTitulo();
    // Becomes true only after the host's save has returned, which tells the handler below whether
    // pending changes were lost.
    bool gravou = false;
    try {
        geraCustoDaNota(*db, chave, nota, vencimento, gravou);
    } catch (const kv::db::ERecordChanged &) {
        // Here the stored row was changed elsewhere, so the title is reread and left in editing
        // with the database's values. The typed changes are not put back, unlike in the handler
        // below.
        RegistroAlterado(*db, [this, chave] {
            if (m_host.titulo && kv::db::RereadAfterConflict(*m_host.titulo))
                m_host.titulo->Edit();
            AbreCustos(chave);
        });
    } catch (...) {
        // Restoring makes sense only once the rollback is done; inside an outer transaction still
        // open, the reread would find the saved values. Example: 1000 changed to 1200, saved, then
        // the procedure fails. The row is 1000 again, and 1200 returns as a pending change.
        if (gravou && !db->InTransaction())
            devolveAlteracoes(alterados);
        throw;
    }
    AbreCustos(chave);
}

// True when the title has an invoice, its lines are missing or its value changed, and it was
// issued on or after the configured start date. The query is skipped for titles without an
// invoice.
bool CustoTituloPagar::GeraCustoPendente() const
{
    if (CampoTitulo(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull())
        return false;
    kv::db::Query linhas(QStringLiteral("Data_Base"));
    linhas.SQL().Add(QStringLiteral("SELECT COUNT(*) QTDE FROM KALVO_FIN.CUSTO_TITULO_PAGAR"));
    linhas.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    linhas.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(ChaveTitulo());
    linhas.OpenSingleRow();
    if (linhas.FieldByName(QStringLiteral("QTDE")).AsInteger() > 0 && !ValorAlterado())
        return false;
    const QVariant inicio = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const QDate emissao = CampoTitulo(QStringLiteral("DATA_EMISSAO")).toDate();
    // The comparison includes the start day itself. A missing configuration or issue date means no
    // regeneration.
    return !inicio.isNull() && emissao.isValid() && inicio.toDate() <= emissao;
}

// Copies the pending changes by field name before the save clears them. A title that is not being
// edited or inserted gives an empty list.
std::vector<std::pair<QString, QVariant>> CustoTituloPagar::alteracoesDoTitulo() const
{
    std::vector<std::pair<QString, QVariant>> r;
    kv::db::DataSet *t = m_host.titulo;
    if (!t || !kv::db::IsEditing(t))
        return r;
    for (int i = 0; i < t->FieldCount(); ++i) {
        const kv::db::Field &f = t->Fields(i);
        // Calculated and read-only fields are left out because the list is meant to be written
        // back with setValue.
        if (!f.Calculated() && !f.ReadOnly() && f.Value() != f.OldValue())
            r.emplace_back(f.FieldName(), f.Value());
    }
    return r;
}

// After this the old values are the stored ones and the typed values stand as changes, so
// ValorAlterado answers as it did before the failed save. When the reread does not succeed, the
// record is left alone.
void CustoTituloPagar::devolveAlteracoes(const std::vector<std::pair<QString, QVariant>> &alterados)
{
    kv::db::DataSet *t = m_host.titulo;
    if (!t || !kv::db::RereadAfterConflict(*t))
        return;
    t->Edit();
    for (const auto &[campo, valor] : alterados)
        if (kv::db::Field *f = t->FindField(campo))
            f->setValue(valor);
}

// The title's value, the host's save and the procedure share one transaction on the same database,
// so the procedure works on the title as just saved. An exception anywhere undoes the three
// together.
void CustoTituloPagar::geraCustoDaNota(kv::db::Database &db, qint64 chave, const QVariant &nota,
                                       const QDate &vencimento, bool &gravou)
{
    ExecutaNaTransacao(db, [&] {
        // A title that is not in the Edit state has no typed value to store, and the procedure is
        // called straight away.
        if (TituloEditando()) {
            kv::db::Query u(db);
            u.SQL().Add(QStringLiteral("UPDATE KALVO_FIN.TITULO_PAGAR SET VALOR = :VALOR"));
            u.SQL().Add(
                QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
            u.ParamByName(QStringLiteral("VALOR")).setAsCurrency(ValorTitulo());
            u.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(chave);
            // The title the window holds: written only as it was read.
            kv::db::ExecSQLOnRow(u, *m_host.titulo);
            // The host's save must come before the call below, so that the regenerated lines are
            // based on the stored title.
            if (m_host.Gravar) {
                m_host.Gravar();
                gravou = true;
            }
        }
        kv::db::Query p(db);
        p.SQL().Add(QStringLiteral(
            "CALL PKG_NOTA_ENTRADA_CUSTO.GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA,"));
        p.SQL().Add(QStringLiteral("     :SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO)"));
        p.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
        p.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsInteger(chave);
        p.ParamByName(QStringLiteral("DATA_VENCIMENTO")).setAsDate(vencimento);
        p.ExecSQL();
    });
}

void CustoTituloPagar::b_adicionaClick()
{
    VerificaPermissaoDistribuicao(Adicionar);
    // Closing steps needed on both ways out, after success and before an error is passed on.
    const auto fim = [this] {
        poeTituloEmEdicao();
        if (m_host.desabilita_origem_avulso)
            m_host.desabilita_origem_avulso();
    };
    try {
        if (TituloInserindo() || ValorAlterado() || TituloEditando()) {
            // The line refers to the title by key, so the title is saved before the window opens.
            // The save can end its editing, hence the return to editing right after.
            if (m_host.Gravar)
                m_host.Gravar();
            poeTituloEmEdicao();
            F_Titulo_Pagar_Detalhe_Custo->NovoRegistro(Q_Custo_Titulo_Pagar);
        }
    } catch (...) {
        fim();
        throw;
    }
    fim();
}

// The permission comes first, so a user without it gets the refusal even on an empty list.
void CustoTituloPagar::b_modificaClick()
{
    VerificaPermissaoDistribuicao(Alterar);
    // No line, nothing to modify.
    if (!b_modifica->Enabled() || !Q_Custo_Titulo_Pagar.Active() || Q_Custo_Titulo_Pagar.IsEmpty())
        return;
    // A new title or a changed value is saved before the line is touched, so that the line is
    // edited against the stored title.
    if (TituloInserindo() || ValorAlterado()) {
        if (m_host.Gravar)
            m_host.Gravar();
        Q_Custo_Titulo_Pagar.Edit();
    }
    F_Titulo_Pagar_Detalhe_Custo->AlteraRegistro(Q_Custo_Titulo_Pagar);
}

void CustoTituloPagar::b_excluiClick()
{
    VerificaPermissaoDistribuicao(Excluir);
    // The line window's own delete: the detail window keeps its MainTable on the title. Without
    // a line there is nothing to ask about.
    if (Q_Custo_Titulo_Pagar.Active() && !Q_Custo_Titulo_Pagar.IsEmpty())
        F_Titulo_Pagar_Detalhe_Custo->ExcluiRegistro(Q_Custo_Titulo_Pagar);
    // Read again after the deletion, so the warning below speaks of what is left. It also runs
    // when there was no line to delete.
    AbreTotal();
    // Stays empty when nothing is missing. Title of 1000: with no lines left the warning names the
    // whole value, with lines of 300 it names 700, and with exactly 1000 or more allocated there
    // is no warning.
    QString falta;
    if (Q_Total_Custo.IsEmpty()) {
        if (kv::db::Field *f =
                m_host.titulo ? m_host.titulo->FindField(QStringLiteral("VALOR")) : nullptr)
            falta = f->AsString();
    } else if (Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency() > Money()) {
        falta = Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsString();
    }
    if (!falta.isEmpty())
        Dialogs::warning(QStringLiteral("Atenção! Faltam ") + falta
            + QStringLiteral(" a serem distribuídos na apuração dos custos!!!"));
}

// The lines belong to the invoice when title and invoice both have origin M and the invoice
// entered on or after the configured start date. If one of these fails, or the invoice is not
// found, the lines may be deleted here.
bool CustoTituloPagar::bloqueadoPelaNota() const
{
    const QVariant nota = CampoTitulo(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.isNull() || CampoTitulo(QStringLiteral("ORIGEM")).toString() != QLatin1String("M"))
        return false;
    kv::db::Query q(QStringLiteral("Data_Base"));
    q.SQL().Add(QStringLiteral("SELECT ORIGEM, DATA_ENTRADA FROM KALVO_MAT.NOTA_ENTRADA"));
    q.SQL().Add(QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA"));
    q.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setValue(nota);
    q.Open();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("ORIGEM")).AsString() != QLatin1String("M"))
        return false;
    const QVariant inicio = BuscaConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    const QDate entrada = q.FieldByName(QStringLiteral("DATA_ENTRADA")).AsDate();
    return !inicio.isNull() && entrada.isValid() && inicio.toDate() <= entrada;
}

// Abort leaves the event before the deletion happens, so the line stays.
void CustoTituloPagar::Q_Custo_Titulo_PagarBeforeDelete()
{
    if (bloqueadoPelaNota()) {
        Dialogs::error(MensagemAjusteNota());
        kv::Abort();
    }
}

// Gives the new line its key and title and proposes the remaining amount as its value. For a title
// of 1000 with 300 allocated that is 700; for the first line it is the full 1000.
void CustoTituloPagar::Q_Custo_Titulo_PagarAfterInsert()
{
    Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("ID_CUSTO_TITULO_PAGAR"))
        .setAsInteger(ProximoValorSequencia(QStringLiteral("KALVO_FIN.SQ_CUSTO_TITULO_PAGAR")));
    Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsInteger(ChaveTitulo());
    // The totals must be reopened before the value is set, or the proposal would rest on an
    // earlier state of the lines.
    AbreTotal();
    Q_Custo_Titulo_Pagar.FieldByName(QStringLiteral("VALOR"))
        .setAsCurrency(Q_Total_Custo.IsEmpty()
                ? ValorTitulo()
                : Q_Total_Custo.FieldByName(QStringLiteral("A_DISTRIBUIR")).AsCurrency());
}

// Posting a line calls the regeneration, which ends early at GeraCustoPendente for a title without
// an invoice or with lines and an unchanged value.
void CustoTituloPagar::Q_Custo_Titulo_PagarAfterPost()
{
    GeraCustoTituloPagar();
}

// A new title or a changed value is saved in any case; other edits are saved only while DATA_BAIXA
// is null. The save goes through the host's grava, a different callback from the Gravar used by
// the line buttons.
void CustoTituloPagar::salvaTituloParaTabela()
{
    const bool liquidado = !CampoTitulo(QStringLiteral("DATA_BAIXA")).isNull();
    if (TituloInserindo() || ValorAlterado() || (TituloEditando() && !liquidado)) {
        if (m_host.grava)
            m_host.grava();
        poeTituloEmEdicao();
    }
}

void CustoTituloPagar::SpeedButton4Click()
{
    Edit2->setFocus();
    const QVariant r = F_PesquisaGlobal5->Open(
        QStringLiteral("SELECT ID_TABELA_RATEIO \"Tabela\", DESCRICAO \"Descrição\"\n"
                       "  FROM KALVO_GER.TABELA_RATEIO"),
        1, 2, 1, pgWordSearch);
    if (r.isNull())
        return;
    // Setting the text from code is not leaving the field, so the exit handler is called directly
    // to refresh the description. A null result leaves the field as it was.
    Edit2->SetText(r.toString());
    Edit2Exit();
}

// An empty id clears the description without a query. SpeedButton5Click quotes this caption in its
// question, so it has to match the id in the field.
void CustoTituloPagar::Edit2Exit()
{
    const QString tabela = Edit2->Text().trimmed();
    Label44->SetCaption(tabela.isEmpty()
            ? QString()
            : BuscaValorCampo(QStringLiteral("kalvo_ger.tabela_rateio"),
                QStringLiteral("descricao"), QStringLiteral("id_tabela_rateio"), {}, tabela)
                  .toString());
}

void CustoTituloPagar::SpeedButton5Click()
{
    // Saved first because the procedure finds the title in the database by its key. This happens
    // even if the table id turns out to be empty.
    salvaTituloParaTabela();
    if (Edit2->Text().trimmed().isEmpty())
        return;
    if (!Dialogs::confirm(
            QStringLiteral("Deseja incluir a Distribuição Financeira com base na Tabela ")
            + Label44->Caption() + QStringLiteral("?")))
        return;
    kv::db::Database *db = Q_Custo_Titulo_Pagar.database();
    if (!db)
        throw kv::Error("Database Data_Base não está aberto");
    // Started in a transaction so that a failure midway leaves none of the table's lines behind.
    ExecutaNaTransacao(*db, [&] {
        kv::db::Query p(*db);
        p.SQL().Add(QStringLiteral(
            "CALL PKG_TABELA_RATEIO_ITEM.INCLUIR_CUSTO_TITULO_PAGAR(:P_ID_TABELA_RATEIO,"));
        p.SQL().Add(QStringLiteral("     :P_SEQUENCIAL_TITULO_PAGAR)"));
        p.ParamByName(QStringLiteral("P_ID_TABELA_RATEIO")).setAsString(Edit2->Text().trimmed());
        p.ParamByName(QStringLiteral("P_SEQUENCIAL_TITULO_PAGAR")).setAsInteger(ChaveTitulo());
        p.ExecSQL();
    });
    // The procedure wrote the lines directly in the database, so they have to be read again to
    // appear in the grid and the totals.
    AbreCustos(ChaveTitulo());
}
