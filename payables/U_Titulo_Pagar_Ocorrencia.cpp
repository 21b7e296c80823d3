/*
 * Builds a small window whose only content is a read-only memo, empty until the caller fills
 * mObservacao with the text to show.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget *owner)
    : TF_Single_Form5(owner, QStringLiteral("F_Titulo_Pagar_Ocorrencia"))
{
    SetCaption(QStringLiteral("Observação"));
    resize(480, 260);
    mObservacao = new kv::ui::Memo(this, QStringLiteral("mObservacao"));
    mObservacao->SetReadOnly(true);
    mObservacao->SetText(QString());
    clientLayout()->addWidget(mObservacao);
}
