#pragma once

#include <QString>
#include <QVariant>

#include <optional>

// An occurrence type of kalvo_fin.ocorrencia_pagar as the occurrence rules read it, with the
// current user's permission on it.
struct TipoOcorrenciaPagar
{
    QString descricao;
    bool temComplemento = false; // complemento = 1
    QString tipoComplemento;     // D date, C from the title, V none, U (or anything else) free
    QString campoModificacao;    // for C: U title number, R bank number, G fixed "."
    bool atualizaTitulo = false;
    bool permitido = true;       // pkg_ocorrencia_pagar.permissao_usuario <> 0
};

// The type of that code; nothing when the code is null or matches no type.
std::optional<TipoOcorrenciaPagar> LeTipoOcorrenciaPagar(const QVariant &idOcorrenciaPagar);

// The refusal shown when the user may not use the type.
QString MensagemSemPermissaoTipo(const QString &usuario, const QString &descricao);

// The stored form of a date complement is its eight digits, day, month, year; it must be a
// date that exists.
bool ComplementoDataValido(const QString &complemento);
