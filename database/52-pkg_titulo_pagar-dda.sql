-- Package kalvo_fin.pkg_titulo_pagar, the part the DDA listing calls.

-- The open value of a title on a day: nothing once settled by then, else its value less
-- abatement with expenses added, less what its payments and invoice payments up to that day
-- settled. A reversed payment has left the payments for the reversals, so it counts no more.
-- Written once, over the columns of the title's row it needs: a query that already holds the
-- title (the DDA listing joins thousands) takes it as a lateral join, which the planner inlines
-- into its own plan instead of calling a function per row. The columns, not the whole row: a
-- whole-row value would be built anew for every row of such a query. A null key (an outer join
-- that found no title) gives null, as a key without a title does below.
-- The payments are found by the key as a bigint, through the two indexes below: a listing probes
-- them once or twice for every open title it shows, and comparing bigints in the index costs a
-- fraction of comparing numerics. A key with a fraction, which no title has, finds nothing.
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo_inteiro
    ON kalvo_fin.pagamento_titulo ((CAST(sequencial_titulo_pagar AS bigint)), data_pagamento) -- oracle-ok: a key, a number already
    INCLUDE (valor_liquido, sequencial_titulo_pagar);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo_inteiro
    ON kalvo_fin.pagamento_fatura ((CAST(sequencial_titulo_pagar AS bigint)), data_pagamento) -- oracle-ok: a key, a number already
    INCLUDE (valor_liquido, sequencial_titulo_pagar);
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto_titulo(
    p_sequencial_titulo_pagar numeric, p_data_baixa date, p_valor numeric, p_abatimento numeric,
    p_despesas numeric, p_data date) RETURNS TABLE (valor_aberto numeric)
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN p_sequencial_titulo_pagar IS NULL THEN NULL
                WHEN p_data_baixa IS NOT NULL AND p_data_baixa <= p_data THEN 0
                ELSE coalesce(p_valor, 0) - coalesce(p_abatimento, 0) + coalesce(p_despesas, 0)
                     - coalesce((SELECT sum(p.valor_liquido) FROM kalvo_fin.pagamento_titulo p
                                  WHERE CAST(p.sequencial_titulo_pagar AS bigint) -- oracle-ok: a key, a number already
                                        = CASE WHEN p_sequencial_titulo_pagar = trunc(p_sequencial_titulo_pagar)
                                               THEN CAST(p_sequencial_titulo_pagar AS bigint) END -- oracle-ok: a whole number
                                    AND p.data_pagamento <= p_data), 0)
                     - coalesce((SELECT sum(f.valor_liquido) FROM kalvo_fin.pagamento_fatura f
                                  WHERE CAST(f.sequencial_titulo_pagar AS bigint) -- oracle-ok: a key, a number already
                                        = CASE WHEN p_sequencial_titulo_pagar = trunc(p_sequencial_titulo_pagar)
                                               THEN CAST(p_sequencial_titulo_pagar AS bigint) END -- oracle-ok: a whole number
                                    AND f.data_pagamento <= p_data), 0) END
$$;

-- The same by the title's key, for callers that have only the key.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(
    p_sequencial_titulo_pagar numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT a.valor_aberto
      FROM kalvo_fin.titulo_pagar t
     CROSS JOIN LATERAL pkg_titulo_pagar.valor_aberto_titulo(t.sequencial_titulo_pagar, t.data_baixa, t.valor,
                                                     t.abatimento, t.despesas, p_data) a
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
