/*
 * Lets the user pick a file for one attachment and describe it, on the data source the caller
 * owns. The constructor binds the two fields and wires the handlers. B_AnexoClick then keeps the
 * full path in arquivoAnexado and writes only the bare file name to the record. The path is
 * emptied on each show, so it has to be read before the window is shown again.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "payables/AnexoArquivo.h"
#include "platform/db/DataSet.h"
#include "platform/db/DataSource.h"
#include "platform/db/Field.h"
#include "platform/ui/Dialogs.h"

#include <QGridLayout>

using namespace kv::ui;

namespace {
constexpr int TamanhoDescricao = 250;
}

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(kv::db::DataSource &fonte, QWidget *owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos"))
    , m_fonte(fonte)
{
    SetCaption(QStringLiteral("Título Pagar Detalhe Anexos"));
    resize(560, 300);

    auto *corpo = new Panel(this, QStringLiteral("Panel1"));
    auto *grade = new QGridLayout(corpo);
    Label_Arquivo = new Label(corpo, QStringLiteral("Label_Arquivo"), QStringLiteral("Arquivo"));
    edtArquivo = new DBEdit(corpo, QStringLiteral("edtArquivo"));
    B_Anexo = new SpeedButton(corpo, QStringLiteral("B_Anexo"), QStringLiteral("..."));
    Label_Descricao = new Label(corpo, QStringLiteral("Label_Descricao"), QStringLiteral("Descrição"));
    edtDescricao = new DBMemo(corpo, QStringLiteral("edtDescricao"));
    grade->addWidget(Label_Arquivo, 0, 0);
    grade->addWidget(edtArquivo, 0, 1);
    grade->addWidget(B_Anexo, 0, 2);
    grade->addWidget(Label_Descricao, 1, 0);
    grade->addWidget(edtDescricao, 1, 1, 1, 2);
    clientLayout()->addWidget(corpo);

    edtArquivo->bind(&m_fonte, QStringLiteral("NOME_ARQUIVO"));
    edtDescricao->bind(&m_fonte, QStringLiteral("DESCRICAO"));
    // The name comes from the chosen file only.
    edtArquivo->SetReadOnly(true);
    edtArquivo->SetColor(colors::menu());
    QPalette paleta = edtArquivo->palette();
    paleta.setColor(QPalette::Text, colors::navy().rgb);
    edtArquivo->setPalette(paleta);
    edtArquivo->SetLookupButton(B_Anexo);

    B_Anexo->OnClick = [this] { B_AnexoClick(); };
    B_Novo->OnClick = [this] { B_NovoClick(); };
    // Text past the limit is cut as it is entered or pasted: 260 characters become the first 250.
    // m_limitando makes the handler ignore the change that its own SetText raises.
    edtDescricao->OnChange = [this] {
        if (m_limitando || edtDescricao->Text().size() <= TamanhoDescricao)
            return;
        m_limitando = true;
        edtDescricao->SetText(edtDescricao->Text().left(TamanhoDescricao));
        m_limitando = false;
    };
    // Assigning OnShow replaces the handler already there, so that one is kept and called after
    // FormShow, when the path and first field are set.
    const Handler baseShow = OnShow;
    OnShow = [this, baseShow] {
        FormShow();
        if (baseShow)
            baseShow();
    };
    Create();
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow()
{
    arquivoAnexado.clear();
    FirstTabField = edtArquivo;
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick()
{
    kv::ui::FileRequest pedido;
    pedido.mode = kv::ui::FileRequest::Mode::Open;
    pedido.filter = QStringLiteral("*.*|*.*");
    const QString escolhido = Dialogs::openFileName(pedido);
    // An empty name means nothing was chosen; the earlier path and the record stay as they were.
    if (escolhido.isEmpty())
        return;
    arquivoAnexado = escolhido;
    SetActiveControl(edtDescricao);
    kv::db::DataSet *q = m_fonte.dataSet();
    // Only a browsing record needs Edit; one already in insert or edit accepts the name directly.
    if (q && q->State() == kv::db::DataSetState::Browse)
        q->Edit();
    if (q)
        q->FieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(NomeArquivoSemPasta(escolhido));
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick()
{
    if (edtArquivo->isEnabled() && edtArquivo->isVisible())
        SetActiveControl(edtArquivo);
    TF_DetailGrid5::B_NovoClick();
}
