#pragma once

#include "platform/core/Money.h"
#include "platform/report/ReportItems.h"
#include "shell/U_Funcoes_Banco.h"

#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

// The items of one report whose texts are made per receipt, the logos it fills once, and what
// the receipt being printed states.
struct FolhaRecibo
{
    std::vector<std::pair<kv::report::Label *, std::function<QString()>>> campos;
    std::vector<kv::report::Image *> logos;
    bool logoCarregado = false;

    kv::Money valor;
    QString extenso;
    QString quitacao;
    QStringList descricoes;
    QStringList observacoes;
    QStringList titulosObservacao;
    QStringList formas;

    void preenche()
    {
        for (auto &[label, texto] : campos)
            label->setCaption(texto());
    }
    void carregaLogo()
    {
        if (logoCarregado)
            return;
        logoCarregado = true;
        const QImage logo = LogotipoEmpresa();
        for (kv::report::Image *imagem : logos)
            imagem->setPicture(logo);
    }
};

