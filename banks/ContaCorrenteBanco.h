#pragma once

#include <QString>
#include <QVariant>

// The account of a bank with a given number: the first one the database returns among the
// accounts of the bank's agencies. Both nulls when the bank has no such account.
struct ContaCorrenteBanco
{
    QVariant sequencial;
    QVariant nome;

    static ContaCorrenteBanco busca(const QVariant &codigoBanco, const QString &numeroConta);
};
