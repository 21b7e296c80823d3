#pragma once

// The printed list of the payable-title window: its status boxes and company on top, one line
// per title of the list query, the totals of the original, open, updated and paid values.

#include "platform/report/Report.h"

#include <QString>

#include <memory>

namespace kv::db {
class DataSet;
}

struct DadosListagemTitulos
{
    bool abertos = false;
    bool liquidados = false;
    bool vencidos = false;
    bool pagFor = false;
    QString empresa;
    QString usuario;
};

std::unique_ptr<kv::report::Report> CriaRelatorioTitulosPagar(kv::db::DataSet &titulos,
                                                               const DadosListagemTitulos &dados);
