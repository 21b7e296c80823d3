/*
 * Reads one occurrence type together with the current user's permission on it, and provides the
 * refusal text and the date check that go with such types. A caller gets either a fully read type
 * or nothing, and tests permitido itself, because a refused type is still returned.
 */
#include "payables/TipoOcorrenciaPagar.h"

#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "shell/U_Funcoes_Banco.h"

#include <QDate>

std::optional<TipoOcorrenciaPagar> LeTipoOcorrenciaPagar(const QVariant &idOcorrenciaPagar)
{
    // A blank code counts as null, so an unfilled field ends here without a query.
    if (idOcorrenciaPagar.isNull() || idOcorrenciaPagar.toString().trimmed().isEmpty())
        return std::nullopt;
    kv::db::Query q;
    q.SQL().Add(QStringLiteral("/*PRG #4044*/"));
    q.SQL().Add(QStringLiteral("SELECT O.TIPO_COMPLEMENTO, O.DESCRICAO, O.CAMPO_MODIFICACAO,"));
    q.SQL().Add(QStringLiteral("       O.COMPLEMENTO, O.ATUALIZA_TITULO,"));
    q.SQL().Add(QStringLiteral("       PKG_OCORRENCIA_PAGAR.PERMISSAO_USUARIO(O.ID_OCORRENCIA_PAGAR,"
                               " :USUARIO) PERMISSAO_USUARIO"));
    q.SQL().Add(QStringLiteral("  FROM KALVO_FIN.OCORRENCIA_PAGAR O"));
    q.SQL().Add(QStringLiteral(" WHERE O.ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR"));
    q.ParamByName(QStringLiteral("USUARIO")).setAsString(UsuarioAtual());
    q.ParamByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setValue(idOcorrenciaPagar);
    q.Open();
    // Returning nothing matters because a default-built type would have permitido true.
    if (q.IsEmpty())
        return std::nullopt;
    TipoOcorrenciaPagar t;
    t.descricao = q.FieldByName(QStringLiteral("DESCRICAO")).AsString();
    // This flag and atualizaTitulo accept exactly 1, while permitido accepts anything but 0: a 2
    // would read as false here but as permitted there.
    t.temComplemento = q.FieldByName(QStringLiteral("COMPLEMENTO")).AsInteger() == 1;
    t.tipoComplemento = q.FieldByName(QStringLiteral("TIPO_COMPLEMENTO")).AsString();
    t.campoModificacao = q.FieldByName(QStringLiteral("CAMPO_MODIFICACAO")).AsString();
    t.atualizaTitulo = q.FieldByName(QStringLiteral("ATUALIZA_TITULO")).AsInteger() == 1;
    t.permitido = q.FieldByName(QStringLiteral("PERMISSAO_USUARIO")).AsInteger() != 0;
    return t;
}

QString MensagemSemPermissaoTipo(const QString &usuario, const QString &descricao)
{
    return QStringLiteral("Operação não permitida! Usuário: \"") + usuario
        + QStringLiteral("\", não tem permissão na oocorrencia a pagar: \"") + descricao
        + QStringLiteral("\".  Por favor, verifique!");
}

bool ComplementoDataValido(const QString &complemento)
{
    // Exactly eight characters are required, so an empty complement or one with separators, such
    // as 01/02/2024, is refused.
    if (complemento.size() != 8)
        return false;
    for (const QChar c : complemento)
        if (!c.isDigit())
            return false;
    // Digits alone are not enough: 29022024 passes as a leap day, while 29022023 and 31042024 fail
    // because those days do not exist.
    return QDate::fromString(complemento, QStringLiteral("ddMMyyyy")).isValid();
}
