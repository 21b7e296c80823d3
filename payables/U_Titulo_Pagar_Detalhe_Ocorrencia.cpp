/*
 * Edits one occurrence of a title. Date, type code, description and observation are bound straight
 * to the caller's data source, while the complement is typed in an unbound edit and copied to
 * COMPLEMENTO as it changes. Showing the window resets date and complement; leaving the code, or
 * picking one in the search, reads the occurrence type and decides the complement's mask, its text
 * and whether it can be edited. Fields are written mostly under a check that the data set is being
 * edited.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"

#include "framework/C_PesquisaGlobal.h"
#include "payables/TipoOcorrenciaPagar.h"
#include "platform/core/Errors.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"
#include "shell/U_Funcoes_Banco.h"

#include <QGridLayout>

using namespace kv::ui;

namespace {

constexpr int TamanhoObservacao = 1024;

} // namespace

// A Qt input mask: each 9 requires a digit and the part after the semicolon makes the underscore
// the blank. It is also the value by which m_mascara tells a date complement from free text.
const QString TF_Titulo_Pagar_Detalhe_Ocorrencia::MascaraData = QStringLiteral("99/99/9999;_");

// Builds the controls, binds them and sets the handlers, then calls Create(). The controls are
// bound to the address of fonte, which therefore has to outlive the window.
TF_Titulo_Pagar_Detalhe_Ocorrencia::TF_Titulo_Pagar_Detalhe_Ocorrencia(kv::db::DataSource &fonte,
                                                                       const LigacaoTitulo &ligacao,
                                                                       QWidget *owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Ocorrencia"))
    , m_fonte(fonte)
    , m_ligacao(ligacao)
{
    SetCaption(QStringLiteral("Detalhes Ocorrências"));
    resize(560, 330);

    auto *corpo = new Panel(this, QStringLiteral("Panel1"));
    auto *grade = new QGridLayout(corpo);
    Label_Data = new Label(corpo, QStringLiteral("Label_Data"), QStringLiteral("Data"));
    AdrockDBDateTimeEdit1 = new DBDateEdit(corpo, QStringLiteral("AdrockDBDateTimeEdit1"),
                                           kinds::PackDBDateEdit);
    Label_Ocorrencia = new Label(corpo, QStringLiteral("Label_Ocorrencia"), QStringLiteral("Ocorrência"));
    DBEdit1 = new DBEdit(corpo, QStringLiteral("DBEdit1"));
    b_ocorrencia = new SpeedButton(corpo, QStringLiteral("b_ocorrencia"), QStringLiteral("..."));
    DBText3 = new DBText(corpo, QStringLiteral("DBText3"));
    Label_Complemento = new Label(corpo, QStringLiteral("Label_Complemento"), QStringLiteral("Complemento"));
    AdrockMaskEdit1 = new Edit(corpo, QStringLiteral("AdrockMaskEdit1"), kinds::MaskEdit);
    Label_Observacao = new Label(corpo, QStringLiteral("Label_Observacao"), QStringLiteral("Observação"));
    DBMemo1 = new DBMemo(corpo, QStringLiteral("DBMemo1"));
    grade->addWidget(Label_Data, 0, 0);
    grade->addWidget(AdrockDBDateTimeEdit1, 0, 1);
    grade->addWidget(Label_Ocorrencia, 1, 0);
    grade->addWidget(DBEdit1, 1, 1);
    grade->addWidget(b_ocorrencia, 1, 2);
    grade->addWidget(DBText3, 1, 3);
    grade->addWidget(Label_Complemento, 2, 0);
    grade->addWidget(AdrockMaskEdit1, 2, 1, 1, 3);
    grade->addWidget(Label_Observacao, 3, 0);
    grade->addWidget(DBMemo1, 3, 1, 1, 3);
    clientLayout()->addWidget(corpo);

    AdrockDBDateTimeEdit1->bind(&m_fonte, QStringLiteral("DATA"));
    DBEdit1->bind(&m_fonte, QStringLiteral("ID_OCORRENCIA_PAGAR"));
    DBText3->bind(&m_fonte, QStringLiteral("DESCRICAO_OCORRENCIA"));
    DBMemo1->bind(&m_fonte, QStringLiteral("OBSERVACAO"));
    DBEdit1->SetLookupButton(b_ocorrencia);

    DBEdit1->OnExit = [this] { DBEdit1Exit(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    b_ocorrencia->OnClick = [this] { b_ocorrenciaClick(); };
    AdrockMaskEdit1->OnChange = [this] { AdrockMaskEdit1Change(); };
    DBMemo1->OnChange = [this] {
        // The observation holds at most 1024 characters.
        if (m_limitando || DBMemo1->Text().size() <= TamanhoObservacao)
            return;
        // SetText inside a change handler can fire the same handler again; the flag makes that
        // inner call return at once. A pasted text of 1030 characters keeps its first 1024.
        m_limitando = true;
        DBMemo1->SetText(DBMemo1->Text().left(TamanhoObservacao));
        m_limitando = false;
    };
    // The handler already in OnShow is kept and called from the new one. FirstTabField is set
    // before it, and FormShow runs after it so that its resets have the last word.
    const Handler baseShow = OnShow;
    OnShow = [this, baseShow] {
        FirstTabField = AdrockDBDateTimeEdit1;
        if (baseShow)
            baseShow();
        FormShow();
    };
    Create();
}

// Gives null when the source has no data set, the data set is closed or the field is absent, so
// callers test the result instead of checking those cases themselves.
kv::db::Field *TF_Titulo_Pagar_Detalhe_Ocorrencia::campo(const QString &nome) const
{
    kv::db::DataSet *q = m_fonte.dataSet();
    return q && q->Active() ? q->FindField(nome) : nullptr;
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::FormShow()
{
    // The date comes from the server, so a wrong workstation clock does not reach the record. It
    // is stored with time 00:00.
    const QDate hoje = DataHoraServidor().date();
    if (kv::db::Field *campoData = campo(QStringLiteral("DATA")); campoData && kv::db::IsEditing(m_fonte.dataSet()))
        campoData->setAsDateTime(QDateTime(hoje, QTime(0, 0)));
    AdrockDBDateTimeEdit1->SetEnabled(false);
    // The mask goes before the text is emptied, so that the empty text is not fitted to a date
    // mask left from an earlier use.
    mascara(QString());
    AdrockMaskEdit1->SetText(QString());
    AdrockMaskEdit1->SetEnabled(true);
    AdrockMaskEdit1->SetColor(colors::window());
}

// Sets the edit's mask only when it differs from the current one, since setting a mask again can
// wipe what was typed. The field's own edit mask is cleared on each call, leaving the edit as the
// one place where a mask applies.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::mascara(const QString &novaMascara)
{
    if (novaMascara != m_mascara) {
        m_mascara = novaMascara;
        AdrockMaskEdit1->setInputMask(novaMascara);
    }
    if (kv::db::Field *complemento = campo(QStringLiteral("COMPLEMENTO")))
        complemento->setEditMask(QString());
}

// The complement as it is stored: free text unchanged, a masked date as digits alone. 31/12/2024
// becomes 31122024, and a date not filled in becomes an empty string.
QString TF_Titulo_Pagar_Detalhe_Ocorrencia::ComplementoDigitado() const
{
    const QString texto = AdrockMaskEdit1->Text();
    if (m_mascara.isEmpty())
        return texto;
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

// Copies the complement to its field while the user types. Without the editing check, text changes
// made while a record is only being viewed would try to write to it.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::AdrockMaskEdit1Change()
{
    kv::db::Field *complemento = campo(QStringLiteral("COMPLEMENTO"));
    if (complemento && kv::db::IsEditing(m_fonte.dataSet()))
        complemento->setAsString(ComplementoDigitado());
}

// Applies the rules of the type whose code was entered. An unknown code leaves the complement as
// it is and blanks the description. It also runs after a choice in the search window, so it must
// give the same result when repeated.
void TF_Titulo_Pagar_Detalhe_Ocorrencia::DBEdit1Exit()
{
    kv::db::Field *codigo = campo(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    if (!codigo)
        return;
    const std::optional<TipoOcorrenciaPagar> tipo = LeTipoOcorrenciaPagar(codigo->Value());
    if (tipo) {
        // The complement loses any mask and a date type puts its own back; set in one step, so
        // that running the rule again (as saving does) keeps a date already typed.
        const bool ehData = tipo->temComplemento && tipo->tipoComplemento == QLatin1String("D");
        mascara(ehData ? MascaraData : QString());
        // Tested before the complement's text and the description are touched: Abort leaves the
        // method here, so a refused type changes neither.
        if (!tipo->permitido) {
            // Leaving the field is refused, so the focus stays on it.
            Dialogs::error(MensagemSemPermissaoTipo(UsuarioAtual(), tipo->descricao));
            kv::Abort();
        }
        if (tipo->temComplemento) {
            AdrockMaskEdit1->SetEnabled(true);
            AdrockMaskEdit1->SetColor(colors::window());
            const QString &t = tipo->tipoComplemento;
            // Type C takes its text from the title: U copies the title number, R the bank's
            // number, and G puts a period and locks the edit. U and R do nothing when no title was
            // passed in; other codes leave the edit open with its text.
            if (t == QLatin1String("C")) {
                const QString &c = tipo->campoModificacao;
                kv::db::DataSet *titulo = m_ligacao.titulo;
                if (c == QLatin1String("U") && titulo) {
                    AdrockMaskEdit1->SetText(titulo->FieldByName(QStringLiteral("NUMERO_TITULO")).AsString());
                } else if (c == QLatin1String("R") && titulo) {
                    AdrockMaskEdit1->SetText(
                        titulo->FieldByName(QStringLiteral("NUMERO_TITULO_BANCO")).AsString());
                } else if (c == QLatin1String("G")) {
                    AdrockMaskEdit1->SetText(QStringLiteral("."));
                    AdrockMaskEdit1->SetEnabled(false);
                    AdrockMaskEdit1->SetColor(colors::btnFace());
                }
            } else if (t == QLatin1String("V")) {
                // The mask is already empty for this type, so ComplementoDigitado returns the
                // period as it is; under a date mask it would be stripped as a non-digit.
                AdrockMaskEdit1->SetText(QStringLiteral("."));
                AdrockMaskEdit1->SetEnabled(false);
            }
        } else {
            AdrockMaskEdit1->SetText(QStringLiteral("."));
            AdrockMaskEdit1->SetEnabled(false);
            AdrockMaskEdit1->SetColor(colors::menu());
        }
    }
    if (kv::db::Field *descricao = campo(QStringLiteral("DESCRICAO_OCORRENCIA"));
        descricao && kv::db::IsEditing(m_fonte.dataSet()))
        descricao->setAsString(tipo ? tipo->descricao : QString());
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::b_ocorrenciaClick()
{
    SetActiveControl(DBEdit1);
    TF_PesquisaGlobal &pesquisa = *F_PesquisaGlobal;
    // The search window is a shared global, so the query left by its previous user is closed and
    // cleared before this one is written.
    pesquisa.Query.Close();
    pesquisa.Query.SQL().Clear();
    pesquisa.Query.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    pesquisa.Query.SQL().Add(QStringLiteral("SELECT O.DESCRICAO \"Descrição\", O.ID_OCORRENCIA_PAGAR \"Código\""));
    pesquisa.Query.SQL().Add(QStringLiteral("  FROM KALVO_FIN.OCORRENCIA_PAGAR O"));
    pesquisa.Query.SQL().Add(QStringLiteral(" WHERE UPPER(O.DESCRICAO) LIKE :WordSearch"));
    // Lists only types the current user is permitted; a code typed by hand is checked in
    // DBEdit1Exit instead.
    pesquisa.Query.SQL().Add(QStringLiteral("   AND PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO("
                                            "O.ID_OCORRENCIA_PAGAR, :USUARIO) = 1"));
    pesquisa.Query.SQL().Add(QStringLiteral("/* Clausula WHERE */"));
    pesquisa.Query.SQL().Add(QStringLiteral(" ORDER BY O.DESCRICAO"));
    pesquisa.Query.SQL().Add(QStringLiteral("/* Clausula ORDER BY */"));
    pesquisa.Query.ParamByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual());
    // Counted from 1: the second selected column, the code, is what Open() returns, not the
    // description shown first.
    pesquisa.ResultField = 2;
    pesquisa.WordSearch = true;
    const QVariant escolhido = pesquisa.Open();
    if (escolhido.isNull())
        return;
    kv::db::Field *codigo = campo(QStringLiteral("ID_OCORRENCIA_PAGAR"));
    if (!codigo)
        return;
    codigo->setValue(escolhido);
    // Setting the field from code does not leave the edit, so the exit rule is called directly to
    // fill in the description and prepare the complement.
    DBEdit1Exit();
}

void TF_Titulo_Pagar_Detalhe_Ocorrencia::B_NovoClick()
{
    // Focus goes to the code before the base class starts the new record, but only when the edit
    // is enabled and visible and can receive it.
    if (DBEdit1->isEnabled() && DBEdit1->isVisible())
        SetActiveControl(DBEdit1);
    TF_DetailGrid2::B_NovoClick();
}
