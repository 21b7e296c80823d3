-- Routines of the cost allocation: the entry invoice's allocation copied onto a title, the lines
-- of an allocation table, the ledger account of a commitment and cost object, and whether an
-- account has child accounts. Procedures never commit: the module does.

-- Package KALVO_MAT.PKG_NOTA_ENTRADA_CUSTO.
CREATE SCHEMA IF NOT EXISTS pkg_nota_entrada_custo;

-- The title's lines become the invoice's allocation in proportion to the title's value; the
-- last line takes the cents, so the lines add up to the value. Made lines carry origin "A".
CREATE OR REPLACE PROCEDURE pkg_nota_entrada_custo.gera_custo_titulo_pagar(
    p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric,
    p_data_vencimento date)
LANGUAGE plpgsql AS $$
DECLARE
    v_valor numeric;
    v_total numeric;
    v_soma numeric := 0;
    v_linhas integer;
    v_n integer := 0;
    v_parte numeric;
    r record;
BEGIN
    SELECT valor INTO v_valor FROM kalvo_fin.titulo_pagar
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    SELECT sum(valor), count(*) INTO v_total, v_linhas FROM kalvo_mat.nota_entrada_custo
     WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
    IF v_valor IS NULL OR v_linhas = 0 OR coalesce(v_total, 0) = 0 THEN
        RETURN;
    END IF;
    DELETE FROM kalvo_fin.custo_titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    FOR r IN SELECT codigo_empenho, codigo_objeto_custo, valor FROM kalvo_mat.nota_entrada_custo
              WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
              ORDER BY codigo_empenho, codigo_objeto_custo LOOP
        v_n := v_n + 1;
        IF v_n = v_linhas THEN
            v_parte := v_valor - v_soma;
        ELSE
            v_parte := round(r.valor * v_valor / v_total, 2);
        END IF;
        v_soma := v_soma + v_parte;
        INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
               codigo_empenho, codigo_objeto_custo, valor, origem)
        VALUES (nextval('kalvo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar,
                r.codigo_empenho, r.codigo_objeto_custo, v_parte, 'A');
    END LOOP;
END $$;

-- Package KALVO_GER.PKG_TABELA_RATEIO_ITEM.
CREATE SCHEMA IF NOT EXISTS pkg_tabela_rateio_item;

-- One line per item of the table, its percentage of the title's value; the last item takes
-- the cents.
CREATE OR REPLACE PROCEDURE pkg_tabela_rateio_item.incluir_custo_titulo_pagar(
    p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric)
LANGUAGE plpgsql AS $$
DECLARE
    v_valor numeric;
    v_soma numeric := 0;
    v_linhas integer;
    v_n integer := 0;
    v_parte numeric;
    r record;
BEGIN
    SELECT valor INTO v_valor FROM kalvo_fin.titulo_pagar
     WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
    SELECT count(*) INTO v_linhas FROM kalvo_ger.tabela_rateio_item
     WHERE id_tabela_rateio = p_id_tabela_rateio;
    IF v_valor IS NULL THEN
        RETURN;
    END IF;
    FOR r IN SELECT codigo_empenho, codigo_objeto_custo, percentual FROM kalvo_ger.tabela_rateio_item
              WHERE id_tabela_rateio = p_id_tabela_rateio
              ORDER BY codigo_empenho, codigo_objeto_custo LOOP
        v_n := v_n + 1;
        IF v_n = v_linhas THEN
            v_parte := v_valor - v_soma;
        ELSE
            v_parte := round(v_valor * r.percentual / 100, 2);
        END IF;
        v_soma := v_soma + v_parte;
        INSERT INTO kalvo_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar,
               codigo_empenho, codigo_objeto_custo, valor)
        VALUES (nextval('kalvo_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar,
                r.codigo_empenho, r.codigo_objeto_custo, v_parte);
    END LOOP;
END $$;

-- KALVO_FIN.PROCURA_CONTA_EMPENHO: the ledger account tied to a commitment and cost object in
-- a company; without a cost object, the commitment's first account in the company.
CREATE OR REPLACE FUNCTION kalvo_fin.procura_conta_empenho(
    p_codigo_empenho numeric, p_codigo_empresa numeric, p_codigo_objeto_custo numeric)
RETURNS varchar
LANGUAGE sql STABLE AS $$
    SELECT ec.conta FROM kalvo_ger.empenho_conta ec
     WHERE ec.codigo_empenho = p_codigo_empenho
       AND ec.codigo_empresa = p_codigo_empresa
       AND (p_codigo_objeto_custo IS NULL OR ec.codigo_objeto_custo = p_codigo_objeto_custo)
     ORDER BY ec.codigo_objeto_custo
     LIMIT 1
$$;

-- Package KALVO_FIS.PKG_CONTA_CONTABIL.
CREATE SCHEMA IF NOT EXISTS pkg_conta_contabil;

-- 1 when the account has child accounts, else 0.
CREATE OR REPLACE FUNCTION pkg_conta_contabil.possui_filhos(p_codigo_conta_contabil numeric)
RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM kalvo_fis.conta_contabil f
                              WHERE f.codigo_conta_contabil_pai = p_codigo_conta_contabil)
                THEN 1 ELSE 0 END
$$;
