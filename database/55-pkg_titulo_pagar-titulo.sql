-- Package kalvo_fin.pkg_titulo_pagar, the part the payable-title record reads, and the
-- standalone description of a title.

-- What the title's payments up to a day settled, in the title's currency (the stand-in keeps
-- payments in the title's currency, so the currency argument changes nothing).
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_liquidado(
    p_sequencial_titulo_pagar numeric, p_data date, p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce(sum(p.valor_liquido), 0)
      FROM kalvo_fin.pagamento_titulo p
     WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND p.data_pagamento <= p_data
$$;

-- The amount still owed on a day. The stand-in charges no interest, so it is the open value
-- on that day: what payments and invoice payments settled is taken off alike.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_atualizado(
    p_sequencial_titulo_pagar numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar, p_data)
$$;

-- A title's description: the name of its supplier, or of its customer when it has one.
CREATE OR REPLACE FUNCTION kalvo_fin.descricao_titulo(p_sequencial_titulo_pagar numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT CAST(coalesce(c.razao_social, f.razao_social) AS varchar)
      FROM kalvo_fin.titulo_pagar t
      LEFT JOIN kalvo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
      LEFT JOIN kalvo_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
