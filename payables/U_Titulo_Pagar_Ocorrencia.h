#pragma once

#include "framework/C_Form5.h"
#include "platform/ui/StdControls.h"

// "Observação": the observation of an occurrence, read-only, created per click and released
// after it closes.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5
{
    Q_OBJECT

public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget *owner = nullptr);

    kv::ui::Memo *mObservacao;
};
