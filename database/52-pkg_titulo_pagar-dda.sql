-- Package kalvo_fin.pkg_titulo_pagar, the part the DDA listing calls.

-- The open value of a title on a day: nothing once settled by then, else its value less
-- abatement with expenses added, less what its payments and invoice payments up to that day
-- settled. A reversed payment has left the payments for the reversals, so it counts no more.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(
    p_sequencial_titulo_pagar numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NOT NULL AND t.data_baixa <= p_data THEN 0
                ELSE coalesce(t.valor, 0) - coalesce(t.abatimento, 0) + coalesce(t.despesas, 0)
                     - coalesce((SELECT sum(p.valor_liquido) FROM kalvo_fin.pagamento_titulo p
                                  WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                    AND p.data_pagamento <= p_data), 0)
                     - coalesce((SELECT sum(f.valor_liquido) FROM kalvo_fin.pagamento_fatura f
                                  WHERE f.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                                    AND f.data_pagamento <= p_data), 0) END
      FROM kalvo_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
