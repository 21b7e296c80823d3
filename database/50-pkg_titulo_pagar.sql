-- Package KALVO_FIN.PKG_TITULO_PAGAR: rules of the payable titles.
CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;

-- 1 when the user's release of this due date is on record, else 0.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.liberacaovencimentopagar(
    p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo text,
    p_usuario_liberado text, p_data_vencimento date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (
               SELECT 1 FROM kalvo_fin.liberacao_vencimento_pagar l
                WHERE l.codigo_empresa = p_codigo_empresa
                  AND l.codigo_fornecedor = p_codigo_fornecedor
                  AND l.numero_titulo = p_numero_titulo
                  AND upper(l.usuario_liberado) = upper(p_usuario_liberado)
                  AND l.data_vencimento = p_data_vencimento)
           THEN 1 ELSE 0 END
$$;
