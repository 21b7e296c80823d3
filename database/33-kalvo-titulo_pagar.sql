-- Objects of the other schemas the payable title reads: configuration columns, the company's
-- currency and the user's company permission, the supplier's trade name, state, entity and
-- bank account, the user's title permissions, the accounting parameters, the academic
-- enrolments, and the sales orders behind an entry invoice.

ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS utiliza_academico numeric(1),
    ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados numeric(1);

-- 1 when the connected user may work with the company, else 0.
CREATE OR REPLACE FUNCTION kalvo.permissao_empresa(p_codigo_empresa numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
    SELECT CASE WHEN EXISTS (SELECT 1 FROM kalvo.empresas_permitidas p
                              WHERE p.codigo_empresa = p_codigo_empresa)
           THEN 1 ELSE 0 END
$$;

-- Named numeric and text parameters of the accounting.
CREATE TABLE IF NOT EXISTS kalvo_fis.parametro_contabil (
    nome varchar(60) PRIMARY KEY
);
ALTER TABLE kalvo_fis.parametro_contabil
    ADD COLUMN IF NOT EXISTS valor_n numeric,
    ADD COLUMN IF NOT EXISTS valor_c varchar(200);

ALTER TABLE kalvo_mat.fornecedor
    ADD COLUMN IF NOT EXISTS nome_fantasia varchar(100),
    ADD COLUMN IF NOT EXISTS situacao varchar(1),
    ADD COLUMN IF NOT EXISTS codigo_cliente numeric(10);
CREATE INDEX IF NOT EXISTS fornecedor_entidade ON kalvo_mat.fornecedor (id_entidade);

-- The user's employee row: whether the user sees every payable title or only the own ones.
ALTER TABLE kalvo_rh.funcionario
    ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar numeric(1);

-- Academic enrolments: the contracting person of an enrolment in a course of a company.
CREATE TABLE IF NOT EXISTS kalvo_acad.curso (
    id_curso numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_acad.curso
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
    ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS kalvo_acad.serie (
    id_serie numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_acad.serie
    ADD COLUMN IF NOT EXISTS id_curso numeric(10);

CREATE TABLE IF NOT EXISTS kalvo_acad.matricula (
    id_matricula numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_acad.matricula
    ADD COLUMN IF NOT EXISTS id_serie numeric(10),
    ADD COLUMN IF NOT EXISTS id_pessoa_contratante numeric(10);

-- Sales orders behind an entry invoice: the invoice's export invoices, their orders, and the
-- invoice's due-date split by title.
CREATE TABLE IF NOT EXISTS kalvo_ven.ordem_venda (
    id_ordem_venda numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ven.ordem_venda
    ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
    ADD COLUMN IF NOT EXISTS numero_referencia_cliente varchar(30);

CREATE TABLE IF NOT EXISTS kalvo_ven.invoice (
    id_invoice numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ven.invoice
    ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(10);

CREATE TABLE IF NOT EXISTS kalvo_mat.nota_entrada_invoice (
    sequencial_nota_entrada numeric(10) NOT NULL,
    id_invoice numeric(10) NOT NULL,
    PRIMARY KEY (sequencial_nota_entrada, id_invoice)
);

ALTER TABLE kalvo_mat.vencimentos_nota
    ADD COLUMN IF NOT EXISTS id_invoice numeric(10),
    ADD COLUMN IF NOT EXISTS data_vencimento date,
    ADD COLUMN IF NOT EXISTS valor numeric(17,2);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo
    ON kalvo_mat.vencimentos_nota (sequencial_titulo_pagar);
