#pragma once

#include "framework/C_DetailGridBase.h"

// Record entry of the "5" generation: translated questions, deletion asked only on request,
// the exit rule run by the buttons and the close question, and title-click ordering.
class TF_DetailGrid5 : public TF_DetailGridBase
{
    Q_OBJECT

public:
    explicit TF_DetailGrid5(QWidget *owner = nullptr, const QString &name = {});

    // Deletes when Pergunta and the user says Yes, or without asking when Retorno is 6.
    void ExcluiRegistro(kv::db::Query &query, bool Pergunta, int Retorno);
    void Novo();
    void Grava();
    void CliqueTitulo(kv::grid::GridColumn *Column);

protected:
    void novoDaGeracao() override { Novo(); }
    void gravaDaGeracao() override { Grava(); }
};
