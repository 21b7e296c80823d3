#pragma once

#include "framework/C_DetailGridBase.h"

// Record entry of the "2" generation: Novo and Grava are virtual (Grava runs the focused
// edit's exit rule itself), deletion always asks, the questions are in Portuguese.
class TF_DetailGrid2 : public TF_DetailGridBase
{
    Q_OBJECT

public:
    explicit TF_DetailGrid2(QWidget *owner = nullptr, const QString &name = {});

    void ExcluiRegistro(kv::db::Query &query);
    virtual void Novo();
    virtual void Grava();

protected:
    void novoDaGeracao() override { Novo(); }
    void gravaDaGeracao() override { Grava(); }
};
