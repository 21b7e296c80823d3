-- The routines a payable title's history tabs call: what a title has paid and still owes, a
-- receivable title's open value, and the purchase orders an entry invoice delivered.

CREATE SCHEMA IF NOT EXISTS pkg_titulo_receber;
CREATE SCHEMA IF NOT EXISTS pkg_ordem_compra_entregue;

-- What settled the title: its payments and its invoice payments, net. A reversed payment has
-- left the payments for the reversals, so it counts no more.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_pago(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT coalesce((SELECT sum(p.valor_liquido) FROM kalvo_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0)
         + coalesce((SELECT sum(f.valor_liquido) FROM kalvo_fin.pagamento_fatura f
                      WHERE f.sequencial_titulo_pagar = p_sequencial_titulo_pagar), 0)
$$;

-- What the title still owes today: the dated form read at the server's day, so both forms
-- always agree.
CREATE OR REPLACE FUNCTION pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT pkg_titulo_pagar.valor_aberto(p_sequencial_titulo_pagar, CAST(trunc(oracle.sysdate()) AS date))
$$;

-- A receivable title's open value on a day: nothing once settled by then, else its value less
-- what was received.
CREATE OR REPLACE FUNCTION pkg_titulo_receber.valor_aberto(
    p_sequencial_titulo_receber numeric, p_data date) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN r.data_baixa IS NOT NULL AND r.data_baixa <= p_data THEN 0
                ELSE coalesce(r.valor, 0) - coalesce(r.valor_recebido, 0) END
      FROM kalvo_fin.titulo_receber r
     WHERE r.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- The purchase orders an entry invoice delivered, in order, separated by commas.
CREATE OR REPLACE FUNCTION pkg_ordem_compra_entregue.concatena_ordem_compra(
    p_sequencial_nota_entrada numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT CAST(string_agg(CAST(o.numero_ordem_compra AS text), ', ' ORDER BY o.numero_ordem_compra)
                AS varchar)
      FROM kalvo_mat.ordem_compra_entregue o
     WHERE o.sequencial_nota_entrada = p_sequencial_nota_entrada
$$;
