/*
 * Shows a one-field dialog whose edit is bound straight to PROCEDURE_IMPRIME_BOLETO in the bank
 * record it is given, or in the one DadosDoBanco() returns when none is passed. Ok posts that
 * record and puts it back into edit state before closing, while Cancela closes without posting or
 * undoing anything.
 */
#include "banks/U_BancoNomeProcedureBoleto.h"

#include "banks/BotoesOkCancela.h"
#include "banks/U_Banco.h"
#include "platform/db/DataSet.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace kv::ui;

TF_BancoNomeProcedureBoleto::TF_BancoNomeProcedureBoleto(QWidget *owner, kv::db::DataSource *banco)
    : Window(owner, QStringLiteral("F_BancoNomeProcedureBoleto"))
    , m_banco(banco ? banco : DadosDoBanco())
{
    SetCaption(QStringLiteral("Impressão de Boletos"));
    auto *layout = new QVBoxLayout(this);
    Label1 = new Label(this, QStringLiteral("Label1"), QStringLiteral("Nome do procedimento que imprimirá os Boletos"));
    DBEdit1 = new DBEdit(this, QStringLiteral("DBEdit1"));
    DBEdit1->bind(m_banco, QStringLiteral("PROCEDURE_IMPRIME_BOLETO"));
    layout->addWidget(Label1);
    layout->addWidget(DBEdit1);
    // Sets B_Ok and B_Cancel, so the handlers can be attached only after this call.
    PoeBotoesOkCancela(this, layout, B_Ok, B_Cancel);
    B_Ok->OnClick = [this] { B_OkClick(); };
    B_Cancel->OnClick = [this] {
        // What was typed stays in the bank being edited.
        SetActiveControl(nullptr);
        Close();
    };
    resize(420, 120);
}

void TF_BancoNomeProcedureBoleto::B_OkClick()
{
    // The name stays in the list's row; the record window's save stores it.
    kv::db::DataSet *ds = m_banco ? m_banco->dataSet() : nullptr;
    if (kv::db::IsEditing(ds)) {
        ds->Post();
        // Post ends the edit state, and the record window behind this dialog still has the bank
        // open for editing.
        ds->Edit();
    }
    Close();
}
