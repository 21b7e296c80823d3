/*
 * Shows one payable title modally with its editing locked: a list window is created for its query
 * and the detail window it carries, the query is narrowed to the title, and the detail window is
 * locked before ShowModal. All of it goes through the global F_Titulo_Pagar, which is overwritten
 * on entry and null again on return.
 */
#include "payables/AberturaTituloSomenteLeitura.h"

#include "framework/U_Funcoes_Interface.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/db/Param.h"
#include "platform/ui/Dialogs.h"

using namespace kv::ui;

void AbreTituloSomenteLeitura(QWidget *dona, const QVariant &empresa, const QVariant &chave)
{
    F_Titulo_Pagar = new TF_Titulo_Pagar(dona);
    // Runs on the early return and on a thrown error too, so the global is not left pointing at a
    // released window.
    struct Libera
    {
        ~Libera()
        {
            if (F_Titulo_Pagar)
                F_Titulo_Pagar->Release();
            F_Titulo_Pagar = nullptr;
        }
    } libera;

    kv::db::Query &q = F_Titulo_Pagar->Q_TituloPagar;
    q.Close();
    q.ParamByName(QStringLiteral("EMPRESA")).setAsInteger(empresa.toLongLong());
    q.ParamByName(QStringLiteral("CHAVE")).setValue(chave);
    for (const char *p : {"ABERTO", "LIQUIDADO", "VENCIDO"})
        q.ParamByName(QString::fromLatin1(p)).setAsString(QStringLiteral("S"));
    q.Open();
    // The user's restrictions may hide the title: there is then nothing to show it on.
    if (q.IsEmpty()) {
        Dialogs::error(QStringLiteral("Título não identificado! Por favor, verifique!"));
        return;
    }

    TF_Titulo_Pagar_Detalhe *d = F_Titulo_Pagar->F_Titulo_Pagar_Detalhe;
    // The general lock comes first: B_Sair and the two memos are switched back on after it, and
    // the reverse order would undo that.
    HabilitaControles(*d, false);
    d->AtivaOuDesativa = false;
    d->altera_distribuicao = false;
    d->aprovacao = true;
    d->B_Sair->SetEnabled(true);
    d->Novo1->SetVisible(false);
    d->Grava1->SetVisible(false);
    d->AdrockDBCalcEdit4->SetReadOnly(true);
    d->TabSheet4->SetEnabled(false);
    for (Control *c : {static_cast<Control *>(d->Adiciona1), static_cast<Control *>(d->Modifica1),
                       static_cast<Control *>(d->Exclui1)})
        c->SetEnabled(false);
    for (Control *memo : {static_cast<Control *>(d->edmObservacao),
                          static_cast<Control *>(d->edmObservacaoPagEletronico)}) {
        memo->SetEnabled(true);
        memo->SetReadOnly(true);
        memo->SetColor(colors::btnFace());
    }
    d->ShowModal();
}
