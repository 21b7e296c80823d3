#pragma once

#include "payables/LigacaoTitulo.h"

#include <QDate>
#include <functional>

// What the title detail window lends to the pieces it hosts beside the occurrence and
// attachment tabs (the cost allocation tab, the allocation line window and the installment
// generation): the title record, its transactional save (grava) and the window's own operations
// on it. The pieces read the title's values from the record by field name and never keep a
// title of their own.
struct TituloPagarHospedeiro : LigacaoTitulo
{
    // Gravar(Q_TituloPagar): post and apply without a transaction of its own, back into edit.
    std::function<void()> Gravar;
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
