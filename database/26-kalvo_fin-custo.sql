-- The cost allocation of payable titles and the registers its checks read: commitments and
-- their groups, cost objects and who may use them, the commitment's ties to cost objects per
-- company, the unified chart of accounts, accounting histories, the due-term parameters, the
-- allocation tables.
--
-- Links the ERP does not name are chosen here: a commitment names its group in
-- empenho.codigo_grupo_empenho; a user's cost objects are objeto_custo_funcionario rows by
-- codigo_funcionario; empenho_conta carries the ledger account (conta) of a commitment and cost
-- object in a company; parametros_empenho is tied to parametros by codigo_empresa; an account's
-- parent is conta_contabil.codigo_conta_contabil_pai.

-- The allocation lines of a title.
CREATE TABLE IF NOT EXISTS kalvo_fin.custo_titulo_pagar (
    id_custo_titulo_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fin.custo_titulo_pagar
    ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS codigo_empenho numeric(10) NOT NULL,
    ADD COLUMN IF NOT EXISTS codigo_objeto_custo numeric(10),
    ADD COLUMN IF NOT EXISTS valor numeric(17,2) NOT NULL DEFAULT 0,
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS observacao varchar(500),
    ADD COLUMN IF NOT EXISTS id_historico numeric(10);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo
    ON kalvo_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Due-term parameters per commitment of a company (kalvo_fin.parametros holds the company's).
CREATE TABLE IF NOT EXISTS kalvo_fin.parametros_empenho (
    codigo_empresa numeric(5) NOT NULL,
    codigo_empenho numeric(10) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_empenho)
);
ALTER TABLE kalvo_fin.parametros_empenho
    ADD COLUMN IF NOT EXISTS dias_minimo_vencimento numeric(5);

-- Commitments, their groups, cost objects and their ties.
CREATE TABLE IF NOT EXISTS kalvo_ger.grupo_empenho (
    codigo_grupo_empenho numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.grupo_empenho
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS tipo varchar(1);

CREATE TABLE IF NOT EXISTS kalvo_ger.empenho (
    codigo_empenho numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.empenho
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS ativo numeric(1),
    ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_grupo_empenho numeric(10);

CREATE TABLE IF NOT EXISTS kalvo_ger.objeto_custo (
    codigo_objeto_custo numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.objeto_custo
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS ativo numeric(1);

CREATE TABLE IF NOT EXISTS kalvo_ger.objeto_custo_funcionario (
    codigo_objeto_custo numeric(10) NOT NULL,
    codigo_funcionario numeric(10) NOT NULL,
    PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

CREATE TABLE IF NOT EXISTS kalvo_ger.empenho_conta (
    codigo_empenho numeric(10) NOT NULL,
    codigo_empresa numeric(5) NOT NULL,
    codigo_objeto_custo numeric(10) NOT NULL,
    PRIMARY KEY (codigo_empenho, codigo_empresa, codigo_objeto_custo)
);
ALTER TABLE kalvo_ger.empenho_conta
    ADD COLUMN IF NOT EXISTS conta varchar(30);

CREATE TABLE IF NOT EXISTS kalvo_ger.tabela_rateio (
    id_tabela_rateio numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_ger.tabela_rateio
    ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE TABLE IF NOT EXISTS kalvo_ger.tabela_rateio_item (
    id_tabela_rateio numeric(10) NOT NULL,
    codigo_empenho numeric(10) NOT NULL,
    codigo_objeto_custo numeric(10)
);
ALTER TABLE kalvo_ger.tabela_rateio_item
    ADD COLUMN IF NOT EXISTS percentual numeric(7,4);

-- The user's permissions on the allocation.
CREATE TABLE IF NOT EXISTS kalvo_rh.funcionario (
    codigo_funcionario numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_rh.funcionario
    ADD COLUMN IF NOT EXISTS nome varchar(100),
    ADD COLUMN IF NOT EXISTS username varchar(30),
    ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1),
    ADD COLUMN IF NOT EXISTS alterar_distribuicao numeric(1);
CREATE INDEX IF NOT EXISTS funcionario_username ON kalvo_rh.funcionario (username);

-- The unified chart of accounts, its cost-object links, branches and histories.
CREATE TABLE IF NOT EXISTS kalvo_fis.filial (
    codigo_empresa numeric(5) NOT NULL,
    codigo_empresa_filial numeric(5) NOT NULL,
    PRIMARY KEY (codigo_empresa, codigo_empresa_filial)
);

CREATE TABLE IF NOT EXISTS kalvo_fis.conta_contabil (
    codigo_conta_contabil numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fis.conta_contabil
    ADD COLUMN IF NOT EXISTS conta varchar(30),
    ADD COLUMN IF NOT EXISTS descricao varchar(100),
    ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
    ADD COLUMN IF NOT EXISTS possui_centro_custo numeric(1),
    ADD COLUMN IF NOT EXISTS codigo_conta_contabil_pai numeric(10);
CREATE INDEX IF NOT EXISTS conta_contabil_conta ON kalvo_fis.conta_contabil (conta);

CREATE TABLE IF NOT EXISTS kalvo_fis.conta_contabil_objeto_custo (
    codigo_conta_contabil numeric(10) NOT NULL,
    codigo_objeto_custo numeric(10) NOT NULL,
    PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

CREATE TABLE IF NOT EXISTS kalvo_fis.historico (
    id_historico numeric(10) PRIMARY KEY
);
ALTER TABLE kalvo_fis.historico
    ADD COLUMN IF NOT EXISTS codigo_historico numeric(10),
    ADD COLUMN IF NOT EXISTS descricao varchar(200);

-- The entry invoice as the allocation reads it, and its own allocation.
ALTER TABLE kalvo_mat.nota_entrada
    ADD COLUMN IF NOT EXISTS origem varchar(1),
    ADD COLUMN IF NOT EXISTS data_entrada date;

CREATE TABLE IF NOT EXISTS kalvo_mat.nota_entrada_custo (
    sequencial_nota_entrada numeric(10) NOT NULL,
    codigo_empenho numeric(10) NOT NULL,
    codigo_objeto_custo numeric(10)
);
ALTER TABLE kalvo_mat.nota_entrada_custo
    ADD COLUMN IF NOT EXISTS valor numeric(17,2);

-- Configuration columns the allocation and its checks read.
ALTER TABLE kalvo.config_kalvo
    ADD COLUMN IF NOT EXISTS plano_contas_unificado numeric(1),
    ADD COLUMN IF NOT EXISTS data_sistema_custo_ne date,
    ADD COLUMN IF NOT EXISTS calculo_faturamento varchar(20);
