#pragma once

#include <QDate>

#include <functional>

namespace kv::db {
class Query;
}

// What the title detail window lends to the pieces it hosts (the cost allocation tab, the
// allocation line window and the installment generation): the title query whose current record
// is the title, and the window's own operations on it. The pieces read the title's values from
// the query by field name and never keep a title of their own.
struct TituloPagarHospedeiro
{
    // The title list's Q_TituloPagar; its current record is the title shown.
    kv::db::Query *titulo = nullptr;

    // Gravar(Q_TituloPagar): post and apply without a transaction of its own, back into edit.
    std::function<void()> Gravar;
    // The window's transactional Grava (post, apply and commit in one transaction).
    std::function<void()> Grava;
    // True when the window was opened for editing (the list's new and change commands).
    std::function<bool()> AtivaOuDesativa;
    // The configuration value the window read when it showed.
    std::function<int()> plano_contas_unificado;
    // The window's origin rule after a line was added.
    std::function<void()> desabilita_origem_avulso;
    // When the focus is on the value edit (DBEdit7), moves it to dbMultaPerc so that the typed
    // value reaches the record.
    std::function<void()> PostaValorDigitado;
    // The dates the due-date edits show (DBDateEdit3 and DBDateEdit2).
    std::function<QDate()> DataVencimentoTela;
    std::function<QDate()> DataVencimentoOriginalTela;
    // Whether the value edit (DBEdit7) holds text; the focus goes to the currency edit (DBEdit4).
    std::function<bool()> ValorDigitado;
    std::function<void()> FocaMoeda;
    // After installments: reopen Q_TituloPagar on the title of this key, in edit...
    std::function<void(qint64)> ReabreTitulo;
    // ...then show "Documento", focus DBDateEdit2 when enabled and set gerou_parcela to 1.
    std::function<void()> AposGerarParcelas;
};
