-- Package kalvo_fin.pkg_titulo_pagar, the part the DDA listing calls.

CREATE SCHEMA IF NOT EXISTS pkg_titulo_pagar;

-- The open value of a title on a date: the stand-in knows no payments, so an open title owes
-- its whole value and a settled one nothing.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(
    p_sequencial_titulo_pagar numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN t.data_baixa IS NULL OR t.data_baixa > p_data THEN t.valor ELSE 0 END
      FROM kalvo_fin.titulo_pagar t
     WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
