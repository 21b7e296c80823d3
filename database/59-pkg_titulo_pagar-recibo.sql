-- Routines the payment receipts call. The concatenations read the titles being printed from the
-- session's key list 0 (kalvo.clausula_in), as the receipt queries do.

-- The party of a title as the receipts group it: the customer when the title has one, else the
-- supplier.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.codigo_parte_recibo(
    p_codigo_cliente numeric, p_codigo_fornecedor numeric) RETURNS numeric
LANGUAGE sql IMMUTABLE AS $$ SELECT coalesce(p_codigo_cliente, p_codigo_fornecedor) $$;

-- The selected titles of a party; with a date only those paid on that day.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.titulos_recibo(p_codigo_fornecedor numeric, p_data date)
RETURNS SETOF kalvo_fin.titulo_pagar
LANGUAGE sql STABLE AS $$
    SELECT t.*
      FROM kalvo_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar IN (SELECT c.numero FROM kalvo.clausula_in c WHERE c.chave = 0)
       AND pkg_titulo_pagar.codigo_parte_recibo(t.codigo_cliente, t.codigo_fornecedor) = p_codigo_fornecedor
       AND (p_data IS NULL
            OR EXISTS (SELECT 1 FROM kalvo_fin.pagamento_titulo p
                        WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                          AND p.data_pagamento = p_data)
            OR EXISTS (SELECT 1 FROM kalvo_fin.pagamento_fatura f
                        WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                          AND f.data_pagamento = p_data))
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_numero_titulo(
    p_codigo_fornecedor numeric, p_data date) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(t.numero_titulo, ', ' ORDER BY t.numero_titulo, t.sequencial_titulo_pagar)
      FROM pkg_titulo_pagar.titulos_recibo(p_codigo_fornecedor, p_data) t
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_emissao(
    p_codigo_fornecedor numeric, p_data date) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(to_char(t.data_emissao, 'DD/MM/YYYY'), ', '
                      ORDER BY t.numero_titulo, t.sequencial_titulo_pagar)
      FROM pkg_titulo_pagar.titulos_recibo(p_codigo_fornecedor, p_data) t
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_data_vencimento(
    p_codigo_fornecedor numeric, p_data date) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(to_char(t.data_vencimento, 'DD/MM/YYYY'), ', '
                      ORDER BY t.numero_titulo, t.sequencial_titulo_pagar)
      FROM pkg_titulo_pagar.titulos_recibo(p_codigo_fornecedor, p_data) t
$$;

CREATE OR REPLACE FUNCTION pkg_titulo_pagar.concatena_obs_titulo_recibo(
    p_codigo_fornecedor numeric, p_data date) RETURNS text
LANGUAGE sql STABLE AS $$
    SELECT string_agg(trim(t.observacao), '; ' ORDER BY t.numero_titulo, t.sequencial_titulo_pagar)
      FROM pkg_titulo_pagar.titulos_recibo(p_codigo_fornecedor, p_data) t
     WHERE nullif(trim(t.observacao), '') IS NOT NULL
$$;

-- Stand-ins for routines of the ERP's own schemas; each is made only when no other file has.
DO $$
BEGIN
    -- A title's net value: its face value with interest, less the abatement.
    IF to_regprocedure('kalvo_fin.valor_liquido_pagar(numeric)') IS NULL THEN
        CREATE FUNCTION kalvo_fin.valor_liquido_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
        LANGUAGE sql STABLE AS $f$
            SELECT t.valor + coalesce(t.valor_juros, 0) - coalesce(t.abatimento, 0)
              FROM kalvo_fin.titulo_pagar t
             WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
        $f$;
    END IF;
    -- A CPF as 999.999.999-99 from its digits.
    IF to_regprocedure('kalvo.formata_cpf(text)') IS NULL THEN
        CREATE FUNCTION kalvo.formata_cpf(p_cpf text) RETURNS text
        LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $f$
            SELECT CASE WHEN kalvo.so_numero(p_cpf) IS NULL THEN NULL ELSE
                regexp_replace(lpad(right(kalvo.so_numero(p_cpf), 11), 11, '0'),
                               '^(\d{3})(\d{3})(\d{3})(\d{2})$', '\1.\2.\3-\4') END
        $f$;
    END IF;
    -- A state registration shown as typed, without blanks around it.
    IF to_regprocedure('kalvo.formata_rg_inscricao(text)') IS NULL THEN
        CREATE FUNCTION kalvo.formata_rg_inscricao(p_inscricao text) RETURNS text
        LANGUAGE sql IMMUTABLE PARALLEL SAFE AS $f$ SELECT nullif(trim(p_inscricao), '') $f$;
    END IF;
END $$;
