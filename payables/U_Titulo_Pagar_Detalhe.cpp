#include "payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/db/Field.h"

#include <QFormLayout>

using namespace kv::ui;

TF_Titulo_Pagar_Detalhe::TF_Titulo_Pagar_Detalhe(QWidget *owner)
    : TF_DetailGrid2(owner, QStringLiteral("F_Titulo_Pagar_Detalhe"))
{
    SetCaption(QStringLiteral("Título Pagar Detalhe"));
    auto *painel = new Panel(this, QStringLiteral("Panel1"));
    RG_Origem = new RadioGroup(painel, QStringLiteral("RG_Origem"), QStringLiteral("Origem"));
    RG_Origem->SetItems({QStringLiteral("Notas de Entrada"), QStringLiteral("Contratos"),
                         QStringLiteral("Adiantamento"), QStringLiteral("Outras Despesas"),
                         QStringLiteral("Previsões"), QStringLiteral("Acadêmico"),
                         QStringLiteral("Conversão"), QStringLiteral("Folha Pagamento")});
    DBEdit20 = new DBEdit(painel, QStringLiteral("DBEdit20"));
    b_Empresa = new SpeedButton(painel, QStringLiteral("b_Empresa"), QStringLiteral("..."));
    DBDateEdit1 = new DBDateEdit(painel, QStringLiteral("DBDateEdit1"));
    DBDateEdit4 = new DBDateEdit(painel, QStringLiteral("DBDateEdit4"));
    DBEdit15 = new DBEdit(painel, QStringLiteral("DBEdit15"));
    b_parcela = new SpeedButton(painel, QStringLiteral("b_parcela"), QStringLiteral("G&erar Parcelas"));
    auto *form = new QFormLayout(painel);
    form->addRow(RG_Origem);
    form->addRow(QStringLiteral("Empresa"), DBEdit20);
    form->addRow(b_Empresa);
    form->addRow(QStringLiteral("Emissão"), DBDateEdit1);
    form->addRow(QStringLiteral("Data Limite Desconto"), DBDateEdit4);
    form->addRow(QStringLiteral("Espécie"), DBEdit15);
    form->addRow(b_parcela);
    clientLayout()->addWidget(painel, 1);
    RG_Origem->SetItemEnabled(2, AdiantamentoFornecedorDetalhe);
    Create();
}

void TF_Titulo_Pagar_Detalhe::GeraCustoTituloPagar() {}

void TF_Titulo_Pagar_Detalhe::desabilita_origem_avulso()
{
    if (!Lista || !Lista->isVisible() || !TituloLista || !TituloLista->Active())
        return;
    const QString origem = TituloLista->FieldByName(QStringLiteral("ORIGEM")).AsString();
    if (origem != QLatin1String("D") && origem != QLatin1String("P"))
        return;
    for (int i = 0; i <= 6; ++i)
        RG_Origem->SetItemEnabled(i, i == 3);
}

void TF_Titulo_Pagar_Detalhe::ReabreTotal(const QVariant &chave)
{
    Q_Total.Close();
    if (Q_Total.SQL().Text().trimmed().isEmpty())
        return;
    Q_Total.ParamByName(QStringLiteral("Chave")).setValue(chave);
    Q_Total.Open();
}
